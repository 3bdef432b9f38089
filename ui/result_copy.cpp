#include "ui/result_copy.h"

#include <QClipboard>
#include <QGuiApplication>

namespace humix::ui {

void CopyResult(TMainWindow& window) {
  QGuiApplication::clipboard()->setText(window.ResultEdit->text());
}

}  // namespace humix::ui
