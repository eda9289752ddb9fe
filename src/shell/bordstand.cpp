#include "shell/bordstand.h"

#include <QAbstractEventDispatcher>
#include <utility>

#include "board/stukken.h"
#include "game/spel.h"
#include "shell/tegel.h"

namespace ruitbord {

namespace {
// The English names of the kinds, in the order of the vocabulary's Soort.
constexpr std::array<std::string_view, 6> kSoortnamen = {"pawn", "knight", "bishop",
                                                         "rook", "king",   "queen"};

QString kleur_van_veld(int veld) { return veldkleur(veld) == 2 ? "black" : "white"; }
}  // namespace

std::string stuk_omschrijving(std::string_view code) {
  if (code.empty()) return {};
  const auto kleur = kleur_van(code);
  const std::string voor = !kleur ? "" : *kleur == Kleur::wit ? "white " : "black ";
  if (const auto soort = benoemde_soort(code))
    return voor + std::string(kSoortnamen[static_cast<unsigned>(*soort)]);
  return voor + "unknown piece";
}

QString veld_naam(int veld, std::string_view code) {
  const std::string stuk = stuk_omschrijving(code);
  return QString::fromStdString(veldnaam(veld)) + ", " +
         (stuk.empty() ? QStringLiteral("empty") : QString::fromStdString(stuk));
}

QString veld_beschrijving(int veld, std::string_view code, bool gekozen) {
  const std::string stuk = stuk_omschrijving(code);
  QString tekst = stuk.empty() ? "empty " + kleur_van_veld(veld) + " square"
                               : QString::fromStdString(stuk) + " on a " + kleur_van_veld(veld) + " square";
  if (gekozen) tekst += QStringLiteral(", chosen to move");
  return tekst;
}

Bordstand::Bordstand(const Spel& spel, std::function<Tegel*(int)> tegel, QObject* parent)
    : QObject(parent), s(spel), tegel_(std::move(tegel)) {
  // awake comes when events are processed without waiting (also in tests),
  // aboutToBlock when the event loop has handled everything and waits.
  if (auto* lus = QAbstractEventDispatcher::instance()) {
    connect(lus, &QAbstractEventDispatcher::awake, this, &Bordstand::bijwerken);
    connect(lus, &QAbstractEventDispatcher::aboutToBlock, this, &Bordstand::bijwerken);
  }
  // A board click is followed at once, after the click handler has run.
  for (int veld = 11; veld <= 88; ++veld) {
    if (Tegel* t = is_veld(veld) ? tegel_(veld) : nullptr) {
      connect(t, &Tegel::losgelaten, this, &Bordstand::bijwerken);
      connect(t, &Tegel::dubbelklik, this, &Bordstand::bijwerken);
    }
  }
  bijwerken();
}

void Bordstand::bijwerken() {
  const int gekozen_veld = s.klik() == 1 ? static_cast<int>(s.van()) : 0;
  for (int veld = 11; veld <= 88; ++veld) {
    Tegel* t = is_veld(veld) ? tegel_(veld) : nullptr;
    if (!t) continue;
    Stand& oud = stand_[static_cast<std::size_t>(veld)];
    const std::string& code = s.bord()[veld];
    const bool gekozen = veld == gekozen_veld;
    if (oud.gezet && oud.code == code && oud.gekozen == gekozen) continue;
    if (!oud.gezet || oud.code != code) t->setAccessibleName(veld_naam(veld, code));
    t->setAccessibleDescription(veld_beschrijving(veld, code, gekozen));
    t->zet_gekozen(gekozen);
    oud = {code, gekozen, true};
  }
}

}  // namespace ruitbord
