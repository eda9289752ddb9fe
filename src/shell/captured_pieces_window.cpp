/*
 * Lays out the captured-pieces side window: twelve picture boxes placed from kVakken, with
 * positions in twips turned into pixels by px, and under the ten that are not kings a progress bar
 * whose index is the entry's teller. A bar as wide as the pawns' shows its number inside; a
 * narrower one gets a label beside it that follows the bar's value. teller sets a count within the
 * bar's range, teller_tekst reads back the number the player sees, and laden fills the hidden
 * resolution label.
 */
#include "shell/captured_pieces_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

#include "shell/tegel.h"
#include "shell/twips.h"

namespace ruitbord {

namespace {

// Twips: the two columns' left edges, a picture box's size and a counter's height.
constexpr int kLinks = 90, kRechts = 1410;
constexpr int kVakBreed = 855, kVakHoog = 1095, kTellerHoog = 225;

struct Vak {
  int x, y;
  Plaatje plaatje;
  int teller;  // -1: no counter under this picture
  // The counter's top and width in twips; unused when teller is -1.
  int teller_y, teller_breed;
};

// Left column: pawns, knights, rooks; right column: bishops, kings, queens.
constexpr std::array<Vak, 12> kVakken = {{
    {kLinks, 75, Plaatje::pionww, 0, 1155, 1215},
    {kLinks, 1635, Plaatje::pionzw, 1, 2715, 1215},
    {kLinks, 3195, Plaatje::paardww, 2, 4260, 345},
    {kLinks, 4635, Plaatje::paardzw, 3, 5700, 345},
    {kLinks, 6090, Plaatje::torenww, 4, 7155, 345},
    {kLinks, 7590, Plaatje::torenzw, 5, 8670, 345},
    {kRechts, 75, Plaatje::loperww, 6, 1155, 345},
    {kRechts, 1635, Plaatje::loperzw, 7, 2715, 345},
    {kRechts, 3195, Plaatje::Koningww, -1, 0, 0},
    {kRechts, 4635, Plaatje::koningzw, -1, 0, 0},
    {kRechts, 6075, Plaatje::koninginww, 9, 7155, 150},
    {kRechts, 7590, Plaatje::koninginzw, 8, 8670, 150},
}};

}  // namespace

CapturedPiecesWindow::CapturedPiecesWindow(QWidget* parent)
    : Zijvenster(QStringLiteral("Form6"), tr("Hitten pieces"), QSize(px(2370), px(8940)),
                 parent) {

  for (std::size_t i = 0; i < kVakken.size(); ++i) {
    const Vak& v = kVakken[i];
    auto* vak = new Plaatjevak(Qt::white, this);
    vak->setObjectName(QStringLiteral("vak_") + QString::fromLatin1(plaatjenaam(v.plaatje)));
    vak->setGeometry(px(v.x), px(v.y), px(kVakBreed), px(kVakHoog));
    vakken[i] = vak;
    if (v.teller < 0) continue;
    auto* balk = new QProgressBar(this);
    balk->setObjectName(QStringLiteral("ProgressBar1(%1)").arg(v.teller));
    // Each counter's maximum comes from kTellerMax at its own index, not at the box's.
    balk->setRange(0, kTellerMax[static_cast<std::size_t>(v.teller)]);
    balk->setValue(0);
    balk->setGeometry(px(v.x), px(v.teller_y), px(v.teller_breed), px(kTellerHoog));
    balk->setFormat(QStringLiteral("%v"));
    balk->setAlignment(Qt::AlignCenter);
    tellers[static_cast<std::size_t>(v.teller)] = balk;
    // A bar as wide as the pawns' carries its number; the others have it
    // beside them, in the room up to the next column or the window's edge.
    const bool breed = v.teller_breed >= 1000;
    // Only the pawns' bars, 1215 twips wide, reach the 1000 that counts as wide.
    balk->setTextVisible(breed);
    if (breed) continue;
    auto* getal = new QLabel(QStringLiteral("0"), this);
    getal->setObjectName(QStringLiteral("Getal(%1)").arg(v.teller));
    const int links = px(v.x + v.teller_breed) + 3;
    // The knights' label runs from 3 px right of twip 90 + 345 = 435 to 2 px before the right
    // column at 1410; in the right column it runs to the window's width, 2370.
    const int tot = px(v.x == kLinks ? kRechts : 2370) - 2;
    getal->setGeometry(links, px(v.teller_y), std::max(10, tot - links), px(kTellerHoog));
    getal->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label repeats each new value of its bar, so only the bar needs setting.
    connect(balk, &QProgressBar::valueChanged, getal, [getal](int n) { getal->setText(QString::number(n)); });
    getallen[static_cast<std::size_t>(v.teller)] = getal;
  }
  resolutie = new QLabel(this);
  resolutie->setObjectName(QStringLiteral("Label1"));
  resolutie->hide();
}

void CapturedPiecesWindow::plaatjes_vullen() {
  // Pictures go in separately from the layout, box i getting kVakken[i]'s picture, as the
  // constructor filled vakken in that order.
  for (std::size_t i = 0; i < kVakken.size(); ++i) vakken[i]->zet_plaatje(kVakken[i].plaatje);
}

void CapturedPiecesWindow::teller(int index, int waarde) {
  // An index outside the counters is ignored.
  if (index < 0 || index >= kAantalTellers) return;
  QProgressBar* balk = tellers[static_cast<std::size_t>(index)];
  // A value past the range shows as the nearest end, so a count above kTellerMax shows the
  // maximum.
  balk->setValue(std::clamp(waarde, balk->minimum(), balk->maximum()));
}

QString CapturedPiecesWindow::teller_tekst(int index) const {
  if (index < 0 || index >= kAantalTellers) return {};
  const auto i = static_cast<std::size_t>(index);
  // A label's text counts when the label shows, or when the whole window is hidden; a label hidden
  // inside a shown window gives empty text.
  if (getallen[i]) return getallen[i]->isVisible() || !isVisible() ? getallen[i]->text() : QString();
  return tellers[i]->isTextVisible() ? tellers[i]->text() : QString();
}

// On loading: the screen resolution in pixels for the Options dialog. The
// main window puts the window beside the board.
void CapturedPiecesWindow::laden() {
  // Falls back to the primary screen, and to 0x0 when there is no screen at all.
  const QScreen* scherm = screen() ? screen() : QGuiApplication::primaryScreen();
  const QSize grootte = scherm ? scherm->size() : QSize(0, 0);
  resolutie->setText(QStringLiteral("%1x%2").arg(grootte.width()).arg(grootte.height()));
}

}  // namespace ruitbord
