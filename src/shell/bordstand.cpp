/*
 * Keeps each board square's selection outline, accessible name and accessible description in step
 * with the game. bijwerken walks squares 11 to 88, reads each square's piece code and whether it
 * is the chosen one, and touches a tile only when these differ from what stand_ recorded for it.
 * It runs on the event dispatcher's awake and aboutToBlock signals and after a tile's release or
 * double click. zet_regelset clears the record, so the names, which depend on the rules, are all
 * built again.
 */
#include "shell/bordstand.h"

#include <QAbstractEventDispatcher>
#include <utility>

#include "board/stukken.h"
#include "chess/square_names.h"
#include "game/schaakvelden.h"
#include "game/spel.h"
#include "shell/tegel.h"

namespace ruitbord {

namespace {
// The names of the pieces, by colour (white, black, none) and in the order of
// the vocabulary's Soort; a language may give the colour its own form per
// piece.
constexpr const char* kStuknamen[3][7] = {
    {QT_TRANSLATE_NOOP("ruitbord::Bordstand", "white pawn"), QT_TRANSLATE_NOOP("ruitbord::Bordstand", "white knight"),
     QT_TRANSLATE_NOOP("ruitbord::Bordstand", "white bishop"), QT_TRANSLATE_NOOP("ruitbord::Bordstand", "white rook"),
     QT_TRANSLATE_NOOP("ruitbord::Bordstand", "white king"), QT_TRANSLATE_NOOP("ruitbord::Bordstand", "white queen"),
     QT_TRANSLATE_NOOP("ruitbord::Bordstand", "white unknown piece")},
    {QT_TRANSLATE_NOOP("ruitbord::Bordstand", "black pawn"), QT_TRANSLATE_NOOP("ruitbord::Bordstand", "black knight"),
     QT_TRANSLATE_NOOP("ruitbord::Bordstand", "black bishop"), QT_TRANSLATE_NOOP("ruitbord::Bordstand", "black rook"),
     QT_TRANSLATE_NOOP("ruitbord::Bordstand", "black king"), QT_TRANSLATE_NOOP("ruitbord::Bordstand", "black queen"),
     QT_TRANSLATE_NOOP("ruitbord::Bordstand", "black unknown piece")},
    {QT_TRANSLATE_NOOP("ruitbord::Bordstand", "pawn"), QT_TRANSLATE_NOOP("ruitbord::Bordstand", "knight"),
     QT_TRANSLATE_NOOP("ruitbord::Bordstand", "bishop"), QT_TRANSLATE_NOOP("ruitbord::Bordstand", "rook"),
     QT_TRANSLATE_NOOP("ruitbord::Bordstand", "king"), QT_TRANSLATE_NOOP("ruitbord::Bordstand", "queen"),
     QT_TRANSLATE_NOOP("ruitbord::Bordstand", "unknown piece")},
};

// A square counts as black only when veldkleur gives 2; any other value reads as white.
bool zwart_veld(int veld) { return veldkleur(veld) == 2; }
}  // namespace

std::string stuk_omschrijving(std::string_view code) {
  if (code.empty()) return {};
  const auto kleur = kleur_van(code);
  // The row of kStuknamen is 0 for white, 1 for black and 2 for a code with no colour; the column
  // is the kind, or 6, unknown piece, when no kind is recognised, so a black code of no known kind
  // reads "black unknown piece".
  const unsigned rij = !kleur ? 2 : *kleur == Kleur::wit ? 0 : 1;
  const auto soort = benoemde_soort(code);
  const unsigned kolom = soort ? static_cast<unsigned>(*soort) : 6;
  // The strings were only marked for translation in kStuknamen; Bordstand::tr looks them up here,
  // in the same context, each time.
  return Bordstand::tr(kStuknamen[rij][kolom]).toStdString();
}

QString veld_naam(int veld, std::string_view code, Regelset r) {
  const std::string stuk = stuk_omschrijving(code);
  // The chess name is used only for a number that is a board square; any other number keeps
  // veldnaam's name.
  const QString naam = QString::fromStdString(r == Regelset::standaard && is_veld(veld)
                                                  ? chess::square_name(schaakveld(veld))
                                                  : veldnaam(veld));
  // An empty code gives an empty description, which selects the "%1, empty" form.
  return stuk.empty() ? Bordstand::tr("%1, empty").arg(naam)
                      : Bordstand::tr("%1, %2").arg(naam, QString::fromStdString(stuk));
}

QString veld_beschrijving(int veld, std::string_view code, bool gekozen) {
  const QString stuk = QString::fromStdString(stuk_omschrijving(code));
  QString tekst;
  if (stuk.isEmpty()) tekst = zwart_veld(veld) ? Bordstand::tr("empty black square") : Bordstand::tr("empty white square");
  else tekst = (zwart_veld(veld) ? Bordstand::tr("%1 on a black square") : Bordstand::tr("%1 on a white square")).arg(stuk);
  // The chosen mark is added around the whole text, after the colour of the square.
  if (gekozen) tekst = Bordstand::tr("%1, chosen to move").arg(tekst);
  return tekst;
}

Bordstand::Bordstand(const Spel& spel, std::function<Tegel*(int)> tegel, QObject* parent)
    : QObject(parent), s(spel), tegel_(std::move(tegel)) {
  // awake comes when events are processed without waiting (also in tests),
  // aboutToBlock when the event loop has handled everything and waits.
  if (auto* lus = QAbstractEventDispatcher::instance()) {
    // Either signal alone may not come on every pass, so both lead to bijwerken; a pass that finds
    // nothing changed costs only the comparisons.
    connect(lus, &QAbstractEventDispatcher::awake, this, &Bordstand::bijwerken);
    connect(lus, &QAbstractEventDispatcher::aboutToBlock, this, &Bordstand::bijwerken);
  }
  // A board click is followed at once, after the click handler has run.
  for (int veld = 11; veld <= 88; ++veld) {
    // Only numbers that are squares are passed to tegel_, and a null tile is skipped.
    if (Tegel* t = is_veld(veld) ? tegel_(veld) : nullptr) {
      connect(t, &Tegel::losgelaten, this, &Bordstand::bijwerken);
      connect(t, &Tegel::dubbelklik, this, &Bordstand::bijwerken);
    }
  }
  // A first pass at once, so the tiles carry names before the event loop first runs.
  bijwerken();
}

void Bordstand::zet_regelset(Regelset r) {
  // The same rules leave every name as it is.
  if (regels_ == r) return;
  regels_ = r;
  // Clearing gezet forces every name to be rebuilt, since the same code under other rules has
  // another square name.
  for (Stand& st : stand_) st.gezet = false;
  bijwerken();
}

void Bordstand::bijwerken() {
  // Only while klik is 1 is a square chosen; 0 matches no square, as the walk starts at 11.
  const int gekozen_veld = s.klik() == 1 ? static_cast<int>(s.van()) : 0;
  for (int veld = 11; veld <= 88; ++veld) {
    Tegel* t = is_veld(veld) ? tegel_(veld) : nullptr;
    if (!t) continue;
    Stand& oud = stand_[static_cast<std::size_t>(veld)];
    const std::string& code = s.bord()[veld];
    const bool gekozen = veld == gekozen_veld;
    // A square whose code and choice are as recorded is skipped, so most passes set nothing.
    if (oud.gezet && oud.code == code && oud.gekozen == gekozen) continue;
    // The name depends only on the code and the rules, so a change of choice alone rewrites just
    // the description and the outline.
    if (!oud.gezet || oud.code != code) t->setAccessibleName(veld_naam(veld, code, regels_));
    t->setAccessibleDescription(veld_beschrijving(veld, code, gekozen));
    t->zet_gekozen(gekozen);
    oud = {code, gekozen, true};
  }
}

}  // namespace ruitbord
