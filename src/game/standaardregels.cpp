/*
 * Fits the chess core's standard chess to the game's rule interface. partij_ holds the game, and
 * the board codes in s and the screen are redrawn from it. The screen's squares are two-digit
 * numbers: the tens digit is the file and the units digit is the rank. schaakveld and bordveld
 * convert between these and chess squares. zet finds the legal move for a pair of clicked squares;
 * the click checks, the trial move and castling all use it. Moves from plaats, antwoord, rokeer
 * and the demo go through speel, which also updates the move list, the marks and the result, then
 * calls the change callback and the position followers. Undo, redo and a game put on the board
 * redraw everything through toon_partij.
 */
#include "game/standaardregels.h"

#include <random>

#include "chess/game_end.h"
#include "chess/movegen.h"
#include "chess/reach.h"
#include "chess/san.h"
#include "game/niveaus.h"
#include "game/schaakvelden.h"
#include "opponent/schaakantwoord.h"

namespace ruitbord {
namespace {

// Only two colours exist, so a colour that is not white maps to black in each direction.
constexpr Kleur kleur_van(chess::Color c) { return c == chess::white ? Kleur::wit : Kleur::zwart; }
constexpr chess::Color kleur_van(Kleur k) { return k == Kleur::wit ? chess::white : chess::black; }

// Any type not listed maps to the king.
constexpr Soort soort_van(chess::PieceType t) {
  switch (t) {
    case chess::pawn: return Soort::pion;
    case chess::knight: return Soort::paard;
    case chess::bishop: return Soort::loper;
    case chess::rook: return Soort::toren;
    case chess::queen: return Soort::koningin;
    default: return Soort::koning;
  }
}

constexpr chess::PieceType type_van(Soort s) {
  switch (s) {
    case Soort::pion: return chess::pawn;
    case Soort::paard: return chess::knight;
    case Soort::loper: return chess::bishop;
    case Soort::toren: return chess::rook;
    case Soort::koningin: return chess::queen;
    case Soort::koning: return chess::king;
  }
  // Reached only for a value outside the enumeration.
  return chess::queen;
}

// A full set's pieces, for the captured-piece counters.
constexpr int volle_set(Soort s) { return s == Soort::pion ? 8 : s == Soort::koningin ? 1 : 2; }

Schaakniveau schaakniveau(Niveau n) {
  switch (n) {
    case Niveau::Easy: return Schaakniveau::makkelijk;
    case Niveau::Medium: return Schaakniveau::gemiddeld;
    case Niveau::Hard: return Schaakniveau::moeilijk;
  }
  // Reached only for a value outside the enumeration; the medium level is the fallback.
  return Schaakniveau::gemiddeld;
}

Tekst uitslagtekst(const Uitslag& u) {
  // A result with no winner (a draw) still needs a colour here; the draw texts never use it.
  const Kleur winnaar = u.winnaar ? kleur_van(*u.winnaar) : Kleur::wit;
  switch (u.einde) {
    case Einde::schaakmat: return {.soort = Tekstsoort::schaakmat, .kleur = winnaar};
    case Einde::pat: return {Tekstsoort::pat};
    case Einde::materiaal: return {Tekstsoort::remise_materiaal};
    case Einde::herhaling: return {Tekstsoort::remise_herhaling};
    case Einde::vijftig: return {Tekstsoort::remise_vijftig};
    case Einde::opgegeven: return {.soort = Tekstsoort::opgegeven, .kleur = winnaar};
    case Einde::afgesproken: return {Tekstsoort::remise_afgesproken};
    // A loss on time names both sides: the winner, then the side whose time ran out.
    case Einde::tijd: return {.soort = Tekstsoort::tijd_om, .kleur = winnaar, .kleur2 = andere_kant(winnaar)};
    case Einde::tijd_remise: return {Tekstsoort::remise_tijd};
  }
  return {};
}

// The position a board shows, with side kant to move: castling rights
// where king and rook stand at home, no en passant.
std::optional<chess::Position> stand_van_bord(const Bord& b, Kleur kant) {
  chess::Position p;
  // Not every number from 11 to 88 is a square; is_veld skips the ones that are not.
  for (int veld = 11; veld <= 88; ++veld) {
    if (!is_veld(veld) || b.leeg(veld)) continue;
    const auto stuk = afgebeeld_stuk(b[veld]);
    // A code that shows no known piece makes the whole board unreadable as a position.
    if (!stuk) return std::nullopt;
    p.put(chess::make_piece(kleur_van(stuk->kleur), type_van(stuk->soort)), schaakveld(veld));
  }
  // Each side needs exactly one king, or there is no position; volgt_op then answers false.
  if (std::popcount(p.pieces(chess::white, chess::king)) != 1 || std::popcount(p.pieces(chess::black, chess::king)) != 1)
    return std::nullopt;
  p.set_side_to_move(kleur_van(kant));
  // A right is granted from the pieces alone. For example, a white king on e1 with a rook on h1
  // but none on a1 gives only White's king-side right.
  std::uint8_t rechten = 0;
  const auto staat = [&p](chess::Piece piece, int file, int rank) {
    return p.piece_on(chess::make_square(file, rank)) == piece;
  };
  using chess::make_piece;
  if (staat(make_piece(chess::white, chess::king), 4, 0)) {
    if (staat(make_piece(chess::white, chess::rook), 7, 0)) rechten |= chess::white_king_side;
    if (staat(make_piece(chess::white, chess::rook), 0, 0)) rechten |= chess::white_queen_side;
  }
  if (staat(make_piece(chess::black, chess::king), 4, 7)) {
    if (staat(make_piece(chess::black, chess::rook), 7, 7)) rechten |= chess::black_king_side;
    if (staat(make_piece(chess::black, chess::rook), 0, 7)) rechten |= chess::black_queen_side;
  }
  p.set_castling_rights(rechten);
  return p;
}

}  // namespace

// Every square is written, with an empty code where the position has no piece, so nothing of the
// old board remains.
void zet_stukken(Spel& spel, const chess::Position& pos) {
  for (int veld = 11; veld <= 88; ++veld) {
    if (!is_veld(veld)) continue;
    const chess::Piece p = pos.piece_on(schaakveld(veld));
    spel.zet_veld(veld, p == chess::no_piece
                            ? std::string()
                            : std::string(stuktekst({soort_van(chess::type_of(p)), kleur_van(chess::color_of(p))})));
  }
}

// --- The position ------------------------------------------------------------

void StandaardRegels::beginstand(Spel& spel) const {
  // The pieces, the turn, the counters and the castling rights are set on the given state,
  // whichever state it is.
  const chess::Position start = chess::Position::start();
  zet_stukken(spel, start);
  spel.geef_beurt(Kleur::wit);
  for (int t = 0; t < kAantalTellers; ++t) spel.zet_teller(t, 0);
  spel.rokade_terug();
  // The game record, hint, marks and notifications restart only for the live state; a trial copy
  // gets the pieces alone. This is what lets beginstand stay const while partij_ is mutable.
  if (&spel == &s) {
    partij_.begin(start);
    hint_.reset();
    scherm_.markeringen({});
    gewijzigd(Wijziging::nieuw);
    stand_gewijzigd();
  }
}

std::string StandaardRegels::naam_van_veld(int veld) const {
  if (!is_veld(veld)) return {};
  const chess::Square sq = schaakveld(veld);
  // The name comes from the chess square's file and rank; file 2 and rank 3 give "c4". A number
  // that is not a square gives an empty name.
  return {static_cast<char>('a' + chess::file_of(sq)), static_cast<char>('1' + chess::rank_of(sq))};
}

bool StandaardRegels::is_beginbord(const Bord& b) const {
  // The start board is built on a fresh state and compared square by square; the side to move is
  // not part of it.
  Spel begin;
  zet_stukken(begin, chess::Position::start());
  return b == begin.bord();
}

bool StandaardRegels::onbespeeld(const Spel& spel) const {
  // Besides the start board and White to move, every captured-piece counter must be zero.
  if (!is_beginbord(spel.bord()) || !(spel.beurt() == Kleur::wit)) return false;
  for (int t : spel.tellers())
    if (t != 0) return false;
  return true;
}

bool StandaardRegels::volgt_op(const Bord& voor, const Bord& na, Kleur kant) const {
  // The move is found by trying every legal move of kant from voor and comparing the resulting
  // piece codes with na.
  const auto stand = stand_van_bord(voor, kant);
  if (!stand) return false;
  for (const chess::Move m : chess::legal_moves(*stand)) {
    Spel daarna;
    zet_stukken(daarna, stand->after(m));
    if (daarna.bord() == na) return true;
  }
  return false;
}

// --- A move ------------------------------------------------------------------

Spelregels::Keuze StandaardRegels::kies(int veld) const {
  // An ended game answers before the square is looked at, so its final position cannot be changed
  // by a click.
  if (uit()) return Keuze::partij_uit;
  if (!is_veld(veld)) return Keuze::geen_stuk;
  const chess::Piece p = partij_.stand().piece_on(schaakveld(veld));
  if (p == chess::no_piece) return Keuze::geen_stuk;
  if (chess::color_of(p) != partij_.stand().side_to_move()) return Keuze::niet_aan_zet;
  return Keuze::te_kiezen;
}

void StandaardRegels::gekozen() { toon_markeringen(); }

// A second click on any piece of the side to move picks again rather than moves; this includes the
// chosen piece itself.
bool StandaardRegels::kiest_opnieuw(int veld) const { return kies(veld) == Keuze::te_kiezen; }

std::optional<chess::Move> StandaardRegels::zet(int van, int naar, std::optional<Soort> promotie) const {
  if (!is_veld(van) || !is_veld(naar)) return std::nullopt;
  const chess::Square from = schaakveld(van), to = schaakveld(naar);
  // With no piece chosen the queen promotion is looked for. Any legal promotion on a square pair
  // has a queen form, so promotie_te_kiezen can detect it.
  const chess::PieceType stuk = type_van(promotie.value_or(Soort::koningin));
  for (const chess::Move m : chess::legal_moves(partij_.stand())) {
    if (m.from() != from || m.to() != to) continue;
    // The chosen piece filters only promotion moves. For example, e7 to e8 with a knight chosen
    // matches only the knight promotion of the four legal ones.
    if (m.kind() == chess::Move::promotion && m.promoted() != stuk) continue;
    return m;
  }
  return std::nullopt;
}

bool StandaardRegels::toegestaan() {
  // The reason is reset on each call, so an earlier refusal never carries over.
  weigering_ = {Tekstsoort::kan_niet};
  if (uit()) {
    weigering_ = {Tekstsoort::partij_is_uit};
    s.weiger();
    return false;
  }
  const auto m = zet(s.van(), s.naar(), s.promotie());
  if (!m) {
    const chess::Position& p = partij_.stand();
    // If the piece reaches naar by its movement but no legal move exists, the refusal names the
    // player's own king in check.
    if (is_veld(s.van()) && is_veld(s.naar()) && chess::reaches(p, schaakveld(s.van()), schaakveld(s.naar())))
      weigering_ = {Tekstsoort::eigen_koning_schaak};
    s.weiger();
    return false;
  }
  // zet matched the queen promotion by default; without the player's choice the promotion is
  // refused.
  if (m->kind() == chess::Move::promotion && !s.promotie()) {
    weigering_ = {};  // the player chose no piece and put the pawn back: nothing to say
    s.weiger();
    toon_markeringen();
    return false;
  }
  return true;
}

std::optional<Kleur> StandaardRegels::promotie_te_kiezen(int van, int naar) const {
  if (uit()) return std::nullopt;
  // Asked with no piece, so the queen form of any promotion is found. The colour returned is that
  // of the side to move.
  const auto m = zet(van, naar, std::nullopt);
  if (!m || m->kind() != chess::Move::promotion) return std::nullopt;
  return kleur_van(partij_.stand().side_to_move());
}

Zetuitslag StandaardRegels::plaats() {
  // The move is looked up with the chosen piece before the choice is cleared. The choice is
  // therefore used once and not carried to the next move.
  const auto m = zet(s.van(), s.naar(), s.promotie());
  s.kies_promotie(std::nullopt);
  // The piece is no longer chosen once it moves: a box that ends the game
  // shows the board without its frame.
  s.klik_klaar();
  if (!m) {
    s.weiger();
    return Zetuitslag::geweigerd;
  }
  speel(*m);
  // If the game ended, speel has already shown the result; only the turn still has to follow.
  if (!uit()) return Zetuitslag::gezet;
  // The game is over: nobody hands over the turn, so the position's own
  // side to move stands.
  beurt_volgt();
  return Zetuitslag::partij_uit;
}

Proefzet StandaardRegels::proefzet(int van, int naar) const {
  // The trial starts as refused, on a copy of s with its click and error cleared; the live game is
  // never touched.
  Proefzet proef{Zetuitslag::geweigerd, s};
  proef.na.klik_klaar();
  proef.na.wis_fout();
  // An ended game refuses every trial. The promotion piece is read from the live state.
  const auto m = uit() ? std::nullopt : zet(van, naar, s.promotie());
  if (!m) return proef;
  Schaakpartij daarna = partij_;
  daarna.speel(*m);
  zet_stukken(proef.na, daarna.stand());
  // Only an end reached by the position (mate, stalemate or a declared draw) marks the trial as
  // ending the game.
  proef.uitslag = daarna.einde_van_stand() ? Zetuitslag::partij_uit : Zetuitslag::gezet;
  return proef;
}

void StandaardRegels::antwoord() {
  if (uit()) return;
  // One generator, seeded once per run, is shared by all replies.
  static std::mt19937 toeval{std::random_device{}()};
  const auto keys = partij_.sleutels();
  const auto m = schaakantwoord(partij_.stand(), keys, schaakniveau(niveaus_.niveau()), toeval());
  // If no reply comes, the position and turn stay as they were.
  if (!m) return;
  speel(*m);
  beurt_volgt();
  // If the game ended, speel already showed how, so the turn message is skipped.
  if (!uit()) scherm_.bericht(beurttekst(kleur_van(partij_.stand().side_to_move())));
}

Tekst StandaardRegels::beurttekst(Kleur k) const {
  // Check is read from the current position, whatever side k is.
  if (partij_.stand().in_check()) return {.soort = Tekstsoort::schaak, .kleur = k};
  return {.soort = Tekstsoort::aan_zet, .kleur = k};
}

// --- Castling ----------------------------------------------------------------

bool StandaardRegels::is_koning(Kleur k, int veld) const {
  return is_veld(veld) && partij_.stand().piece_on(schaakveld(veld)) == chess::make_piece(kleur_van(k), chess::king);
}

bool StandaardRegels::mag_rokeren(Kleur k, int K) const {
  if (uit() || partij_.stand().side_to_move() != kleur_van(k) || !is_koning(k, K)) return false;
  // The king's-side castle moves the king two files along, from K to K - 20: from 41 to 21. Only a
  // castling move counts, so an ordinary king move to that square is not a castle.
  const auto m = zet(K, K - 20, std::nullopt);
  return m && m->kind() == chess::Move::castling;
}

Spelregels::Rokadevelden StandaardRegels::rokeer(Kleur k, int K) {
  (void)k;
  // If no castle is legal, nothing is played, but the turn is still taken from the position.
  if (const auto m = zet(K, K - 20, std::nullopt)) speel(*m);
  beurt_volgt();
  // For a king on 41 this gives 31, 21, 41 and 11: the rook's and king's new squares, the king's
  // home square, and the rook's home three files along.
  return {K - 10, K - 20, K, K - 30};
}

// --- Undo and redo -----------------------------------------------------------

// Against the computer, the player's move goes back with the computer's
// answer, so that the player is to move again.
std::optional<int> StandaardRegels::terugnemen() {
  // For example, after the player's e4 and the computer's e5 with Black as the computer, one undo
  // takes back both, and White is to move again.
  if (partij_.terug() && s.spelers() == 1 && partij_.stand().side_to_move() == kleur_van(computerkant_))
    partij_.terug();
  toon_partij();
  // No counter is returned: toon_partij has already redrawn every counter from the position.
  return std::nullopt;
}

bool StandaardRegels::opnieuw() {
  if (!partij_.vooruit()) return false;
  // In a single-player game this steps past the computer's reply too, mirroring terugnemen.
  if (s.spelers() == 1 && partij_.stand().side_to_move() == kleur_van(computerkant_)) partij_.vooruit();
  // Stepping forward can reach a finished position, so its result is decided again.
  if (const auto u = partij_.einde_van_stand()) partij_.beslis(*u);
  toon_partij();
  if (uit()) scherm_.bericht(uitslagtekst(*partij_.uitslag()));
  else scherm_.bericht(beurttekst(s.beurt().kleur().value_or(Kleur::wit)));
  return true;
}

// --- The demo ----------------------------------------------------------------

std::optional<std::size_t> StandaardRegels::demo_begin() {
  // The moves are taken before the game is replaced, because neem_partij overwrites partij_.
  demozetten_ = partij_.alle_zetten();
  demostap_ = 0;
  // An empty game replays nothing and leaves the board as it is.
  if (demozetten_.empty()) return 0;
  Schaakpartij begin;
  // The replay starts from the game's own start position (a FEN game's as well) and keeps its
  // tags.
  begin.begin(partij_.beginstand());
  begin.tags = partij_.tags;
  neem_partij(std::move(begin));
  return demozetten_.size();
}

bool StandaardRegels::demo_zet() {
  if (demostap_ >= demozetten_.size() || uit()) return false;
  const chess::Move m = demozetten_[demostap_++];
  // A stored move that is not legal in the current position ends the demo.
  if (!chess::legal_moves(partij_.stand()).contains(m)) return false;
  speel(m);
  beurt_volgt();
  if (!uit()) scherm_.bericht(beurttekst(kleur_van(partij_.stand().side_to_move())));
  return true;
}

// --- Games put on the board and ended by the players ------------------------

void StandaardRegels::neem_partij(Schaakpartij partij) {
  partij_ = std::move(partij);
  // A game put on the board without a result, whose position has already ended, gets its result
  // here.
  if (!partij_.uitslag())
    if (const auto u = partij_.einde_van_stand()) partij_.beslis(*u);
  s.klik_klaar();
  toon_partij(Wijziging::nieuw);
}

void StandaardRegels::opgeven(Kleur k) {
  if (uit()) return;
  // The side that did not resign wins.
  partij_.beslis({Einde::opgegeven, kleur_van(andere_kant(k))});
  s.klik_klaar();
  toon_markeringen();
  gewijzigd(Wijziging::anders);
  toon_uitslag();
}

void StandaardRegels::tijd_om(Kleur k) {
  if (uit()) return;
  const chess::Color ander = kleur_van(andere_kant(k));
  // A player whose time runs out does not lose if the other side cannot mate; the game is a draw
  // instead.
  if (chess::cannot_mate(partij_.stand(), ander)) partij_.beslis({Einde::tijd_remise, std::nullopt});
  else partij_.beslis({Einde::tijd, ander});
  s.klik_klaar();
  toon_markeringen();
  gewijzigd(Wijziging::anders);
  toon_uitslag();
}

void StandaardRegels::remise() {
  if (uit()) return;
  partij_.beslis({Einde::afgesproken, std::nullopt});
  s.klik_klaar();
  toon_markeringen();
  gewijzigd(Wijziging::anders);
  toon_uitslag();
}

bool StandaardRegels::computer_neemt_remise() const {
  const chess::Position& p = partij_.stand();
  const auto materiaal = [&p](chess::Color c) {
    // Pieces count 1, 3, 3, 5 and 9, and kings count nothing. For example, a computer with a rook
    // (5) against a knight and bishop (6) takes the draw; with equal material it does not.
    return std::popcount(p.pieces(c, chess::pawn)) + 3 * std::popcount(p.pieces(c, chess::knight)) +
           3 * std::popcount(p.pieces(c, chess::bishop)) + 5 * std::popcount(p.pieces(c, chess::rook)) +
           9 * std::popcount(p.pieces(c, chess::queen));
  };
  const chess::Color computer = kleur_van(computerkant_);
  return materiaal(computer) < materiaal(~computer);
}

// --- Showing -----------------------------------------------------------------

void StandaardRegels::speel(chess::Move m) {
  // The position before the move is copied, because the move's SAN and its list entry are both
  // written in that position.
  const chess::Position voor = partij_.stand();
  const std::string san = chess::write_san(voor, m);
  partij_.speel(m);
  hint_.reset();
  toon_stand();
  // The game's first move is flagged so that a game Black begins opens its numbered row.
  in_zetlijst(voor, san, partij_.gespeeld() == 1);
  // The end is decided after the list entry, so the final move is always listed before the result
  // shows.
  if (const auto u = partij_.einde_van_stand()) partij_.beslis(*u);
  toon_markeringen();
  gewijzigd(Wijziging::zet);
  stand_gewijzigd();
  if (uit()) toon_uitslag();
}

void StandaardRegels::toon_stand() {
  Spel nieuw;
  zet_stukken(nieuw, partij_.stand());
  for (int veld = 11; veld <= 88; ++veld) {
    // Only squares whose code changed are written and redrawn.
    if (!is_veld(veld) || s.bord()[veld] == nieuw.bord()[veld]) continue;
    s.zet_veld(veld, nieuw.bord()[veld]);
    scherm_.plaatje(veld, plaatje_voor(s.bord()[veld], veld).value_or(leeg_plaatje(veld)));
  }
  // The counters count what is missing from a full set; a promoted piece
  // makes up for none.
  const chess::Position& p = partij_.stand();
  for (Kleur k : {Kleur::wit, Kleur::zwart}) {
    for (Soort soort : {Soort::pion, Soort::paard, Soort::loper, Soort::toren, Soort::koningin}) {
      const auto teller = teller_van({soort, k});
      if (!teller) continue;
      const int op_bord = std::popcount(p.pieces(kleur_van(k), type_van(soort)));
      // For example, if a pawn promotes to a queen while the first queen still stands, the pawn
      // counter becomes 1 and the queen counter stays 0 instead of -1.
      const int waarde = std::max(0, volle_set(soort) - op_bord);
      // Only counters whose value changed are written and shown.
      if (s.tellers()[static_cast<unsigned>(*teller)] == waarde) continue;
      s.zet_teller(*teller, waarde);
      scherm_.teller(*teller, s.tellers()[static_cast<unsigned>(*teller)]);
    }
  }
}

void StandaardRegels::toon_partij(Wijziging w) {
  hint_.reset();
  toon_stand();
  beurt_volgt();
  toon_zetlijst();
  toon_markeringen();
  gewijzigd(w);
  stand_gewijzigd();
}

void StandaardRegels::stand_gewijzigd() const {
  for (const auto& volger : volgers_) volger();
}

void StandaardRegels::toon_hint(chess::Move m) {
  // A move that is not legal in the current position is ignored. A hint that is shown is cleared
  // by the next speel, toon_partij or new game.
  if (!chess::legal_moves(partij_.stand()).contains(m)) return;
  hint_ = m;
  toon_markeringen();
}

void StandaardRegels::toon_zetlijst() {
  scherm_.zetlijsten_leeg();
  const auto notatie = partij_.notatie();
  const auto zetten = partij_.zetten();
  // The game is replayed from its start position, because each entry needs the position its move
  // was played in.
  chess::Position p = partij_.beginstand();
  for (std::size_t i = 0; i < zetten.size(); ++i) {
    in_zetlijst(p, notatie[i], i == 0);
    p.play(zetten[i]);
  }
}

// White's moves go into the first list with their number, Black's into the
// second beside them; a game that Black begins leaves White's first place
// open.
void StandaardRegels::in_zetlijst(const chess::Position& voor, const std::string& san, bool eerste) {
  // For example, a game that Black begins at move 12 gets "12. ..." in the first list and Black's
  // move in the second.
  const std::string nummer = std::to_string(voor.fullmove_number()) + ". ";
  if (voor.side_to_move() == chess::white) return scherm_.zetlijst_toevoegen(1, nummer + san);
  if (eerste) scherm_.zetlijst_toevoegen(1, nummer + "...");
  scherm_.zetlijst_toevoegen(2, san);
}

void StandaardRegels::toon_markeringen() {
  Markeringen m;
  if (const auto laatste = partij_.laatste()) m.laatste_zet = {bordveld(laatste->from()), bordveld(laatste->to())};
  const chess::Position& p = partij_.stand();
  if (p.in_check()) m.schaak = bordveld(p.king_square(p.side_to_move()));
  // Destinations are shown only after the first click and while the game goes on.
  if (s.klik() == 1 && !uit() && is_veld(s.van())) {
    chess::Bitboard doelen = chess::legal_destinations(p, schaakveld(s.van()));
    while (doelen) m.doelen.push_back(bordveld(chess::pop_lowest(doelen)));
  }
  if (hint_) m.hint = {bordveld(hint_->from()), bordveld(hint_->to())};
  scherm_.markeringen(m);
}

void StandaardRegels::toon_uitslag() {
  // This requires a decided result; callers reach it only when the game is over.
  const Tekst tekst = uitslagtekst(*partij_.uitslag());
  scherm_.bericht(tekst);
  scherm_.melding(tekst);
}

void StandaardRegels::beurt_volgt() { s.geef_beurt(kleur_van(partij_.stand().side_to_move())); }

}  // namespace ruitbord
