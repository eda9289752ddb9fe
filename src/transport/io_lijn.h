#pragma once
// A line over a Qt device: a network connection or a serial port. Reads
// what comes in and hands it on, writes each line out at once.
#include <QIODevice>
#include <QPointer>
#include <memory>

#include "link/lijn.h"

namespace ruitbord {

class IoLijn : public Lijn {
 public:
  // Takes the device over; it is deleted once the line is closed.
  explicit IoLijn(QIODevice* apparaat);
  ~IoLijn() override;

  void zet_ontvanger(Lijnontvanger* ontvanger) override;
  void stuur(std::string_view regel) override;
  void sluit() override;

 protected:
  // The connections to the device's own signals, made with this context.
  virtual void verbind_meldingen(QObject* context) = 0;
  // Writes what is still waiting to the system.
  virtual void spoel() = 0;
  // Ends the device's line once the waiting bytes are out, then deletes it.
  virtual void beeindig() = 0;

  void lees();
  void gesloten();
  void fout(const Tekst& reden);

  QPointer<QIODevice> apparaat_;

 private:
  std::unique_ptr<QObject> context_;  // the signal connections live as long as it
  Lijnontvanger* ontvanger_ = nullptr;
  bool dicht_ = false;
  bool verbonden_ = false;
};

}  // namespace ruitbord
