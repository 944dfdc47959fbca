// Where the calculator window opens on the screen.
#include "calculator/layout/window_placement.h"

#include <algorithm>

namespace pennaru {

PixelPoint windowPlacement(const PixelRect& area, int width, int height,
                           const DialogTemplate& dialog, CharCell cell) noexcept {
  const int areaRight = area.x + area.width;
  const int areaBottom = area.y + area.height;
  // The template's place: its y is measured upwards from the area's bottom
  // edge to the window's lower edge.
  const int left = area.x + xUnitsToPixels(dialog.x, cell);
  const int top = areaBottom - yUnitsToPixels(dialog.y, cell) - height;
  // Each edge is moved only as far as it must: first the right and bottom
  // edges into the area, then the left and top ones, which win when the
  // window is larger than the area.
  const int x = std::max(area.x, std::min(left, areaRight - width));
  const int y = std::max(area.y, std::min(top, areaBottom - height));
  return {x, y};
}

}  // namespace pennaru
