#pragma once
// The Wait/Call dialog: links this computer to another one, over the
// network ("Via modem") or a serial cable ("Via link cable"). One side
// waits for a call and shows the game code; the other calls with it. While
// the link is being made the dialog shows what the link is doing, and
// Cancel stops it. It closes once the two are linked.
#include <QDialog>
#include <optional>
#include <string>

#include "link/koppelfase.h"
#include "shell/speelweg.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace ruitbord {

class Koppelaar;
struct Poortinstellingen;

class KoppelDialoog : public QDialog {
  Q_OBJECT
 public:
  // weg: Speelweg::modem or Speelweg::kabel; poort: the serial settings the
  // cable uses.
  KoppelDialoog(Speelweg weg, Koppelaar& koppelaar, const Poortinstellingen& poort, QWidget* parent = nullptr);

  // "Wait for a call" and OK: on `poort` over the network (the port field
  // when not given), with `code` (the random one when not given).
  void wachten(std::optional<int> poort = {}, const std::optional<std::string>& code = {});
  // "Call" and OK: `adres` is "host[:port]" over the network and ignored on
  // the cable.
  void bellen(const std::string& adres, const std::string& code);

  // News of the link (the screen's koppelstand): shown in the dialog, which
  // closes once the link is up and offers its choices again when the
  // attempt ended.
  void stand(Koppelfase fase, const QString& tekst);
  // The link is being made: waiting, calling or greeting.
  bool bezig() const { return bezig_; }
  Speelweg weg() const { return weg_; }

  // Cancel and the close box: a link being made stops.
  void reject() override;

 private:
  void start();
  void kiezen();  // shows the fields of the choice
  void zet_bezig(bool bezig);
  void melden(const QString& tekst);

  Speelweg weg_;
  Koppelaar& koppelaar_;
  const Poortinstellingen& poort_;
  bool bezig_ = false;

  QRadioButton* wachten_;
  QRadioButton* bellen_;
  QWidget* wachtdeel_;
  QWidget* beldeel_;
  QSpinBox* poortnummer_ = nullptr;  // over the network
  QLineEdit* code_;                  // the code of the waiting side
  QLineEdit* adres_ = nullptr;       // over the network
  QLineEdit* belcode_;               // the code the caller gives
  QLabel* stand_;
  QPushButton* ok_;
  QPushButton* annuleren_;
};

}  // namespace ruitbord
