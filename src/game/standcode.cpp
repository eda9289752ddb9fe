/*
 * Computes a 64-bit digest of a game by feeding its parts, each as one text, to one FNV-1a hash in
 * a fixed order, so two computers get equal codes only for games whose fed parts all match.
 */
#include "game/standcode.h"

#include <string_view>

#include "chess/fen.h"

namespace ruitbord {

namespace {
// 64-bit FNV-1a.
struct Fnv {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  void operator()(std::string_view t) {
    for (char c : t) {
      h ^= static_cast<unsigned char>(c);
      h *= 0x100000001b3ULL;
    }
    h ^= 0xff;  // an end mark, so that "ab","c" and "a","bc" differ
    h *= 0x100000001b3ULL;
  }
};
}  // namespace

std::uint64_t standcode(const Spel& s) {
  Fnv f;
  for (int i = 1; i <= 88; ++i) f(s.bord()[i]);
  for (int i = 1; i <= 88; ++i) f(s.vorig_bord()[i]);
  f(s.beurt().tekst());
  f(std::to_string(s.rokade()[1]) + "," + std::to_string(s.rokade()[2]));
  f(s.geslagen());
  // Each counter is its own hash call, so the end mark keeps counters 1 and 23 apart from 12 and
  // 3.
  for (int t : s.tellers()) f(std::to_string(t));
  return f.h;
}

std::uint64_t standcode(const Schaakpartij& p) {
  Fnv f;
  f(chess::write_fen(p.stand()));
  if (const auto& u = p.uitslag()) {
    f(std::to_string(static_cast<int>(u->einde)));
    f(u->pgn());
  }
  return f.h;
}

}  // namespace ruitbord
