// Where the tape window opens: beside the calculator, never over its keys
// when the screen has room, and never over its three displays.
//
// The displays are right-aligned, so a tape over the calculator's right part
// hides every value. The tape goes, in this order, to the first place where
// it lies wholly in the screen's available area without covering the
// calculator:
//   1. right of the calculator, top edges level, as tall as the calculator
//      or its opening height, whichever is more;
//   2. left of it, the same;
//   3. below it, left edges level, at its opening height;
//   4. above it, the same;
//   5. below or above it, shortened to the room there (the taller room),
//      when that room holds the tape's least height.
// Where none of these exists (a small screen, a large scale), the tape must
// cover part of the calculator: it goes to the place clear of the displays
// that covers the least of the calculator, shortened to the room there,
// rather than over the displays.
//
// Rectangles are whole windows, frames included, in the area's pixels.
#ifndef PENNARU_CALCULATOR_LAYOUT_TAPE_PLACEMENT_H_
#define PENNARU_CALCULATOR_LAYOUT_TAPE_PLACEMENT_H_

#include "calculator/layout/dialog_template.h"

namespace pennaru {

// The tape window's sizes, frame included.
struct TapeSize {
  int width;          // its width (narrowed only to the area's width)
  int openingHeight;  // the height it opens with
  int leastHeight;    // the least height at which it is of use
};

// The tape's rectangle in `area` (the screen's available area) beside
// `calculator` (the calculator's frame), keeping clear of `displays` (the
// rectangle around the three register displays), `gap` pixels from the
// calculator or the displays.
PixelRect tapePlacement(const PixelRect& area, const PixelRect& calculator,
                        const PixelRect& displays, const TapeSize& tape, int gap) noexcept;

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_LAYOUT_TAPE_PLACEMENT_H_
