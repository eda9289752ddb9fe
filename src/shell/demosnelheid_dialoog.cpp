#include "shell/demosnelheid_dialoog.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "shell/twips.h"

namespace ruitbord {

namespace {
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

  Label1 = new QLabel(tr("Please choose the speed for the demo(in milliseconds) and click OK."), this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  plaats(Label1, 120, 120, 4560, 600);

  // No upper limit of its own: the scroll bar's usual 32767.
  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  HScroll1->setObjectName("HScroll1");
  HScroll1->setRange(1, 32767);
  HScroll1->setSingleStep(10);
  HScroll1->setPageStep(100);
  plaats(HScroll1, 120, 840, 4560, 255);

  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");
  Label2->setAlignment(Qt::AlignCenter);
  plaats(Label2, 120, 1140, 4560, 300);
  connect(HScroll1, &QScrollBar::valueChanged, this,
          [this](int waarde) { Label2->setText(QString::number(waarde)); });

  ok_ = new QPushButton(tr("OK"), this);
  ok_->setObjectName("Command1_0");
  ok_->setDefault(true);
  plaats(ok_, 4800 - 120 - 1215 - 120 - 1215, 1620, 1215, 435);
  cancel_ = new QPushButton(tr("Cancel"), this);
  cancel_->setObjectName("Command1_1");
  plaats(cancel_, 4800 - 120 - 1215, 1620, 1215, 435);
  // Escape rejects the dialog, as Cancel does.
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<int> DemosnelheidDialoog::vraag() {
  HScroll1->setValue(50);
  Label2->setText(QStringLiteral("1"));
  if (exec() != QDialog::Accepted) return std::nullopt;
  return HScroll1->value();
}

}  // namespace ruitbord
