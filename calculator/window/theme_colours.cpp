// Tooltip and note colours that follow the theme.
#include "calculator/window/theme_colours.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QToolTip>

namespace pennaru {

namespace {

// Lightness runs from 0 to 255, so a window of 0x2b2b2b (43) is dark and exactly 128 counts as
// light.
bool isDark(const QColor& colour) {
  return colour.lightness() < 128;
}

// Gives the application's tooltips the palette's colours again when the
// theme changes it.
class PaletteFollower : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A filter on the application sees the events of its other objects too, hence the check on
    // `watched`. apply() may set the palette, which raises this same event; `updating_` keeps that
    // from starting a nested pass.
    if (event->type() == QEvent::ApplicationPaletteChange && watched == qApp && !updating_) {
      updating_ = true;
      apply();
      updating_ = false;
    }
    return QObject::eventFilter(watched, event);
  }

 public:
  static void apply() {
    const QPalette palette = QApplication::palette();
    const QPalette themed = withThemedToolTips(palette);
    QToolTip::setPalette(themed);
    // Setting the palette only when it differs spares light themes a needless palette change.
    if (themed != palette) QApplication::setPalette(themed);
  }

 private:
  bool updating_ = false;
};

}  // namespace

QPalette withThemedToolTips(QPalette palette) {
  const QColor window = palette.color(QPalette::Window);
  if (!isDark(window) || isDark(palette.color(QPalette::ToolTipBase))) return palette;
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    // lighter(130) multiplies the brightness by 1.3, so 43 becomes about 56; pure black stays
    // black.
    palette.setColor(group, QPalette::ToolTipBase,
                     palette.color(group, QPalette::Window).lighter(130));
    palette.setColor(group, QPalette::ToolTipText, palette.color(group, QPalette::WindowText));
  }
  return palette;
}

void followThemeInToolTips(QApplication& application) {
  auto* follower = new PaletteFollower(&application);
  application.installEventFilter(follower);
  // The filter only sees later changes, so the present palette is handled here.
  PaletteFollower::apply();
}

}  // namespace pennaru
