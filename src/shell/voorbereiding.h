#pragma once
// The board's pieces drawn ahead on a thread of their own while the splash
// ticks, for the main window's first paint: between two ticks the program
// has nothing to do. What is not drawn when the splash ends is drawn on
// first use, as ever.
#include <QImage>
#include <QSize>
#include <atomic>
#include <thread>
#include <vector>

#include "shell/plaatjes.h"

namespace ruitbord {

class MainWindow;

class Voorbereiding {
 public:
  explicit Voorbereiding(MainWindow& hoofd);
  ~Voorbereiding();
  Voorbereiding(const Voorbereiding&) = delete;
  Voorbereiding& operator=(const Voorbereiding&) = delete;

  void starten();
  // Ends the work before the main window shows and keeps what is done.
  void stoppen();

 private:
  struct Laag {
    Soort stuk;
    bool wit;
    bool op_zwart;
    int zijde;
    qreal dpr;
    QImage beeld;
  };

  void op_de_draad();

  std::vector<Laag> lagen_;
  std::atomic<bool> stop_{false};
  std::thread draad_;
};

}  // namespace ruitbord
