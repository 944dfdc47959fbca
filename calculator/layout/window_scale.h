// The calculator window at another size than the template's: it can be
// resized, and its controls and fonts scale with it, so that it fits on any
// screen at any scale factor.
//
// The template's controls are placed at the template's size (its client
// area measured with the dialog font's character cell); at any other size
// each control's edges are scaled with the window, horizontally by the
// ratio of the widths and vertically by the ratio of the heights, and the
// fonts by the smaller of the two ratios, so that every text still fits its
// control. Dialog units and fonts therefore scale together.
//
// The window opens at the template's size (or the size kept from the last
// run) where that fits on the screen with the window manager's frame, and
// otherwise at the largest size of the same proportions that fits; it is
// never made smaller than kLeastWindowScale of the template's size, where
// the keys' labels would no longer be readable.
#ifndef PENNARU_CALCULATOR_LAYOUT_WINDOW_SCALE_H_
#define PENNARU_CALCULATOR_LAYOUT_WINDOW_SCALE_H_

#include "calculator/layout/dialog_template.h"

namespace pennaru {

// The least share of the template's size the window takes: its fonts are
// then half their size (5 points).
inline constexpr int kLeastWindowPercent = 50;

// A size in pixels.
struct PixelSize {
  int width, height;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The least size of a window whose template size is `templateSize`.
PixelSize leastWindowSize(PixelSize templateSize) noexcept;

// `rect`, placed in an area of `from`, in the same area scaled to `to`. Both
// edges of each side are scaled and rounded, so that controls that touch
// still touch and none grows past its neighbour.
PixelRect scaledRect(const PixelRect& rect, PixelSize from, PixelSize to) noexcept;

// How much larger the fonts are at `to` than at `from`: the smaller of the
// two ratios.
double fontScale(PixelSize from, PixelSize to) noexcept;

// The size the window opens with in `area` (the screen's available area):
// `wanted` (the template's size, or the size kept from the last run) where
// it fits there with `frame` (what the window manager adds to each
// dimension), else the largest size of the same proportions that does;
// never less than the least size of `templateSize`.
PixelSize openingSize(const PixelRect& area, PixelSize wanted, PixelSize templateSize,
                      PixelSize frame) noexcept;

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_LAYOUT_WINDOW_SCALE_H_
