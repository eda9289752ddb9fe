#pragma once
// The pictures of the splash and Info windows: the title picture, the two
// small decorative pictures and the version and credits text. The pictures
// are vector drawings in the style of the board's pieces (the chess glyphs of
// DejaVu Sans, white pieces filled white with a black outline), drawn once per
// size and kept for the whole run.
#include <QString>
#include <QWidget>
#include <memory>

namespace ruitbord {

// The version and credits text block (rich text).
QString credits_tekst();
// The credit line for the pictures, shown when the text block is clicked.
QString plaatjes_credit();

// A widget that paints one of the pictures, scaled to its size.
class Plaatjesvlak : public QWidget {
  Q_OBJECT
 public:
  enum class Soort { titel, paard, toren };
  explicit Plaatjesvlak(Soort soort, QWidget* parent = nullptr);
  ~Plaatjesvlak() override;

  // Starts drawing the picture at the widget's present size on a thread of
  // its own, so that its first paint only has to show it. The splash calls
  // it once it is laid out; it waits for the picture when it is painted.
  void vooruit_tekenen();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  struct Vooruit;

  Soort soort_;
  std::unique_ptr<Vooruit> vooruit_;  // the picture being drawn ahead
};

}  // namespace ruitbord
