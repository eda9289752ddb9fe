#pragma once
// The program's start: the splash window first and alone, the main window
// built behind it and shown after the splash's ticks.
#include <QCoreApplication>
#include <QString>
#include <memory>

#include "game/opdrachtregel.h"

namespace ruitbord {

class MainWindow;
class SplashVenster;
class Voorbereiding;

class Opstart {
 public:
  // Shows and paints the splash, then builds the main window (not shown).
  // programmamap: the folder of the move log and the demo file.
  // After the splash it carries out what the command line asked for.
  explicit Opstart(const QString& programmamap = QCoreApplication::applicationDirPath(),
                   Opdracht opdracht = {});
  ~Opstart();
  Opstart(const Opstart&) = delete;
  Opstart& operator=(const Opstart&) = delete;

  MainWindow& hoofdvenster() const { return *hoofd_; }
  // The splash, until the main window's load has closed it.
  SplashVenster* splash() const { return splash_.get(); }

 private:
  void uitvoeren();

  Opdracht opdracht_;
  std::unique_ptr<MainWindow> hoofd_;
  std::unique_ptr<SplashVenster> splash_;
  std::unique_ptr<Voorbereiding> voorbereiding_;
};

// Runs the program with what its command line asks for.
int start(int argc, char** argv, const Opdracht& opdracht);

}  // namespace ruitbord
