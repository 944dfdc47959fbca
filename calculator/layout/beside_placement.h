// Where a window of the calculator's opens beside it (the tape, the help):
// never over its keys when the screen has room, and never over its three
// displays.
//
// The displays are right-aligned, so a window over the calculator's right
// part hides every value. The window goes, in this order, to the first
// place where it lies wholly in the screen's available area without covering
// the calculator or another of its windows already shown (`others`: the
// tape, for the help):
//   1. right of the calculator, top edges level, as tall as the calculator
//      or its opening height, whichever is more;
//   2. left of it, the same;
//   3. below it, left edges level, at its opening height;
//   4. above it, the same;
//   5. below or above it, shortened to the room there (the taller room
//      first), when that room holds the window's least height.
// Where the others leave no such place, the first of them that covers none
// of the calculator, over the others: the calculator's keys stay usable.
// Where none of these exists (a small screen, a large scale), the window
// must cover part of the calculator: it goes clear of the displays, and
// where it can it leaves at least half of the keys in sight (narrowed to
// one side of them, or below their middle), at the largest size that does,
// rather than over the displays or over all the keys.
//
// Rectangles are whole windows, frames included, in the area's pixels.
#ifndef PENNARU_CALCULATOR_LAYOUT_BESIDE_PLACEMENT_H_
#define PENNARU_CALCULATOR_LAYOUT_BESIDE_PLACEMENT_H_

#include <span>

#include "calculator/layout/dialog_template.h"

namespace pennaru {

// The sizes of the window to place, frame included.
struct BesideSize {
  int width;          // its width (narrowed only to the area's width)
  int openingHeight;  // the height it opens with
  int leastHeight;    // the least height at which it is of use
};

// The window's rectangle in `area` (the screen's available area) beside
// `calculator` (the calculator's frame), keeping clear of `displays` (the
// rectangle around the three register displays) and, where there is room,
// of `others`, `gap` pixels from the calculator or the displays.
PixelRect besidePlacement(const PixelRect& area, const PixelRect& calculator,
                          const PixelRect& displays, const BesideSize& size, int gap,
                          std::span<const PixelRect> others = {}) noexcept;

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_LAYOUT_BESIDE_PLACEMENT_H_
