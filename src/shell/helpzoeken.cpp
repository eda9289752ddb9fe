/*
 * Reads the keyword index from a file of "keyword|page" lines and filters it in a dialog by a
 * partial key. Every change to the key rebuilds the list and selects its first entry. Display, or
 * activating an entry, closes the dialog and emits gekozen with that entry's page.
 */
#include "shell/helpzoeken.h"

#include <algorithm>

#include <QFile>
#include <QRegularExpression>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

#include "shell/twips.h"

namespace ruitbord {

QList<Trefwoord> lees_index(const QString& bestand) {
  QList<Trefwoord> index;
  QFile f(bestand);
  // A file that cannot be opened gives an empty index, so the dialog has nothing to list.
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return index;
  QTextStream in(&f);
  while (!in.atEnd()) {
    const QString regel = in.readLine().trimmed();
    const qsizetype streep = regel.indexOf('|');
    // Skips blank lines, lines starting with #, and lines with no bar or with the bar first, which
    // would leave no keyword; the page is everything after the first bar.
    if (regel.isEmpty() || regel.startsWith('#') || streep <= 0) continue;
    index.append({regel.left(streep).trimmed(), regel.mid(streep + 1).trimmed()});
  }
  // The stable sort ignores case and keeps equal keywords in file order, so "Demo|a" stays before
  // "demo|b".
  std::stable_sort(index.begin(), index.end(), [](const Trefwoord& a, const Trefwoord& b) {
    return a.woord.compare(b.woord, Qt::CaseInsensitive) < 0;
  });
  return index;
}

bool past(const QString& woord, const QString& sleutel) {
  const QString s = sleutel.trimmed();
  // The whole keyword is tried first, so a key with spaces such as "new game" can match "New game
  // rules".
  if (s.isEmpty() || woord.startsWith(s, Qt::CaseInsensitive)) return true;
  // Otherwise each word is tried, split at spaces, commas, dots, slashes, brackets and hyphens:
  // "Speed (demo)" matches the key "dem".
  const QStringList delen = woord.split(QRegularExpression(QStringLiteral("[\\s,./()-]+")), Qt::SkipEmptyParts);
  return std::any_of(delen.begin(), delen.end(),
                     [&](const QString& deel) { return deel.startsWith(s, Qt::CaseInsensitive); });
}

HelpZoeken::HelpZoeken(QList<Trefwoord> index, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      index_(std::move(index)) {
  setObjectName("zoeken");
  setWindowTitle(tr("Help Topics: Ruitbord '98 Help file"));
  resize(px(6000), px(6600));

  sleutel_ = new QLineEdit;
  sleutel_->setObjectName("sleutel");
  lijst_ = new QListWidget;
  lijst_->setObjectName("trefwoorden");
  auto* tonen = new QPushButton(tr("&Display"));
  tonen->setObjectName("tonen");
  tonen->setDefault(true);
  auto* annuleren = new QPushButton(tr("Cancel"));
  annuleren->setObjectName("annuleren");

  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  knoppen->addWidget(tonen);
  knoppen->addWidget(annuleren);
  auto* l = new QVBoxLayout(this);
  auto* stap1 = new QLabel(tr("&1  Type the first few letters of the word you're looking for."));
  stap1->setBuddy(sleutel_);
  l->addWidget(stap1);
  l->addWidget(sleutel_);
  l->addWidget(new QLabel(tr("2  Click the index entry you want, and then click Display.")));
  l->addWidget(lijst_);
  l->addLayout(knoppen);

  connect(sleutel_, &QLineEdit::textChanged, this, &HelpZoeken::filter);
  connect(tonen, &QPushButton::clicked, this, &HelpZoeken::tonen);
  connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
  connect(lijst_, &QListWidget::itemActivated, this, &HelpZoeken::tonen);
}

void HelpZoeken::open_met(const QString& sleutel) {
  sleutel_->setText(sleutel);
  filter();
  show();
  raise();
  activateWindow();
  sleutel_->setFocus();
}

void HelpZoeken::filter() {
  // Clearing deletes the old items; the list is rebuilt from index_ each time.
  lijst_->clear();
  for (const Trefwoord& t : index_) {
    if (!past(t.woord, sleutel_->text())) continue;
    auto* item = new QListWidgetItem(t.woord, lijst_);
    // The page is stored on the item under UserRole and read back in tonen.
    item->setData(Qt::UserRole, t.pagina);
  }
  if (lijst_->count() > 0) lijst_->setCurrentRow(0);
}

void HelpZoeken::tonen() {
  const QListWidgetItem* item = lijst_->currentItem();
  // With nothing selected, for example an empty list, the dialog stays open.
  if (!item) return;
  const QString pagina = item->data(Qt::UserRole).toString();
  // The dialog is accepted before gekozen is emitted, so it is already hidden when the viewer
  // shows the page.
  accept();
  emit gekozen(pagina);
}

}  // namespace ruitbord
