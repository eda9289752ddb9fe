// The square panel and the start-up banner.
#include <gtest/gtest.h>

#include <string>

#include "support/recorder.h"

namespace ruitbord {
namespace {

TEST(Status, SquarePanelNamesTheSquareUnderThePointer) {
  test::TestPartij t;
  auto& invoer = t.partij.invoer;
  invoer.wijs_aan(11);  // top left
  EXPECT_EQ(t.scherm.veldpaneel_tekst, "A1");
  invoer.wijs_aan(88);  // bottom right
  EXPECT_EQ(t.scherm.veldpaneel_tekst, "H8");
  EXPECT_EQ(t.s.naar(), 88);
  invoer.wijs_aan(19);  // no square: the panel keeps its text
  EXPECT_EQ(t.scherm.veldpaneel_tekst, "H8");
  EXPECT_EQ(t.s.naar(), 19);
}

// n characters take n ticks to run out and one more to stop the timer.
TEST(Status, BannerRunsOutAndThenStopsItsTimer) {
  const std::string banners[] = {"", "a", "abc", std::string(166, ' ') + "Ruitbord"};
  for (const std::string& banner : banners) {
    SCOPED_TRACE(banner.size());
    test::TestPartij t;
    auto& status = t.partij.status;
    status.banner_starten(banner);
    for (std::size_t n = 1; n <= banner.size(); ++n) {
      t.partij.status.banner_schuiven();
      EXPECT_EQ(t.scherm.laatste_bericht(), letterlijk(banner.substr(n)));
      EXPECT_TRUE(status.banner_loopt());
      EXPECT_TRUE(t.scherm.bannertimer_aan);
    }
    const auto berichten = t.scherm.berichten;
    t.partij.status.banner_schuiven();
    EXPECT_FALSE(status.banner_loopt());
    EXPECT_FALSE(t.scherm.bannertimer_aan);
    EXPECT_EQ(t.scherm.berichten, berichten);
  }
}

TEST(Status, BannerOverwritesAMessageAtTheNextTick) {
  test::TestPartij t;
  t.partij.opstelling.opstelling();
  t.partij.status.banner_starten("  Ruitbord");
  t.partij.status.banner_schuiven();
  t.klik(17);
  EXPECT_EQ(t.scherm.laatste_bericht(), Tekst{Tekstsoort::wit_aan_zet_niet});
  t.partij.status.banner_schuiven();
  EXPECT_EQ(t.scherm.laatste_bericht(), letterlijk("Ruitbord"));
}

}  // namespace
}  // namespace ruitbord
