// Where the calculator window opens: at the template's place when the whole
// window fits there, otherwise moved the least distance into the screen's
// available area.
#include "calculator/layout/window_placement.h"

#include <gtest/gtest.h>

namespace {

using pennaru::PixelPoint;
using pennaru::PixelRect;

// With a cell of 8 x 15 pixels (Liberation Sans 10 at 96 dpi) the template's
// place, (137, 78) dialog units, is 274 pixels from the area's left edge and
// 146 from its bottom edge to the window's lower left corner. The window is
// 500 x 268 pixels.
TEST(WindowPlacement, TemplatePlaceWhenTheWindowFitsElseTheLeastMove) {
  const struct {
    const char* name;
    PixelRect area;
    PixelPoint expected;
  } cases[] = {
      {"1280 x 800", {0, 0, 1280, 800}, {274, 386}},
      {"panel at the top", {0, 32, 1280, 768}, {274, 386}},
      {"panel at the bottom", {0, 0, 1280, 760}, {274, 346}},
      {"second screen", {1280, 0, 1024, 768}, {1554, 354}},
      {"just fits", {0, 0, 774, 414}, {274, 0}},
      {"one pixel too narrow: left by one", {0, 0, 773, 414}, {273, 0}},
      {"one pixel too low: up against the top", {0, 0, 774, 413}, {274, 0}},
      {"640 x 480: left", {0, 0, 640, 480}, {140, 66}},
      {"1280 x 800 at scale 2: left and down", {0, 0, 640, 400}, {140, 0}},
      {"larger than the area: top left", {10, 20, 400, 200}, {10, 20}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pennaru::windowPlacement(c.area, 500, 268, pennaru::calculatorTemplate, {8, 15}),
              c.expected)
        << c.name;
  }
}

// The place scales with the character cell: with a cell of 16 x 30 pixels
// it is 548 pixels from the left edge and 293 (292.5 rounded) from the
// bottom edge of a 2560 x 1600 area, so a 1000 x 536 window's top lies at
// 1600 - 293 - 536 = 771.
TEST(WindowPlacement, PlaceScalesWithTheCell) {
  EXPECT_EQ(pennaru::windowPlacement({0, 0, 2560, 1600}, 1000, 536, pennaru::calculatorTemplate,
                                     {16, 30}),
            (PixelPoint{548, 771}));
}

}  // namespace
