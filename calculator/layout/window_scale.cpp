// The calculator window's controls and fonts at any size.
#include "calculator/layout/window_scale.h"

#include <algorithm>

namespace pennaru {

namespace {

// value * to / from, rounded half up; value, to and from are never negative
// and from is positive.
int scaled(int value, int from, int to) noexcept {
  return static_cast<int>((2LL * value * to + from) / (2LL * from));
}

}  // namespace

PixelSize leastWindowSize(PixelSize templateSize) noexcept {
  return {scaled(templateSize.width, 100, kLeastWindowPercent),
          scaled(templateSize.height, 100, kLeastWindowPercent)};
}

PixelRect scaledRect(const PixelRect& rect, PixelSize from, PixelSize to) noexcept {
  if (from.width <= 0 || from.height <= 0) return rect;
  const int left = scaled(rect.x, from.width, to.width);
  const int right = scaled(rect.x + rect.width, from.width, to.width);
  const int top = scaled(rect.y, from.height, to.height);
  const int bottom = scaled(rect.y + rect.height, from.height, to.height);
  return {left, top, right - left, bottom - top};
}

double fontScale(PixelSize from, PixelSize to) noexcept {
  if (from.width <= 0 || from.height <= 0) return 1.0;
  return std::min(static_cast<double>(to.width) / from.width,
                  static_cast<double>(to.height) / from.height);
}

PixelSize openingSize(const PixelRect& area, PixelSize wanted, PixelSize templateSize,
                      PixelSize frame) noexcept {
  const PixelSize least = leastWindowSize(templateSize);
  if (wanted.width <= 0 || wanted.height <= 0) wanted = templateSize;
  wanted = {std::max(wanted.width, least.width), std::max(wanted.height, least.height)};
  const int roomWidth = area.width - frame.width;
  const int roomHeight = area.height - frame.height;
  if (wanted.width <= roomWidth && wanted.height <= roomHeight) return wanted;
  // The same proportions, as large as the room allows: the side that fits
  // worse sets the ratio, the other follows it rounded down.
  PixelSize fitted;
  if (static_cast<long long>(roomWidth) * wanted.height <=
      static_cast<long long>(roomHeight) * wanted.width) {
    fitted = {roomWidth,
              static_cast<int>(static_cast<long long>(roomWidth) * wanted.height / wanted.width)};
  } else {
    fitted = {static_cast<int>(static_cast<long long>(roomHeight) * wanted.width / wanted.height),
              roomHeight};
  }
  return {std::max(fitted.width, least.width), std::max(fitted.height, least.height)};
}

}  // namespace pennaru
