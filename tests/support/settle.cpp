#include "tests/support/settle.h"

#include <QCoreApplication>

namespace humix::support {

void Settle() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

}  // namespace humix::support
