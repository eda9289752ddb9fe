#pragma once
// The desktop's mail program, reached through xdg-email.
#include "link/mailprogramma.h"

namespace ruitbord {

// xdg-email, the desktop's way to the user's own mail program. The file,
// the subject, the text and the address go to it as separate arguments; no
// shell reads them.
class XdgEmail : public Mailprogramma {
 public:
  std::optional<Tekst> stuur(const std::string& bestand, const std::string& onderwerp, const std::string& tekst,
                             const std::string& adres) override;
};

}  // namespace ruitbord
