#include "bench/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>

#include <cstdio>

#include "bench/child_process.h"

namespace humix::bench {

namespace {

// The first paint event of the window queues the report: it runs when the event loop next
// runs, after the frame's paint of the children and its flush.
class TFirstFrameWatcher : public QObject {
 public:
  explicit TFirstFrameWatcher(QWidget& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            std::printf("frame %lld size %d %d\n", static_cast<long long>(MonotonicNs()),
                        window_.width(), window_.height());
            std::fflush(stdout);
            QCoreApplication::exit(0);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget& window_;
  bool seen_ = false;
};

}  // namespace

void ReportFirstFrame(QWidget& window) {
  window.installEventFilter(new TFirstFrameWatcher(window));
}

}  // namespace humix::bench
