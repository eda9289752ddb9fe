#pragma once
// The link as its transports see it (koppelpunt: the point they connect
// to): the network and the serial cable make lines and hand them here, and
// keep its clock. The link to another computer in the game implements it.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "board/tekst.h"
#include "link/koppelfase.h"
#include "link/lijn.h"

namespace ruitbord {

class Koppelpunt {
 public:
  virtual ~Koppelpunt() = default;

  // Waiting for a caller with this code; `waar` says where, for the dialog
  // (a port, or the serial line's name). Over the network each caller
  // comes with beller().
  virtual void wachten(const std::string& code, const Tekst& waar) = 0;
  // A caller reached the waiting side.
  virtual void beller(std::unique_ptr<Lijn> lijn) = 0;
  // Waiting on a standing line (a serial cable): callers greet on it.
  virtual void wachten_op(std::unique_ptr<Lijn> lijn, const std::string& code) = 0;
  // Calling `wie` with this code; the transport makes the line.
  virtual void bellen(const std::string& code, const std::string& wie) = 0;
  // The line of the call is there.
  virtual void verbonden(std::unique_ptr<Lijn> lijn) = 0;
  // Waiting or calling could not go on (no port, no answer).
  virtual void mislukt(const Tekst& reden) = 0;
  // Cancel: ends waiting, calling or the link.
  virtual void stoppen() = 0;
  // As stoppen(), and a link that broke is forgotten too.
  virtual void beeindigen() = 0;
  // Regularly, every tenth of a second or so.
  virtual void tik() = 0;

  virtual Koppelfase fase() const = 0;
  // The code it waits with.
  virtual const std::string& code() const = 0;
  // The line in use, if any.
  virtual const Lijn* lijn() const = 0;
  // Callers being greeted.
  virtual std::size_t gasten() const = 0;

  // Told every change of phase: the transports stop listening with it,
  // and listen again when the waiting side waits again after a drop.
  std::function<void(Koppelfase)> bij_fase;
};

}  // namespace ruitbord
