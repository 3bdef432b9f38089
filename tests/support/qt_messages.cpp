#include "tests/support/qt_messages.h"

#include <QString>

namespace humix::support {

namespace {

TQtMessageCollector* active = nullptr;

}  // namespace

TQtMessageCollector::TQtMessageCollector() : previous_(nullptr) {
  active = this;
  previous_ = qInstallMessageHandler(&TQtMessageCollector::Collect);
}

TQtMessageCollector::~TQtMessageCollector() {
  qInstallMessageHandler(previous_);
  active = nullptr;
}

void TQtMessageCollector::Collect(QtMsgType type, const QMessageLogContext& context,
                                  const QString& message) {
  if (active == nullptr) return;
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  active->messages_ += message.toStdString() + "\n";
  if (active->previous_ != nullptr) active->previous_(type, context, message);
}

}  // namespace humix::support
