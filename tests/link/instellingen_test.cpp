// What the players type or choose for a link: the address to call and the
// serial port's settings.
#include <gtest/gtest.h>

#include "game/koppeling.h"
#include "transport/koppelaar.h"
#include "link/poortinstellingen.h"
#include "transport/seriele_poorten.h"

namespace ruitbord {
namespace {

// A port follows the last colon only after a name or an IPv4 address, or after brackets around an
// IPv6 address; a bare IPv6 address keeps kStandaardPoort. Ports run from 1 to 65535 in plain
// digits. Spaces, a leading dash, a semicolon, an IPv4 address in brackets, or a port glued to the
// bracket make the text refused.
TEST(Instellingen, AddressesToCall) {
  struct Geval {
    const char* tekst;
    std::optional<Adres> adres;
  };
  const Geval gevallen[] = {
      {"192.0.2.7", Adres{"192.0.2.7", kStandaardPoort}},
      {"192.0.2.7:47123", Adres{"192.0.2.7", 47123}},
      {"chess.example.org", Adres{"chess.example.org", kStandaardPoort}},
      {"localhost:1", Adres{"localhost", 1}},
      {"2001:db8::7", Adres{"2001:db8::7", kStandaardPoort}},
      {"[2001:db8::7]:5000", Adres{"2001:db8::7", 5000}},
      {"[::1]", Adres{"::1", kStandaardPoort}},
      {"", std::nullopt},
      {"host:", std::nullopt},
      {"host:0", std::nullopt},
      {"host:65536", std::nullopt},
      {"host:+80", std::nullopt},
      {"host name", std::nullopt},
      {"-host", std::nullopt},
      {"host;rm -rf /", std::nullopt},
      {"[192.0.2.7]:80", std::nullopt},
      {"[2001:db8::7]5000", std::nullopt},
      {"2001:db8::zz", std::nullopt},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    EXPECT_EQ(lees_adres(g.tekst), g.adres);
  }
}

// Twenty draws, each six characters long and accepted by geldige_code, the same check that a
// caller's code must pass.
TEST(Instellingen, GameCodeAndAddressesOfTheWaitingSide) {
  for (int i = 0; i < 20; ++i) {
    const std::string code = willekeurige_code();
    EXPECT_EQ(code.size(), 6u);
    EXPECT_TRUE(geldige_code(code)) << code;
  }
  // The waiting side has at least one address of its own to give the caller.
  EXPECT_FALSE(eigen_adressen().empty());
}

// Four comma-separated fields: speed, parity, data bits and stop bits. A missing field, a word for
// the speed, parity x, nine data bits or three stop bits make the text refused.
TEST(Instellingen, SerialSettings) {
  EXPECT_EQ(lees_settings("9600,n,8,1"), (Lijnstand{9600, 'n', 8, 1}));
  EXPECT_EQ(lees_settings("1200,e,7,2"), (Lijnstand{1200, 'e', 7, 2}));
  EXPECT_EQ(lees_settings("300,y,6,1"), (Lijnstand{300, 'n', 6, 1}));  // the dialog's echo letter
  EXPECT_EQ(lees_settings(",,,"), Lijnstand{});                       // nothing chosen in the dialog
  EXPECT_EQ(lees_settings("9600,n,8"), std::nullopt);
  EXPECT_EQ(lees_settings("fast,n,8,1"), std::nullopt);
  EXPECT_EQ(lees_settings("9600,x,8,1"), std::nullopt);
  EXPECT_EQ(lees_settings("9600,n,9,1"), std::nullopt);
  EXPECT_EQ(lees_settings("9600,n,8,3"), std::nullopt);
}

TEST(Instellingen, SerialPorts) {
  Poortinstellingen p;
  p.CommPort = 3;
  // CommPort counts from 1 and the device from 0, so COMM 3 is /dev/ttyS2; CommPort 5 maps to no
  // device unless Apparaat is set, and Apparaat then is used.
  EXPECT_EQ(apparaat_van(p), "/dev/ttyS2");
  EXPECT_EQ(poortnaam(p), "COMM 3");
  p.CommPort = 5;
  EXPECT_EQ(apparaat_van(p), "");
  p.Apparaat = "/dev/ttyUSB0";
  EXPECT_EQ(apparaat_van(p), "/dev/ttyUSB0");
  const auto lijst = seriele_poorten();
  // The first four entries are the COMM ports; any further ones are named by their device path.
  ASSERT_GE(lijst.size(), 4u);
  EXPECT_EQ(lijst[0].naam, "COMM 1");
  EXPECT_EQ(lijst[3].apparaat, "/dev/ttyS3");
  for (std::size_t i = 4; i < lijst.size(); ++i) EXPECT_EQ(lijst[i].naam.rfind("/dev/", 0), 0u);
}

}  // namespace
}  // namespace ruitbord
