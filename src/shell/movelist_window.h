#pragma once
// Form7, "Move list": White's moves in List1, Black's in List2. A small tool
// window of the main window, kept above it and below the program's dialogs;
// hidden instead of closed.
#include <optional>

#include "game/klokstand.h"
#include "shell/zijvenster.h"

class QFrame;
class QLabel;
class QListWidget;

namespace ruitbord {

class Klokweergave;

class MoveListWindow : public Zijvenster {
  Q_OBJECT
 public:
  explicit MoveListWindow(QWidget* parent = nullptr);

  // lijst 1 is List1, 2 is List2; the list scrolls to the new entry.
  void toevoegen(int lijst, const QString& tekst);
  void leegmaken();
  // On a screen too narrow for it beside the captured pieces window: the
  // window and its two lists narrower; the full width again for 0.
  void zet_breedte(int breedte);

  // View > Analysis: the panel below the lists, and the window taller by
  // it while it shows. It shows the engine's evaluation (the score, its
  // depth and the line it expects), or a text in its place.
  void toon_analyse(bool aan);
  bool analyse_zichtbaar() const;
  void zet_evaluatie(const QString& score, const QString& diepte, const QString& variant);
  void zet_analysetekst(const QString& tekst);

  // The chess clocks, below the lists and above the analysis panel; the
  // window taller by them while they show. Nothing hides them.
  void toon_klokken(std::optional<Klokstand> stand);

  QListWidget* witte_zetten = nullptr;
  QListWidget* zwarte_zetten = nullptr;
  QFrame* analysepaneel = nullptr;
  QLabel* score = nullptr;
  QLabel* diepte = nullptr;
  QLabel* variant = nullptr;
  Klokweergave* klokken = nullptr;

 private:
  void plaats_paneel();
  void pas_hoogte_aan();

  QLabel* kop1_ = nullptr;
  QLabel* kop2_ = nullptr;
};

}  // namespace ruitbord
