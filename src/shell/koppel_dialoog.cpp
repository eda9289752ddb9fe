/*
 * Builds and runs the Wait/Call dialog. The constructor lays out a choice between two radio
 * buttons, a waiting panel and a calling panel, a news label and Cancel/OK; kiezen shows the panel
 * of the current choice. start hands that choice to the Koppelaar, either to wait (TCP or serial)
 * or to call, and shows any refusal found before the link begins. Later news of the link arrives
 * through stand, which sets the busy state and accepts the dialog once the phase is gekoppeld. The
 * shared flag bezig_ blocks a second start and decides whether reject stops the Koppelaar; wachten
 * and bellen fill the fields and then start.
 */
#include "shell/koppel_dialoog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "transport/koppelaar.h"
#include "game/koppeling.h"
#include "link/poortinstellingen.h"
#include "link/koppelregels.h"
#include "shell/centreren.h"
#include "shell/teksten.h"

namespace ruitbord {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Indexed by Poortinstellingen::Handshaking from 0 to 3; only "None" is marked for translation,
// and the other names show as they stand.
const char* const kStroom[] = {QT_TRANSLATE_NOOP("ruitbord::KoppelDialoog", "None"), "Xon/Xoff", "RTS", "Xon/RTS"};

// "COMM 1 (/dev/ttyS0), 9600,n,8,1, flow control None"
QString lijnbeschrijving(const Poortinstellingen& p) {
  QString naam = q(poortnaam(p));
  const std::string apparaat = apparaat_van(p);
  // The device shows in parentheses only when it is non-empty and differs from the port name,
  // giving for example "COMM 1 (/dev/ttyS0)".
  if (!apparaat.empty() && apparaat != poortnaam(p)) naam += " (" + q(apparaat) + ")";
  // A Handshaking value outside 0..3 shows as its number (7 shows "7") rather than indexing past
  // kStroom.
  const QString stroom = p.Handshaking >= 0 && p.Handshaking < 4 ? KoppelDialoog::tr(kStroom[p.Handshaking])
                                                                  : QString::number(p.Handshaking);
  return KoppelDialoog::tr("%1, %2, flow control %3").arg(naam, q(p.Settings), stroom);
}

QLabel* uitleg(const QString& tekst) {
  auto* l = new QLabel(tekst);
  l->setWordWrap(true);
  return l;
}

QLabel* lijnlabel(const Poortinstellingen& p) {
  auto* l = new QLabel(lijnbeschrijving(p));
  l->setObjectName("lijn");
  l->setWordWrap(true);
  // Selectable so the player can copy the line settings to pass on.
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

}  // namespace

KoppelDialoog::KoppelDialoog(Speelweg weg, Koppelaar& koppelaar, const Poortinstellingen& poort, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      weg_(weg),
      koppelaar_(koppelaar),
      poort_(poort) {
  setObjectName("koppeldialoog");
  setWindowTitle(weg == Speelweg::kabel ? tr("Via link cable") : tr("Via modem"));
  setWindowModality(Qt::ApplicationModal);
  // Only Speelweg::modem counts as network; any other value takes the serial branches below.
  const bool netwerk = weg == Speelweg::modem;

  auto* l = new QVBoxLayout(this);
  l->setSizeConstraint(QLayout::SetFixedSize);

  auto* keuze = new QGroupBox(tr("Play with another computer"));
  auto* kl = new QHBoxLayout(keuze);
  wachten_ = new QRadioButton(tr("Wait for a call"));
  wachten_->setObjectName("wachten");
  bellen_ = new QRadioButton(tr("Call"));
  bellen_->setObjectName("bellen");
  kl->addWidget(wachten_);
  kl->addWidget(bellen_);
  kl->addStretch();
  l->addWidget(keuze);

  // Waiting: where, and the code to tell the caller.
  wachtdeel_ = new QWidget;
  wachtdeel_->setObjectName("wachtdeel");
  auto* wf = new QFormLayout(wachtdeel_);
  wf->setContentsMargins(0, 0, 0, 0);
  if (netwerk) {
    // poortnummer_ and adres_ are made only over the network and stay null on the cable, which is
    // why zet_bezig, wachten, bellen and start check them.
    poortnummer_ = new QSpinBox;
    poortnummer_->setObjectName("poortnummer");
    poortnummer_->setRange(1, 65535);
    poortnummer_->setValue(kStandaardPoort);
    wf->addRow(tr("Port:"), poortnummer_);
    QStringList adressen;
    for (const std::string& a : eigen_adressen()) adressen << q(a);
    auto* lijst = new QLabel(adressen.isEmpty() ? tr("(none found)") : adressen.join('\n'));
    lijst->setObjectName("adressen");
    lijst->setTextInteractionFlags(Qt::TextSelectableByMouse);
    wf->addRow(tr("This computer:"), lijst);
  } else {
    wf->addRow(tr("Serial port:"), lijnlabel(poort));
  }
  // The code is drawn once, when the dialog is built, and is read-only; only wachten() can replace
  // it.
  code_ = new QLineEdit(q(willekeurige_code()));
  code_->setObjectName("code");
  code_->setReadOnly(true);
  wf->addRow(tr("Game code:"), code_);
  wf->addRow(uitleg(netwerk ? tr("Tell the other player one of these addresses, the port and "
                                 "the game code. The computer that waits plays White.")
                            : tr("Tell the other player the game code. The computer that waits "
                                 "plays White.")));
  l->addWidget(wachtdeel_);

  // Calling: whom, and the code the waiting side shows.
  beldeel_ = new QWidget;
  beldeel_->setObjectName("beldeel");
  auto* bf = new QFormLayout(beldeel_);
  bf->setContentsMargins(0, 0, 0, 0);
  if (netwerk) {
    adres_ = new QLineEdit;
    adres_->setObjectName("adres");
    adres_->setPlaceholderText(QStringLiteral("192.0.2.7:%1").arg(kStandaardPoort));
    bf->addRow(tr("Host or address[:port]:"), adres_);
  } else {
    bf->addRow(tr("Serial port:"), lijnlabel(poort));
  }
  belcode_ = new QLineEdit;
  belcode_->setObjectName("belcode");
  // Typing allows 0 to 12 digits, empty included; the 4-to-12 rule is checked in start through
  // geldige_code.
  belcode_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,12}")), belcode_));
  bf->addRow(tr("Game code:"), belcode_);
  if (!netwerk)
    bf->addRow(uitleg(tr("The port and its settings are on the Modem preferences tab of Options.")));
  l->addWidget(beldeel_);

  stand_ = new QLabel;
  stand_->setObjectName("stand");
  stand_->setWordWrap(true);
  // Two lines are reserved up front so that news arriving later does not change the fixed-size
  // layout.
  stand_->setMinimumHeight(2 * stand_->fontMetrics().lineSpacing());
  stand_->setFrameShape(QFrame::StyledPanel);
  l->addWidget(stand_);

  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  annuleren_ = new QPushButton(tr("Cancel"));
  annuleren_->setObjectName("annuleren");
  ok_ = new QPushButton(tr("OK"));
  ok_->setObjectName("ok");
  ok_->setDefault(true);
  knoppen->addWidget(annuleren_);
  knoppen->addWidget(ok_);
  l->addLayout(knoppen);

  // Wide enough for the longest news of the link on a few lines.
  const int breed = fontMetrics().averageCharWidth() * 56;
  wachtdeel_->setMinimumWidth(breed);
  beldeel_->setMinimumWidth(breed);
  stand_->setFixedWidth(breed);

  connect(wachten_, &QRadioButton::toggled, this, &KoppelDialoog::kiezen);
  connect(ok_, &QPushButton::clicked, this, &KoppelDialoog::start);
  connect(annuleren_, &QPushButton::clicked, this, &KoppelDialoog::reject);
  wachten_->setChecked(true);
  // Called directly so the panels match the checked button whether or not the toggled signal
  // fired.
  kiezen();
  adjustSize();
  // Centred after adjustSize, so the final size is the one that gets centred.
  centreer(this);
}

void KoppelDialoog::kiezen() {
  const bool wacht = wachten_->isChecked();
  wachtdeel_->setVisible(wacht);
  beldeel_->setVisible(!wacht);
  // A running link's news stays; the label is cleared only when idle.
  if (!bezig_) stand_->clear();
}

// While the link is being made the choice and OK are off and the fields
// read-only: the addresses and the code stay readable for the other player.
void KoppelDialoog::zet_bezig(bool bezig) {
  bezig_ = bezig;
  // Disabling the radio buttons stops the panels from switching while a link is being made.
  for (QWidget* w : {static_cast<QWidget*>(wachten_), static_cast<QWidget*>(bellen_), static_cast<QWidget*>(ok_)})
    w->setEnabled(!bezig);
  if (poortnummer_) poortnummer_->setReadOnly(bezig);
  if (adres_) adres_->setReadOnly(bezig);
  belcode_->setReadOnly(bezig);
}

void KoppelDialoog::melden(const QString& tekst) { stand_->setText(tekst); }

void KoppelDialoog::wachten(std::optional<int> poort, const std::optional<std::string>& code) {
  wachten_->setChecked(true);
  // A given port applies only over the network; on the cable there is no port field and the value
  // is ignored.
  if (poort && poortnummer_) poortnummer_->setValue(*poort);
  if (code) code_->setText(q(*code));
  start();
}

void KoppelDialoog::bellen(const std::string& adres, const std::string& code) {
  bellen_->setChecked(true);
  if (adres_) adres_->setText(q(adres));
  belcode_->setText(q(code));
  start();
}

void KoppelDialoog::start() {
  // Guards against a second start from OK, wachten() or bellen() while a link is already being
  // made.
  if (bezig_) return;
  const bool netwerk = weg_ == Speelweg::modem;
  std::optional<Tekst> fout;
  QString eigen_fout;  // what this dialog finds wrong with its fields
  // Busy is set before calling the Koppelaar, so any news it reports through stand() during the
  // call can settle the dialog's state.
  zet_bezig(true);
  if (wachten_->isChecked()) {
    const std::string code = code_->text().toStdString();
    fout = netwerk ? koppelaar_.wachten_tcp(poortnummer_->value(), code) : koppelaar_.wachten_serieel(poort_, code);
  } else {
    const std::string code = belcode_->text().toStdString();
    const std::string adres = adres_ ? adres_->text().trimmed().toStdString() : std::string();
    // An unreadable address gets this dialog's own message only when it is empty; otherwise it
    // becomes a geen_host text naming what was typed.
    if (netwerk && !lees_adres(adres)) {
      if (adres.empty()) eigen_fout = tr("Give the host name or address of the other computer.");
      else fout = Tekst{.soort = Tekstsoort::geen_host, .naam = adres};
    } else if (!geldige_code(code)) {
      eigen_fout = tr("Give the game code the other computer shows: 4 to 12 digits.");
    } else if (netwerk) {
      // Returns no error to check here; the dialog stays busy until stand() reports a phase.
      koppelaar_.bellen_tcp(adres, code);
    } else {
      fout = koppelaar_.bellen_serieel(poort_, code);
    }
  }
  // What the link said meanwhile has set the dialog; a refusal before the
  // link began leaves the choices open.
  if (fout) eigen_fout = Teksten::van(*fout);
  // Any refusal, whether from the fields or from the Koppelaar, clears busy so the choices open
  // again; success leaves the dialog busy.
  if (!eigen_fout.isEmpty()) {
    zet_bezig(false);
    melden(eigen_fout);
  }
}

void KoppelDialoog::stand(Koppelfase fase, const QString& tekst) {
  if (!tekst.isEmpty()) melden(tekst);
  // wachten, bellen and handdruk keep the dialog busy; gekoppeld clears busy and closes the dialog
  // as accepted; los and verbroken clear busy and leave it open.
  switch (fase) {
    case Koppelfase::wachten:
    case Koppelfase::bellen:
    case Koppelfase::handdruk:
      zet_bezig(true);
      break;
    case Koppelfase::gekoppeld:
      // Cleared before accept so that bezig() reports false once the dialog has closed linked.
      zet_bezig(false);
      accept();
      break;
    case Koppelfase::los:
    case Koppelfase::verbroken:
      zet_bezig(false);
      break;
  }
}

void KoppelDialoog::reject() {
  // Only an attempt in progress is stopped; Cancel while idle just closes the dialog.
  if (bezig_) koppelaar_.stoppen();
  QDialog::reject();
}

}  // namespace ruitbord
