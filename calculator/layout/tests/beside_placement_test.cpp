// Where the tape and the help open beside the calculator: beside it, below
// or above it when it fits, clear of the tape when the help opens beside it,
// never over the three displays when it does not fit.
#include "calculator/layout/beside_placement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

namespace pennaru {

void PrintTo(const PixelRect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "}";
}

namespace {

// The tape is 400 pixels wide, opens 300 tall and is of use from 120; it
// keeps 8 pixels from the calculator.
constexpr BesideSize kTape{400, 300, 120};
constexpr int kGap = 8;

// The three displays of a 500 x 268 calculator at (x, y): 76 pixels from
// its left edge to 8 from its right one, 25 to 85 pixels from its top.
PixelRect calculatorAt(int x, int y, int height = 268) {
  return {x, y, 500, height};
}
PixelRect displaysOf(const PixelRect& calculator) {
  return {calculator.x + 76, calculator.y + 25, calculator.width - 84, 60};
}

TEST(BesidePlacement, FirstPlaceThatCoversNothing) {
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
    EXPECT_EQ(besidePlacement(c.area, c.calculator, displaysOf(c.calculator), kTape, kGap),
              c.expected)
        << c.name;
  }
}

// Below and above, the window's left edge is level with the calculator's
// unless that would put it past the area's right edge: a window wider than
// the calculator (the help, 630 pixels) at the right of the screen moves
// left just enough. A shortened window is placed when the room is exactly
// its least height, and not when it is a pixel less.
TEST(BesidePlacement, BelowOrAboveAtTheScreensEdgeAndAtTheLeastHeight) {
  constexpr BesideSize kHelp{630, 560, 150};
  const struct {
    const char* name;
    BesideSize size;
    PixelRect area;
    PixelRect calculator;
    PixelRect expected;
  } cases[] = {
      {"below, moved left to the area's right edge",
       kHelp,
       {0, 0, 1024, 768},
       calculatorAt(520, 100),
       {394, 376, 630, 392}},
      {"above, moved left to the area's right edge",
       kHelp,
       {0, 0, 1024, 768},
       calculatorAt(520, 460),
       {394, 0, 630, 452}},
      {"below at the opening height, moved left",
       kHelp,
       {0, 0, 1024, 1080},
       calculatorAt(520, 100),
       {394, 376, 630, 560}},
      {"on a second screen, moved left to its right edge",
       kHelp,
       {1024, 0, 1024, 768},
       calculatorAt(1544, 100),
       {1418, 376, 630, 392}},
      {"room below exactly the least height",
       kTape,
       {0, 0, 1024, 496},
       calculatorAt(262, 100),
       {262, 376, 400, 120}},
      {"room above exactly the least height",
       kTape,
       {0, 0, 1024, 504},
       calculatorAt(262, 128),
       {262, 0, 400, 120}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(besidePlacement(c.area, c.calculator, displaysOf(c.calculator), c.size, kGap),
              c.expected)
        << c.name;
  }

  // A pixel less room below and above than the least height: nothing is
  // clear of the calculator, and the tape goes over its keys instead.
  for (const auto& [area, calculator] :
       {std::pair{PixelRect{0, 0, 1024, 495}, calculatorAt(262, 100)},
        std::pair{PixelRect{0, 0, 1024, 503}, calculatorAt(262, 127)}}) {
    const PixelRect placed = besidePlacement(area, calculator, displaysOf(calculator), kTape, kGap);
    EXPECT_LT(placed.y, calculator.y + calculator.height) << placed.y;
    EXPECT_GT(placed.y + placed.height, calculator.y) << placed.y;
  }
}

// The help opens clear of the tape shown beside the calculator as well: on
// the side the tape leaves free.
TEST(BesidePlacement, TheHelpTakesTheSideTheTapeLeavesFree) {
  constexpr BesideSize kHelp{630, 560, 150};
  const PixelRect area{0, 0, 1920, 1080};
  const struct {
    const char* name;
    PixelRect calculator;
    PixelRect tape;
    PixelRect expected;
  } cases[] = {
      {"tape right, help left",
       calculatorAt(800, 300),
       {1308, 300, 400, 300},
       {162, 300, 630, 560}},
      {"tape left, help right",
       calculatorAt(700, 300),
       {292, 300, 400, 300},
       {1208, 300, 630, 560}},
      {"tape right, no room left: help above, shortened",
       calculatorAt(274, 500),
       {782, 500, 400, 300},
       {274, 0, 630, 492}},
      {"tape below, help right",
       calculatorAt(274, 100),
       {274, 376, 400, 300},
       {782, 100, 630, 560}},
  };
  for (const auto& c : cases) {
    const PixelRect others[] = {c.tape};
    EXPECT_EQ(besidePlacement(area, c.calculator, displaysOf(c.calculator), kHelp, kGap, others),
              c.expected)
        << c.name;
  }
}

// Where every place beside, below or above would cover the calculator, the
// window goes clear of the displays and leaves at least half of the keys
// (the calculator below the displays) in sight: over one half of them, or
// below their middle, whichever leaves the window the larger, rather than
// over all of them.
TEST(BesidePlacement, OverTheKeysButNeverOverTheDisplaysNorAllTheKeys) {
  // The help of 90 columns at scale 1.5 on 800 x 600: 630 wide, at least 150
  // tall.
  constexpr BesideSize kHelp{630, 560, 150};
  const struct {
    const char* name;
    PixelRect area;
    PixelRect calculator;
    BesideSize size;
    PixelRect expected;
  } cases[] = {
      // 800 x 600 at scale 2: the calculator fills the area, its keys from
      // 85 to 300; the tape takes the room below the displays (85 + 8 to
      // 300) over the left half of the keys (to 250), since below their
      // middle (193) it would be shorter than its least height.
      {"calculator filling the area",
       {0, 0, 400, 300},
       calculatorAt(0, 0, 300),
       kTape,
       {0, 93, 250, 207}},
      // The right end of the room below the displays covers 100 columns of
      // the calculator, the left end all 400.
      {"the side that covers less",
       {0, 0, 1000, 400},
       {0, 0, 700, 400},
       kTape,
       {600, 93, 400, 300}},
      // Narrower than the tape: it takes the left half of the keys.
      {"area narrower than the tape",
       {0, 0, 300, 300},
       calculatorAt(0, 0, 300),
       kTape,
       {0, 93, 250, 207}},
      // The help at scale 1.5 on 800 x 600 (533 x 400): the whole area's
      // width below the keys' middle (189) is larger than either half of
      // them.
      {"the help below the keys' middle",
       {0, 0, 533, 400},
       calculatorAt(0, 0, 292),
       kHelp,
       {0, 189, 533, 211}},
  };
  for (const auto& c : cases) {
    const PixelRect displays = displaysOf(c.calculator);
    const PixelRect placed = besidePlacement(c.area, c.calculator, displays, c.size, kGap);
    EXPECT_EQ(placed, c.expected) << c.name;
    EXPECT_GE(placed.y, displays.y + displays.height) << c.name;
  }
}

}  // namespace
}  // namespace pennaru
