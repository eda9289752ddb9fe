// The splash window and the Info window.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <map>

#include "shell/info_venster.h"
#include "shell/splash_venster.h"
#include "shell/titelplaatje.h"
#include "shell/twips.h"

namespace ruitbord {
namespace {

// Calls the timer's timeout signal by name, so the splash's slot runs at once as if the timer had
// fired, even while the timer is stopped.
void tik(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout"); }

// The ticks are driven by hand: Timer1 is stopped and its timeout emitted.
TEST(Splash, HundredTicksResetTheLogThenSayDone) {
  // Counts calls of the callback given to the window; each tick is expected to call it once.
  int resets = 0;
  SplashVenster splash([&] { ++resets; });
  QSignalSpy klaar(&splash, &SplashVenster::klaar);
  splash.starten();
  auto* timer = splash.findChild<QTimer*>("Timer1");
  auto* balk = splash.findChild<QProgressBar*>("ProgressBar1");
  ASSERT_TRUE(timer && balk);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 1);
  // The interval is checked first, then the timer is stopped, so from here on only the hand ticks
  // below move the bar and the count.
  timer->stop();
  EXPECT_EQ(balk->minimum(), 0);
  EXPECT_EQ(balk->maximum(), 100);
  EXPECT_EQ(balk->value(), 0);

  // After 99 ticks the bar stands at 99 and klaar has not come; the 100th tick fills the bar,
  // emits klaar once and leaves the timer stopped.
  for (int i = 0; i < 99; ++i) tik(timer);
  EXPECT_EQ(resets, 99);
  EXPECT_EQ(balk->value(), 99);
  EXPECT_EQ(klaar.count(), 0);
  tik(timer);
  EXPECT_EQ(resets, 100);
  EXPECT_EQ(balk->value(), 100);
  EXPECT_EQ(klaar.count(), 1);
  EXPECT_FALSE(timer->isActive());
}

TEST(Splash, RunsByItsOwnTimer) {
  int resets = 0;
  SplashVenster splash([&] { ++resets; });
  QSignalSpy klaar(&splash, &SplashVenster::klaar);
  splash.starten();
  // The spy's wait runs the event loop for up to 10 s, so the 1 ms timer itself delivers all 100
  // ticks.
  ASSERT_TRUE(klaar.wait(10000));
  EXPECT_EQ(resets, 100);
}

TEST(Splash, BorderlessWithItsTexts) {
  SplashVenster splash({});
  EXPECT_EQ(splash.windowTitle(), "Ruitbord '98");
  EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
  // Sizes and positions are written in twips and turned into pixels by px.
  EXPECT_EQ(splash.size(), QSize(px(9390), px(4635)));
  auto* label = splash.findChild<QLabel*>("Label1");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Initializing....");
  EXPECT_EQ(label->font().pointSize(), 12);
  EXPECT_EQ(label->pos(), QPoint(px(1680), px(3960)));
}

// The splash's texts are drawn ahead on another thread: they look exactly as
// the labels draw them, and the labels hold their texts once it is shown.
TEST(Splash, TextsLookAsTheLabelsDrawThem) {
  SplashVenster splash({});
  const QImage beeld = splash.grab().toImage();
  // Queued events are run before the labels' texts are read.
  QApplication::processEvents();
  for (const char* naam : {"Label1", "Label2"}) {
    SCOPED_TRACE(naam);
    auto* label = splash.findChild<QLabel*>(naam);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString(naam) == "Label1" ? "Initializing...." : credits_tekst());
    QLabel zelf(label->text());
    zelf.setFont(label->font());
    zelf.setAlignment(label->alignment());
    zelf.setWordWrap(label->wordWrap());
    zelf.resize(label->size());
    // The expected picture has the label's size scaled by the grab's device pixel ratio, the
    // grab's format and a grey 192,192,192 background; a fresh label with the same text and
    // settings is drawn onto it and compared with the grab's area at the label's scaled position.
    QImage verwacht(label->size() * beeld.devicePixelRatio(), beeld.format());
    verwacht.setDevicePixelRatio(beeld.devicePixelRatio());
    verwacht.fill(QColor(192, 192, 192));
    zelf.render(&verwacht, {}, {}, QWidget::DrawChildren);
    const QRect plek(label->pos() * beeld.devicePixelRatio(), verwacht.size());
    EXPECT_EQ(beeld.copy(plek), verwacht);
  }
}

// The splash's pictures and texts are kept in the cache folder: a start that
// reads them, one whose files are damaged and one that cannot write them all
// paint exactly as the start that drew them.
TEST(Splash, KeptPicturesLookAsDrawnOnes) {
  // The old value is kept to be put back at the end; the cache then lands in the temporary folder
  // under the application name's splash folder.
  const QByteArray vorige = qgetenv("XDG_CACHE_HOME");
  QTemporaryDir map;
  ASSERT_TRUE(map.isValid());
  const QString splashmap = map.path() + "/" + QCoreApplication::applicationName() + "/splash";
  const auto bestanden = [&] { return QDir(splashmap).entryInfoList(QDir::Files); };
  // Maps each cached file name to its inode; the same map after a second start is taken to mean
  // the files were not replaced.
  const auto inodes = [&] {
    std::map<QString, ino_t> uit;
    for (const QFileInfo& f : bestanden()) {
      struct stat st {};
      if (::stat(QFile::encodeName(f.filePath()).constData(), &st) == 0) uit[f.fileName()] = st.st_ino;
    }
    return uit;
  };
  // Each start calls Plaatjesvlak::vergeten before making a window, and every case below compares
  // its grab with the first start's.
  const auto start = [] {
    Plaatjesvlak::vergeten();
    SplashVenster splash({});
    return splash.grab().toImage();
  };

  qputenv("XDG_CACHE_HOME", map.path().toLocal8Bit());
  const QImage getekend = start();
  const auto bewaard = inodes();
  std::map<QString, qint64> groottes;
  for (const QFileInfo& f : bestanden()) groottes[f.fileName()] = f.size();
  EXPECT_EQ(bewaard.size(), 5u);  // three pictures, two texts

  EXPECT_EQ(start(), getekend) << "read from the cache folder";
  EXPECT_EQ(inodes(), bewaard) << "read, not drawn and written again";

  // Cutting every file to half its size damages it; after the next start each file has its first
  // size again.
  for (const QFileInfo& f : bestanden()) QFile(f.filePath()).resize(f.size() / 2);
  EXPECT_EQ(start(), getekend) << "damaged files";
  for (const QFileInfo& f : bestanden()) EXPECT_EQ(f.size(), groottes[f.fileName()]) << "written again";

  // An empty ordinary file as the cache root means the splash folder under it cannot be made.
  QFile gewoon(map.filePath("gewoon bestand"));
  ASSERT_TRUE(gewoon.open(QIODevice::WriteOnly));
  gewoon.close();
  qputenv("XDG_CACHE_HOME", gewoon.fileName().toLocal8Bit());
  EXPECT_EQ(start(), getekend) << "a cache folder that cannot be made";

  qputenv("XDG_CACHE_HOME", vorige);
}

// Clicking the text block shows the credit line for the pictures.
TEST(Info, ClickOnTheTextShowsTheCredit) {
  InfoVenster info;
  info.show();
  EXPECT_EQ(info.windowTitle(), "Info");
  EXPECT_EQ(info.size(), QSize(px(9225), px(4020)));
  QString titel, tekst;
  int knoppen = -1;
  // Fires inside the modal box's own event loop that the click starts: it reads the box, then
  // clicks OK so the click returns.
  QTimer::singleShot(0, [&] {
    auto* doos = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(doos, nullptr);
    titel = doos->windowTitle();
    tekst = doos->text();
    knoppen = static_cast<int>(doos->buttons().size());
    doos->button(QMessageBox::Ok)->click();
  });
  QTest::mouseClick(info.findChild<QLabel*>("Label1"), Qt::LeftButton);
  EXPECT_EQ(titel, "Ruitbord '98");
  EXPECT_TRUE(tekst.contains("DejaVu"));
  EXPECT_EQ(knoppen, 1);
}

}  // namespace
}  // namespace ruitbord
