#pragma once
// "Open game": the games of a PGN file that holds several, one line each
// (White, Black, Event, Date, Result), to open one of them.
#include <QDialog>
#include <optional>
#include <vector>

#include "game/scherm.h"

class QTreeView;

namespace ruitbord {

class PartijkeuzeDialoog : public QDialog {
  Q_OBJECT
 public:
  // The list stays the caller's; it lives as long as the dialog.
  explicit PartijkeuzeDialoog(const std::vector<Partijregel>& lijst, QWidget* parent = nullptr);
  // Opens with the first game chosen; the game chosen (counted from 0) on
  // Open, Enter or a double click, nothing on Cancel or close.
  std::optional<std::size_t> kies();
  // The game chosen now.
  std::optional<std::size_t> gekozen() const;

  QTreeView* lijst() const { return lijst_; }

 private:
  QTreeView* lijst_;
};

}  // namespace ruitbord
