// The side windows and the program's dialogs. The side windows belong to the
// main window, so the window manager keeps them above the main window only;
// every dialog and message box belongs to the main window too and opens
// after the side windows, so it stands above them. Here the ownership that
// a window manager follows; what one then shows is checked on a real X
// server in x11/op_het_scherm_test.cpp.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <fstream>
#include <functional>

#include "shell/captured_pieces_window.h"
#include "shell/info_venster.h"
#include "shell/movelist_window.h"
#include "venster.h"

namespace ruitbord::test {
namespace {

TEST(Stapeling, SideWindowsAreToolWindowsOfTheMainWindowNotOnTopOfAll) {
  Venster v;
  for (QWidget* zij : {static_cast<QWidget*>(&Form6(*v.w)), static_cast<QWidget*>(&Form7(*v.w))}) {
    SCOPED_TRACE(zij->objectName().toStdString());
    EXPECT_EQ(zij->windowType(), Qt::Tool);
    EXPECT_FALSE(zij->windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_NE(zij->windowHandle(), nullptr);
    EXPECT_EQ(zij->windowHandle()->transientParent(), v.raam());
  }
}

// A window manager learns whose tool window a window is when it first shows
// it; the main window has to be on the screen by then.
TEST(Stapeling, TheMainWindowShowsBeforeItsSideWindows) {
  TijdelijkeMap map;
  MainWindow w(QString::fromStdString(map.str()));
  struct Volgorde : QObject {
    QStringList getoond;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
        getoond << o->objectName();
      return false;
    }
  } volgorde;
  qApp->installEventFilter(&volgorde);
  w.laden();
  qApp->removeEventFilter(&volgorde);
  EXPECT_EQ(volgorde.getoond, (QStringList{"Form1", "Form6", "Form7"}));
}

struct Opener {
  const char* wat;
  QString titel;  // of the window that opens
  std::function<void(Venster&)> open;
};

void slaan_mogelijk(Venster& v) {
  v.s().zet_veld(47, "");
  v.s().zet_veld(44, "torenw1");
}

// The real boxes and file dialogs, each opened the way the player opens it.
TEST(Stapeling, EveryDialogAndBoxBelongsToTheMainWindow) {
  const std::vector<Opener> openers = {
      {"the winner's box", "Ruitbord '98",
       [](Venster& v) {
         slaan_mogelijk(v);
         v.klik(44);
         v.klik(48);
       }},
      {"helaas!", "Ruitbord '98",
       [](Venster& v) {
         v.klik(41);
         v.klik(51);
       }},
      {"Damaged file!", "Ruitbord '98",
       [](Venster& v) {
         const auto pad = v.map.pad() / "kapot.rb2";
         std::ofstream(pad) << "kapot\n";
         v.w->vervang_dialogen({[pad](bool) { return QString::fromStdString(pad.string()); }, {}, {}});
         actie(*v.w, "open")->trigger();
       }},
      {"Options", "Options", [](Venster& v) { actie(*v.w, "options")->trigger(); }},
      {"Demospeed", "Demospeed", [](Venster& v) { actie(*v.w, "starten")->trigger(); }},
      {"the Save dialog", "Save game", [](Venster& v) { actie(*v.w, "save")->trigger(); }},
      {"the Open dialog", "Open Chessgame", [](Venster& v) { actie(*v.w, "open")->trigger(); }},
  };
  for (const Opener& o : openers) {
    SCOPED_TRACE(o.wat);
    Venster v;
    v.w->vervang_dialogen({});  // the real dialogs
    o.open(v);
    ASSERT_EQ(v.sluiter.titels, QStringList{o.titel});
    EXPECT_EQ(v.sluiter.eigenaars.value(0), v.raam());
    EXPECT_FALSE(v.sluiter.vlaggen.value(0) & Qt::WindowStaysOnTopHint);
  }
}

// Wide enough for the whole title, even for a short text such as "helaas!".
TEST(Stapeling, AMessageBoxShowsItsWholeTitle) {
  Venster v;
  v.w->vervang_dialogen({});  // the real message box
  v.w->melding({Tekstsoort::helaas});
  ASSERT_EQ(v.sluiter.titels, QStringList{"Ruitbord '98"});
  QFont vet = QApplication::font();
  vet.setBold(true);
  // The title bar's icon and buttons take at least this much besides.
  EXPECT_GE(v.sluiter.breedtes.value(0), QFontMetrics(vet).horizontalAdvance("Ruitbord '98") + 100);
}

TEST(Stapeling, TheInfoWindowBelongsToTheMainWindow) {
  Venster v;
  actie(*v.w, "info")->trigger();
  ASSERT_TRUE(Form5(*v.w));
  EXPECT_EQ(Form5(*v.w)->windowHandle()->transientParent(), v.raam());
}

}  // namespace
}  // namespace ruitbord::test
