#include "shell/movelist_window.h"

#include <QFontMetrics>
#include <QFrame>
#include <QTextLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <cmath>

#include "shell/klokweergave.h"
#include "shell/platte_tip.h"
#include "shell/twips.h"

namespace ruitbord {

namespace {
// The window's height in twips without the clocks and the analysis panel,
// and theirs.
constexpr int kHoogte = 2775, kKlokken = 900, kPaneel = 1275;

QListWidget* maak_lijst(QWidget* ouder, const char* naam, int x, int y) {
  auto* lijst = new QListWidget(ouder);
  lijst->setObjectName(QString::fromLatin1(naam));
  lijst->setGeometry(px(x), px(y), px(1425), px(2400));
  lijst->setSelectionMode(QAbstractItemView::SingleSelection);
  lijst->setUniformItemSizes(true);  // one line of text each
  return lijst;
}

// The height of `tekst` wrapped at words in `breedte`, as a label draws it.
int hoogte_van(const QFontMetrics& maat, int breedte, const QString& tekst) {
  return maat.boundingRect(QRect(0, 0, breedte, 1 << 20), Qt::TextWordWrap, tekst).height();
}

// A line of moves as far as it fits `vak`: whole moves, a move number never
// last, " \u2026" where it goes on. The line is laid out once; only the words
// of its last visible row are weighed again.
QString passend(const QString& v, const QFont& font, const QRect& vak) {
  const QFontMetrics maat(font);
  QTextLayout opmaak(v, font);
  QTextOption wijze;
  wijze.setWrapMode(QTextOption::WordWrap);
  opmaak.setTextOption(wijze);
  opmaak.beginLayout();
  qreal hoogte = 0;
  int begin = 0, einde = 0;  // the last row that fits
  bool alles = true;
  for (QTextLine rij = opmaak.createLine(); rij.isValid(); rij = opmaak.createLine()) {
    rij.setLineWidth(vak.width());
    const qreal onder = std::ceil(hoogte + maat.leading()) + rij.height();
    if (onder > vak.height()) {
      alles = false;
      break;
    }
    hoogte = onder;
    begin = rij.textStart();
    einde = rij.textStart() + rij.textLength();
  }
  opmaak.endLayout();
  if (alles) return v;

  const QString weglating = QStringLiteral(" \u2026");
  QStringList woorden = v.left(einde).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const qsizetype vast = v.left(begin).split(QLatin1Char(' '), Qt::SkipEmptyParts).size();  // the rows above
  const auto zonder_nummer = [&] {
    while (!woorden.isEmpty() && woorden.last().endsWith(QLatin1Char('.'))) woorden.removeLast();
  };
  zonder_nummer();
  // The last row's moves go one by one until the ellipsis fits beside them.
  while (woorden.size() > vast &&
         maat.horizontalAdvance(woorden.mid(vast).join(QLatin1Char(' ')) + weglating) > vak.width()) {
    woorden.removeLast();
    zonder_nummer();
  }
  QString tekst = woorden.join(QLatin1Char(' ')) + weglating;
  // Where the label wraps otherwise than the layout: a move less, at most a
  // few times.
  for (int keer = 0; keer < 4 && !woorden.isEmpty() && hoogte_van(maat, vak.width(), tekst) > vak.height(); ++keer) {
    woorden.removeLast();
    zonder_nummer();
    tekst = woorden.join(QLatin1Char(' ')) + weglating;
  }
  return woorden.isEmpty() ? weglating.trimmed() : tekst;
}

QLabel* maak_kop(QWidget* ouder, const QString& tekst, int x) {
  auto* kop = new QLabel(tekst, ouder);
  kop->setGeometry(px(x), px(30), px(1425), px(240));
  return kop;
}
}  // namespace

MoveListWindow::MoveListWindow(QWidget* parent)
    : Zijvenster(QStringLiteral("Form7"), tr("Move list"), QSize(px(3435), px(kHoogte)),
                 parent) {
  kop1_ = maak_kop(this, tr("White"), 195);
  kop2_ = maak_kop(this, tr("Black:"), 1905);
  witte_zetten = maak_lijst(this, "List1", 195, 270);
  zwarte_zetten = maak_lijst(this, "List2", 1905, 285);

  analysepaneel = new QFrame(this);
  analysepaneel->setObjectName(QStringLiteral("analysepaneel"));
  analysepaneel->setFrameShape(QFrame::StyledPanel);
  score = new QLabel(analysepaneel);
  score->setObjectName(QStringLiteral("score"));
  score->setTextFormat(Qt::PlainText);
  QFont vet = score->font();
  vet.setBold(true);
  score->setFont(vet);
  diepte = new QLabel(analysepaneel);
  diepte->setObjectName(QStringLiteral("diepte"));
  diepte->setTextFormat(Qt::PlainText);
  diepte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  variant = new QLabel(analysepaneel);
  variant->setObjectName(QStringLiteral("variant"));
  variant->setWordWrap(true);
  variant->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  variant->setTextFormat(Qt::PlainText);
  auto* rij = new QHBoxLayout;
  rij->addWidget(score, 1);
  rij->addWidget(diepte);
  auto* kolom = new QVBoxLayout(analysepaneel);
  kolom->setContentsMargins(px(60), px(30), px(60), px(30));
  kolom->setSpacing(px(30));
  kolom->addLayout(rij);
  kolom->addWidget(variant, 1);
  analysepaneel->hide();
  klokken = new Klokweergave(this);
  plaats_paneel();
}

// Below the lists, across both: the clocks, then the analysis panel.
void MoveListWindow::plaats_paneel() {
  const int links = witte_zetten->x();
  const int rechts = zwarte_zetten->x() + zwarte_zetten->width();
  const int klok = klokken->isHidden() ? 0 : px(kKlokken);
  klokken->setGeometry(links, px(kHoogte) - px(60), rechts - links, px(kKlokken) - px(60));
  analysepaneel->setGeometry(links, px(kHoogte) - px(60) + klok, rechts - links, px(kPaneel) - px(60));
}

void MoveListWindow::pas_hoogte_aan() {
  plaats_paneel();
  setFixedHeight(px(kHoogte) + (klokken->isHidden() ? 0 : px(kKlokken)) +
                 (analysepaneel->isHidden() ? 0 : px(kPaneel)));
}

void MoveListWindow::toon_analyse(bool aan) {
  analysepaneel->setVisible(aan);
  pas_hoogte_aan();
}

void MoveListWindow::toon_klokken(std::optional<Klokstand> stand) {
  const bool was = !klokken->isHidden();
  klokken->toon(stand);
  if (was != stand.has_value()) pas_hoogte_aan();
}

bool MoveListWindow::analyse_zichtbaar() const { return !analysepaneel->isHidden(); }

// The line as far as it fits the panel, in whole moves, with an ellipsis
// where it goes on; all of it (the engine's PV is bounded) in the tooltip.
void MoveListWindow::zet_evaluatie(const QString& s, const QString& d, const QString& v) {
  score->setText(s);
  diepte->setText(d);
  if (!analysepaneel->isHidden()) analysepaneel->layout()->activate();
  const QRect vak = variant->contentsRect();
  const QString tekst = analysepaneel->isHidden() || vak.height() <= 0 ? v : passend(v, variant->font(), vak);
  variant->setText(tekst);
  variant->setToolTip(tekst == v ? QString() : platte_tip(v));
  score->show();
  diepte->show();
}

// The text takes the whole panel: no score, no depth.
void MoveListWindow::zet_analysetekst(const QString& tekst) {
  score->clear();
  diepte->clear();
  score->setVisible(tekst.isEmpty());
  diepte->setVisible(tekst.isEmpty());
  variant->setText(tekst);
  variant->setToolTip({});
}

void MoveListWindow::toevoegen(int lijst, const QString& tekst) {
  QListWidget* doel = lijst == 2 ? zwarte_zetten : lijst == 1 ? witte_zetten : nullptr;
  if (!doel) return;
  doel->addItem(tekst);
  doel->scrollToBottom();
}

void MoveListWindow::zet_breedte(int breedte) {
  const int vol = px(3435);
  if (breedte <= 0 || breedte >= vol) breedte = vol;
  if (breedte == width()) return;
  setFixedWidth(breedte);
  // The margins stay; the lists share what is left.
  const int links = px(195), tussen = px(1905) - px(195) - px(1425), rechts = vol - px(1905) - px(1425);
  const int lijst = (breedte - links - tussen - rechts) / 2;
  const int x2 = breedte == vol ? px(1905) : links + lijst + tussen;
  const int b = breedte == vol ? px(1425) : lijst;
  witte_zetten->setGeometry(links, witte_zetten->y(), b, witte_zetten->height());
  zwarte_zetten->setGeometry(x2, zwarte_zetten->y(), b, zwarte_zetten->height());
  kop1_->setGeometry(links, kop1_->y(), b, kop1_->height());
  kop2_->setGeometry(x2, kop2_->y(), b, kop2_->height());
  plaats_paneel();
}

void MoveListWindow::leegmaken() {
  witte_zetten->clear();
  zwarte_zetten->clear();
}

}  // namespace ruitbord
