#pragma once
// The desktop's mail program, which sends a game file to the other player
// of a correspondence game.
#include <optional>
#include <string>

#include "board/tekst.h"

namespace ruitbord {

class Mailprogramma {
 public:
  virtual ~Mailprogramma() = default;
  // Hands a new message to the mail program: the file attached, the
  // subject, the text, and the address when there is one. Nothing when the
  // mail program took it, otherwise why not.
  virtual std::optional<Tekst> stuur(const std::string& bestand, const std::string& onderwerp,
                            const std::string& tekst, const std::string& adres) = 0;
};

}  // namespace ruitbord
