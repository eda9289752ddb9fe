#pragma once
// What the Options dialog reads from and changes on the main window.
#include <QString>

#include "game/niveaus.h"
#include "link/poortinstellingen.h"
#include "shell/speelweg.h"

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
  // The serial-port settings of the "Modem preferences" tab.
  virtual Poortinstellingen& poortinstellingen() = 0;
  // The computer opponent's level of play.
  virtual Niveau niveau() const = 0;
  virtual void zet_niveau(Niveau niveau) = 0;
  // How this computer plays now: the way the "Multi player game" tab opens
  // with. "OK" hands the way chosen to kies_speelweg, also when it is the
  // same one (a link that broke is made again).
  virtual Speelweg speelweg() const = 0;
  virtual void kies_speelweg(Speelweg weg) = 0;
  // Whether the board shows the legal destinations of the chosen piece.
  virtual bool toon_doelen() const = 0;
  virtual void zet_toon_doelen(bool aan) = 0;
};

}  // namespace ruitbord
