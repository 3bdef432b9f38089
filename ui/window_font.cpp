#include "ui/window_font.h"

namespace humix::ui {

QFont WindowFont() {
  QFont font(QString::fromLatin1(kWindowFontFamily));
  font.setPixelSize(kWindowFontPixelSize);
  font.setWeight(QFont::Bold);  // 700
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  font.setStyleHint(QFont::SansSerif);
  // Take the named face as it is, without synthesized or substituted styles.
  font.setStyleStrategy(QFont::PreferMatch);
  return font;
}

}  // namespace humix::ui
