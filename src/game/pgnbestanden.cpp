#include "game/pgnbestanden.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "game/standaardregels.h"

namespace ruitbord {
namespace {

std::string kleine_letters(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string vandaag() {
  const auto dag = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  const std::chrono::year_month_day ymd{dag};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d.%02u.%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()));
  return buf;
}

Partijregel regel_van(const chess::PgnGame& g) {
  return {g.tag("White"), g.tag("Black"), g.tag("Event"), g.tag("Date"), g.result};
}

}  // namespace

bool is_pgn_naam(const std::string& pad) {
  return kleine_letters(std::filesystem::path(pad).extension().string()) == ".pgn";
}

bool lijkt_pgn(std::string_view tekst) {
  const auto begin = tekst.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  return begin != std::string_view::npos && tekst[begin] == '[';
}

std::string met_pgn_extensie(const std::string& pad) {
  std::filesystem::path p(pad);
  if (!p.has_filename()) return pad;
  if (kleine_letters(p.extension().string()) == ".rb2") p.replace_extension(".pgn");
  else if (!p.has_extension()) p += ".pgn";
  return p.string();
}

bool Pgnbestanden::openen(const std::string& pad, const std::string& tekst) {
  const chess::PgnRead gelezen = chess::read_pgn(tekst);
  if (gelezen.error) {
    scherm_.melding({.soort = Tekstsoort::pgn_onleesbaar,
                     .naam = pad,
                     .naam2 = gelezen.error->reason,
                     .getal = gelezen.error->game,
                     .getal2 = gelezen.error->line});
    return false;
  }
  if (gelezen.games.empty()) {
    scherm_.melding({.soort = Tekstsoort::pgn_leeg, .naam = pad});
    return false;
  }
  std::size_t keuze = 0;
  if (gelezen.games.size() > 1) {
    std::vector<Partijregel> lijst;
    lijst.reserve(gelezen.games.size());
    for (const auto& g : gelezen.games) lijst.push_back(regel_van(g));
    const auto gekozen = scherm_.kies_partij(lijst);
    if (!gekozen || *gekozen >= gelezen.games.size()) return false;
    keuze = *gekozen;
  }
  const chess::PgnGame& game = gelezen.games[keuze];
  if (voor_openen && !voor_openen(game)) return false;

  if (kies_regels_) kies_regels_(Regelset::standaard);
  Schaakpartij partij;
  partij.begin(game.start);
  for (const chess::Move m : game.moves) partij.speel(m);
  partij.tags = game.tags;
  regels_.neem_partij(std::move(partij));
  geopend_ = game;
  return true;
}

std::string Pgnbestanden::tekst() const {
  const Schaakpartij& p = regels_.partij();
  chess::PgnGame game;
  game.tags = p.tags;
  game.start = p.beginstand();
  game.moves = p.zetten();
  if (p.uitslag()) game.result = p.uitslag()->pgn();
  else if (geopend_ && geopend_->moves == game.moves && geopend_->start == game.start) game.result = geopend_->result;
  const auto zet_tag = [&game](const std::string& naam, const std::string& waarde) {
    for (auto& [n, w] : game.tags)
      if (n == naam) return;
    game.tags.emplace_back(naam, waarde);
  };
  zet_tag("Date", vandaag());
  return chess::write_pgn(game);
}

}  // namespace ruitbord
