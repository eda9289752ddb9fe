#pragma once
// The two chess clocks of standard chess: the time White and Black have
// left, the running clock highlighted, a fallen flag in red. It shows what
// it is given: while a clock runs, the window hands it the clocks' reading
// often enough for the tenths.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "game/klokstand.h"

class QLabel;

namespace ruitbord {

// A clock's time as it shows: "4:59" (minutes and whole seconds), under 10
// seconds "0:09.3" (tenths too); "0:00" for no time left. Rounded down: a
// clock shows no time it does not have.
QString kloktijd(std::int64_t ms);

class Klokweergave : public QWidget {
  Q_OBJECT
 public:
  explicit Klokweergave(QWidget* parent = nullptr);
  // The clocks' reading; nothing hides them (a game without a clock).
  void toon(std::optional<Klokstand> stand);

 private:
  void toon_kant(Kleur kant, std::int64_t ms, bool loopt);

  QWidget* vak_[2];   // White's and Black's: highlighted while it runs
  QLabel* naam_[2];
  QLabel* tijd_[2];
};

}  // namespace ruitbord
