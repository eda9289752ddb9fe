#pragma once
// The Hard level: alpha-beta search with iterative deepening, move ordering
// (the stored best move, captures by most valuable victim and least
// valuable attacker, killer moves, history) and a search over captures at
// the end of each line. It works on its own compact board and only answers
// a move; the caller plays it.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/board.h"
#include "opponent/toegestaan.h"
#include "opponent/zoekbord.h"

namespace ruitbord {

class Moeilijk {
 public:
  Moeilijk();
  ~Moeilijk();
  Moeilijk(const Moeilijk&) = delete;
  Moeilijk& operator=(const Moeilijk&) = delete;

  // The time one move may take; the search stops when it runs out.
  void zet_bedenktijd(std::chrono::milliseconds tijd) { bedenktijd_ = tijd; }

  // Black's move on this board, or nothing when Black cannot move.
  std::optional<Zetkeuze> kies(const Bord& bord);

  // How far the last search got.
  struct Verslag {
    int diepte = 0;
    long long knopen = 0;
    int score = 0;
  };
  const Verslag& verslag() const { return verslag_; }

 private:
  struct Zoeker;
  std::chrono::milliseconds bedenktijd_{200};
  // Positions of this game so far, sorted: meeting one again counts as a
  // draw in the search, so a side that is ahead makes progress.
  std::vector<std::uint64_t> gezien_;
  int stukken_vorige_keer_ = 0;
  std::unique_ptr<Zoeker> zoeker_;
  Verslag verslag_;
};

}  // namespace ruitbord
