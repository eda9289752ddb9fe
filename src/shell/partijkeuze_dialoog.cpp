#include "shell/partijkeuze_dialoog.h"

#include <QAbstractTableModel>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace ruitbord {

namespace {

// The games as the list's rows; the words are the file's, shown as they
// are. Rows are made as they scroll into view, so a file of many thousand
// games opens the list at once.
class Partijlijst : public QAbstractTableModel {
 public:
  Partijlijst(const std::vector<Partijregel>& lijst, QObject* ouder) : QAbstractTableModel(ouder), lijst_(lijst) {}

  int rowCount(const QModelIndex& ouder) const override {
    return ouder.isValid() ? 0 : static_cast<int>(std::min<std::size_t>(lijst_.size(), 1u << 30));
  }
  int columnCount(const QModelIndex& ouder) const override { return ouder.isValid() ? 0 : 5; }

  QVariant data(const QModelIndex& i, int rol) const override {
    if (!i.isValid() || (rol != Qt::DisplayRole && rol != Qt::ToolTipRole)) return {};
    const Partijregel& r = lijst_[static_cast<std::size_t>(i.row())];
    if (!r.leesbaar) {
      // A game that cannot be read: where and why, across the row.
      if (i.column() != 0 && rol == Qt::DisplayRole) return {};
      return PartijkeuzeDialoog::tr("Game %1, line %2: %3").arg(i.row() + 1).arg(r.regel).arg(QString::fromStdString(r.reden));
    }
    const std::array<const std::string*, 5> velden = {&r.wit, &r.zwart, &r.evenement, &r.datum, &r.uitslag};
    return QString::fromStdString(*velden[static_cast<std::size_t>(i.column())]);
  }

  // A game that cannot be read is shown greyed and cannot be chosen.
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    if (!i.isValid()) return Qt::NoItemFlags;
    if (!lijst_[static_cast<std::size_t>(i.row())].leesbaar) return Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  }

  QVariant headerData(int kolom, Qt::Orientation richting, int rol) const override {
    if (richting != Qt::Horizontal || rol != Qt::DisplayRole) return {};
    switch (kolom) {
      case 0: return PartijkeuzeDialoog::tr("White");
      case 1: return PartijkeuzeDialoog::tr("Black");
      case 2: return PartijkeuzeDialoog::tr("Event");
      case 3: return PartijkeuzeDialoog::tr("Date");
      case 4: return PartijkeuzeDialoog::tr("Result");
    }
    return {};
  }

 private:
  const std::vector<Partijregel>& lijst_;
};

}  // namespace

PartijkeuzeDialoog::PartijkeuzeDialoog(const std::vector<Partijregel>& lijst, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("partijkeuze"));
  setWindowTitle(tr("Open game"));
  auto* uitleg = new QLabel(tr("This file holds several games. Choose the one to open:"), this);

  lijst_ = new QTreeView(this);
  lijst_->setObjectName(QStringLiteral("partijen"));
  lijst_->setModel(new Partijlijst(lijst, lijst_));
  lijst_->setRootIsDecorated(false);
  lijst_->setItemsExpandable(false);
  lijst_->setUniformRowHeights(true);
  lijst_->setAllColumnsShowFocus(true);
  lijst_->setAlternatingRowColors(true);
  lijst_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lijst_->setSelectionMode(QAbstractItemView::SingleSelection);
  lijst_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The names share the room; the date and the result take what their
  // widest usual value needs, measured once rather than over every row.
  QHeaderView* kop = lijst_->header();
  kop->setStretchLastSection(false);
  const QFontMetrics maat(lijst_->font());
  const int rand = 3 * maat.horizontalAdvance(QLatin1Char('M'));
  kop->setSectionResizeMode(QHeaderView::Interactive);
  kop->setSectionResizeMode(2, QHeaderView::Stretch);
  // A long name, as PGN files write them.
  const int naam = maat.horizontalAdvance(QStringLiteral("Anand, Viswanathan")) + rand;
  lijst_->setColumnWidth(0, naam);
  lijst_->setColumnWidth(1, naam);
  lijst_->setColumnWidth(3, std::max(maat.horizontalAdvance(QStringLiteral("0000.00.00")),
                                     maat.horizontalAdvance(tr("Date"))) + rand);
  lijst_->setColumnWidth(4, std::max(maat.horizontalAdvance(QStringLiteral("1/2-1/2")),
                                     maat.horizontalAdvance(tr("Result"))) + rand);

  auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
  knoppen->button(QDialogButtonBox::Open)->setDefault(true);
  connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Enter and a double click open the game of their row.
  connect(lijst_, &QTreeView::activated, this, &QDialog::accept);
  connect(lijst_, &QTreeView::doubleClicked, this, &QDialog::accept);

  auto* opbouw = new QVBoxLayout(this);
  opbouw->addWidget(uitleg);
  opbouw->addWidget(lijst_, 1);
  opbouw->addWidget(knoppen);

  // The first game that can be read is chosen.
  for (std::size_t i = 0; i < lijst.size(); ++i) {
    if (!lijst[i].leesbaar) continue;
    lijst_->setCurrentIndex(lijst_->model()->index(static_cast<int>(i), 0));
    break;
  }
  // A bad game's reason runs across the row.
  for (std::size_t i = 0; i < lijst.size(); ++i)
    if (!lijst[i].leesbaar) lijst_->setFirstColumnSpanned(static_cast<int>(i), QModelIndex(), true);
  lijst_->setFocus();
  // Room for the five columns and the games, from eight rows to twenty
  // (more scroll), within the screen.
  const int rijen = static_cast<int>(std::clamp<std::size_t>(lijst.size(), 8, 20));
  const int lijsthoogte = kop->sizeHint().height() + rijen * std::max(1, lijst_->sizeHintForRow(0)) +
                          2 * lijst_->frameWidth();
  QSize maat_nu(760, sizeHint().height() - lijst_->sizeHint().height() + lijsthoogte);
  if (const QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
    const QSize ruimte = s->availableGeometry().size();
    maat_nu = maat_nu.boundedTo(QSize(ruimte.width() * 9 / 10, ruimte.height() * 8 / 10));
  }
  resize(maat_nu);
}

std::optional<std::size_t> PartijkeuzeDialoog::gekozen() const {
  const QModelIndex i = lijst_->currentIndex();
  if (!i.isValid() || !(i.flags() & Qt::ItemIsEnabled)) return std::nullopt;
  return static_cast<std::size_t>(i.row());
}

std::optional<std::size_t> PartijkeuzeDialoog::kies() {
  if (exec() != QDialog::Accepted) return std::nullopt;
  return gekozen();
}

}  // namespace ruitbord
