// View > Hint and View > Analysis through the game, with the engines Debian
// ships (Stockfish for UCI, Fairy-Max for CECP) and with a script standing
// in for faulty ones.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "chess/fen.h"
#include "chess/movegen.h"
#include "chess/san.h"
#include "chess/square_names.h"
#include "game/schaakvelden.h"
#include "support/recorder.h"
#include "support/schaakhulp.h"

namespace ruitbord {
namespace {

using test::S;

// Long enough for a loaded machine; a test that passes never waits this long.
constexpr int kGeduld = 30000;

const QString kStockfish = QStringLiteral("/usr/games/stockfish");
const QString kFairymax = QStringLiteral("/usr/games/fairymax");

using test::veld;

struct Analysepartij : test::TestPartij {
  Analysepartij() {
    s.zet_spelers(2);
    partij.speel_volgens(Regelset::standaard);
  }
  Analyse& analyse() { return partij.analyse; }
  const chess::Position& stand() const { return partij.standaardregels.partij().stand(); }
  void stel_op(std::string_view fen) { test::stel_op(partij, fen); }
  void zet(std::string_view zet) { test::klik_zet(partij, zet); }
  // Waits for an update of the panel that `past` takes.
  bool wacht_op_evaluatie(const std::function<bool(const Evaluatie&)>& past) {
    return QTest::qWaitFor(
        [&] {
          return std::any_of(scherm.evaluaties.begin(), scherm.evaluaties.end(), past) ||
                 (!scherm.analyseteksten.empty() && test::noemt(scherm.analyseteksten.back(), S::motor_mislukt));
        },
        kGeduld) &&
           std::any_of(scherm.evaluaties.begin(), scherm.evaluaties.end(), past);
  }
  bool wacht_tot_motor_weg() {
    return QTest::qWaitFor([&] { return !analyse().motor_loopt(); }, kGeduld);
  }
};

// The first move of a PV as the panel writes it, after its move number.
std::string eerste_zet(const std::string& variant) {
  const auto spatie = variant.find(' ');
  const auto einde = variant.find(' ', spatie + 1);
  return variant.substr(spatie + 1, einde == std::string::npos ? std::string::npos : einde - spatie - 1);
}

// The analysis follows the board: an update for the starting position
// (White's PV, "1. ..."), then after 1.e4 one for Black ("1... ..."), whose
// first move is legal there. Off, the engine goes.
TEST(Analyse, FollowsThePositionOnTheBoard) {
  Analysepartij t;
  t.analyse().zet_motor(kStockfish);
  t.analyse().zet_aan(true);
  ASSERT_TRUE(t.wacht_op_evaluatie([](const Evaluatie& e) { return e.variant.starts_with("1. ") && e.centipionnen; }));

  t.zet("e2e4");
  ASSERT_EQ(t.stand().side_to_move(), chess::black);
  t.scherm.evaluaties.clear();
  ASSERT_TRUE(t.wacht_op_evaluatie([](const Evaluatie& e) { return e.variant.starts_with("1... "); }));
  for (const Evaluatie& e : t.scherm.evaluaties) {
    SCOPED_TRACE(e.variant);
    ASSERT_TRUE(e.variant.starts_with("1... "));
    EXPECT_TRUE(chess::read_san(t.stand(), eerste_zet(e.variant)).has_value());
  }

  t.analyse().zet_aan(false);
  EXPECT_TRUE(t.wacht_tot_motor_weg());
}

// The score is White's, whoever is to move: Black to move a queen down is
// bad for Black; White to move and mate in one is White's mate.
TEST(Analyse, ScoresFromWhitesSide) {
  Analysepartij t;
  t.analyse().zet_motor(kStockfish);
  t.analyse().zet_aan(true);
  t.stel_op("k7/8/8/8/8/8/5PPP/1Q4K1 b - - 0 40");
  EXPECT_TRUE(t.wacht_op_evaluatie([](const Evaluatie& e) {
    return e.variant.starts_with("40... ") && (e.mat.value_or(0) > 0 || e.centipionnen.value_or(0) > 500);
  }));
  t.stel_op("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 30");
  EXPECT_TRUE(t.wacht_op_evaluatie([](const Evaluatie& e) { return e.mat == 1 && e.variant == "30. Ra8#"; }));
}

struct Motor {
  const char* naam;
  QString programma;
};

class HintTest : public ::testing::TestWithParam<Motor> {};

// After 1.e4 the hint is a move of Black's, on the board and in the message
// panel; the next move clears it. With the analysis off the engine goes
// once it has answered.
TEST_P(HintTest, ShowsALegalMoveForTheSideToMove) {
  Analysepartij t;
  t.analyse().zet_motor(GetParam().programma);
  t.zet("e2e4");
  QSignalSpy hints(&t.analyse(), &Analyse::hint_getoond);
  QSignalSpy mislukt(&t.analyse(), &Analyse::mislukt);
  t.analyse().hint();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !hints.isEmpty() || !mislukt.isEmpty(); }, kGeduld))
      << "no hint";
  ASSERT_FALSE(hints.isEmpty()) << t.scherm.laatste_bericht();
  const chess::Move m = hints.first().first().value<chess::Move>();
  ASSERT_TRUE(chess::legal_moves(t.stand()).contains(m));
  EXPECT_EQ(t.scherm.markering.hint, std::make_pair(bordveld(m.from()), bordveld(m.to())));
  EXPECT_EQ(t.scherm.laatste_bericht(), (Tekst{.soort = S::hint, .naam = chess::write_san(t.stand(), m)}));
  EXPECT_TRUE(t.wacht_tot_motor_weg());

  t.zet(chess::square_name(m.from()) + chess::square_name(m.to()));
  EXPECT_EQ(t.stand().side_to_move(), chess::white);
  EXPECT_FALSE(t.scherm.markering.hint.has_value());
}

INSTANTIATE_TEST_SUITE_P(Engines, HintTest,
                         ::testing::Values(Motor{"uci", kStockfish}, Motor{"cecp", kFairymax}),
                         [](const auto& info) { return std::string(info.param.naam); });

// A hint while the analysis runs comes from it.
TEST(Analyse, HintWhileAnalysing) {
  Analysepartij t;
  t.analyse().zet_motor(kStockfish);
  t.analyse().zet_aan(true);
  ASSERT_TRUE(t.wacht_op_evaluatie([](const Evaluatie&) { return true; }));
  QSignalSpy hints(&t.analyse(), &Analyse::hint_getoond);
  t.analyse().hint();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !hints.isEmpty(); }, kGeduld));
  EXPECT_TRUE(chess::legal_moves(t.stand()).contains(hints.first().first().value<chess::Move>()));
  EXPECT_TRUE(t.analyse().motor_loopt());
}

// A faulty engine is ended and the panel and the message panel say how it
// failed; the game stays as it was.
TEST(Analyse, AFaultyEngineIsEndedAndNamed) {
  const std::pair<const char*, S> gevallen[] = {
      {"exit_at_start", S::motor_crashte},
      {"crash_after_uciok", S::motor_crashte},
      {"noise", S::motor_onzin},
      {"illegal_move", S::motor_illegaal},
  };
  for (const auto& [wijze, reden] : gevallen) {
    SCOPED_TRACE(wijze);
    Analysepartij t;
    t.zet("e2e4");
    const std::string fen = chess::write_fen(t.stand());
    t.analyse().zet_motor(QStringLiteral(RUITBORD_FAULTY_ENGINE), {QString::fromLatin1(wijze)});
    QSignalSpy mislukt(&t.analyse(), &Analyse::mislukt);
    t.analyse().hint();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mislukt.isEmpty(); }, kGeduld));
    EXPECT_EQ(t.scherm.laatste_bericht().soort, S::motor_mislukt);
    EXPECT_TRUE(test::noemt(t.scherm.laatste_bericht(), reden)) << t.scherm.laatste_bericht();
    EXPECT_TRUE(t.wacht_tot_motor_weg());
    EXPECT_EQ(chess::write_fen(t.stand()), fen);
    EXPECT_FALSE(t.scherm.markering.hint.has_value());
  }
}

// An engine that analyses in several lines (multipv): the panel shows its
// first, best line, never another.
TEST(Analyse, ShowsTheFirstOfSeveralLines) {
  Analysepartij t;
  t.analyse().zet_motor(QStringLiteral(RUITBORD_FAULTY_ENGINE), {QStringLiteral("multipv")});
  t.analyse().zet_aan(true);
  // Depth 7 comes after every line of depths 5 and 6.
  ASSERT_TRUE(t.wacht_op_evaluatie([](const Evaluatie& e) { return e.diepte == 7; }));
  for (const Evaluatie& e : t.scherm.evaluaties) {
    SCOPED_TRACE(e.variant);
    EXPECT_TRUE(e.variant.starts_with("1. e4 e5"));
    EXPECT_GT(e.centipionnen.value_or(0), 0);
  }
  EXPECT_EQ(t.scherm.evaluaties.back().variant, "1. e4 e5 2. Nf3");
}

// An engine slow to start: the panel counts the seconds of its start, and
// of the most it may take.
TEST(Analyse, ThePanelCountsTheSecondsOfASlowStart) {
  Analysepartij t;
  t.analyse().zet_motor(QStringLiteral(RUITBORD_FAULTY_ENGINE), {QStringLiteral("slow_uciok"), QStringLiteral("3")});
  t.analyse().zet_aan(true);
  const auto geteld = [&] {
    return std::any_of(t.scherm.analyseteksten.begin(), t.scherm.analyseteksten.end(), [](const Tekst& a) {
      return a.soort == S::motor_start && a.naam == "faulty_engine.sh" && a.getal >= 1 && a.getal2 == 60;
    });
  };
  EXPECT_TRUE(QTest::qWaitFor(geteld, kGeduld)) << t.scherm.analyseteksten.back();
}

// In Ruitbord's own rules there is no engine to ask: the panel and the
// hint say so, and no engine starts.
TEST(Analyse, NoneInRuitbordRules) {
  Analysepartij t;
  t.analyse().zet_motor(kStockfish);
  t.analyse().zet_aan(true);
  t.partij.speel_volgens(Regelset::ruitbord);
  EXPECT_EQ(t.scherm.analyseteksten.back(), Tekst{S::geen_analyse_ruitbord});
  t.analyse().hint();
  EXPECT_EQ(t.scherm.laatste_bericht(), Tekst{S::geen_analyse_ruitbord});
  EXPECT_TRUE(t.wacht_tot_motor_weg());
}

}  // namespace
}  // namespace ruitbord
