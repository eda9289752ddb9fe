// The board as each rule set shows it and as Flip board turns it, its marks
// of the last move, the check and the legal destinations, and the choice of
// a promotion piece.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "chess/square_names.h"
#include "game/schaakvelden.h"
#include "shell/plaatjes.h"
#include "shell/promotie_dialoog.h"
#include "venster.h"

namespace ruitbord {
void PrintTo(const Tegelmerk& m, std::ostream* os) {
  *os << "{zet " << m.laatste_zet << ", schaak " << m.schaak << ", doel " << static_cast<int>(m.doel) << "}";
}
}  // namespace ruitbord

namespace ruitbord::test {
namespace {

// The settings go back to the defaults after each test, so that the next
// window starts unturned and with its dots.
struct Standaardinstellingen {
  ~Standaardinstellingen() {
    QSettings s("ruitbord", "ruitbord");
    s.setValue("view/flip", false);
    s.setValue("view/legalmoves", true);
  }
};

// The board square of a square of standard chess, by its name ("e2").
int bv(const std::string& naam) { return bordveld(chess::make_square(naam[0] - 'a', naam[1] - '1')); }

// Where a square's tile lies among the 64 by their geometry: its screen
// column and row, each 1..8 from the top left.
QPoint plek(const MainWindow& w, int veld) {
  std::set<int> xs, ys;
  for (int v = 11; v <= 88; ++v)
    if (is_veld(v)) xs.insert(w.tegel(v)->x()), ys.insert(w.tegel(v)->y());
  const QRect g = w.tegel(veld)->geometry();
  return {static_cast<int>(std::distance(xs.begin(), xs.find(g.x()))) + 1,
          static_cast<int>(std::distance(ys.begin(), ys.find(g.y()))) + 1};
}

void typ(QWidget* ontvanger, const QString& toetsen) {
  for (const QString& t : toetsen.split(' ', Qt::SkipEmptyParts)) {
    const QKeyCombination k = QKeySequence(t)[0];
    QTest::keyClick(ontvanger, k.key(), k.keyboardModifiers());
  }
}

struct Ligging {
  const char* naam;
  Regelset regels;
  bool flip;
  int linksonder, rechtsboven;  // the squares in those corners
  const char* letters;          // the labels left to right ...
  const char* cijfers;          // ... and top to bottom
};

void PrintTo(const Ligging& l, std::ostream* os) { *os << l.naam; }

class Bordligging : public ::testing::TestWithParam<Ligging> {
 protected:
  Standaardinstellingen terug;
  Venster v;
  void SetUp() override {
    v.w->partij().speel_volgens(GetParam().regels);
    if (GetParam().flip) actie(*v.w, "flip")->trigger();
  }
};

TEST_P(Bordligging, CornersAndLabelsFollowTheRulesAndTheFlip) {
  const Ligging& l = GetParam();
  EXPECT_EQ(plek(*v.w, l.linksonder), QPoint(1, 8));
  EXPECT_EQ(plek(*v.w, l.rechtsboven), QPoint(8, 1));
  EXPECT_EQ(letters(*v.w).teksten().join("").toStdString(), l.letters);
  EXPECT_EQ(cijfers(*v.w).teksten().join("").toStdString(), l.cijfers);
  EXPECT_EQ(actie(*v.w, "flip")->isChecked(), l.flip);
  // Flip board is remembered for the next start.
  EXPECT_EQ(QSettings("ruitbord", "ruitbord").value("view/flip").toBool(), l.flip);
  MainWindow opnieuw(QString::fromStdString(v.map.str()));
  EXPECT_EQ(actie(opnieuw, "flip")->isChecked(), l.flip);
}

// Clicks go to the square where it shows: e2 then e4 moves the pawn.
TEST_P(Bordligging, ClicksPlayTheSquaresShown) {
  const std::string pion = v.s().bord()[bv("e2")];
  v.klik(bv("e2"));
  v.klik(bv("e4"));
  EXPECT_EQ(v.s().bord()[bv("e4")], pion);
  EXPECT_EQ(v.s().bord()[bv("e2")], "");
}

// Each arrow key moves the keyboard focus that way on the screen; the focus
// starts in a corner, and the keys go inwards.
TEST_P(Bordligging, ArrowsGoTheWayTheyPointOnTheScreen) {
  auto focusplek = [&] { return plek(*v.w, qobject_cast<Tegel*>(QApplication::focusWidget())->index()); };
  const QPoint begin = focusplek();
  const bool links = begin.x() == 1, boven = begin.y() == 1;
  typ(QApplication::focusWidget(), links ? "Right" : "Left");
  EXPECT_EQ(focusplek(), begin + QPoint(links ? 1 : -1, 0));
  typ(QApplication::focusWidget(), boven ? "Down" : "Up");
  EXPECT_EQ(focusplek(), begin + QPoint(links ? 1 : -1, boven ? 1 : -1));
}

INSTANTIATE_TEST_SUITE_P(
    Regels, Bordligging,
    ::testing::Values(Ligging{"Ruitbord", Regelset::ruitbord, false, 18, 81, "ABCDEFGH", "12345678"},
                      Ligging{"RuitbordFlipped", Regelset::ruitbord, true, 81, 18, "HGFEDCBA", "87654321"},
                      Ligging{"Standard", Regelset::standaard, false, 81, 18, "abcdefgh", "87654321"},
                      Ligging{"StandardFlipped", Regelset::standaard, true, 18, 81, "hgfedcba", "12345678"}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(Bordligging, ScreenReadersHearTheSquaresOfTheRulesInPlay) {
  Venster v;
  EXPECT_EQ(v.w->tegel(42)->accessibleName().toStdString(), "D2, white pawn");
  v.w->partij().speel_volgens(Regelset::standaard);
  EXPECT_EQ(v.w->tegel(42)->accessibleName().toStdString(), "e2, white pawn");
}

// --- Marks -------------------------------------------------------------------

using M = Tegelmerk;
constexpr auto stip = Tegelmerk::Doel::stip;
constexpr auto ring = Tegelmerk::Doel::ring;

struct Markzaak {
  const char* naam;
  std::vector<std::string> klikken;  // squares of standard chess
  bool doelen_aan;                   // Options: Show legal moves
  std::map<std::string, Tegelmerk> merken;  // every other square has none
};

void PrintTo(const Markzaak& z, std::ostream* os) { *os << z.naam; }

class Merken : public ::testing::TestWithParam<Markzaak> {};

TEST_P(Merken, ShowTheLastMoveTheCheckAndTheDestinations) {
  const Markzaak& z = GetParam();
  Standaardinstellingen terug;
  Venster v;
  v.w->partij().speel_volgens(Regelset::standaard);
  v.w->zet_toon_doelen(z.doelen_aan);
  for (const std::string& veld : z.klikken) v.klik(bv(veld));
  auto merken = [&] {
    std::map<std::string, Tegelmerk> m;
    for (int veld = 11; veld <= 88; ++veld)
      if (is_veld(veld) && v.w->tegel(veld)->merk() != Tegelmerk{})
        m[chess::square_name(schaakveld(veld))] = v.w->tegel(veld)->merk();
    return m;
  };
  EXPECT_EQ(merken(), z.merken);
  // They stay on their squares when the board turns; other rules clear them.
  actie(*v.w, "flip")->trigger();
  EXPECT_EQ(merken(), z.merken);
  v.w->partij().speel_volgens(Regelset::ruitbord);
  EXPECT_TRUE(merken().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Standaard, Merken,
    ::testing::Values(
        Markzaak{"AMove", {"e2", "e4"}, true, {{"e2", M{true}}, {"e4", M{true}}}},
        Markzaak{"AChosenKnight", {"g1"}, true, {{"f3", M{false, false, stip}}, {"h3", M{false, false, stip}}}},
        Markzaak{"ACaptureIsARing",
                 {"e2", "e4", "d7", "d5", "e4"},
                 true,
                 {{"d7", M{true}}, {"d5", M{true, false, ring}}, {"e5", M{false, false, stip}}}},
        Markzaak{"ACheck", {"e2", "e4", "f7", "f6", "d1", "h5"}, true,
                 {{"d1", M{true}}, {"h5", M{true}}, {"e8", M{false, true}}}},
        Markzaak{"NoDotsWhenSwitchedOff", {"e2", "e4", "g8"}, false, {{"e2", M{true}}, {"e4", M{true}}}}),
    [](const auto& info) { return std::string(info.param.naam); });

// The last move's tint covers the square around the piece; where the piece
// is, the tile shows its picture unchanged.
TEST(Tint, LiesAroundThePieceNotOverIt) {
  Venster v;
  v.w->partij().speel_volgens(Regelset::standaard);
  v.klik(bv("e2"));
  v.klik(bv("e4"));
  Tegel* t = v.w->tegel(bv("e4"));
  ASSERT_TRUE(t->merk().laatste_zet);
  const QImage getekend = t->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage plaatje = plaatje_pixmap(*t->plaatje(), t->size(), 1.0).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage stuk = stuk_van_plaatje(*t->plaatje(), t->size(), 1.0);
  ASSERT_EQ(getekend.size(), stuk.size());
  bool stuk_gelijk = true, rest_getint = true;
  for (int y = 0; y < stuk.height(); ++y) {
    for (int x = 0; x < stuk.width(); ++x) {
      const int dekking = qAlpha(stuk.pixel(x, y));
      const bool gelijk = getekend.pixel(x, y) == plaatje.pixel(x, y);
      if (dekking == 255) stuk_gelijk = stuk_gelijk && gelijk;
      if (dekking == 0) rest_getint = rest_getint && !gelijk;
    }
  }
  EXPECT_TRUE(stuk_gelijk);
  EXPECT_TRUE(rest_getint);
}

// --- Promotion ---------------------------------------------------------------

// White's h-pawn goes through to f8 and is to become a knight.
const std::vector<std::string> kNaarPromotie = {"h2", "h4", "g7", "g5", "h4", "g5", "g8", "f6", "g5", "f6",
                                                "h8", "g8", "f6", "e7", "a7", "a6", "e7", "f8"};

TEST(Promotie, TheHookAnswersForTheDialogAndCancelLeavesThePawn) {
  for (const std::optional<Soort> keuze : {std::optional<Soort>(Soort::paard), std::optional<Soort>()}) {
    Venster v;
    v.w->partij().speel_volgens(Regelset::standaard);
    std::vector<Kleur> gevraagd;
    MainWindow::Dialogen d = v.w->dialogen();
    d.promotie = [&](Kleur k) {
      gevraagd.push_back(k);
      return keuze;
    };
    v.w->vervang_dialogen(d);
    for (const std::string& veld : kNaarPromotie) v.klik(bv(veld));
    EXPECT_EQ(gevraagd, std::vector<Kleur>{Kleur::wit});
    EXPECT_EQ(v.s().bord()[bv("f8")], keuze ? "paardw" : "loperz");
    EXPECT_EQ(v.s().bord()[bv("e7")], keuze ? "" : "pionw");
  }
}

struct Keuzezaak {
  const char* toetsen;
  std::optional<Soort> stuk;
};

class Promotiekeuze : public ::testing::TestWithParam<Keuzezaak> {};

// The dialog is typed to as soon as it is open, by way of its focus widget.
// It holds nothing: the question returns at once, with the dialog open, and
// the answer comes when the choice is made.
TEST_P(Promotiekeuze, KeysChooseAndEscChoosesNothing) {
  Venster v;
  int antwoorden = 0;
  std::optional<Soort> stuk = Soort::pion;
  v.w->promotiekeuze(Kleur::zwart, [&](std::optional<Soort> s) {
    ++antwoorden;
    stuk = s;
  });
  EXPECT_EQ(antwoorden, 0);
  auto* d = v.w->findChild<PromotieDialoog*>();
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), d);
  // Over the board, and on the screen.
  QRect bord;
  for (int veld : {11, 88}) bord |= QRect(v.w->tegel(veld)->mapToGlobal(QPoint(0, 0)), v.w->tegel(veld)->size());
  EXPECT_TRUE(bord.contains(d->geometry().center()));
  EXPECT_TRUE(d->screen()->availableGeometry().contains(d->geometry()));
  for (const QString& t : QString(GetParam().toetsen).split(' ')) typ(d->focusWidget() ? d->focusWidget() : d, t);
  const QPointer<PromotieDialoog> weg(d);
  if (d->isVisible()) d->reject();
  EXPECT_EQ(antwoorden, 1);
  EXPECT_EQ(stuk, GetParam().stuk);
  // Once answered, the dialog goes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(weg.isNull());
}

INSTANTIATE_TEST_SUITE_P(Toetsen, Promotiekeuze,
                         ::testing::Values(Keuzezaak{"Q", Soort::koningin}, Keuzezaak{"R", Soort::toren},
                                           Keuzezaak{"B", Soort::loper}, Keuzezaak{"N", Soort::paard},
                                           Keuzezaak{"D", Soort::koningin}, Keuzezaak{"T", Soort::toren},
                                           Keuzezaak{"L", Soort::loper}, Keuzezaak{"P", Soort::paard},
                                           Keuzezaak{"Return", Soort::koningin},
                                           Keuzezaak{"Right Right Return", Soort::loper},
                                           Keuzezaak{"Right Right Right Left Space", Soort::loper},
                                           Keuzezaak{"Escape", std::nullopt}, Keuzezaak{"X Escape", std::nullopt}));

TEST(Promotiekeuze, StaysWhollyOnTheScreen) {
  const QRect scherm(0, 0, 1024, 768);
  for (const QPoint midden : {QPoint(512, 384), QPoint(0, 0), QPoint(1020, 760), QPoint(-50, 900)}) {
    const QRect r(binnen_scherm(QSize(300, 100), midden, scherm), QSize(300, 100));
    EXPECT_TRUE(scherm.contains(r)) << midden.x() << "," << midden.y();
  }
  // With room all round, its middle is where it was asked for.
  EXPECT_EQ(QRect(binnen_scherm(QSize(300, 100), QPoint(512, 384), scherm), QSize(300, 100)).center(), QPoint(512, 384));
}

}  // namespace
}  // namespace ruitbord::test
