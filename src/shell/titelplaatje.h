#pragma once
// The pictures of the splash and Info windows: the title picture, the two
// small decorative pictures and the version and credits text. The pictures
// are vector drawings in the style of the board's pieces (the chess glyphs of
// DejaVu Sans, white pieces filled white with a black outline), drawn once per
// size and kept for the whole run.
#include <QString>
#include <QWidget>
#include <initializer_list>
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

  // Starts drawing the pictures of these widgets at their present sizes on
  // a thread of their own, so that their first paint only has to show them.
  // The splash calls it once it is laid out; a widget waits for its picture
  // when it is painted. A picture kept from an earlier start is read from
  // the cache folder instead.
  static void vooruit_tekenen(std::initializer_list<Plaatjesvlak*> vlakken);
  // Forgets the pictures drawn in this run: the next are read from the cache
  // folder or drawn again.
  static void vergeten();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  struct Vooruit;

  Soort soort_;
  std::unique_ptr<Vooruit> vooruit_;  // the picture being drawn ahead
};

}  // namespace ruitbord
