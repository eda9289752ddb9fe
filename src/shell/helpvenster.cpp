/*
 * Shows help pages from the compiled-in qrc:/help/ folder in a text browser. toon and pagina
 * convert between bare page names and full URLs using the same prefix. The Search button only
 * emits zoeken_gevraagd and leaves opening the dialog to whoever listens.
 */
#include "shell/helpvenster.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "shell/twips.h"

namespace ruitbord {

namespace {
const QString kMap = QStringLiteral("qrc:/help/");
}

HelpVenster::HelpVenster(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("help");
  setWindowTitle(tr("Ruitbord '98 Help file"));
  resize(px(9000), px(9000));

  auto* knoppen = new QHBoxLayout;
  auto* inhoud = new QPushButton(tr("&Contents"));
  inhoud->setObjectName("inhoud");
  auto* zoek = new QPushButton(tr("&Search"));
  zoek->setObjectName("zoek");
  auto* terug = new QPushButton(tr("&Back"));
  terug->setObjectName("terug");
  for (QPushButton* k : {inhoud, zoek, terug}) {
    // These buttons are not auto-default, so pressing Return in the window does not press any of
    // them.
    k->setAutoDefault(false);
    knoppen->addWidget(k);
  }
  knoppen->addStretch();

  tekst_ = new QTextBrowser;
  tekst_->setObjectName("tekst");
  tekst_->setOpenLinks(true);
  // Links are followed inside the browser itself rather than handed to the desktop.
  tekst_->setOpenExternalLinks(false);

  auto* l = new QVBoxLayout(this);
  l->addLayout(knoppen);
  l->addWidget(tekst_);

  connect(inhoud, &QPushButton::clicked, this, [this] { toon(QStringLiteral("contents.html")); });
  connect(zoek, &QPushButton::clicked, this, &HelpVenster::zoeken_gevraagd);
  connect(terug, &QPushButton::clicked, tekst_, &QTextBrowser::backward);
  // Back is enabled exactly while the browser has history to return to; it starts disabled.
  connect(tekst_, &QTextBrowser::backwardAvailable, terug, &QPushButton::setEnabled);
  terug->setEnabled(false);
}

void HelpVenster::toon(const QString& pagina) {
  tekst_->setSource(QUrl(kMap + pagina));
  show();
  raise();
  activateWindow();
}

QString HelpVenster::pagina() const {
  const QString bron = tekst_->source().toString();
  // Example: "qrc:/help/demo.html#speed" gives "demo.html#speed"; a source outside the folder is
  // returned whole.
  return bron.startsWith(kMap) ? bron.mid(kMap.size()) : bron;
}

}  // namespace ruitbord
