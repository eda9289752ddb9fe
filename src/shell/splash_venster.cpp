#include "shell/splash_venster.h"

#include <QAbstractTextDocumentLayout>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <system_error>
#include <vector>

#include "shell/centreren.h"
#include "shell/splash_bewaard.h"
#include "shell/titelplaatje.h"
#include "shell/twips.h"

namespace ruitbord {

namespace {

void plaats(QWidget* w, int links, int boven, int breed, int hoog) {
  w->setGeometry(px(links), px(boven), px(breed), px(hoog));
}

// With RUITBORD_STARTUP_PROBE set to the start time in ns since the epoch,
// the start-up benchmark learns when the splash has first been painted.
void meld_start(const char* wat) {
  const char* start = std::getenv("RUITBORD_STARTUP_PROBE");
  if (!start || !*start) return;
  char* eind = nullptr;
  const long long begin = std::strtoll(start, &eind, 10);
  if (*eind != '\0') return;
  const long long nu = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  std::printf("%s %.1f\n", wat, static_cast<double>(nu - begin) / 1e6);
  std::fflush(stdout);
}

// The bar in the classic look, a sunken frame filled with blocks, painted
// plainly and over its whole area: it repaints on almost every tick.
class Voortgangsbalk : public QProgressBar {
 public:
  using QProgressBar::QProgressBar;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect r = rect();
    const QPalette& pal = palette();
    p.fillRect(r, pal.window());
    p.setPen(pal.dark().color());
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(pal.light().color());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const int bereik = maximum() - minimum();
    if (bereik <= 0) return;
    const QRect binnen = r.adjusted(2, 2, -2, -2);
    const int gevuld = binnen.width() * (value() - minimum()) / bereik;
    const int blok = std::max(4, binnen.height() * 2 / 3);
    for (int x = 0; x < gevuld; x += blok + 2) {
      p.fillRect(QRect(binnen.left() + x, binnen.top(), std::min(blok, gevuld - x), binnen.height()),
                 pal.highlight());
    }
  }
};

const QColor kAchtergrond(192, 192, 192);

// A text label whose text is drawn ahead on another thread, as the label
// itself would draw it, into a picture on the window's plain background (the
// label stands on it alone): finding the fonts, laying out and rasterising
// happen while the window is made, and the first paint only shows the
// picture. A rich text goes to the label itself once the picture is shown,
// for whoever reads the label: the label lays out a rich text as soon as it
// has one.
class VooruitLabel : public QLabel {
 public:
  VooruitLabel(const QString& tekst, QWidget* parent) : QLabel(parent), tekst_(tekst) {
    if (!Qt::mightBeRichText(tekst_)) setText(tekst_);
  }

  // Draws the text at the label's present font, alignment and size, on any
  // thread, or reads it as kept from an earlier start.
  std::function<QImage()> tekenopdracht(const SplashBewaard& bewaard) {
    maat_ = size();
    dpr_ = devicePixelRatioF();
    // As the label paints: its text in its foreground colour.
    QPalette kleuren = palette();
    kleuren.setColor(QPalette::Text, kleuren.color(foregroundRole()));
    // What its pixels depend on, to find it in the cache folder.
    QString wat = QStringLiteral("tekst|%1|%2|%3|%4|")
                      .arg(tekst_, font().toString())
                      .arg(static_cast<int>(alignment()))
                      .arg(wordWrap() ? 1 : 0);
    for (int rol = 0; rol < QPalette::NColorRoles; ++rol)
      wat += QString::number(kleuren.color(static_cast<QPalette::ColorRole>(rol)).rgba(), 16) + QLatin1Char(',');
    wat += QString::number(kAchtergrond.rgba(), 16);
    return [tekst = tekst_, font = font(), kleuren, uitlijning = alignment(), omloop = wordWrap(),
            maat = maat_, dpr = dpr_, bewaard, wat] {
      QImage beeld = bewaard.laden(wat, maat * dpr, dpr);
      if (beeld.isNull()) {
        beeld = teken(tekst, font, kleuren, uitlijning, omloop, maat, dpr);
        bewaard.bewaren(wat, beeld);
      }
      return beeld;
    };
  }

  // The picture drawn ahead, number `nummer` of these; without them the
  // label draws itself.
  void vooruitgetekend(std::shared_future<std::vector<QImage>> beelden, std::size_t nummer) {
    beelden_ = std::move(beelden);
    nummer_ = nummer;
    if (!beelden_.valid()) tekst_geven();
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (beelden_.valid() && size() == maat_ && devicePixelRatioF() == dpr_) {
      QPainter(this).drawImage(0, 0, beelden_.get()[nummer_]);
      if (text() != tekst_) QTimer::singleShot(0, this, [this] { tekst_geven(); });
      return;
    }
    tekst_geven();
    QLabel::paintEvent(e);
  }

 private:
  void tekst_geven() {
    if (text() != tekst_) setText(tekst_);
  }

  static QImage teken(const QString& tekst, const QFont& font, const QPalette& kleuren,
                      Qt::Alignment uitlijning, bool omloop, QSize maat, qreal dpr) {
    QImage beeld(maat * dpr, QImage::Format_ARGB32_Premultiplied);
    beeld.setDevicePixelRatio(dpr);
    beeld.fill(kAchtergrond);
    QPainter p(&beeld);
    p.setFont(font);
    const QRect vlak(QPoint(0, 0), maat);
    if (!Qt::mightBeRichText(tekst)) {
      p.setPen(kleuren.color(QPalette::Text));
      p.drawText(vlak, static_cast<int>(uitlijning) | Qt::TextForceLeftToRight, tekst);
      return beeld;
    }
    // The label's document: no margin, as wide as the label, centred in
    // height as the label centres it.
    QTextDocument doc;
    doc.setUndoRedoEnabled(false);
    doc.setDefaultFont(font);
    doc.setHtml(tekst);
    QTextOption optie = doc.defaultTextOption();
    optie.setAlignment(uitlijning);
    optie.setWrapMode(omloop ? QTextOption::WordWrap : QTextOption::ManualWrap);
    doc.setDefaultTextOption(optie);
    QTextFrameFormat rand = doc.rootFrame()->frameFormat();
    rand.setMargin(0);
    doc.rootFrame()->setFrameFormat(rand);
    doc.setTextWidth(maat.width());
    qreal boven = 0;
    const qreal hoog = doc.documentLayout()->documentSize().height();
    if (uitlijning & Qt::AlignVCenter)
      boven = std::max((maat.height() - hoog) / 2, qreal(0));
    else if (uitlijning & Qt::AlignBottom)
      boven = std::max(maat.height() - hoog, qreal(0));
    const QRect plek = QRectF(0, boven, maat.width(), maat.height()).toAlignedRect();
    p.translate(plek.topLeft());
    p.setClipRect(plek.translated(-plek.topLeft()));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = kleuren;
    doc.documentLayout()->draw(&p, context);
    return beeld;
  }

  QString tekst_;
  QSize maat_;
  qreal dpr_ = 1;
  std::shared_future<std::vector<QImage>> beelden_;
  std::size_t nummer_ = 0;
};

}  // namespace

SplashVenster::SplashVenster(std::function<void()> per_tick, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), per_tick_(std::move(per_tick)) {
  setObjectName("Form3");
  setWindowTitle("Ruitbord '98");
  setFixedSize(px(9390), px(4635));
  auto* titel = new Plaatjesvlak(Plaatjesvlak::Soort::titel, this);
  titel->setObjectName("Picture1");
  plaats(titel, 240, 120, 8895, 1370);

  auto* links = new Plaatjesvlak(Plaatjesvlak::Soort::paard, this);
  links->setObjectName("Picture2");
  plaats(links, 360, 1800, 1100, 1100);
  auto* rechts = new Plaatjesvlak(Plaatjesvlak::Soort::toren, this);
  rechts->setObjectName("Picture3");
  plaats(rechts, 9390 - 360 - 1100, 1800, 1100, 1100);
  auto* tekst = new VooruitLabel(credits_tekst(), this);
  tekst->setObjectName("Label2");
  tekst->setAlignment(Qt::AlignCenter);
  tekst->setWordWrap(true);
  plaats(tekst, 1680, 1620, 9390 - 2 * 1680, 1900);

  auto* wacht = new VooruitLabel(tr("Initializing...."), this);
  wacht->setObjectName("Label1");
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(12);
  wacht->setFont(font);
  plaats(wacht, 1680, 3960, 5535, 330);
  tekst_ = wacht;

  // The pictures are drawn on one thread and the texts on another while the
  // window is made: on one thread together they would keep the first paint
  // waiting. After the first start both only read them from the cache
  // folder, and the first paint needs no fonts at all.
  Plaatjesvlak::vooruit_tekenen({titel, links, rechts});
  const SplashBewaard bewaard;
  std::shared_future<std::vector<QImage>> teksten;
  try {
    teksten = std::async(std::launch::async, [a = tekst->tekenopdracht(bewaard),
                                              b = wacht->tekenopdracht(bewaard)] {
      return std::vector<QImage>{a(), b()};
    });
  } catch (const std::system_error&) {
    // no thread: the labels draw themselves
  }
  tekst->vooruitgetekend(teksten, 0);
  wacht->vooruitgetekend(teksten, 1);

  voortgang_ = new Voortgangsbalk(this);
  voortgang_->setAttribute(Qt::WA_OpaquePaintEvent);
  voortgang_->setObjectName("ProgressBar1");
  voortgang_->setRange(0, 100);
  voortgang_->setValue(0);
  voortgang_->setTextVisible(false);
  plaats(voortgang_, 1680, 4320, 5535, 255);

  // Loading the window: centred on the screen, the timer at 1 ms.
  centreer(this);
  klok_ = new QTimer(this);
  klok_->setObjectName("Timer1");
  klok_->setTimerType(Qt::PreciseTimer);
  klok_->setInterval(1);
  connect(klok_, &QTimer::timeout, this, &SplashVenster::tik);
}

SplashVenster::~SplashVenster() = default;

void SplashVenster::starten() {
  show();
  // Paint before the start goes on: without the event loop running, the
  // window would otherwise appear only after the rest of the start-up. At
  // most a second, for a display that never shows it.
  if (!geschilderd_) {
    QEventLoop wacht;
    wacht_ = &wacht;
    QTimer::singleShot(1000, &wacht, &QEventLoop::quit);
    wacht.exec(QEventLoop::ExcludeUserInputEvents);
    wacht_ = nullptr;
  }
  meld_start("splash");  // painted, pictures and texts included
  klok_->start();
}

// Every tick empties the move log and advances the bar; the hundredth stops
// the timer and hands over to the main window.
void SplashVenster::tik() {
  if (per_tick_) per_tick_();
  voortgang_->setValue(voortgang_->value() + 1);
  if (voortgang_->value() >= 100) {
    klok_->stop();
    emit klaar();
  }
}

void SplashVenster::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, kAchtergrond);
  // A raised frame, as the window has no border of its own.
  p.setPen(Qt::white);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(QColor(64, 64, 64));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  if (!geschilderd_) {
    geschilderd_ = true;
    if (wacht_) QTimer::singleShot(0, wacht_, &QEventLoop::quit);
  }
}

}  // namespace ruitbord
