// Qt's messages while a window runs, collected for a test to check that the program wrote none.
#pragma once

#include <QtGlobal>

#include <string>

namespace humix::support {

// Installs itself as Qt's message handler for its lifetime (restoring the one before it at the
// end) and collects every message, passing each on as well. The offscreen platform's notes that
// it cannot raise a popup or grab the keyboard ("This plugin does not support ...") are the
// platform's own and are left out. One collector at a time.
class TQtMessageCollector {
 public:
  TQtMessageCollector();
  ~TQtMessageCollector();
  TQtMessageCollector(const TQtMessageCollector&) = delete;
  TQtMessageCollector& operator=(const TQtMessageCollector&) = delete;

  // The messages so far, one a line; empty when there were none.
  const std::string& Messages() const { return messages_; }
  void Clear() { messages_.clear(); }

 private:
  static void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message);

  std::string messages_;
  QtMessageHandler previous_;
};

}  // namespace humix::support
