// The notes below Entry and the tooltips in the theme's colours. Qt keeps
// its light yellow tooltip colours whatever the theme, so a dark theme would
// show light notes and tooltips over dark windows: where the palette's
// window colour is dark and its tooltip colour light, the tooltip colours
// are taken from the window's own (a step lighter than the window, with the
// window's text colour), and so they are again whenever the theme's palette
// changes. A light palette, and one whose tooltips are dark already, are
// left as they are.
#ifndef PENNARU_CALCULATOR_WINDOW_THEME_COLOURS_H_
#define PENNARU_CALCULATOR_WINDOW_THEME_COLOURS_H_

#include <QPalette>

class QApplication;

namespace pennaru {

// `palette` with tooltip colours that follow a dark window colour.
QPalette withThemedToolTips(QPalette palette);

// Gives the application tooltip colours that follow its palette, now and at
// every change of the palette.
void followThemeInToolTips(QApplication& application);

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_THEME_COLOURS_H_
