/*
 * Builds the engine list and keeps the engine settings in QSettings. The free helpers make the
 * list and pick the default without touching the file. Motorinstellingen reads each setting anew
 * on every call and drops whatever does not fit, so a bad entry in the file is left out. Probes
 * are kept as one array keyed by path and tied to the file's modification time, so a rebuilt
 * program no longer matches its old probe. Motorproever probes from a queue, one at a time:
 * volgende starts a probe, and klaar keeps the result, emits geproefd and starts the next.
 */
#include "shell/motorinstellingen.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <charconv>

namespace ruitbord {

namespace {

bool bevat(const std::vector<std::string>& lijst, const std::string& pad) {
  return std::find(lijst.begin(), lijst.end(), pad) != lijst.end();
}

void haal_weg(std::vector<std::string>& lijst, const std::string& pad) { std::erase(lijst, pad); }

// Everything after the last slash: "/usr/games/stockfish" gives "stockfish". A path without a
// slash is returned whole.
std::string bestandsnaam(const std::string& pad) {
  const auto schuin = pad.find_last_of('/');
  return schuin == std::string::npos ? pad : pad.substr(schuin + 1);
}

// One number of a time control: digits only, no sign, no spaces.
std::optional<int> getal(std::string_view tekst, int laagste, int hoogste) {
  // At most three digits, so the parse cannot overflow int, and "0180" is refused although it
  // names 180. A minus sign parses, but the range check then drops the number, since every lowest
  // bound used is at least 0.
  if (tekst.empty() || tekst.size() > 3) return std::nullopt;
  int waarde = 0;
  const auto [eind, fout] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), waarde);
  // Refuses trailing characters: for "5x", from_chars stops at 'x', so eind falls short of the
  // end.
  if (fout != std::errc{} || eind != tekst.data() + tekst.size()) return std::nullopt;
  if (waarde < laagste || waarde > hoogste) return std::nullopt;
  return waarde;
}

// Kept in ~/.config/ruitbord/ruitbord.conf.
QSettings instellingen() { return QSettings(QStringLiteral("ruitbord"), QStringLiteral("ruitbord")); }

const QString kToegevoegd = QStringLiteral("engines/added");
const QString kVerwijderd = QStringLiteral("engines/removed");
const QString kStandaard = QStringLiteral("engines/default");
const QString kProeven = QStringLiteral("engineprobes");
const QString kLaatste = QStringLiteral("engines/last");
const QString kTijd = QStringLiteral("game/timecontrol");

// Texts longer than this in the settings file are not an engine's.
constexpr qsizetype kLangsteTekst = 1000;

// Keeps, in order, the absolute paths of at most kLangsteTekst characters, and only the first of
// any duplicate: {"/a", "rel", "/a"} gives {"/a"}.
std::vector<std::string> paden(const QStringList& lijst) {
  std::vector<std::string> uit;
  for (const QString& pad : lijst)
    if (pad.startsWith(QLatin1Char('/')) && pad.size() <= kLangsteTekst && !bevat(uit, pad.toStdString()))
      uit.push_back(pad.toStdString());
  return uit;
}

QStringList lijst_van(const std::vector<std::string>& paden) {
  QStringList uit;
  for (const std::string& pad : paden) uit << QString::fromStdString(pad);
  return uit;
}

// Milliseconds since the epoch, or -1 when the file is missing. A kept probe applies only when its
// stored time equals this value.
std::int64_t gewijzigd(const std::string& pad) {
  const QFileInfo info(QString::fromStdString(pad));
  return info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
}

// These are the texts alle_proeven reads back. Any stored text other than "uci" or "cecp" reads as
// unknown.
const char* protocolnaam(motor::Protocol p) {
  switch (p) {
    case motor::Protocol::uci: return "uci";
    case motor::Protocol::cecp: return "cecp";
    case motor::Protocol::unknown: break;
  }
  return "unknown";
}

// These are the texts laatste_keuze accepts. Any side other than white or black is written as
// "random".
const char* kantnaam(Spelerskant k) {
  switch (k) {
    case Spelerskant::wit: return "white";
    case Spelerskant::zwart: return "black";
    case Spelerskant::willekeurig: break;
  }
  return "random";
}

// Every probe kept, by path.
std::vector<std::pair<std::string, Motorproef>> alle_proeven() {
  QSettings s = instellingen();
  std::vector<std::pair<std::string, Motorproef>> uit;
  // beginReadArray returns the stored size, which is 0 when the array is absent.
  const int n = s.beginReadArray(kProeven);
  for (int i = 0; i < n; ++i) {
    s.setArrayIndex(i);
    const QString pad = s.value(QStringLiteral("path")).toString();
    const QString naam = s.value(QStringLiteral("name")).toString();
    const QString detail = s.value(QStringLiteral("detail")).toString();
    const QString protocol = s.value(QStringLiteral("protocol")).toString();
    bool getal_ok = false;
    const qint64 tijd = s.value(QStringLiteral("modified")).toLongLong(&getal_ok);
    bool fout_ok = false;
    // The default of -1 means no failure when the key is absent. The ok flag still rejects a
    // stored value that is not a number.
    const int fout = s.value(QStringLiteral("failure"), -1).toInt(&fout_ok);
    // Skips any entry whose path is not absolute, whose texts are too long, whose time or failure
    // is not a number, or whose failure lies outside -1 to malformed. The cast below therefore
    // only sees values in that range.
    if (!pad.startsWith(QLatin1Char('/')) || pad.size() > kLangsteTekst || naam.size() > kLangsteTekst ||
        detail.size() > kLangsteTekst || !getal_ok || !fout_ok || fout < -1 || fout > motor::Failure::malformed)
      continue;
    Motorproef p;
    // Any other protocol text, the empty one included, reads as unknown.
    p.protocol = protocol == QLatin1String("uci")    ? motor::Protocol::uci
                 : protocol == QLatin1String("cecp") ? motor::Protocol::cecp
                                                     : motor::Protocol::unknown;
    p.naam = naam.toStdString();
    p.gewijzigd = tijd;
    if (fout >= 0) p.fout = motor::Failure{static_cast<motor::Failure::Kind>(fout), detail.toStdString()};
    // A probe that learned neither is no probe.
    if (!p.fout && p.protocol == motor::Protocol::unknown) continue;
    uit.emplace_back(pad.toStdString(), std::move(p));
  }
  s.endArray();
  return uit;
}

}  // namespace

// Falls back to the file name when there is no probe, when the probe failed, or when the engine
// gave an empty name.
std::string Motor::naam() const { return proef && !proef->fout && !proef->naam.empty() ? proef->naam : programma; }

std::vector<Motor> motorlijst(const std::vector<motor::FoundEngine>& gevonden, const Motorwijzigingen& wijzigingen) {
  std::vector<Motor> lijst;
  // neem drops empty, relative and removed paths and any path already listed. Because found
  // engines go first, a path both found and added stays in the list once, marked as found.
  auto neem = [&](const std::string& pad, const std::string& programma, bool is_gevonden) {
    if (pad.empty() || pad.front() != '/' || bevat(wijzigingen.verwijderd, pad)) return;
    if (std::any_of(lijst.begin(), lijst.end(), [&pad](const Motor& m) { return m.pad == pad; })) return;
    lijst.push_back(Motor{.pad = pad, .programma = programma, .gevonden = is_gevonden, .proef = std::nullopt});
  };
  for (const motor::FoundEngine& f : gevonden) neem(f.path, f.name, true);
  // Added engines have no name from the finder, so their program name is the file name.
  for (const std::string& pad : wijzigingen.toegevoegd) neem(pad, bestandsnaam(pad), false);
  return lijst;
}

// Adding erases any removal of the path and appends it once. Adding "/x" twice leaves a single
// entry, and adding a removed path moves it from verwijderd to toegevoegd.
void voeg_toe(Motorwijzigingen& w, const std::string& pad) {
  haal_weg(w.verwijderd, pad);
  if (!bevat(w.toegevoegd, pad)) w.toegevoegd.push_back(pad);
}

void verwijder(Motorwijzigingen& w, const std::string& pad) {
  haal_weg(w.toegevoegd, pad);
  if (!bevat(w.verwijderd, pad)) w.verwijderd.push_back(pad);
}

// The kept path wins only when it is in the list, and an empty kept path never matches. Next comes
// the first engine whose program is "stockfish", then the first engine. With {"/x/gnuchess",
// "/usr/games/stockfish"} and a kept "/gone", the result is "/usr/games/stockfish".
std::optional<std::string> kies_standaardmotor(const std::vector<Motor>& lijst, const std::string& bewaard) {
  for (const Motor& m : lijst)
    if (!bewaard.empty() && m.pad == bewaard) return m.pad;
  for (const Motor& m : lijst)
    if (m.programma == "stockfish") return m.pad;
  if (lijst.empty()) return std::nullopt;
  return lijst.front().pad;
}

// Splits at the first '+': "5+3" gives 5 minutes and 3 s. "5+", "+3" and "181+0" give nothing, and
// so does "5+3+1", because "3+1" is not all digits.
std::optional<Tijdcontrole> lees_tijdcontrole(std::string_view tekst) {
  const auto plus = tekst.find('+');
  if (plus == std::string_view::npos) return std::nullopt;
  const auto minuten = getal(tekst.substr(0, plus), 1, 180);
  const auto increment = getal(tekst.substr(plus + 1), 0, 60);
  if (!minuten || !increment) return std::nullopt;
  return Tijdcontrole{*minuten, *increment};
}

// The inverse of lees_tijdcontrole for values in its ranges: {5, 3} is written as "5+3".
std::string schrijf_tijdcontrole(const Tijdcontrole& t) {
  return std::to_string(t.minuten) + '+' + std::to_string(t.increment_s);
}

std::vector<motor::FoundEngine> Motorinstellingen::gevonden() {
  // An unset PATH is passed on as an empty string.
  return motor::find_engines(motor::engine_directories(qgetenv("PATH").toStdString()), motor::is_executable_file);
}

Motorwijzigingen Motorinstellingen::wijzigingen() {
  const QSettings s = instellingen();
  Motorwijzigingen w;
  w.toegevoegd = paden(s.value(kToegevoegd).toStringList());
  // A path in both lists keeps only its adding, so the two lists stay disjoint even when the file
  // holds the path in both.
  for (std::string& pad : paden(s.value(kVerwijderd).toStringList()))
    if (!bevat(w.toegevoegd, pad)) w.verwijderd.push_back(std::move(pad));
  return w;
}

void Motorinstellingen::zet_wijzigingen(const Motorwijzigingen& w) {
  QSettings s = instellingen();
  s.setValue(kToegevoegd, lijst_van(w.toegevoegd));
  s.setValue(kVerwijderd, lijst_van(w.verwijderd));
}

std::vector<Motor> Motorinstellingen::motoren() { return motoren(wijzigingen()); }

// A probe is attached only when its stored time equals the file's time now, so a program changed
// since its probe shows as unprobed. If several entries match, the last one wins.
std::vector<Motor> Motorinstellingen::motoren(const Motorwijzigingen& w) {
  std::vector<Motor> lijst = motorlijst(gevonden(), w);
  const auto proeven = alle_proeven();
  for (Motor& m : lijst) {
    const std::int64_t tijd = gewijzigd(m.pad);
    for (const auto& [pad, p] : proeven)
      if (pad == m.pad && p.gewijzigd == tijd) m.proef = p;
  }
  return lijst;
}

std::optional<Motorproef> Motorinstellingen::proef(const std::string& pad) {
  const std::int64_t tijd = gewijzigd(pad);
  for (auto& [p, proef] : alle_proeven())
    if (p == pad && proef.gewijzigd == tijd) return proef;
  return std::nullopt;
}

// Drops any earlier entry for the path and appends the new one. The array is then rewritten whole,
// and removing the key first clears old indexes that a shorter array no longer writes
// (alle_proeven may have skipped bad entries).
void Motorinstellingen::bewaar_proef(const std::string& pad, Motorproef proef) {
  auto proeven = alle_proeven();
  std::erase_if(proeven, [&pad](const auto& p) { return p.first == pad; });
  proeven.emplace_back(pad, std::move(proef));
  QSettings s = instellingen();
  s.remove(kProeven);
  s.beginWriteArray(kProeven, static_cast<int>(proeven.size()));
  for (int i = 0; i < static_cast<int>(proeven.size()); ++i) {
    const auto& [p, proef_i] = proeven[static_cast<std::size_t>(i)];
    s.setArrayIndex(i);
    s.setValue(QStringLiteral("path"), QString::fromStdString(p));
    s.setValue(QStringLiteral("modified"), static_cast<qlonglong>(proef_i.gewijzigd));
    s.setValue(QStringLiteral("protocol"), QLatin1String(protocolnaam(proef_i.protocol)));
    s.setValue(QStringLiteral("name"), QString::fromStdString(proef_i.naam));
    // -1 stands for no failure, matching the default that alle_proeven reads with.
    s.setValue(QStringLiteral("failure"), proef_i.fout ? static_cast<int>(proef_i.fout->kind) : -1);
    s.setValue(QStringLiteral("detail"), QString::fromStdString(proef_i.fout ? proef_i.fout->detail : std::string()));
  }
  s.endArray();
}

std::int64_t Motorinstellingen::wijzigingstijd(const std::string& pad) { return gewijzigd(pad); }

std::string Motorinstellingen::bewaarde_standaardmotor() {
  const QString pad = instellingen().value(kStandaard).toString();
  // A path that is too long reads as none, which kies_standaardmotor never matches.
  return pad.size() <= kLangsteTekst ? pad.toStdString() : std::string();
}

std::optional<std::string> Motorinstellingen::standaardmotor() {
  return kies_standaardmotor(motoren(), bewaarde_standaardmotor());
}

void Motorinstellingen::zet_standaardmotor(const std::string& pad) {
  instellingen().setValue(kStandaard, QString::fromStdString(pad));
}

std::optional<Motorkeuze> Motorinstellingen::laatste_keuze() {
  QSettings s = instellingen();
  s.beginGroup(kLaatste);
  const QString pad = s.value(QStringLiteral("path")).toString();
  const QString naam = s.value(QStringLiteral("name")).toString();
  const QString kant = s.value(QStringLiteral("side")).toString();
  bool ok = false;
  const int sterkte = s.value(QStringLiteral("strength")).toInt(&ok);
  s.endGroup();
  // A missing or malformed field, or a strength outside 1 to kVolleSterkte, drops the whole
  // choice, and so does an unknown side below.
  if (!pad.startsWith(QLatin1Char('/')) || pad.size() > kLangsteTekst || naam.size() > kLangsteTekst || !ok ||
      sterkte < 1 || sterkte > kVolleSterkte)
    return std::nullopt;
  Motorkeuze k;
  k.pad = pad.toStdString();
  k.naam = naam.toStdString();
  k.sterkte = sterkte;
  if (kant == QLatin1String("white")) k.speler = Spelerskant::wit;
  else if (kant == QLatin1String("black")) k.speler = Spelerskant::zwart;
  else if (kant == QLatin1String("random")) k.speler = Spelerskant::willekeurig;
  else return std::nullopt;
  return k;
}

void Motorinstellingen::bewaar_keuze(const Motorkeuze& k) {
  QSettings s = instellingen();
  s.beginGroup(kLaatste);
  s.setValue(QStringLiteral("path"), QString::fromStdString(k.pad));
  s.setValue(QStringLiteral("name"), QString::fromStdString(k.naam));
  s.setValue(QStringLiteral("side"), QLatin1String(kantnaam(k.speler)));
  s.setValue(QStringLiteral("strength"), k.sterkte);
  s.endGroup();
}

std::optional<Tijdcontrole> Motorinstellingen::tijdcontrole() {
  const QString tekst = instellingen().value(kTijd).toString();
  // Only the first 16 characters are parsed. The "none" that zet_tijdcontrole writes, like any
  // text lees_tijdcontrole refuses, reads as no time control.
  return lees_tijdcontrole(tekst.left(16).toStdString());
}

void Motorinstellingen::zet_tijdcontrole(const std::optional<Tijdcontrole>& tijd) {
  instellingen().setValue(kTijd, tijd ? QString::fromStdString(schrijf_tijdcontrole(*tijd)) : QStringLiteral("none"));
}

Motorproever::Motorproever(QObject* parent) : QObject(parent) {}

// Deleting huidig_ ends a probe still running; huidig_ is null when the prober is idle.
Motorproever::~Motorproever() { delete huidig_; }

void Motorproever::proef(const std::vector<Motor>& motoren) {
  // Skips engines that have a probe, or are already queued or being probed. A probe starts here
  // only when the prober is idle; otherwise klaar of the running probe moves on to the queue.
  for (const Motor& m : motoren)
    if (!m.proef && !wacht_op(m.pad)) rij_.push_back(m.pad);
  if (!huidig_) volgende();
}

void Motorproever::proef_opnieuw(const std::string& pad) {
  // Queues the path even when a probe is kept, but never twice.
  if (!wacht_op(pad)) rij_.push_back(pad);
  if (!huidig_) volgende();
}

bool Motorproever::wacht_op(const std::string& pad) const {
  return (huidig_ && pad_ == pad) || std::find(rij_.begin(), rij_.end(), pad) != rij_.end();
}

void Motorproever::volgende() {
  if (rij_.empty()) return;
  pad_ = rij_.front();
  rij_.pop_front();
  // The time is taken before the probe starts. A file changed during the probe is therefore kept
  // with an older time, no longer matches, and is probed again later.
  gewijzigd_ = gewijzigd(pad_);
  huidig_ = new motor::EngineProbe(this);
  connect(huidig_, &motor::EngineProbe::probed, this, [this](motor::Protocol protocol, const QString& naam) {
    // The name, and the failure detail below, are cut to kLangsteTekst, because alle_proeven skips
    // longer texts and would lose the probe.
    klaar(Motorproef{.protocol = protocol, .naam = naam.left(kLangsteTekst).toStdString(), .fout = std::nullopt,
                     .gewijzigd = gewijzigd_});
  });
  connect(huidig_, &motor::EngineProbe::failed, this, [this](const motor::Failure& fout) {
    motor::Failure kort = fout;
    kort.detail = QString::fromStdString(fout.detail).left(kLangsteTekst).toStdString();
    klaar(Motorproef{.protocol = motor::Protocol::unknown, .naam = {}, .fout = kort, .gewijzigd = gewijzigd_});
  });
  huidig_->probe(QString::fromStdString(pad_));
}

void Motorproever::klaar(Motorproef proef) {
  // The probe is inside its own signal: it goes once that has returned.
  huidig_->disconnect(this);
  huidig_->deleteLater();
  // huidig_ is cleared before the result is kept and signalled, so handlers of geproefd see the
  // prober idle and may queue more.
  huidig_ = nullptr;
  // A copy of the path, taken before a handler can start the next probe and overwrite pad_.
  const std::string pad = pad_;
  Motorinstellingen::bewaar_proef(pad, std::move(proef));
  emit geproefd(QString::fromStdString(pad));
  // A handler of geproefd may already have started a probe through proef or proef_opnieuw; this
  // check keeps a second one from starting.
  if (!huidig_) volgende();
}

}  // namespace ruitbord
