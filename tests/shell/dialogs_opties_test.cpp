// The Options dialog against a main window stand-in.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "shell/motorinstellingen.h"
#include "shell/opties_dialoog.h"

namespace ruitbord {
namespace {

// What the dialog sees of the main window, and everything it does to it.
struct NepDoel : OptiesDoel {
  // Starts as the main window does: toolbar shown at the top, status bar shown at the bottom,
  // letters label at 750 twips.
  bool toolbar = true, statusbar = true;
  bool toolbar_boven_ = true, statusbar_boven_ = false;
  int top = 750;
  QString res = QStringLiteral("1024x768");
  Poortinstellingen poort;
  std::vector<int> schuiven;           // every board move, in twips
  std::vector<std::string> wijzigingen;  // every setter call, in order

  bool toolbar_zichtbaar() const override { return toolbar; }
  bool statusbar_zichtbaar() const override { return statusbar; }
  bool toolbar_boven() const override { return toolbar_boven_; }
  bool statusbar_boven() const override { return statusbar_boven_; }
  // Each setter records its name, so a test can check which changes OK made and in what order; the
  // getters record nothing.
  void zet_toolbar_zichtbaar(bool z) override { toolbar = z; wijzigingen.push_back("toolbar"); }
  void zet_statusbar_zichtbaar(bool z) override { statusbar = z; wijzigingen.push_back("statusbar"); }
  void zet_toolbar_boven(bool b) override { toolbar_boven_ = b; wijzigingen.push_back("toolbar_boven"); }
  void zet_statusbar_boven(bool b) override { statusbar_boven_ = b; wijzigingen.push_back("statusbar_boven"); }
  int letters_top() const override { return top; }
  // Adds `dy` to `top`, so an opening after OK sees the moved board: 750 - 720 = 30 once the
  // toolbar is hidden.
  void verschuif_bord(int dy) override {
    top += dy;
    schuiven.push_back(dy);
    wijzigingen.push_back("bord");
  }
  QString resolutie() const override { return res; }
  Poortinstellingen& poortinstellingen() override { return poort; }
  Niveau niveau_ = Niveau::Medium;
  Niveau niveau() const override { return niveau_; }
  void zet_niveau(Niveau n) override {
    niveau_ = n;
    wijzigingen.push_back("niveau");
  }
  Speelweg weg = Speelweg::een_computer;
  std::vector<Speelweg> gekozen;  // every way OK handed over
  Speelweg speelweg() const override { return weg; }
  // Records the choice without changing `weg`, so a later opening still starts from the way set
  // before.
  void kies_speelweg(Speelweg w) override {
    gekozen.push_back(w);
    wijzigingen.push_back("speelweg");
  }
  bool doelen = true;
  bool toon_doelen() const override { return doelen; }
  // Records no entry in `wijzigingen`, so the order checked in OkAppliesInOrder does not include
  // it.
  void zet_toon_doelen(bool aan) override { doelen = aan; }
};

template <class T>
T* kind(QWidget& d, const char* naam) {
  // A missing child is reported as a failure naming it, and the null pointer is still returned to
  // the caller.
  T* w = d.findChild<T*>(naam);
  EXPECT_NE(w, nullptr) << naam;
  return w;
}

// Opens the dialog and runs `actie` inside it; a dialog still open after the
// action is cancelled.
void bedien(NepDoel& doel, const std::function<void(OptiesDialoog&)>& actie) {
  OptiesDialoog d(doel);
  // The zero-delay single shot fires only once `openen` runs its modal loop, so `actie` sees the
  // shown dialog.
  QTimer::singleShot(0, &d, [&] {
    actie(d);
    if (d.isVisible()) d.reject();
  });
  // Returns only after the dialog has closed, whether by `actie` or by the reject above.
  d.openen();
}

void klik(QWidget& d, const char* knop) { kind<QPushButton>(d, knop)->click(); }

TEST(Opties, OpensWithTheWindowsState) {
  NepDoel doel;
  doel.statusbar = false;  // hidden, docked at the bottom
  // The text shown in the disabled "resolutie" box comes from `resolutie()`, so it follows this
  // value.
  doel.res = QStringLiteral("1600x1200");
  bedien(doel, [](OptiesDialoog& d) {
    EXPECT_EQ(d.windowTitle(), "Options");
    EXPECT_EQ(kind<QTabWidget>(d, "tabs")->currentIndex(), 0);
    EXPECT_EQ(kind<QLineEdit>(d, "resolutie")->text(), "1600x1200");
    EXPECT_FALSE(kind<QLineEdit>(d, "resolutie")->isEnabled());
    EXPECT_TRUE(kind<QRadioButton>(d, "een_computer")->isChecked());
    EXPECT_TRUE(kind<QRadioButton>(d, "medium")->isChecked());
    EXPECT_EQ(d.moeilijkheid(), Niveau::Medium);
    for (const char* aan : {"via_kabel", "via_modem", "via_email", "een_computer"})
      EXPECT_TRUE(kind<QRadioButton>(d, aan)->isEnabled()) << aan;
    EXPECT_TRUE(kind<QCheckBox>(d, "toon_toolbar")->isChecked());
    EXPECT_FALSE(kind<QCheckBox>(d, "toon_statusbar")->isChecked());
    auto* tb = kind<QComboBox>(d, "uitlijning_toolbar");
    auto* sb = kind<QComboBox>(d, "uitlijning_statusbar");
    EXPECT_EQ(tb->currentText(), "Align Top");
    EXPECT_EQ(sb->currentText(), "Align Bottom");
    EXPECT_TRUE(tb->isEnabled());
    // A hidden status bar leaves its alignment box disabled, while the shown toolbar's box stays
    // enabled.
    EXPECT_FALSE(sb->isEnabled());
    EXPECT_EQ(tb->count(), 2);
  });
  // The dialog was only cancelled, so no setter was called.
  EXPECT_TRUE(doel.wijzigingen.empty());
}

// `settings` and the two numbers go into `Poortinstellingen`; the six texts are the expected
// selections of the serial combo boxes.
struct SerieelOpen {
  const char* settings;
  int port, handshaking;
  const char *baud, *commport, *databits, *stopbits, *echo, *flow;
};

class OptiesSerieel : public testing::TestWithParam<SerieelOpen> {};

TEST_P(OptiesSerieel, SelectionsFollowTheSettings) {
  const SerieelOpen& c = GetParam();
  NepDoel doel;
  doel.poort = {c.port, c.handshaking, c.settings, ""};
  bedien(doel, [&](OptiesDialoog& d) {
    EXPECT_EQ(kind<QComboBox>(d, "baudrate")->currentText(), c.baud);
    EXPECT_EQ(kind<QComboBox>(d, "poort")->currentText(), c.commport);
    EXPECT_EQ(kind<QComboBox>(d, "databits")->currentText(), c.databits);
    EXPECT_EQ(kind<QComboBox>(d, "stopbits")->currentText(), c.stopbits);
    EXPECT_EQ(kind<QComboBox>(d, "echo")->currentText(), c.echo);
    EXPECT_EQ(kind<QComboBox>(d, "flow")->currentText(), c.flow);
  });
}

// Parity 'n' shows echo "No", 'y' and 'e' show "Yes"; Handshaking 0 to 3 shows None, Xon/Xoff, RTS
// and Xon/RTS; CommPort n shows "COMM n". In the last case 38400, 9 data bits and 1.5 stop bits
// match no item, so those three boxes show an empty text.
INSTANTIATE_TEST_SUITE_P(
    Settings, OptiesSerieel,
    testing::Values(SerieelOpen{"9600,n,8,1", 1, 0, "9600", "COMM 1", "8", "1", "No", "None"},
                    SerieelOpen{"2400,y,7,2", 3, 2, "2400", "COMM 3", "7", "2", "Yes", "RTS"},
                    SerieelOpen{"1200,e,6,1", 4, 3, "1200", "COMM 4", "6", "1", "Yes", "Xon/RTS"},
                    SerieelOpen{"300,n,8,1", 2, 1, "300", "COMM 2", "8", "1", "No", "Xon/Xoff"},
                    // A later rate found in the text wins; no rate, no selection.
                    SerieelOpen{"300 1200,n,8,1", 1, 0, "1200", "COMM 1", "8", "1", "No", "None"},
                    SerieelOpen{"38400,n,9,1.5", 1, 0, "", "COMM 1", "", "", "No", "None"}),
    [](const testing::TestParamInfo<SerieelOpen>& i) { return "zaak" + std::to_string(i.index); });

// "Show legal moves" opens as the board shows them; OK hands over the tick,
// Cancel nothing.
TEST(Opties, ShowLegalMovesOpensAsSetAndOkAppliesIt) {
  // Four runs: the tick starting on or off, each ended by OK or by cancelling.
  for (const bool ok : {true, false}) {
    for (const bool aan : {true, false}) {
      NepDoel doel;
      doel.doelen = aan;
      bedien(doel, [&](OptiesDialoog& d) {
        auto* vink = kind<QCheckBox>(d, "toon_doelen");
        EXPECT_EQ(vink->isChecked(), aan);
        vink->click();
        if (ok) klik(d, "ok");
      });
      // After OK the clicked tick is handed over, flipped; after cancelling the target keeps its
      // value.
      EXPECT_EQ(doel.doelen, ok ? !aan : aan);
    }
  }
}

// Unticking "Display toolbar" disables only the toolbar's alignment box, and unticking the status
// bar only its own; ticking the toolbar again leaves the status bar's box disabled.
TEST(Opties, TickBoxesEnableOnlyTheirOwnAlignmentBox) {
  NepDoel doel;
  bedien(doel, [](OptiesDialoog& d) {
    auto* tb = kind<QComboBox>(d, "uitlijning_toolbar");
    auto* sb = kind<QComboBox>(d, "uitlijning_statusbar");
    kind<QCheckBox>(d, "toon_toolbar")->click();
    EXPECT_FALSE(tb->isEnabled());
    EXPECT_TRUE(sb->isEnabled());
    kind<QCheckBox>(d, "toon_statusbar")->click();
    EXPECT_FALSE(sb->isEnabled());
    kind<QCheckBox>(d, "toon_toolbar")->click();
    EXPECT_TRUE(tb->isEnabled());
    EXPECT_FALSE(sb->isEnabled());
  });
}

struct OkZaak {
  const char* naam;
  bool zichtbaar;  // toolbar shown before
  bool boven;      // toolbar docked at the top before
  int top;         // letters label top before
  bool vinkje;     // "Display toolbar" ticked
  int uitlijning;  // toolbar alignment item: 0 top, 1 bottom
  // The board moves OK must make, in twips and in order.
  std::vector<int> schuiven;
};

class OptiesOk : public testing::TestWithParam<OkZaak> {};

// Each condition that holds moves the board once, by 720.
TEST_P(OptiesOk, MovesTheBoardOncePerChange) {
  const OkZaak& c = GetParam();
  NepDoel doel;
  doel.toolbar = c.zichtbaar;
  doel.toolbar_boven_ = c.boven;
  doel.top = c.top;
  // The tick is clicked only when it differs, because a click toggles it.
  bedien(doel, [&](OptiesDialoog& d) {
    auto* vink = kind<QCheckBox>(d, "toon_toolbar");
    if (vink->isChecked() != c.vinkje) vink->click();
    kind<QComboBox>(d, "uitlijning_toolbar")->setCurrentIndex(c.uitlijning);
    klik(d, "ok");
  });
  EXPECT_EQ(doel.schuiven, c.schuiven) << c.naam;
  EXPECT_EQ(doel.toolbar, c.vinkje);
  // Whatever the moves, OK hands over the tick and the alignment: index 0 docks the toolbar at the
  // top.
  EXPECT_EQ(doel.toolbar_boven_, c.uitlijning == 0);
}

// Shown at the top with the letters at 750: hiding it, or docking it at the bottom, moves the
// board up 720 to 30. Hidden and docked at the bottom, showing it at the bottom moves down 720 and
// then up 720, so the board ends at 30 again. Hidden and staying hidden moves nothing in either
// dock.
INSTANTIATE_TEST_SUITE_P(
    Toolbar, OptiesOk,
    testing::Values(OkZaak{"unchanged", true, true, 750, true, 0, {}},
                    OkZaak{"hidden, at the top: up only", true, true, 750, false, 0, {-720}},
                    OkZaak{"hidden, at the bottom", true, true, 750, false, 1, {-720}},
                    OkZaak{"shown at the bottom", true, true, 750, true, 1, {-720}},
                    OkZaak{"shown again at the top", false, true, 30, true, 0, {720}},
                    OkZaak{"shown again at the bottom: down, then up", false, false, 30, true, 1, {720, -720}},
                    OkZaak{"stays hidden at the bottom", false, false, 30, false, 1, {}},
                    OkZaak{"stays hidden, docked at the top", false, false, 30, false, 0, {}}),
    [](const testing::TestParamInfo<OkZaak>& i) { return "zaak" + std::to_string(i.index); });

// After the first OK the target holds a hidden toolbar docked at the bottom, so the same choices
// again meet no change and make no move.
TEST(Opties, OkAgainWithTheSameChoicesMovesNothing) {
  NepDoel doel;
  const auto verberg_onder = [](OptiesDialoog& d) {
    auto* vink = kind<QCheckBox>(d, "toon_toolbar");
    if (vink->isChecked()) vink->click();
    kind<QComboBox>(d, "uitlijning_toolbar")->setCurrentIndex(1);
    klik(d, "ok");
  };
  bedien(doel, verberg_onder);
  EXPECT_EQ(doel.schuiven, std::vector<int>{-720});
  bedien(doel, verberg_onder);
  EXPECT_EQ(doel.schuiven, std::vector<int>{-720});
}

// Only the status bar's alignment changes, yet OK calls every setter in this fixed order; no
// "bord" appears because the toolbar neither shows, hides nor changes dock.
TEST(Opties, OkAppliesInOrder) {
  NepDoel doel;
  bedien(doel, [](OptiesDialoog& d) {
    kind<QComboBox>(d, "uitlijning_statusbar")->setCurrentIndex(0);
    klik(d, "ok");
  });
  const std::vector<std::string> volgorde = {"toolbar", "statusbar", "statusbar_boven", "toolbar_boven",
                                            "niveau", "speelweg"};
  EXPECT_EQ(doel.wijzigingen, volgorde);
  EXPECT_TRUE(doel.statusbar_boven_);
}

TEST(Opties, AlignmentTextThatIsNoItemDocksNothing) {
  NepDoel doel;
  bedien(doel, [](OptiesDialoog& d) {
    // An edited text that matches no item is not taken as a dock, so OK leaves the status bar's
    // dock unset.
    kind<QComboBox>(d, "uitlijning_statusbar")->setEditText(QStringLiteral("Alignment"));
    klik(d, "ok");
  });
  EXPECT_EQ(std::count(doel.wijzigingen.begin(), doel.wijzigingen.end(), "statusbar_boven"), 0);
}

struct SerieelOk {
  // Combo box indices to select; `settings` is the text OK must write.
  int baud, echo, databits, stopbits, poort, flow;
  const char* settings;
};

class OptiesSerieelOk : public testing::TestWithParam<SerieelOk> {};

TEST_P(OptiesSerieelOk, WritesTheSettings) {
  const SerieelOk& c = GetParam();
  NepDoel doel;
  bedien(doel, [&](OptiesDialoog& d) {
    kind<QComboBox>(d, "baudrate")->setCurrentIndex(c.baud);
    kind<QComboBox>(d, "echo")->setCurrentIndex(c.echo);
    kind<QComboBox>(d, "databits")->setCurrentIndex(c.databits);
    kind<QComboBox>(d, "stopbits")->setCurrentIndex(c.stopbits);
    kind<QComboBox>(d, "poort")->setCurrentIndex(c.poort);
    kind<QComboBox>(d, "flow")->setCurrentIndex(c.flow);
    klik(d, "ok");
  });
  EXPECT_EQ(doel.poort.Settings, c.settings);
  EXPECT_EQ(doel.poort.CommPort, c.poort + 1);
  EXPECT_EQ(doel.poort.Handshaking, c.flow);
}

// Baud index 4, "Higher than 9600", is written as 9600; echo index 0 gives 'y' and 1 gives 'n';
// data bits 0 to 2 give 6 to 8; stop bits 0 and 1 give 1 and 2. The port is written as its index
// plus one and the handshaking as the flow index.
INSTANTIATE_TEST_SUITE_P(Settings, OptiesSerieelOk,
                         testing::Values(SerieelOk{4, 0, 1, 1, 2, 1, "9600,y,7,2"},  // "Higher than 9600"
                                         SerieelOk{3, 1, 2, 0, 0, 0, "9600,n,8,1"},
                                         SerieelOk{0, 1, 0, 0, 3, 3, "300,n,6,1"},
                                         SerieelOk{2, 0, 2, 1, 1, 2, "2400,y,8,2"}),
                         [](const testing::TestParamInfo<SerieelOk>& i) { return "zaak" + std::to_string(i.index); });

TEST(Opties, CancelAndCloseBoxApplyNothing) {
  // Run once ending with the close box and once with the Cancel button, after every control has
  // been changed.
  for (const bool sluitknop : {false, true}) {
    NepDoel doel;
    // A copy taken before opening, to compare each field after the dialog closes.
    const NepDoel voor = doel;
    bedien(doel, [&](OptiesDialoog& d) {
      kind<QCheckBox>(d, "toon_toolbar")->click();
      kind<QCheckBox>(d, "toon_statusbar")->click();
      kind<QComboBox>(d, "uitlijning_toolbar")->setCurrentIndex(1);
      kind<QComboBox>(d, "uitlijning_statusbar")->setCurrentIndex(0);
      kind<QRadioButton>(d, "hard")->click();
      kind<QComboBox>(d, "baudrate")->setCurrentIndex(4);
      kind<QComboBox>(d, "echo")->setCurrentIndex(0);
      kind<QComboBox>(d, "databits")->setCurrentIndex(0);
      kind<QComboBox>(d, "stopbits")->setCurrentIndex(1);
      kind<QComboBox>(d, "poort")->setCurrentIndex(3);
      kind<QComboBox>(d, "flow")->setCurrentIndex(3);
      if (sluitknop)
        d.close();
      else
        klik(d, "annuleren");
    });
    EXPECT_TRUE(doel.wijzigingen.empty());
    EXPECT_EQ(doel.top, voor.top);
    EXPECT_EQ(doel.toolbar, voor.toolbar);
    EXPECT_EQ(doel.statusbar, voor.statusbar);
    EXPECT_EQ(doel.toolbar_boven_, voor.toolbar_boven_);
    EXPECT_EQ(doel.statusbar_boven_, voor.statusbar_boven_);
    EXPECT_EQ(doel.poort.Settings, voor.poort.Settings);
    EXPECT_EQ(doel.poort.CommPort, voor.poort.CommPort);
    EXPECT_EQ(doel.poort.Handshaking, voor.poort.Handshaking);
  }
}

// The tab opens with the way this computer plays; OK hands over the way
// chosen, Cancel none.
TEST(Opties, TheMultiPlayerTabOpensWithTheCurrentWayAndOkHandsOverTheChoice) {
  struct Geval {
    Speelweg nu;
    const char* geselecteerd;
    const char* klik;  // the button clicked before OK
    Speelweg gekozen;
  };
  // The cases include choosing the way already set, via_kabel for kabel, which OK must still hand
  // over.
  for (const Geval& g : {Geval{Speelweg::een_computer, "een_computer", "via_modem", Speelweg::modem},
                         Geval{Speelweg::modem, "via_modem", "een_computer", Speelweg::een_computer},
                         Geval{Speelweg::kabel, "via_kabel", "via_kabel", Speelweg::kabel},
                         Geval{Speelweg::een_computer, "een_computer", "via_kabel", Speelweg::kabel},
                         Geval{Speelweg::email, "via_email", "een_computer", Speelweg::een_computer},
                         Geval{Speelweg::een_computer, "een_computer", "via_email", Speelweg::email}}) {
    SCOPED_TRACE(g.geselecteerd);
    NepDoel doel;
    doel.weg = g.nu;
    bedien(doel, [&](OptiesDialoog& d) {
      EXPECT_TRUE(kind<QRadioButton>(d, g.geselecteerd)->isChecked());
      kind<QRadioButton>(d, g.klik)->click();
      EXPECT_EQ(d.speelweg(), g.gekozen);
      klik(d, "ok");
    });
    // One OK hands over exactly one way.
    EXPECT_EQ(doel.gekozen, std::vector<Speelweg>{g.gekozen});
    bedien(doel, [&](OptiesDialoog& d) {
      kind<QRadioButton>(d, "via_modem")->click();
      klik(d, "annuleren");
    });
    // Cancelling after choosing another way hands over nothing more.
    EXPECT_EQ(doel.gekozen.size(), 1u);
  }
}

// COMM 1 to COMM 4 are /dev/ttyS0 to /dev/ttyS3; a port set by its device
// opens selected when the machine has it, and COMM n clears the device.
TEST(Opties, TheCommportListOffersTheFirstFourPortsAndThoseThatArePresent) {
  NepDoel doel;
  // Set by device and not by number: /dev/ttyS2 must select "COMM 3".
  doel.poort.Apparaat = "/dev/ttyS2";
  bedien(doel, [](OptiesDialoog& d) {
    auto* poort = kind<QComboBox>(d, "poort");
    // Only the first four items are fixed; further items depend on the ports the machine has.
    ASSERT_GE(poort->count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(poort->itemText(i), QStringLiteral("COMM %1").arg(i + 1));
    EXPECT_EQ(poort->currentText(), "COMM 3");
    poort->setCurrentIndex(1);
    klik(d, "ok");
  });
  // Choosing "COMM 2" writes CommPort 2 and clears the device, so `apparaat_van` derives
  // /dev/ttyS1 from the number.
  EXPECT_EQ(doel.poort.CommPort, 2);
  EXPECT_EQ(doel.poort.Apparaat, "");
  EXPECT_EQ(apparaat_van(doel.poort), "/dev/ttyS1");
}

TEST(Opties, TheLevelOpensAsSetAndOkAppliesIt) {
  NepDoel doel;
  // One dialog object opened three times, so each opening must read the level from the target
  // again.
  OptiesDialoog d(doel);
  // Cancel keeps the level.
  QTimer::singleShot(0, &d, [&] {
    EXPECT_EQ(d.moeilijkheid(), Niveau::Medium);
    kind<QRadioButton>(d, "easy")->click();
    klik(d, "annuleren");
  });
  d.openen();
  EXPECT_EQ(doel.niveau_, Niveau::Medium);
  // OK applies it, and the next opening shows it.
  QTimer::singleShot(0, &d, [&] {
    kind<QRadioButton>(d, "hard")->click();
    klik(d, "ok");
  });
  d.openen();
  EXPECT_EQ(doel.niveau_, Niveau::Hard);
  QTimer::singleShot(0, &d, [&] {
    EXPECT_EQ(d.moeilijkheid(), Niveau::Hard);
    d.reject();
  });
  d.openen();
}

// The "Engines" tab's time control: none at first; OK keeps the one
// chosen, Cancel nothing.
TEST(Opties, TheClockOfStandardChessIsKeptOnOk) {
  // The time control is read from and written to the application's real settings, so it is cleared
  // first to make "None" the opening value, and again at the end for the tests that follow.
  QSettings(QStringLiteral("ruitbord"), QStringLiteral("ruitbord")).remove(QStringLiteral("game/timecontrol"));
  // Cancel runs first, so the OK run still opens with "None" and has nothing stored before it.
  for (const bool ok : {false, true}) {
    NepDoel doel;
    bedien(doel, [ok](OptiesDialoog& d) {
      auto* tijd = kind<QComboBox>(d, "tijdcontrole");
      EXPECT_EQ(tijd->currentText(), QLatin1String("None"));
      tijd->setCurrentIndex(tijd->findText(QStringLiteral("3 min + 2 s")));
      klik(d, ok ? "ok" : "annuleren");
    });
    // OK stores "3 min + 2 s" as three minutes with a two-second increment; Cancel leaves nothing
    // stored.
    EXPECT_EQ(Motorinstellingen::tijdcontrole(), ok ? std::optional(Tijdcontrole{3, 2}) : std::nullopt);
  }
  NepDoel weer;
  // A new dialog over a new target still shows the stored choice, so it comes from the settings
  // and not from the target.
  bedien(weer, [](OptiesDialoog& d) {
    EXPECT_EQ(kind<QComboBox>(d, "tijdcontrole")->currentText(), QLatin1String("3 min + 2 s"));
  });
  QSettings(QStringLiteral("ruitbord"), QStringLiteral("ruitbord")).remove(QStringLiteral("game/timecontrol"));
}

}  // namespace
}  // namespace ruitbord
