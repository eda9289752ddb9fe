/*
 * Builds and reads the lines that hand a game across the link. For a Ruitbord game,
 * overname_regels sends one SQUARE line per occupied square of the board and of the undo snapshot,
 * then a STATE line. Overname::neem gathers those lines into a Positie, and spel() lays it over a
 * base game. For standard chess, schaak_overname_regels splits the starting FEN into BOARD and
 * START, then sends a PLAYED line per move and possibly a RESULT line. Schaakovername::neem
 * replays each move through zet_van_regel, so only legal moves are taken, and zet_spel_over then
 * shows a received Ruitbord game on screen.
 */
#include "game/overname.h"

#include "chess/fen.h"
#include "chess/movegen.h"
#include "game/schaakvelden.h"
#include "game/tellers.h"

namespace ruitbord {

namespace {
Bericht veldregel(bool vorig, int veld, const std::string& code) {
  Bericht b;
  b.soort = Berichtsoort::veld;
  b.vorig = vorig;
  b.naar = veld;
  b.stukcode = code;
  return b;
}
// Only knight, bishop and rook map to their own type; every other Soort gives a queen.
constexpr chess::PieceType type_van(Soort s) {
  switch (s) {
    case Soort::paard: return chess::knight;
    case Soort::loper: return chess::bishop;
    case Soort::toren: return chess::rook;
    default: return chess::queen;
  }
}

// This is the inverse of type_van: every type other than knight, bishop and rook gives koningin.
constexpr Soort soort_van(chess::PieceType t) {
  switch (t) {
    case chess::knight: return Soort::paard;
    case chess::bishop: return Soort::loper;
    case chess::rook: return Soort::toren;
    default: return Soort::koningin;
  }
}

// The moves of a game of standard chess cannot outnumber this: a draw is
// declared at the fiftieth move without a capture or a pawn move.
constexpr std::size_t kMeesteZetten = 12000;

Bericht schaakregel(Berichtsoort soort, std::string tekst) {
  Bericht b;
  b.soort = soort;
  // A RESULT line carries its text as uitslag, and every other kind carries it as fen.
  if (soort == Berichtsoort::einde) b.uitslag = std::move(tekst);
  else b.fen = std::move(tekst);
  return b;
}
}  // namespace

std::optional<chess::Move> zet_van_regel(const chess::Position& p, int van, int naar, std::optional<Soort> promotie) {
  if (!is_veld(van) || !is_veld(naar)) return std::nullopt;
  const chess::Square from = schaakveld(van), to = schaakveld(naar);
  // The first legal move with the right from and to squares decides the result.
  for (const chess::Move m : chess::legal_moves(p)) {
    if (m.from() != from || m.to() != to) continue;
    const bool promoveert = m.kind() == chess::Move::promotion;
    // Moves sharing from and to either all promote or none do, so a mismatch here can never be
    // resolved by a later move.
    if (promoveert != promotie.has_value()) return std::nullopt;
    // The four promotions share their squares, so the loop skips to the one whose piece was named.
    if (promoveert && m.promoted() != type_van(*promotie)) continue;
    return m;
  }
  return std::nullopt;
}

std::optional<std::vector<Bericht>> schaak_overname_regels(const Schaakpartij& p) {
  const std::string fen = chess::write_fen(p.beginstand());
  // The placement field, up to the first space, goes in BOARD and the rest in START; for "... w
  // KQkq - 0 1", START holds "w KQkq - 0 1".
  const auto blank = fen.find(' ');
  std::vector<Bericht> uit{schaakregel(Berichtsoort::bord, fen.substr(0, blank)),
                           schaakregel(Berichtsoort::begin, fen.substr(blank + 1))};
  for (const Bericht& b : uit) {
    const std::string regel = schrijf_bericht(b);
    // Each line must read back, without its last character, as the same Bericht and fit within
    // kRegelMax; a line that fails either test cancels the whole handover.
    const auto terug = lees_bericht(std::string_view(regel).substr(0, regel.size() - 1), kKoppelVersie);
    if (regel.size() > kRegelMax || !std::holds_alternative<Bericht>(terug) || std::get<Bericht>(terug) != b)
      return std::nullopt;
  }
  for (const chess::Move m : p.zetten()) {
    Bericht b;
    b.soort = Berichtsoort::gespeeld;
    b.van = bordveld(m.from());
    b.naar = bordveld(m.to());
    if (m.kind() == chess::Move::promotion) b.promotie = soort_van(m.promoted());
    uit.push_back(b);
  }
  // A game the position ended is ended again by its last move; one the
  // players ended says how.
  if (p.uitslag() && !p.einde_van_stand()) uit.push_back(schaakregel(Berichtsoort::einde, p.uitslag()->pgn()));
  return uit;
}

bool Schaakovername::neem(const Bericht& b) {
  switch (b.soort) {
    case Berichtsoort::bord:
      // A second BOARD is refused, and START must come after BOARD and only once.
      if (plaatsing_) return false;
      plaatsing_ = b.fen;
      return true;
    case Berichtsoort::begin: {
      if (!plaatsing_ || partij_) return false;
      // The two halves are joined with the space the sender split them at.
      const chess::FenRead gelezen = chess::read_fen(*plaatsing_ + " " + b.fen);
      if (!gelezen.position) return false;
      partij_.emplace();
      partij_->begin(*gelezen.position);
      return true;
    }
    case Berichtsoort::gespeeld: {
      // A move is refused after a result or once kMeesteZetten moves have been played.
      if (!partij_ || partij_->uitslag() || partij_->gespeeld() >= kMeesteZetten) return false;
      const auto m = zet_van_regel(partij_->stand(), b.van, b.naar, b.promotie);
      if (!m) return false;
      partij_->speel(*m);
      // An end the position itself brings, such as mate, is recorded at once, so a later RESULT
      // for that game is refused.
      if (const auto u = partij_->einde_van_stand()) partij_->beslis(*u);
      return true;
    }
    case Berichtsoort::einde: {
      if (!partij_ || partij_->uitslag()) return false;
      // "1/2-1/2" is an agreed draw; any other text is a resignation, with chess::white for "1-0"
      // and chess::black for anything else.
      if (b.uitslag == "1/2-1/2") partij_->beslis({Einde::afgesproken, std::nullopt});
      else partij_->beslis({Einde::opgegeven, b.uitslag == "1-0" ? chess::white : chess::black});
      return true;
    }
    default:
      return false;
  }
}

std::optional<std::vector<Bericht>> overname_regels(const Spel& s) {
  std::vector<Bericht> uit;
  // The current board goes first and the undo snapshot second, and each is marked by vorig.
  for (const bool vorig : {false, true}) {
    const Bord& bord = vorig ? s.vorig_bord() : s.bord();
    for (int veld = 11; veld <= 88; ++veld) {
      if (!is_veld(veld) || bord.leeg(veld)) continue;
      // One code that cannot travel cancels the whole handover.
      if (!overdraagbare_code(bord[veld])) return std::nullopt;
      uit.push_back(veldregel(vorig, veld, bord[veld]));
    }
  }
  const auto kant = s.beurt().kleur();
  if (!kant) return std::nullopt;
  if (!s.geslagen().empty() && !overdraagbare_code(s.geslagen())) return std::nullopt;
  Bericht st;
  st.soort = Berichtsoort::stand;
  st.zijde = *kant;
  // Only castling flags 1 and 2 are sent, into slots 0 and 1, and each must be 0 or 1.
  for (unsigned i = 0; i < 2; ++i) {
    st.rokade[i] = s.rokade()[i + 1];
    if (st.rokade[i] != 0 && st.rokade[i] != 1) return std::nullopt;
  }
  st.stukcode = s.geslagen();
  for (unsigned t = 0; t < kAantalTellers; ++t) {
    // Each counter must lie in 0 to kTellerMax[t], or nothing is sent.
    if (s.tellers()[t] < 0 || s.tellers()[t] > kTellerMax[t]) return std::nullopt;
    st.tellers[t] = s.tellers()[t];
  }
  uit.push_back(st);
  return uit;
}

bool Overname::neem(const Bericht& b) {
  if (compleet_) return false;
  if (b.soort == Berichtsoort::veld) {
    // Each board has its own seen-set, so the same square may come once for the board and once for
    // the snapshot.
    auto& gezien = b.vorig ? vorig_gezien_ : gezien_;
    const auto i = static_cast<std::size_t>(b.naar);
    if (gezien.test(i)) return false;
    gezien.set(i);
    (b.vorig ? st_.vorig_bord : st_.bord).zet(b.naar, b.stukcode);
    return true;
  }
  // Only a STATE line completes the handover; any other kind is refused, and after STATE
  // everything is refused.
  if (b.soort != Berichtsoort::stand) return false;
  st_.beurt = b.zijde;
  st_.rokade[1] = b.rokade[0];
  st_.rokade[2] = b.rokade[1];
  st_.geslagen = b.stukcode;
  st_.tellers = b.tellers;
  compleet_ = true;
  return true;
}

Spel Overname::spel(const Spel& basis) const {
  Spel s = basis;
  // The base game is copied, and neem_positie replaces only the handed-over parts.
  s.neem_positie(st_);
  return s;
}

void zet_spel_over(Spel& s, Scherm& scherm, const Spel& nieuw) {
  // The counters were within their range when they were handed over.
  s.neem_positie(nieuw.positie());
  s.klik_klaar();
  for (int veld = 11; veld <= 88; ++veld) {
    if (!is_veld(veld)) continue;
    // Every square is redrawn, with the empty picture where a code has none.
    scherm.plaatje(veld, plaatje_voor(s.bord()[veld], veld).value_or(leeg_plaatje(veld)));
  }
  // The counters go through zet_teller so that the screen shows them too.
  for (int t = 0; t < kAantalTellers; ++t) zet_teller(s, scherm, t, nieuw.tellers()[static_cast<unsigned>(t)]);
  scherm.zetlijsten_leeg();
  scherm.movefr_opschrift({Tekstsoort::zet_van});
}

bool onbespeeld(const Spel& s) {
  // The undo snapshot and the captured piece are deliberately not compared.
  if (s.beurt() != Kleur::wit || s.rokade()[1] != 0 || s.rokade()[2] != 0) return false;
  for (int t : s.tellers())
    if (t != 0) return false;
  for (int veld = 11; veld <= 88; ++veld)
    if (is_veld(veld) && s.bord()[veld] != begincode(veld)) return false;
  return true;
}

}  // namespace ruitbord
