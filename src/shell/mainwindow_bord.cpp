// How the board lies and what it marks: the rules' diagram, View > Flip
// board, the marks of the last move, the check and the legal destinations,
// and the choice of a promotion piece.
#include <QMenu>
#include <QSettings>

#include "shell/bordrichting.h"
#include "shell/bordstand.h"
#include "shell/mainwindow.h"
#include "shell/promotie_dialoog.h"
#include "shell/randschrift.h"
#include "shell/tegel.h"

namespace ruitbord {

namespace {
void bewaar(const char* sleutel, bool waarde) {
  QSettings(QStringLiteral("ruitbord"), QStringLiteral("ruitbord")).setValue(QString::fromLatin1(sleutel), waarde);
}
}  // namespace

void MainWindow::maak_draaiknop() {
  flip = beeld->addAction(tr("&Flip board"));
  flip->setObjectName(QStringLiteral("flip"));
  flip->setCheckable(true);
  connect(flip, &QAction::triggered, this, &MainWindow::zet_omgedraaid);
}

bool MainWindow::bord_gedraaid() const { return gedraaid(regels_, omgedraaid_); }

void MainWindow::zet_omgedraaid(bool omgedraaid) {
  omgedraaid_ = omgedraaid;
  flip->setChecked(omgedraaid);
  bewaar("view/flip", omgedraaid);
  plaats_bord();
}

// The marks of the other rules go with them; their new game brings its own.
void MainWindow::regelset(Regelset r) {
  regels_ = r;
  regels_tonen();
  if (!letters) return;  // the board is not made yet
  markeringen_ = {};
  toon_markeringen();
  if (stand) stand->zet_regelset(r);
  plaats_bord();
}

void MainWindow::randschrift_bijwerken() {
  letters->zet_teksten(kolomnamen(regels_, bord_gedraaid()));
  cijfers->zet_teksten(rijnamen(bord_gedraaid()));
}

void MainWindow::markeringen(const Markeringen& m) {
  markeringen_ = m;
  toon_markeringen();
}

void MainWindow::zet_toon_doelen(bool aan) {
  toon_doelen_ = aan;
  bewaar("view/legalmoves", aan);
  toon_markeringen();
}

// A destination with a piece on it is a capture; an en passant capture,
// onto an empty square, shows as a dot.
void MainWindow::toon_markeringen() {
  std::array<Tegelmerk, kBordSlots> merk{};
  auto op = [&merk](int veld) -> Tegelmerk* { return is_veld(veld) ? &merk[static_cast<std::size_t>(veld)] : nullptr; };
  const Markeringen& m = markeringen_;
  if (m.laatste_zet) {
    for (const int veld : {m.laatste_zet->first, m.laatste_zet->second})
      if (Tegelmerk* t = op(veld)) t->laatste_zet = true;
  }
  if (m.schaak)
    if (Tegelmerk* t = op(*m.schaak)) t->schaak = true;
  if (m.hint) {
    for (const int veld : {m.hint->first, m.hint->second})
      if (Tegelmerk* t = op(veld)) t->hint = true;
  }
  if (toon_doelen_) {
    for (const int veld : m.doelen)
      if (Tegelmerk* t = op(veld))
        t->doel = partij_.spel.bord()[veld].empty() ? Tegelmerk::Doel::stip : Tegelmerk::Doel::ring;
  }
  for (int veld = 11; veld <= 88; ++veld)
    if (Tegel* t = tegel(veld)) t->zet_merk(merk[static_cast<std::size_t>(veld)]);
}

QRect MainWindow::bordvlak() const {
  QRect vlak;
  for (const Tegel* t : tegels_)
    if (t) vlak |= QRect(t->mapToGlobal(QPoint(0, 0)), t->size());
  return vlak;
}

// The pieces on the buttons are as large as those on the board's squares,
// within reason.
// The dialog does not hold the program: the other computer's lines and an
// engine's are read while it is open, and the game hears the choice when
// it is made.
void MainWindow::promotiekeuze(Kleur k, std::function<void(std::optional<Soort>)> antwoord) {
  if (dialogen_.promotie) {
    antwoord(dialogen_.promotie(k));
    return;
  }
  const Tegel* t = tegel(11);
  const int zijde = std::clamp(static_cast<int>(std::min(t->width(), t->height()) * 0.8), 40, 96);
  auto* dialoog = new PromotieDialoog(k, zijde, this);
  connect(dialoog, &QDialog::finished, this, [dialoog, antwoord = std::move(antwoord)](int) {
    dialoog->deleteLater();
    antwoord(dialoog->keuze());
  });
  dialoog->open_bij(bordvlak().center());
}

}  // namespace ruitbord
