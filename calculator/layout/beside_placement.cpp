// Where the tape and the help open beside the calculator.
#include "calculator/layout/beside_placement.h"

#include <algorithm>
#include <optional>

namespace pennaru {

namespace {

int rightOf(const PixelRect& r) noexcept {
  return r.x + r.width;
}

int bottomOf(const PixelRect& r) noexcept {
  return r.y + r.height;
}

bool contains(const PixelRect& outer, const PixelRect& inner) noexcept {
  return inner.x >= outer.x && inner.y >= outer.y && rightOf(inner) <= rightOf(outer) &&
         bottomOf(inner) <= bottomOf(outer);
}

// The area two rectangles share, in square pixels (0 when they do not meet).
long long overlap(const PixelRect& a, const PixelRect& b) noexcept {
  const int width = std::min(rightOf(a), rightOf(b)) - std::max(a.x, b.x);
  const int height = std::min(bottomOf(a), bottomOf(b)) - std::max(a.y, b.y);
  if (width <= 0 || height <= 0) return 0;
  return static_cast<long long>(width) * height;
}

// `value` moved the least into [low, high]; `low` wins when high < low.
int clampInto(int value, int low, int high) noexcept {
  return std::max(low, std::min(value, high));
}

// The area `r` shares with all of `others`.
long long overlap(const PixelRect& r, std::span<const PixelRect> others) noexcept {
  long long shared = 0;
  for (const PixelRect& other : others) shared += overlap(r, other);
  return shared;
}

// The first of the places 1 to 5 that covers nothing of the calculator or
// the others.
std::optional<PixelRect> placeClearOfCalculator(const PixelRect& area, const PixelRect& calculator,
                                                int width, const BesideSize& size, int gap,
                                                std::span<const PixelRect> others) noexcept {
  const auto fits = [&](const PixelRect& r) {
    return r.height > 0 && contains(area, r) && overlap(r, calculator) == 0 &&
           overlap(r, others) == 0;
  };

  // Beside: tops level, as tall as the calculator or the opening height.
  const int besideHeight = std::min(std::max(size.openingHeight, calculator.height), area.height);
  const int besideY = clampInto(calculator.y, area.y, bottomOf(area) - besideHeight);
  const PixelRect right{rightOf(calculator) + gap, besideY, width, besideHeight};
  if (fits(right)) return right;
  const PixelRect left{calculator.x - gap - width, besideY, width, besideHeight};
  if (fits(left)) return left;

  // Below or above: left edges level, at the opening height.
  const int height = std::min(size.openingHeight, area.height);
  const int x = clampInto(calculator.x, area.x, rightOf(area) - width);
  const PixelRect below{x, bottomOf(calculator) + gap, width, height};
  if (fits(below)) return below;
  const PixelRect above{x, calculator.y - gap - height, width, height};
  if (fits(above)) return above;

  // Below or above, shortened to the room there.
  const int roomBelow = std::min(height, bottomOf(area) - (bottomOf(calculator) + gap));
  const int roomAbove = std::min(height, calculator.y - gap - area.y);
  const int least = std::min(size.leastHeight, area.height);
  const PixelRect shortBelow{x, bottomOf(calculator) + gap, width, roomBelow};
  const PixelRect shortAbove{x, calculator.y - gap - roomAbove, width, roomAbove};
  const bool belowFirst = roomBelow >= roomAbove;
  for (const PixelRect& place :
       {belowFirst ? shortBelow : shortAbove, belowFirst ? shortAbove : shortBelow}) {
    if (place.height >= least && fits(place)) return place;
  }
  return std::nullopt;
}

// A place over part of the calculator but clear of the displays, leaving
// at least half of its keys (its part below the displays) in sight where it
// can: in one of the bands of the area below, above, right or left of the
// displays, at one of the band's corners, shortened to the band's height;
// or in the band below or above the displays narrowed to the left or the
// right of the keys' middle; or in the band below them, below the keys'
// middle. The best leaves half of the keys in sight, then is at least the
// least height tall, then is the largest (the most of the window to read),
// then covers the least of the calculator, then the least of the others.
PixelRect placeClearOfDisplays(const PixelRect& area, const PixelRect& calculator,
                               const PixelRect& displays, int width, const BesideSize& size,
                               int gap, std::span<const PixelRect> others) noexcept {
  const PixelRect below{area.x, bottomOf(displays) + gap, area.width,
                        bottomOf(area) - bottomOf(displays) - gap};
  const PixelRect above{area.x, area.y, area.width, displays.y - gap - area.y};
  const PixelRect bands[] = {
      below,
      above,
      {rightOf(displays) + gap, area.y, rightOf(area) - rightOf(displays) - gap, area.height},
      {area.x, area.y, displays.x - gap - area.x, area.height},
  };
  const int least = std::min(size.leastHeight, area.height);
  const int keysTop = std::max(calculator.y, bottomOf(displays));
  const PixelRect keys{calculator.x, keysTop, calculator.width, bottomOf(calculator) - keysTop};
  const long long keysArea = static_cast<long long>(keys.width) * std::max(keys.height, 0);
  // The keys' middles, rounded so that each half is at most half of them.
  const int keysLeftHalfEnd = keys.x + keys.width / 2;
  const int keysRightHalfStart = keys.x + (keys.width + 1) / 2;
  const int keysLowerHalfStart = keys.y + (keys.height + 1) / 2;

  // Where nothing is clear of the displays: the area's bottom left corner.
  const int height = std::min(size.openingHeight, area.height);
  PixelRect best{area.x, bottomOf(area) - height, width, height};
  bool found = false;
  bool bestLeavesKeys = false;
  bool bestTallEnough = false;
  long long bestArea = 0;
  long long bestCovered = 0;
  long long bestCoveredOthers = 0;
  const auto consider = [&](const PixelRect& place) {
    if (place.width <= 0 || place.height <= 0) return;
    const bool leavesKeys = 2 * overlap(place, keys) <= keysArea;
    const bool tallEnough = place.height >= least;
    const long long placeArea = static_cast<long long>(place.width) * place.height;
    const long long covered = overlap(place, calculator);
    const long long coveredOthers = overlap(place, others);
    const bool better = !found || (leavesKeys != bestLeavesKeys   ? leavesKeys
                                   : tallEnough != bestTallEnough ? tallEnough
                                   : placeArea != bestArea        ? placeArea > bestArea
                                   : covered != bestCovered       ? covered < bestCovered
                                                            : coveredOthers < bestCoveredOthers);
    if (!better) return;
    best = place;
    found = true;
    bestLeavesKeys = leavesKeys;
    bestTallEnough = tallEnough;
    bestArea = placeArea;
    bestCovered = covered;
    bestCoveredOthers = coveredOthers;
  };
  // The window in `band` with its top (or its bottom) at the band's edge.
  const auto considerIn = [&](const PixelRect& band, int x, int w) {
    const int h = std::min(size.openingHeight, band.height);
    consider({x, band.y, w, h});
    consider({x, bottomOf(band) - h, w, h});
  };
  for (const PixelRect& band : bands) {
    if (band.width < width || band.height <= 0) continue;
    considerIn(band, band.x, width);
    considerIn(band, rightOf(band) - width, width);
  }
  for (const PixelRect& band : {below, above}) {
    if (band.height <= 0) continue;
    // Over the left half of the keys, then over their right half.
    const int leftWidth = std::min(width, keysLeftHalfEnd - area.x);
    considerIn(band, keysLeftHalfEnd - leftWidth, leftWidth);
    considerIn(band, keysRightHalfStart, std::min(width, rightOf(area) - keysRightHalfStart));
  }
  // Over the lower half of the keys.
  const int lowerTop = std::max(below.y, keysLowerHalfStart);
  const PixelRect lower{area.x, lowerTop, area.width, bottomOf(area) - lowerTop};
  if (lower.height > 0) {
    const int x = clampInto(calculator.x, area.x, rightOf(area) - width);
    considerIn(lower, x, width);
  }
  return best;
}

}  // namespace

PixelRect besidePlacement(const PixelRect& area, const PixelRect& calculator,
                          const PixelRect& displays, const BesideSize& size, int gap,
                          std::span<const PixelRect> others) noexcept {
  const int width = std::min(size.width, area.width);
  if (const std::optional<PixelRect> clear =
          placeClearOfCalculator(area, calculator, width, size, gap, others)) {
    return *clear;
  }
  // Where the others leave no room, over them rather than over the
  // calculator's keys: the calculator stays usable beside the window.
  if (!others.empty()) {
    if (const std::optional<PixelRect> clear =
            placeClearOfCalculator(area, calculator, width, size, gap, {})) {
      return *clear;
    }
  }
  return placeClearOfDisplays(area, calculator, displays, width, size, gap, others);
}

}  // namespace pennaru
