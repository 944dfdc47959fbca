// The calculator window's fonts, as the template names them, and the dialog
// font's character cell from which dialog units are measured.
//
// Both faces are named outright (fonts-liberation) so that the window has
// the same size wherever that package is installed; the style hints pick a
// sans-serif or a fixed-pitch face where it is not.
#ifndef PENNARU_CALCULATOR_WINDOW_WINDOW_FONTS_H_
#define PENNARU_CALCULATOR_WINDOW_WINDOW_FONTS_H_

#include <QFont>

#include "calculator/layout/dialog_template.h"

namespace pennaru {

// The font of the window's buttons and labels (and of the application).
QFont dialogFont();
// The register displays' fixed-pitch font.
QFont fieldFont();
// The dialog font's average character width and height in pixels.
CharCell dialogCharCell();

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_WINDOW_FONTS_H_
