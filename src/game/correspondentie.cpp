#include "game/correspondentie.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "game/pgnbestanden.h"
#include "game/regelkeuze.h"
#include "game/spelbestanden.h"
#include "game/standaardregels.h"

namespace ruitbord {

namespace {
Kleur kant_van(const Beurt& beurt) { return beurt == Kleur::zwart ? Kleur::zwart : Kleur::wit; }
Kleur andere(Kleur k) { return k == Kleur::wit ? Kleur::zwart : Kleur::wit; }
std::string naam_van(Kleur k) { return k == Kleur::wit ? "White" : "Black"; }
}  // namespace

Correspondentie::Correspondentie(Spel& spel, Scherm& scherm, Spelbestanden& bestanden, Pgnbestanden& pgn,
                                 const Regelkeuze& regels, const StandaardRegels& schaak, Mailprogramma& mail)
    : s(spel), scherm_(scherm), bestanden_(bestanden), regels_(regels), schaak_(schaak), mail_(mail) {
  bestanden_.voor_openen = [this](const Bord& bord) { return mag_openen(bord); };
  pgn.voor_openen = [this](const chess::PgnGame& partij) { return mag_openen(partij); };
}

bool Correspondentie::geldig_adres(const std::string& adres) {
  const auto apenstaart = adres.find('@');
  if (adres.empty() || adres.size() > 254 || adres.front() == '-') return false;
  if (apenstaart == 0 || apenstaart == std::string::npos || apenstaart + 1 == adres.size() ||
      adres.find('@', apenstaart + 1) != std::string::npos)
    return false;
  return std::none_of(adres.begin(), adres.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isspace(u) || std::iscntrl(u) || std::string_view(",;<>()[]\\\"'`").find(c) != std::string_view::npos;
  });
}

std::optional<Tekst> Correspondentie::beginnen(const std::string& bestand, const std::string& adres) {
  if (!adres.empty() && !geldig_adres(adres)) return Tekst{.soort = Tekstsoort::geen_adres, .naam = adres};
  std::error_code fout;
  const auto pad =
      std::filesystem::absolute(regels_.standaard() ? met_pgn_extensie(bestand) : met_extensie(bestand), fout);
  if (fout || bestand.empty()) return Tekst{Tekstsoort::geen_spelbestand};
  if (!bestanden_.bewaren(pad.string(), true)) return Tekst{Tekstsoort::post_niet_bewaard};
  actief_ = true;
  kant_ = kant_van(s.beurt());
  bestand_ = pad.string();
  adres_ = adres;
  verzonden_.reset();
  verzonden_partij_.reset();
  if (s.spelers() != 2) {
    s.zet_spelers(2);
    scherm_.menu_vinkje(Menu::multi, true);
    scherm_.menu_vinkje(Menu::een, false);
  }
  return std::nullopt;
}

void Correspondentie::stoppen() {
  actief_ = false;
  verzonden_.reset();
  verzonden_partij_.reset();
}

std::optional<Tekst> Correspondentie::niet_aan_zet() const {
  // The turn is the board's: after an Undo, or a new game after a king was
  // taken, this side may be to move again.
  if (!actief_ || kant_van(s.beurt()) == kant_) return std::nullopt;
  return Tekst{.soort = Tekstsoort::speelt_per_post, .kleur = andere(kant_)};
}

std::string Correspondentie::zetnaam(const std::string& velden) const {
  if (!regels_.standaard()) return velden;
  const auto notatie = schaak_.partij().notatie();
  return notatie.empty() ? velden : notatie.back();
}

void Correspondentie::zet_gedaan(int van, int naar) {
  if (actief_) versturen(zetnaam(veldnaam(van) + "," + veldnaam(naar)));
}

void Correspondentie::rokade_gedaan(int) {
  if (actief_) versturen(zetnaam("Castle"));
}

void Correspondentie::onthoud_verzonden() {
  verzonden_.reset();
  verzonden_partij_.reset();
  if (regels_.standaard()) verzonden_partij_ = Schaakspel{schaak_.partij().beginstand(), schaak_.partij().zetten()};
  else verzonden_ = s.bord();
}

void Correspondentie::versturen(const std::string& zet) {
  // Saved first, as Save saves; a game that cannot be saved is not sent.
  if (!bestanden_.bewaren(bestand_, false)) return;
  onthoud_verzonden();
  const auto reden = mail_.stuur(bestand_, onderwerp(zet), brieftekst(zet), adres_);
  if (!reden) {
    scherm_.bericht({Tekstsoort::verstuurd});
    return;
  }
  scherm_.melding({.soort = Tekstsoort::mail_mislukt, .naam = bestand_, .delen = {*reden}});
}

std::string Correspondentie::onderwerp(const std::string& zet) const {
  return "Ruitbord '98: " + naam_van(kant_) + " played " + zet;
}

std::string Correspondentie::brieftekst(const std::string& zet) const {
  const std::string naam = std::filesystem::path(bestand_).filename().string();
  if (is_pgn_naam(bestand_))
    return naam_van(kant_) + " played " + zet + ".\n\n"
           "Open the attached file " + naam + " with any chess program that reads PGN, or with Ruitbord: a double "
           "click on it, or File > Open in Ruitbord. To answer by e-mail with Ruitbord, choose View > Options..., "
           "\"Multi player game\", \"Via e-mail\" the first time. Then make your move; Ruitbord sends it back to me.\n";
  return naam_van(kant_) + " played " + zet + ".\n\n"
         "Open the attached file " + naam + " with Ruitbord: a double click on it, or File > Open in Ruitbord. "
         "The first time, choose View > Options..., \"Multi player game\", \"Via e-mail\" to answer by e-mail. "
         "Then make your move; Ruitbord sends it back to me.\n";
}

Tekst Correspondentie::waarschuwing() const {
  return {.soort = Tekstsoort::volgt_niet, .kleur = andere(kant_)};
}

bool Correspondentie::waarschuw() {
  gewaarschuwd_ = true;
  if (!overnemen) {
    scherm_.melding(waarschuwing());
    return true;
  }
  return overnemen(waarschuwing());
}

bool Correspondentie::mag_openen(const Bord& bord) {
  gewaarschuwd_ = false;
  // A game of standard chess was sent: Ruitbord's file is another game.
  if (!actief_ || (!verzonden_ && !verzonden_partij_)) return true;
  if (verzonden_ && regels_.volgt_op(*verzonden_, bord, andere(kant_))) return true;
  return waarschuw();
}

bool Correspondentie::mag_openen(const chess::PgnGame& partij) {
  gewaarschuwd_ = false;
  if (!actief_ || (!verzonden_ && !verzonden_partij_)) return true;
  // The game sent, from its start, and one move more: the other side's.
  // Ruitbord's game sent, a PGN game is another.
  if (verzonden_partij_) {
    const Schaakspel& v = *verzonden_partij_;
    if (partij.start == v.start && partij.moves.size() == v.zetten.size() + 1 &&
        std::equal(v.zetten.begin(), v.zetten.end(), partij.moves.begin()))
      return true;
  }
  return waarschuw();
}

void Correspondentie::spel_geopend() {
  if (!actief_) return;
  if (gewaarschuwd_) {
    // The player took it anyway; this game's own file keeps the game as it
    // was sent until a move is made.
    gewaarschuwd_ = false;
  } else {
    // The game goes on in its own file, not in the attachment.
    bestanden_.bewaren(bestand_, true);
  }
  // A file with the other side still to move (a new game after this side's
  // king was taken) is what their next file follows from.
  if (kant_van(s.beurt()) != kant_) onthoud_verzonden();
}

}  // namespace ruitbord
