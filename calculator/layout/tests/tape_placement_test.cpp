// Where the tape window opens beside the calculator: beside it, below or
// above it when it fits, never over the three displays when it does not.
#include "calculator/layout/tape_placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pennaru {

void PrintTo(const PixelRect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "}";
}

namespace {

// The tape is 400 pixels wide, opens 300 tall and is of use from 120; it
// keeps 8 pixels from the calculator.
constexpr TapeSize kTape{400, 300, 120};
constexpr int kGap = 8;

// The three displays of a 500 x 268 calculator at (x, y): 76 pixels from
// its left edge to 8 from its right one, 25 to 85 pixels from its top.
PixelRect calculatorAt(int x, int y, int height = 268) {
  return {x, y, 500, height};
}
PixelRect displaysOf(const PixelRect& calculator) {
  return {calculator.x + 76, calculator.y + 25, calculator.width - 84, 60};
}

TEST(TapePlacement, FirstPlaceThatCoversNothing) {
  const struct {
    const char* name;
    PixelRect area;
    PixelRect calculator;
    PixelRect expected;
  } cases[] = {
      {"right, tops level, at the opening height",
       {0, 0, 1280, 800},
       calculatorAt(274, 386),
       {782, 386, 400, 300}},
      {"right, exactly up to the area's right edge",
       {0, 0, 1280, 800},
       calculatorAt(372, 100),
       {880, 100, 400, 300}},
      {"left, exactly from the area's left edge; right a pixel short",
       {0, 0, 1315, 800},
       calculatorAt(408, 100),
       {0, 100, 400, 300}},
      {"below, when left and right are each a pixel short",
       {0, 0, 1314, 800},
       calculatorAt(407, 100),
       {407, 376, 400, 300}},
      {"beside a calculator taller than the opening height",
       {0, 0, 1280, 800},
       calculatorAt(100, 50, 500),
       {608, 50, 400, 500}},
      {"beside, moved up into the area",
       {0, 0, 1280, 800},
       calculatorAt(100, 700, 100),
       {608, 500, 400, 300}},
      {"below, left edges level", {0, 0, 1024, 768}, calculatorAt(262, 100), {262, 376, 400, 300}},
      {"below, moved left into the area",
       {0, 0, 1024, 768},
       calculatorAt(300, 100, 100),
       {300, 208, 400, 300}},
      {"above, when below has no room",
       {0, 0, 1024, 768},
       calculatorAt(262, 450),
       {262, 142, 400, 300}},
      {"above, shortened to the taller room",
       {0, 0, 1024, 600},
       calculatorAt(262, 200),
       {262, 0, 400, 192}},
      {"below, shortened: 640 x 480",
       {0, 0, 640, 480},
       calculatorAt(140, 66),
       {140, 342, 400, 138}},
      {"on a second screen", {1280, 0, 1280, 800}, calculatorAt(1554, 386), {2062, 386, 400, 300}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tapePlacement(c.area, c.calculator, displaysOf(c.calculator), kTape, kGap),
              c.expected)
        << c.name;
  }
}

// Where every place beside, below or above would cover the calculator, the
// tape covers the least of it and never the displays; it is shortened to
// the room below (or above) them rather than laid over them.
TEST(TapePlacement, OverTheKeysButNeverOverTheDisplays) {
  const struct {
    const char* name;
    PixelRect area;
    PixelRect calculator;
    PixelRect expected;
  } cases[] = {
      // 800 x 600 at scale 2: the calculator fills the area; the tape takes
      // all below the displays (85 + 8 to 300), since above them (25 - 8)
      // is less than its least height.
      {"calculator filling the area", {0, 0, 400, 300}, calculatorAt(0, 0, 300), {0, 93, 400, 207}},
      // The right end of the room below the displays covers 100 columns of
      // the calculator, the left end all 400.
      {"the side that covers less", {0, 0, 1000, 400}, {0, 0, 700, 400}, {600, 93, 400, 300}},
      // Narrower than the tape: it takes the area's width.
      {"area narrower than the tape", {0, 0, 300, 300}, calculatorAt(0, 0, 300), {0, 93, 300, 207}},
  };
  for (const auto& c : cases) {
    const PixelRect displays = displaysOf(c.calculator);
    const PixelRect placed = tapePlacement(c.area, c.calculator, displays, kTape, kGap);
    EXPECT_EQ(placed, c.expected) << c.name;
    EXPECT_GE(placed.y, displays.y + displays.height) << c.name;
  }
}

}  // namespace
}  // namespace pennaru
