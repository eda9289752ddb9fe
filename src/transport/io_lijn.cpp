#include "transport/io_lijn.h"

#include <QTimer>

namespace ruitbord {

IoLijn::IoLijn(QIODevice* apparaat) : apparaat_(apparaat), context_(std::make_unique<QObject>()) {
  apparaat_->setParent(nullptr);
}

// The subclass is gone by now, so its way of ending cannot be asked: the
// device goes at once.
IoLijn::~IoLijn() {
  if (dicht_) return;
  context_.reset();
  if (apparaat_) apparaat_->deleteLater();
}

void IoLijn::zet_ontvanger(Lijnontvanger* ontvanger) {
  ontvanger_ = ontvanger;
  // A line may pass from one receiver to another (a greeted caller to the
  // link); it is connected once.
  if (!apparaat_ || verbonden_) return;
  verbonden_ = true;
  QObject::connect(apparaat_, &QIODevice::readyRead, context_.get(), [this] { lees(); });
  verbind_meldingen(context_.get());
  // What came before the connection is read on the next turn of the loop.
  QTimer::singleShot(0, context_.get(), [this] { lees(); });
}

void IoLijn::lees() {
  if (!apparaat_ || !ontvanger_) return;
  const QByteArray bytes = apparaat_->readAll();
  if (bytes.isEmpty()) return;
  // The receiver may close this line; nothing here is used afterwards.
  ontvanger_->ontvangen(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void IoLijn::gesloten() {
  if (dicht_ || !ontvanger_) return;
  Lijnontvanger* o = ontvanger_;
  ontvanger_ = nullptr;  // reported once
  o->lijn_gesloten();
}

void IoLijn::fout(const Tekst& reden) {
  if (dicht_ || !ontvanger_) return;
  Lijnontvanger* o = ontvanger_;
  ontvanger_ = nullptr;
  o->lijn_fout(reden);
}

void IoLijn::stuur(std::string_view regel) {
  if (dicht_ || !apparaat_) return;
  apparaat_->write(regel.data(), static_cast<qint64>(regel.size()));
  spoel();
}

void IoLijn::sluit() {
  if (dicht_) return;
  dicht_ = true;
  ontvanger_ = nullptr;
  context_.reset();
  if (apparaat_) beeindig();
}

}  // namespace ruitbord
