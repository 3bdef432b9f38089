#include "ui/panel_paint_handlers.h"

#include "ui/painting/panel_paint.h"

namespace humix::ui {

void InputPanelPaint(TMainWindow&, QPainter& canvas, const QRect& clientRect) {
  PaintFramedPanel(canvas, clientRect);
}

void OutputPanelPaint(TMainWindow&, QPainter& canvas, const QRect& clientRect) {
  PaintFramedPanel(canvas, clientRect);
}

void InfoPanelPaint(TMainWindow&, QPainter& canvas, const QRect& clientRect) {
  PaintFramedPanel(canvas, clientRect);
}

void ContactPanelPaint(TMainWindow&, QPainter& canvas, const QRect& clientRect) {
  PaintFramedPanel(canvas, clientRect);
}

void LogoBoxPaint(TMainWindow& window, QPainter& canvas, const QRect& clientRect) {
  PaintLogoBox(canvas, clientRect, window.LogoBox->Color());
}

}  // namespace humix::ui
