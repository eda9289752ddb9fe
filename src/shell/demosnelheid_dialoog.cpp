/*
 * Builds the fixed-size Demospeed dialog from twip coordinates, with a scroll bar whose value a
 * label mirrors. vraag resets the bar to 50, runs the dialog modally and returns the bar's value
 * only when it is accepted.
 */
#include "shell/demosnelheid_dialoog.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "shell/twips.h"

namespace ruitbord {

namespace {
// Takes a rectangle in twips and places the widget at its pixel equivalent through px.
void plaats(QWidget* w, int links, int boven, int breed, int hoog) {
  w->setGeometry(px(links), px(boven), px(breed), px(hoog));
}
}  // namespace

DemosnelheidDialoog::DemosnelheidDialoog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("Form4");
  setWindowTitle(tr("Demospeed"));
  setFixedSize(px(4800), px(2280));

  uitleg_ = new QLabel(tr("Please choose the speed for the demo(in milliseconds) and click OK."), this);
  uitleg_->setObjectName("Label1");
  uitleg_->setWordWrap(true);
  plaats(uitleg_, 120, 120, 4560, 600);

  // No upper limit of its own: the scroll bar's usual 32767.
  schuif_ = new QScrollBar(Qt::Horizontal, this);
  schuif_->setObjectName("HScroll1");
  // Values run from 1 to 32767; the arrows move by 10 and clicks in the trough by 100.
  schuif_->setRange(1, 32767);
  schuif_->setSingleStep(10);
  schuif_->setPageStep(100);
  plaats(schuif_, 120, 840, 4560, 255);

  waarde_ = new QLabel(this);
  waarde_->setObjectName("Label2");
  waarde_->setAlignment(Qt::AlignCenter);
  plaats(waarde_, 120, 1140, 4560, 300);
  connect(schuif_, &QScrollBar::valueChanged, this,
          [this](int waarde) { waarde_->setText(QString::number(waarde)); });

  ok_ = new QPushButton(tr("OK"), this);
  ok_->setObjectName("Command1_0");
  ok_->setDefault(true);
  // OK sits one button width and two margins left of Cancel: 4800 - 120 - 1215 - 120 - 1215 = 2130
  // twips.
  plaats(ok_, 4800 - 120 - 1215 - 120 - 1215, 1620, 1215, 435);
  cancel_ = new QPushButton(tr("Cancel"), this);
  cancel_->setObjectName("Command1_1");
  plaats(cancel_, 4800 - 120 - 1215, 1620, 1215, 435);
  // Escape rejects the dialog, as Cancel does.
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<int> DemosnelheidDialoog::vraag() {
  schuif_->setValue(50);
  waarde_->setText(QStringLiteral("1"));
  // Cancel, Escape and the close button all end without Accepted, which gives nullopt.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return schuif_->value();
}

}  // namespace ruitbord
