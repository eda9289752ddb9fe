#pragma once
// What the Options dialog reads from and changes on the main window.
#include <QString>

#include "game/niveaus.h"
#include "shell/seriele_poort.h"

namespace ruitbord {

class OptiesDoel {
 public:
  virtual ~OptiesDoel() = default;
  virtual bool toolbar_zichtbaar() const = 0;
  virtual bool statusbar_zichtbaar() const = 0;
  virtual bool toolbar_boven() const = 0;    // docked at the top (else bottom)
  virtual bool statusbar_boven() const = 0;
  // Shows or hides the bar and sets the View menu check mark to match.
  virtual void zet_toolbar_zichtbaar(bool zichtbaar) = 0;
  virtual void zet_statusbar_zichtbaar(bool zichtbaar) = 0;
  virtual void zet_toolbar_boven(bool boven) = 0;
  virtual void zet_statusbar_boven(bool boven) = 0;
  // Top of the letters label, in twips (750 with the toolbar at the top).
  virtual int letters_top() const = 0;
  // Moves the letters label, the digits label and the 64 squares down by
  // dy twips (up when negative).
  virtual void verschuif_bord(int dy) = 0;
  // Form6's Label1, such as "1024x768".
  virtual QString resolutie() const = 0;
  virtual SerielePoort& MSComm1() = 0;
  // The computer opponent's level of play.
  virtual Niveau niveau() const = 0;
  virtual void zet_niveau(Niveau niveau) = 0;
};

}  // namespace ruitbord
