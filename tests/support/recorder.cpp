/*
 * Implements the recorder's longer overrides, a Tekst printer for failing tests, and a temporary
 * folder. Dialog answers are taken from the front of queues; an empty queue answers with an empty
 * string or No. Square and counter indices out of range are ignored.
 */
#include "recorder.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace ruitbord {
void PrintTo(const Tekst& t, std::ostream* uit) {
  *uit << "Tekst{soort " << static_cast<int>(t.soort);
  if (!t.naam.empty()) *uit << ", naam \"" << t.naam << '"';
  if (!t.naam2.empty()) *uit << ", naam2 \"" << t.naam2 << '"';
  // The numbers are printed only when at least one of them is non-zero.
  if (t.getal || t.getal2) *uit << ", getallen " << t.getal << " " << t.getal2;
  *uit << ", kleuren " << static_cast<int>(t.kleur) << " " << static_cast<int>(t.kleur2);
  // Parts are printed recursively, so nested parts appear inside the outer braces.
  for (const Tekst& d : t.delen) {
    *uit << ", ";
    PrintTo(d, uit);
  }
  *uit << "}";
}
}  // namespace ruitbord

namespace ruitbord::test {

void Recorder::plaatje(int veld, Plaatje p) {
  if (veld >= 0 && veld < kBordSlots) plaatjes[static_cast<unsigned>(veld)] = p;
}

void Recorder::zetlijst_toevoegen(int lijst, const std::string& tekst) {
  (lijst == 1 ? lijst1 : lijst2).push_back(tekst);
}

void Recorder::teller(int index, int waarde) {
  if (index >= 0 && index < kAantalTellers) tellers[static_cast<unsigned>(index)] = waarde;
}

std::optional<int> Recorder::demosnelheid() {
  if (snelheden.empty()) return std::nullopt;
  auto v = snelheden.front();
  snelheden.pop_front();
  return v;
}

namespace {
std::string neem(std::deque<std::string>& q) {
  if (q.empty()) return "";
  auto v = q.front();
  q.pop_front();
  return v;
}
}  // namespace

// The dialog is counted even when it answers Cancel with an empty string.
std::string Recorder::bestand_opslaan() {
  ++opslaan_dialogen;
  return neem(opslaan_antwoorden);
}
void Recorder::vraag(const Tekst& tekst, std::function<void(bool)> antwoord) {
  vragen.push_back(tekst);
  // The callback is stored and not called. A later question replaces one that has not been
  // answered yet.
  if (later_antwoorden) {
    open_vraag = std::move(antwoord);
    return;
  }
  bool ja = false;
  if (!antwoorden.empty()) {
    ja = antwoorden.front();
    antwoorden.pop_front();
  }
  antwoord(ja);
}

std::string Recorder::bestand_openen() {
  ++openen_dialogen;
  return neem(openen_antwoorden);
}

TijdelijkeMap::TijdelijkeMap() : TijdelijkeMap(std::filesystem::temp_directory_path()) {}

TijdelijkeMap::TijdelijkeMap(const std::filesystem::path& basis) {
  static std::atomic<int> volgnummer{0};
  // The process id plus a process-wide counter gives each folder its own name, for example
  // ruitbord-test-1234-0, then ruitbord-test-1234-1. remove_all clears any leftover folder with
  // the same name.
  pad_ = basis / ("ruitbord-test-" + std::to_string(::getpid()) + "-" + std::to_string(volgnummer++));
  std::filesystem::remove_all(pad_);
  std::filesystem::create_directories(pad_);
}

TijdelijkeMap::~TijdelijkeMap() {
  std::error_code ec;
  // Owner rights are added back first, so a folder a test made unreadable can still be removed.
  // The error_code overloads keep the destructor from throwing.
  std::filesystem::permissions(pad_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(pad_, ec);
}

std::string lees(const std::filesystem::path& pad) {
  std::ifstream in(pad, std::ios::binary);
  std::ostringstream uit;
  uit << in.rdbuf();
  return uit.str();
}

}  // namespace ruitbord::test
