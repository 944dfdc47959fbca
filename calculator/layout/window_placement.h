// Where the calculator window opens on the screen.
//
// The template places the frame (x, y) dialog units from the lower left
// corner of the desktop to the window's lower left corner. On today's
// screens that place is kept when the whole window fits there; otherwise the
// window moves the least distance that brings it wholly into the screen's
// available area (the screen without its panels), so that it never opens
// partly off the screen, at any scale or on a small screen. A window larger
// than the area keeps its top left corner, and with it the title bar, in it.
#ifndef PENNARU_CALCULATOR_LAYOUT_WINDOW_PLACEMENT_H_
#define PENNARU_CALCULATOR_LAYOUT_WINDOW_PLACEMENT_H_

#include "calculator/layout/dialog_template.h"

namespace pennaru {

// A point in pixels, origin at the top left, y growing downwards.
struct PixelPoint {
  int x, y;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The top left corner of a window of `width` x `height` pixels in `area`
// (the screen's available area, in the same pixels), for the template's
// frame position measured with the dialog font's character cell.
PixelPoint windowPlacement(const PixelRect& area, int width, int height,
                           const DialogTemplate& dialog, CharCell cell) noexcept;

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_LAYOUT_WINDOW_PLACEMENT_H_
