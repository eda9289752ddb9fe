#include "shell/opties_dialoog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/centreren.h"
#include "shell/motorentab.h"
#include "shell/tabbladen.h"
#include "shell/twips.h"

namespace ruitbord {

namespace {

constexpr int kVerschuiving = 720;  // the board's move for the toolbar, in twips
constexpr int kBordBoven = 750;     // letters label top with the toolbar at the top
// Wide enough for five tabs whose captions wrap onto two lines at most.
constexpr int kBreedte = 7800;

const QStringList kBaudrates = {"300", "1200", "2400", "9600", QT_TRANSLATE_NOOP("ruitbord::OptiesDialoog", "Higher than 9600")};
const QStringList kDatabits = {"6", "7", "8"};
const QStringList kStopbits = {"1", "2"};
const QStringList kEcho = {QT_TRANSLATE_NOOP("ruitbord::OptiesDialoog", "Yes"), QT_TRANSLATE_NOOP("ruitbord::OptiesDialoog", "No")};
const QStringList kFlow = {QT_TRANSLATE_NOOP("ruitbord::OptiesDialoog", "None"), "Xon/Xoff", "RTS", "Xon/RTS"};
const QStringList kUitlijning = {QT_TRANSLATE_NOOP("ruitbord::OptiesDialoog", "Align Top"),
                                 QT_TRANSLATE_NOOP("ruitbord::OptiesDialoog", "Align Bottom")};

QComboBox* lijst(const char* naam, QWidget* ouder) {
  auto* box = new QComboBox(ouder);
  box->setObjectName(naam);
  return box;
}

// An alignment box: a combo box whose text can be edited, like a list with a
// text field on top.
QComboBox* uitlijnbox(const char* naam, QWidget* ouder) {
  auto* box = lijst(naam, ouder);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  return box;
}

// Fills a box with its items without choosing one: the text shown stays as
// it was until an item is selected.
void vul(QComboBox* box, const QStringList& items) {
  const QSignalBlocker stil(box);
  const QString tekst = box->currentText();
  box->clear();
  box->addItems(items);
  box->setCurrentIndex(-1);
  if (box->isEditable()) box->setEditText(tekst);
}

// The selected item of an alignment box; -1 when its text is none of the items.
// The items of a fixed list in the user's words.
QStringList vertaald(const QStringList& items) {
  QStringList uit;
  for (const QString& item : items) uit << OptiesDialoog::tr(item.toUtf8().constData());
  return uit;
}

int uitlijnkeuze(const QComboBox* box) {
  return box->findText(box->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

QString item_of_leeg(const QStringList& waarden, int index) {
  return index >= 0 && index < waarden.size() ? waarden[index] : QString();
}

}  // namespace

OptiesDialoog::OptiesDialoog(OptiesDoel& doel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      doel_(doel) {
  setObjectName("Form2");
  setWindowTitle(tr("Options"));
  setFixedSize(px(kBreedte), px(5445));

  tabs_ = new Tabkaart(px(kBreedte - 240) - 4, this);
  tabs_->setObjectName("tabs");
  tabs_->setGeometry(px(120), px(120), px(kBreedte - 240), px(4560));
  const char* titels[] = {QT_TR_NOOP("Multi player game"), QT_TR_NOOP("Single player game"), QT_TR_NOOP("Display"),
                          QT_TR_NOOP("Modem preferences")};
  QWidget* tab[4];
  for (int i = 0; i < 4; ++i) {
    tab[i] = new QWidget;
    tabs_->addTab(tab[i], tr(titels[i]));
  }
  bouw_multi(tab[0]);
  bouw_single(tab[1]);
  bouw_display(tab[2]);
  bouw_modem(tab[3]);
  // The chess engines of standard chess, and its clock.
  motoren_ = new MotorenTab;
  tabs_->addTab(motoren_, tr("Engines"));

  // Command1(1) "Cancel" on the left, Command1(0) "OK" on the right.
  auto* annuleren = new QPushButton(tr("Cancel"), this);
  annuleren->setObjectName("annuleren");
  annuleren->setGeometry(px(kBreedte - 120 - 1215 - 120 - 1215), px(4800), px(1215), px(435));
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName("ok");
  ok->setDefault(true);
  ok->setGeometry(px(kBreedte - 120 - 1215), px(4800), px(1215), px(435));
  connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, &OptiesDialoog::ok);
}

void OptiesDialoog::bouw_multi(QWidget* tab) {
  auto* l = new QVBoxLayout(tab);
  l->addWidget(new QLabel(tr("Play multi player game:")));
  via_kabel_ = new QRadioButton(tr("Via link cable"));
  via_kabel_->setObjectName("via_kabel");
  via_modem_ = new QRadioButton(tr("Via modem"));
  via_modem_->setObjectName("via_modem");
  via_email_ = new QRadioButton(tr("Via e-mail"));
  via_email_->setObjectName("via_email");
  een_computer_ = new QRadioButton(tr("With one computer"));
  een_computer_->setObjectName("een_computer");
  for (QRadioButton* knop : {via_kabel_, via_modem_, via_email_, een_computer_}) l->addWidget(knop);
  l->addStretch();
}

void OptiesDialoog::bouw_single(QWidget* tab) {
  auto* l = new QVBoxLayout(tab);
  auto* uitleg = new QLabel(
      tr("If you're playing against the AI oponnent, you can choose it's difficculty."));
  uitleg->setWordWrap(true);
  l->addWidget(uitleg);
  auto* frame = new QGroupBox(tr("Difficulty"));
  frame->setObjectName("difficulty");
  auto* fl = new QVBoxLayout(frame);
  easy_ = new QRadioButton(tr("Easy"));
  easy_->setObjectName("easy");
  medium_ = new QRadioButton(tr("Medium"));
  medium_->setObjectName("medium");
  hard_ = new QRadioButton(tr("Hard"));
  hard_->setObjectName("hard");
  for (QRadioButton* knop : {easy_, medium_, hard_}) fl->addWidget(knop);
  l->addWidget(frame);
  l->addStretch();
}

void OptiesDialoog::bouw_display(QWidget* tab) {
  auto* g = new QGridLayout(tab);
  g->addWidget(new QLabel(tr("Current resolution:")), 0, 0);
  resolutie_ = new QLineEdit;
  resolutie_->setObjectName("resolutie");
  resolutie_->setEnabled(false);
  g->addWidget(resolutie_, 0, 1);
  toon_toolbar_ = new QCheckBox(tr("Display toolbar"));
  toon_toolbar_->setObjectName("toon_toolbar");
  toon_statusbar_ = new QCheckBox(tr("Display statusbar"));
  toon_statusbar_->setObjectName("toon_statusbar");
  g->addWidget(toon_toolbar_, 1, 0, 1, 2);
  g->addWidget(toon_statusbar_, 2, 0, 1, 2);
  g->addWidget(new QLabel(tr("Align Toolbar:")), 3, 0);
  uitlijning_toolbar_ = uitlijnbox("uitlijning_toolbar", tab);
  g->addWidget(uitlijning_toolbar_, 3, 1);
  g->addWidget(new QLabel(tr("Align StatusBar:")), 4, 0);
  uitlijning_statusbar_ = uitlijnbox("uitlijning_statusbar", tab);
  g->addWidget(uitlijning_statusbar_, 4, 1);
  toon_doelen_ = new QCheckBox(tr("Show legal moves"));
  toon_doelen_->setObjectName("toon_doelen");
  g->addWidget(toon_doelen_, 5, 0, 1, 2);
  g->setRowStretch(6, 1);
  g->setColumnStretch(1, 1);
  // Ticking a box enables its alignment box at once.
  connect(toon_toolbar_, &QCheckBox::toggled, uitlijning_toolbar_, &QWidget::setEnabled);
  connect(toon_statusbar_, &QCheckBox::toggled, uitlijning_statusbar_, &QWidget::setEnabled);
}

void OptiesDialoog::bouw_modem(QWidget* tab) {
  auto* l = new QVBoxLayout(tab);
  auto* frame = new QGroupBox(tr("Modem/Null modem preferences"));
  frame->setObjectName("modem");
  auto* g = new QGridLayout(frame);
  baudrate_ = lijst("baudrate", frame);
  poort_ = lijst("poort", frame);
  databits_ = lijst("databits", frame);
  stopbits_ = lijst("stopbits", frame);
  echo_ = lijst("echo", frame);
  flow_ = lijst("flow", frame);
  const std::pair<const char*, QComboBox*> rijen[] = {
      {QT_TR_NOOP("Baudrates:"), baudrate_}, {QT_TR_NOOP("Commport:"), poort_},
      {QT_TR_NOOP("Data bits:"), databits_}, {QT_TR_NOOP("Stop Bits:"), stopbits_},
      {QT_TR_NOOP("Echo"), echo_},           {QT_TR_NOOP("Flow control:"), flow_}};
  for (int i = 0; i < 6; ++i) {
    const int rij = (i % 3) * 2, kolom = i / 3;
    g->addWidget(new QLabel(tr(rijen[i].first)), rij, kolom);
    g->addWidget(rijen[i].second, rij + 1, kolom);
  }
  g->setRowStretch(6, 1);
  l->addWidget(frame);
}

void OptiesDialoog::openen() {
  voorbereiden();
  exec();
}

Niveau OptiesDialoog::moeilijkheid() const {
  if (easy_->isChecked()) return Niveau::Easy;
  if (hard_->isChecked()) return Niveau::Hard;
  return Niveau::Medium;
}

void OptiesDialoog::voorbereiden() {
  tabs_->setCurrentIndex(0);
  // Centred on the screen.
  centreer(this);
  // The resolution as the captured pieces window holds it.
  resolutie_->setText(doel_.resolutie());
  // How this computer plays now, and the opponent's level.
  knop_van(doel_.speelweg())->setChecked(true);
  const Niveau niveau = doel_.niveau();
  (niveau == Niveau::Easy ? easy_ : niveau == Niveau::Hard ? hard_ : medium_)->setChecked(true);
  // Whether the bars are shown now.
  toon_toolbar_->setChecked(doel_.toolbar_zichtbaar());
  toon_statusbar_->setChecked(doel_.statusbar_zichtbaar());
  toon_doelen_->setChecked(doel_.toon_doelen());
  // The status bar's alignment box shows its caption until an item is chosen.
  uitlijning_statusbar_->setEditText(tr("Alignment"));
  // The lists of choices, filled anew each time.
  vul(baudrate_, vertaald(kBaudrates));
  // COMM 1 to COMM 4, then the serial ports this machine has.
  poorten_ = seriele_poorten();
  QStringList poortnamen;
  for (const Poortkeuze& k : poorten_) poortnamen << QString::fromStdString(k.naam);
  vul(poort_, poortnamen);
  vul(databits_, kDatabits);
  vul(stopbits_, kStopbits);
  vul(echo_, vertaald(kEcho));
  vul(flow_, vertaald(kFlow));
  vul(uitlijning_statusbar_, vertaald(kUitlijning));
  vul(uitlijning_toolbar_, vertaald(kUitlijning));
  // The engines and the time control as kept.
  motoren_->laad();
  // The serial-link selections from its settings.
  const Poortinstellingen& poort = doel_.poortinstellingen();
  const QString s = QString::fromStdString(poort.Settings);
  flow_->setCurrentIndex(poort.Handshaking >= 0 && poort.Handshaking < kFlow.size() ? poort.Handshaking : -1);
  echo_->setCurrentIndex(s.contains('n') ? 1 : 0);
  int gekozen = -1;
  const std::string apparaat = apparaat_van(poort);
  for (std::size_t i = 0; i < poorten_.size(); ++i)
    if (gekozen < 0 && poorten_[i].apparaat == apparaat) gekozen = static_cast<int>(i);
  poort_->setCurrentIndex(gekozen);
  int baud = -1;
  for (int i = 0; i < 4; ++i)
    if (s.contains(kBaudrates[i])) baud = i;
  baudrate_->setCurrentIndex(baud);
  int bits = -1;
  for (int i = 0; i < kDatabits.size(); ++i)
    if (s.contains(',' + kDatabits[i] + ',')) bits = i;
  databits_->setCurrentIndex(bits);
  int stop = -1;
  for (int i = 0; i < kStopbits.size(); ++i)
    if (s.endsWith(',' + kStopbits[i])) stop = i;
  stopbits_->setCurrentIndex(stop);
  // Where the bars are now.
  uitlijning_statusbar_->setCurrentIndex(doel_.statusbar_boven() ? 0 : 1);
  uitlijning_toolbar_->setCurrentIndex(doel_.toolbar_boven() ? 0 : 1);
  // A bar that is hidden has nothing to align.
  uitlijning_toolbar_->setEnabled(toon_toolbar_->isChecked());
  uitlijning_statusbar_->setEnabled(toon_statusbar_->isChecked());
}

void OptiesDialoog::ok() {
  // The toolbar shown or hidden.
  const bool toolbar = toon_toolbar_->isChecked();
  doel_.zet_toolbar_zichtbaar(toolbar);
  // The board follows the toolbar.
  if (toolbar && doel_.letters_top() < kBordBoven) doel_.verschuif_bord(kVerschuiving);
  if (!toolbar && doel_.letters_top() >= kBordBoven) doel_.verschuif_bord(-kVerschuiving);
  // The status bar shown or hidden.
  doel_.zet_statusbar_zichtbaar(toon_statusbar_->isChecked());
  // The status bar's alignment, when one of its items is chosen.
  const int status_keuze = uitlijnkeuze(uitlijning_statusbar_);
  if (status_keuze >= 0) doel_.zet_statusbar_boven(status_keuze == 0);
  // Then the board follows the toolbar's alignment, while the toolbar is
  // shown: a hidden toolbar leaves the board at the top, where it went above.
  const int toolbar_keuze = uitlijnkeuze(uitlijning_toolbar_);
  if (toolbar_keuze >= 0) doel_.zet_toolbar_boven(toolbar_keuze == 0);
  if (toolbar) {
    if (!doel_.toolbar_boven() && doel_.letters_top() >= kBordBoven) doel_.verschuif_bord(-kVerschuiving);
    if (doel_.toolbar_boven() && doel_.letters_top() < kBordBoven) doel_.verschuif_bord(kVerschuiving);
  }
  // The serial-link settings.
  static const QStringList rates = {"300", "1200", "2400", "9600", "9600"};
  static const QStringList letters = {"y", "n"};
  Poortinstellingen& poort = doel_.poortinstellingen();
  poort.Settings = (item_of_leeg(rates, baudrate_->currentIndex()) + ',' +
                    item_of_leeg(letters, echo_->currentIndex()) + ',' +
                    item_of_leeg(kDatabits, databits_->currentIndex()) + ',' +
                    item_of_leeg(kStopbits, stopbits_->currentIndex()))
                       .toStdString();
  // The first four are COMM 1 to COMM 4; a port after them goes by its device.
  if (const int i = poort_->currentIndex(); i >= 0 && i < static_cast<int>(poorten_.size())) {
    if (i < 4) {
      poort.CommPort = i + 1;
      poort.Apparaat.clear();
    } else {
      poort.Apparaat = poorten_[static_cast<std::size_t>(i)].apparaat;
    }
  }
  if (flow_->currentIndex() >= 0) poort.Handshaking = flow_->currentIndex();
  // The chosen piece's legal destinations shown or not.
  doel_.zet_toon_doelen(toon_doelen_->isChecked());
  // The opponent plays at the level chosen.
  doel_.zet_niveau(moeilijkheid());
  // The engines, the default one and the time control.
  motoren_->bewaar();
  // The dialog closes.
  accept();
  // Then the way of playing, once this dialog is gone: a link opens the
  // Wait/Call dialog.
  doel_.kies_speelweg(speelweg());
}

Speelweg OptiesDialoog::speelweg() const {
  if (via_kabel_->isChecked()) return Speelweg::kabel;
  if (via_modem_->isChecked()) return Speelweg::modem;
  if (via_email_->isChecked()) return Speelweg::email;
  return Speelweg::een_computer;
}

QRadioButton* OptiesDialoog::knop_van(Speelweg weg) const {
  switch (weg) {
    case Speelweg::kabel: return via_kabel_;
    case Speelweg::modem: return via_modem_;
    case Speelweg::email: return via_email_;
    case Speelweg::een_computer: break;
  }
  return een_computer_;
}

}  // namespace ruitbord
