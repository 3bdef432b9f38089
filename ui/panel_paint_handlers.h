// The paint handlers of the four bands and of the logo box.
#pragma once

#include <QPainter>
#include <QRect>

#include "ui/main_window.h"

namespace humix::ui {

// Each: a white area framed in black along the panel's own client rectangle.
void InputPanelPaint(TMainWindow& window, QPainter& canvas, const QRect& clientRect);
void OutputPanelPaint(TMainWindow& window, QPainter& canvas, const QRect& clientRect);
void InfoPanelPaint(TMainWindow& window, QPainter& canvas, const QRect& clientRect);
void ContactPanelPaint(TMainWindow& window, QPainter& canvas, const QRect& clientRect);

// The fixed 70 x 70 frame with the logo at (5, 5), the logo read afresh at every paint.
void LogoBoxPaint(TMainWindow& window, QPainter& canvas, const QRect& clientRect);

}  // namespace humix::ui
