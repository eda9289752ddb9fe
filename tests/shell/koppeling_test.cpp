// Two main windows in one process, linked over the loopback interface as
// their players link them: Options, then the Wait/Call dialog. Moves go
// both ways, the other side's pieces are refused, an offer is answered in
// the question box, and a dropped link leaves the game with a message box.
// The command line's --wait and --call start into the same dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTest>
#include <deque>
#include <memory>

#include "../link/beller.h"
#include "../link/twee_computers.h"
#include "onderdelen.h"
#include "shell/koppel_dialoog.h"
#include "shell/mainwindow.h"
#include "shell/opstart.h"
#include "shell/opties_dialoog.h"
#include "shell/tegel.h"
#include "support/recorder.h"
#include "support/schaakhulp.h"

namespace ruitbord::test {
namespace {

template <class T>
T* kind(QWidget* d, const char* naam) {
  T* w = d ? d->findChild<T*>(naam) : nullptr;
  EXPECT_NE(w, nullptr) << naam;
  return w;
}

// A port nobody listens on now.
int vrije_poort() {
  QTcpServer s;
  s.listen(QHostAddress::Any, 0);
  return s.serverPort();
}

// One player's program: a loaded main window whose message and question
// boxes are answered by the test.
struct Speler {
  TijdelijkeMap map;
  std::unique_ptr<MainWindow> w = std::make_unique<MainWindow>(QString::fromStdString(map.str()));
  QStringList meldingen, vragen;
  std::deque<bool> antwoorden;

  Speler() {
    w->vervang_dialogen({{},
                         [this](const QString& t) { meldingen << t; },
                         {},
                         [this](const QString& t) {
                           vragen << t;
                           const bool ja = !antwoorden.empty() && antwoorden.front();
                           if (!antwoorden.empty()) antwoorden.pop_front();
                           return ja;
                         }});
    w->laden();
    Timer2(*w).stop();  // the banner would overwrite the message panel
    (void)QTest::qWaitForWindowExposed(w.get());
  }
  Partij& p() { return w->partij(); }
  Koppelfase fase() { return p().koppeling.fase(); }
  std::optional<Plaatje> op(int veld) { return w->tegel(veld)->plaatje(); }
  void klik(int veld) { klik_op(*w, veld); }
  // Options, "Via modem", OK: the Wait/Call dialog opens.
  KoppelDialoog* opties_modem() {
    QTimer::singleShot(0, w.get(), [] {
      QWidget* opties = QApplication::activeModalWidget();
      ASSERT_NE(qobject_cast<OptiesDialoog*>(opties), nullptr);
      kind<QRadioButton>(opties, "via_modem")->click();
      kind<QPushButton>(opties, "ok")->click();
    });
    actie(*w, "options")->trigger();
    return w->koppeldialoog();
  }
};

QString stand(KoppelDialoog* d) { return kind<QLabel>(d, "stand")->text(); }

TEST(Koppeling, TwoWindowsPlayOverTheNetworkAndKeepTheGameWhenTheLinkDrops) {
  Speler wit, zwart;
  const int poort = vrije_poort();

  // White waits, through Options.
  KoppelDialoog* wacht = wit.opties_modem();
  ASSERT_NE(wacht, nullptr);
  EXPECT_TRUE(wacht->isVisible());
  EXPECT_EQ(kind<QSpinBox>(wacht, "poortnummer")->value(), kStandaardPoort);
  const QString code = kind<QLineEdit>(wacht, "code")->text();
  EXPECT_TRUE(QRegularExpression("^[0-9]{6}$").match(code).hasMatch()) << code.toStdString();
  EXPECT_FALSE(kind<QLabel>(wacht, "adressen")->text().isEmpty());
  kind<QSpinBox>(wacht, "poortnummer")->setValue(poort);
  kind<QPushButton>(wacht, "ok")->click();
  EXPECT_TRUE(wacht->bezig());
  EXPECT_EQ(stand(wacht), QString("Waiting for a call on port %1").arg(poort));
  EXPECT_FALSE(kind<QPushButton>(wacht, "ok")->isEnabled());

  // Black calls; a wrong address is refused in the dialog before any call.
  KoppelDialoog* bel = zwart.opties_modem();
  ASSERT_NE(bel, nullptr);
  kind<QRadioButton>(bel, "bellen")->click();
  kind<QLineEdit>(bel, "adres")->setText("127.0.0.1;reboot");
  kind<QLineEdit>(bel, "belcode")->setText(code);
  kind<QPushButton>(bel, "ok")->click();
  EXPECT_FALSE(bel->bezig());
  EXPECT_EQ(stand(bel), "\"127.0.0.1;reboot\" is no host name or address.");
  EXPECT_EQ(zwart.fase(), Koppelfase::los);
  kind<QLineEdit>(bel, "adres")->setText(QString("127.0.0.1:%1").arg(poort));
  kind<QPushButton>(bel, "ok")->click();

  ASSERT_TRUE(QTest::qWaitFor([&] {
    return wit.fase() == Koppelfase::gekoppeld && zwart.fase() == Koppelfase::gekoppeld;
  }, 10000)) << zwart.meldingen.join('\n').toStdString();
  // Both dialogs close; the title names the other computer, and what one
  // computer alone does is off.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !wit.w->koppeldialoog() && !zwart.w->koppeldialoog(); }, 2000));
  EXPECT_TRUE(wit.w->windowTitle().startsWith("Ruitbord '98 - [Untitled] - linked with "));
  EXPECT_TRUE(wit.w->windowTitle().endsWith("127.0.0.1"));
  EXPECT_EQ(zwart.w->windowTitle(), "Ruitbord '98 - [Untitled] - linked with 127.0.0.1");
  for (Speler* s : {&wit, &zwart}) {
    for (const char* uit : {"open", "starten", "een", "multi", "Open", "Demo", "Single", "Multi",
                            "regels_ruitbord", "regels_standaard"})
      EXPECT_FALSE(actie(*s->w, uit)->isEnabled()) << uit;
    EXPECT_TRUE(actie(*s->w, "save")->isEnabled());
    EXPECT_EQ(s->w->speelweg(), Speelweg::modem);
  }

  // Black may not move White's pawn, nor move before White.
  zwart.klik(52);
  EXPECT_EQ(zwart.w->berichttekst(), "White plays at the other computer");
  const auto wit_pion = wit.op(52);
  // White moves E2-E4 with the mouse; Black's board shows it.
  wit.klik(52);
  wit.klik(54);
  ASSERT_TRUE(QTest::qWaitFor([&] { return zwart.op(54) == wit_pion; }, 5000));
  EXPECT_EQ(zwart.op(52), wit.op(52));
  // Now White waits for Black.
  wit.klik(42);
  EXPECT_EQ(wit.w->berichttekst(), "Black plays at the other computer");
  const auto zwart_pion = zwart.op(57);
  zwart.klik(57);
  zwart.klik(55);
  ASSERT_TRUE(QTest::qWaitFor([&] { return wit.op(55) == zwart_pion; }, 5000));

  // White offers to undo Black's move; Black says yes in the question box.
  zwart.antwoorden = {true};
  actie(*wit.w, "undo")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return wit.op(57) == zwart_pion && zwart.op(57) == zwart_pion; }, 5000))
      << wit.w->berichttekst().toStdString();
  EXPECT_EQ(zwart.vragen, QStringList{"The other computer offers to undo the last move. Do you agree?"});
  EXPECT_EQ(wit.p().spel.bord(), zwart.p().spel.bord());

  // Black's program goes: White keeps its game, says so in a box and
  // waits for a call again.
  const auto bord = wit.p().spel.bord();
  zwart.w.reset();
  ASSERT_TRUE(QTest::qWaitFor([&] { return wit.fase() == Koppelfase::wachten; }, 5000));
  ASSERT_EQ(wit.meldingen.size(), 1);
  EXPECT_TRUE(wit.meldingen[0].contains("was lost")) << wit.meldingen[0].toStdString();
  EXPECT_TRUE(wit.meldingen[0].contains("waits for a call again")) << wit.meldingen[0].toStdString();
  EXPECT_EQ(wit.p().spel.bord(), bord);
  EXPECT_EQ(wit.op(54), wit_pion);
  EXPECT_EQ(wit.w->windowTitle(), "Ruitbord '98 - [Untitled]");
  EXPECT_TRUE(actie(*wit.w, "open")->isEnabled());
  EXPECT_TRUE(actie(*wit.w, "regels_standaard")->isEnabled());
  EXPECT_TRUE(wit.w->isVisible());

  // "With one computer" ends the waiting and forgets the link.
  wit.w->kies_speelweg(Speelweg::een_computer);
  EXPECT_EQ(wit.fase(), Koppelfase::los);
  EXPECT_EQ(wit.w->speelweg(), Speelweg::een_computer);
}

// Cancel stops the waiting: the port is free again.
TEST(Koppeling, CancelStopsTheWaiting) {
  Speler s;
  const int poort = vrije_poort();
  KoppelDialoog* d = s.w->koppelen(Speelweg::modem);
  d->wachten(poort, std::string("2718"));
  ASSERT_TRUE(d->bezig());
  EXPECT_EQ(kind<QLineEdit>(d, "code")->text(), "2718");
  EXPECT_EQ(s.w->koppelaar().luisterpoort(), poort);
  kind<QPushButton>(d, "annuleren")->click();
  EXPECT_EQ(s.fase(), Koppelfase::los);
  EXPECT_EQ(s.w->koppelaar().luisterpoort(), 0);
  QTcpServer ander;
  EXPECT_TRUE(ander.listen(QHostAddress::Any, static_cast<quint16>(poort)));
  EXPECT_TRUE(s.meldingen.isEmpty());
}

// "Via link cable" opens the port that the Modem preferences hold: here
// the two ends of a pair of pseudo-terminals made by socat.
TEST(Koppeling, TheLinkCableUsesThePortOfTheModemPreferences) {
  if (!SocatPaar::er()) GTEST_SKIP() << "socat is not installed";
  SocatPaar kabel;
  ASSERT_TRUE(kabel.start());
  Speler wit, zwart;
  wit.w->poortinstellingen().Apparaat = kabel.a;
  zwart.w->poortinstellingen().Apparaat = kabel.b;
  KoppelDialoog* wacht = wit.w->koppelen(Speelweg::kabel);
  EXPECT_EQ(wacht->findChild<QSpinBox*>("poortnummer"), nullptr);
  EXPECT_TRUE(kind<QLabel>(wacht, "lijn")->text().startsWith(QString::fromStdString(kabel.a)));
  wacht->wachten();
  ASSERT_TRUE(wacht->bezig()) << stand(wacht).toStdString();
  zwart.w->koppelen(Speelweg::kabel)->bellen("", kind<QLineEdit>(wacht, "code")->text().toStdString());
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return wit.fase() == Koppelfase::gekoppeld && zwart.fase() == Koppelfase::gekoppeld;
  }, 10000)) << zwart.meldingen.join('\n').toStdString();
  EXPECT_EQ(wit.w->speelweg(), Speelweg::kabel);
  const auto pion = wit.op(52);
  wit.klik(52);
  wit.klik(54);
  EXPECT_TRUE(QTest::qWaitFor([&] { return zwart.op(54) == pion; }, 5000));
}

// ruitbord --wait PORT --code CODE and ruitbord --call HOST:PORT --code
// CODE: after the splash each shows the Wait/Call dialog at work, and the
// two link.
TEST(Koppeling, TheCommandLineStartsIntoWaitingAndCalling) {
  TijdelijkeMap map1, map2;
  const int poort = vrije_poort();
  Opdracht w;
  w.soort = Opdracht::Soort::wachten;
  w.poort = poort;
  w.code = "2718";
  Opstart wachter(QString::fromStdString(map1.str()), w);
  QStringList meldingen;
  wachter.hoofdvenster().vervang_dialogen({{}, [&](const QString& t) { meldingen << t; }, {}});
  ASSERT_TRUE(QTest::qWaitFor([&] { return wachter.hoofdvenster().koppeldialoog() != nullptr; }, 10000));
  KoppelDialoog* d = wachter.hoofdvenster().koppeldialoog();
  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(wachter.hoofdvenster().isVisible());
  EXPECT_TRUE(d->bezig());
  EXPECT_TRUE(kind<QRadioButton>(d, "wachten")->isChecked());
  EXPECT_EQ(kind<QLineEdit>(d, "code")->text(), "2718");
  EXPECT_EQ(stand(d), QString("Waiting for a call on port %1").arg(poort));

  Opdracht b;
  b.soort = Opdracht::Soort::bellen;
  b.host = "127.0.0.1";
  b.poort = poort;
  b.code = "2718";
  Opstart beller(QString::fromStdString(map2.str()), b);
  beller.hoofdvenster().vervang_dialogen({{}, [&](const QString& t) { meldingen << t; }, {}});
  ASSERT_TRUE(QTest::qWaitFor([&] { return beller.hoofdvenster().koppeldialoog() != nullptr; }, 10000));
  KoppelDialoog* c = beller.hoofdvenster().koppeldialoog();
  EXPECT_TRUE(kind<QRadioButton>(c, "bellen")->isChecked());
  EXPECT_EQ(kind<QLineEdit>(c, "adres")->text(), QString("127.0.0.1:%1").arg(poort));
  EXPECT_EQ(kind<QLineEdit>(c, "belcode")->text(), "2718");
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return wachter.hoofdvenster().partij().koppeling.fase() == Koppelfase::gekoppeld &&
           beller.hoofdvenster().partij().koppeling.fase() == Koppelfase::gekoppeld;
  }, 10000)) << meldingen.join('\n').toStdString();
  EXPECT_EQ(beller.hoofdvenster().partij().koppeling.eigen_kant(), Kleur::zwart);
  EXPECT_TRUE(meldingen.isEmpty());
}

// The same for the cable: ruitbord --wait-cable PORT and --call-cable PORT.
TEST(Koppeling, TheCommandLineStartsIntoTheCable) {
  if (!SocatPaar::er()) GTEST_SKIP() << "socat is not installed";
  SocatPaar kabel;
  ASSERT_TRUE(kabel.start());
  TijdelijkeMap map1, map2;
  Opdracht w;
  w.soort = Opdracht::Soort::wachten_kabel;
  w.kabel = kabel.a;
  w.code = "2718";
  Opdracht b = w;
  b.soort = Opdracht::Soort::bellen_kabel;
  b.kabel = kabel.b;
  Opstart wachter(QString::fromStdString(map1.str()), w);
  Opstart beller(QString::fromStdString(map2.str()), b);
  QStringList meldingen;
  for (Opstart* o : {&wachter, &beller})
    o->hoofdvenster().vervang_dialogen({{}, [&](const QString& t) { meldingen << t; }, {}});
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return wachter.hoofdvenster().partij().koppeling.fase() == Koppelfase::gekoppeld &&
           beller.hoofdvenster().partij().koppeling.fase() == Koppelfase::gekoppeld;
  }, 15000)) << meldingen.join('\n').toStdString();
  EXPECT_EQ(wachter.hoofdvenster().speelweg(), Speelweg::kabel);
  EXPECT_EQ(beller.hoofdvenster().partij().koppeling.overkant(), kabel.b);
  EXPECT_TRUE(meldingen.isEmpty());
}

// The other computer's offer in the real question box: the box waits for
// nobody, so the line goes on while it is open; Yes answers the offer, and
// a box whose link went is taken away.
TEST(Koppeling, TheQuestionBoxLetsTheLineGoOn) {
  Speler wit;
  auto d = wit.w->dialogen();
  d.vraag = {};
  wit.w->vervang_dialogen(d);
  Koppeling& k = wit.p().koppeling;
  k.tijden.stilte = 1000;
  ASSERT_EQ(wit.w->koppelaar().wachten_tcp(0, "123456"), std::nullopt);
  const auto vraagdoos = [&]() -> QMessageBox* {
    for (QMessageBox* m : wit.w->findChildren<QMessageBox*>())
      if (m->isVisible()) return m;
    return nullptr;
  };
  for (const bool weg : {false, true}) {
    SCOPED_TRACE(weg ? "the link goes" : "Yes");
    Beller b;
    ASSERT_TRUE(b.verbind(wit.w->koppelaar().luisterpoort()));
    b.stuur(hallo("123456", wit.p().spel));
    ASSERT_EQ(b.regel().rfind("WELCOME BLACK", 0), 0u);
    b.stuur("OFFER NEW " + std::to_string(k.zetnummer()) + "\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return vraagdoos() != nullptr; }, 5000));
    EXPECT_EQ(vraagdoos()->text(), "The other computer offers a new game. Do you agree?");
    for (int i = 0; i < 8; ++i) {
      b.stuur("PING\n");
      QTest::qWait(300);
    }
    EXPECT_EQ(k.fase(), Koppelfase::gekoppeld);
    if (weg) {
      b.sock.abort();
      ASSERT_TRUE(QTest::qWaitFor([&] { return k.fase() == Koppelfase::wachten; }, 5000));
      EXPECT_TRUE(QTest::qWaitFor([&] { return vraagdoos() == nullptr; }, 2000));
    } else {
      const int nummer = k.zetnummer();
      vraagdoos()->button(QMessageBox::Yes)->click();
      std::string regel = b.regel();
      while (regel == "PING\n") regel = b.regel();
      EXPECT_EQ(regel, "ACCEPT NEW " + std::to_string(nummer) + "\n");
      b.sock.abort();
      ASSERT_TRUE(QTest::qWaitFor([&] { return k.fase() == Koppelfase::wachten; }, 5000));
    }
  }
  EXPECT_TRUE(wit.w->isVisible());
}

// A hand-made caller links with `wit` in standard chess, taking its game.
bool schaakbeller(Speler& wit, Beller& b) {
  if (wit.w->koppelaar().wachten_tcp(0, "123456") || !b.verbind(wit.w->koppelaar().luisterpoort())) return false;
  Bericht h;
  h.soort = Berichtsoort::hallo;
  h.naam = "Ruitbord";
  h.versie = 2;
  h.code = "123456";
  h.spelsoort = Spelsoort::standaard;
  b.stuur(schrijf_bericht(h));
  std::string regel;
  while ((regel = b.regel()).rfind("WELCOME", 0) != 0)
    if (regel.empty()) return false;
  return wit.fase() == Koppelfase::gekoppeld;
}

QMessageBox* open_doos(MainWindow& w) {
  for (QMessageBox* m : w.findChildren<QMessageBox*>())
    if (m->isVisible()) return m;
  return nullptr;
}

// The box that a mate shows while linked waits for nobody: the mating move
// has gone to the other computer while it stands.
TEST(Koppeling, TheBoxOfAMateDoesNotHoldTheMove) {
  Speler wit;
  auto d = wit.w->dialogen();
  d.melding = {};
  wit.w->vervang_dialogen(d);
  wit.p().speel_volgens(Regelset::standaard);
  ASSERT_TRUE(wit.p().neem_fen("k7/7Q/1K6/8/8/8/8/8 w - - 0 1"));
  Beller b;
  ASSERT_TRUE(schaakbeller(wit, b));
  // Should the box hold the program after all, it is closed after a while.
  QTimer::singleShot(3000, wit.w.get(), [&] {
    if (QMessageBox* m = open_doos(*wit.w)) m->close();
  });
  wit.klik(veld("h7"));
  wit.klik(veld("b7"));
  QMessageBox* doos = open_doos(*wit.w);
  ASSERT_NE(doos, nullptr);
  EXPECT_EQ(b.regel(), "MOVE " + std::to_string(veld("h7")) + " " + std::to_string(veld("b7")) + "\n");
  EXPECT_TRUE(doos->isVisible());
  doos->close();
}

// After bad input the waiting side's box offers to wait again; the button
// does it, on the same port with the same code.
TEST(Koppeling, TheBoxOfBadInputWaitsAgain) {
  Speler wit;
  auto d = wit.w->dialogen();
  d.melding = {};
  wit.w->vervang_dialogen(d);
  ASSERT_EQ(wit.w->koppelaar().wachten_tcp(0, "123456"), std::nullopt);
  const int poort = wit.w->koppelaar().luisterpoort();
  Beller b;
  ASSERT_TRUE(b.verbind(poort));
  b.stuur(hallo("123456", wit.p().spel));
  ASSERT_EQ(b.regel().rfind("WELCOME BLACK", 0), 0u);
  b.stuur("MOVE 57\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return open_doos(*wit.w) != nullptr; }, 5000));
  EXPECT_EQ(wit.fase(), Koppelfase::verbroken);
  QPushButton* opnieuw = nullptr;
  for (QAbstractButton* k : open_doos(*wit.w)->buttons())
    if (k->text() == "&Wait again") opnieuw = qobject_cast<QPushButton*>(k);
  ASSERT_NE(opnieuw, nullptr);
  opnieuw->click();
  EXPECT_EQ(wit.fase(), Koppelfase::wachten);
  EXPECT_EQ(wit.w->koppelaar().luisterpoort(), poort);
  EXPECT_EQ(wit.p().koppeling.code(), "123456");
}

}  // namespace
}  // namespace ruitbord::test
