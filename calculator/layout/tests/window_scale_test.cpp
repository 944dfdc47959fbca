// The window's controls and fonts at any size, and the size it opens with.
#include "calculator/layout/window_scale.h"

#include <gtest/gtest.h>

namespace {

using pennaru::PixelRect;
using pennaru::PixelSize;

// The template's size with a cell of 8 x 15 pixels (Liberation Sans 10 at
// 96 dpi): 250 x 143 dialog units.
constexpr PixelSize kTemplateSize{500, 268};
// An openbox frame: borders and a title bar.
constexpr PixelSize kFrame{2, 24};

TEST(WindowScale, OpensAtItsSizeWhereItFitsElseTheLargestThatFits) {
  const struct {
    const char* name;
    PixelRect area;
    PixelSize wanted;
    PixelSize expected;
  } cases[] = {
      {"1920 x 1080", {0, 0, 1920, 1080}, kTemplateSize, kTemplateSize},
      {"just fits", {0, 0, 502, 292}, kTemplateSize, kTemplateSize},
      {"one pixel too narrow: narrower, same proportions",
       {0, 0, 501, 292},
       kTemplateSize,
       {499, 267}},
      {"800 x 600 at scale 2 (400 x 300)", {0, 0, 400, 300}, kTemplateSize, {398, 213}},
      {"too low: the height sets the size", {0, 0, 1000, 200}, kTemplateSize, {328, 176}},
      {"a kept size that fits", {0, 0, 1920, 1080}, {700, 300}, {700, 300}},
      {"a kept size too large, shrunk in its proportions",
       {0, 0, 800, 600},
       {1596, 600},
       {798, 300}},
      {"no kept size: the template's", {0, 0, 1920, 1080}, {0, 0}, kTemplateSize},
      {"a kept size below the least: the least", {0, 0, 1920, 1080}, {10, 10}, {250, 134}},
      {"a screen smaller than the least: the least", {0, 0, 200, 100}, kTemplateSize, {250, 134}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pennaru::openingSize(c.area, c.wanted, kTemplateSize, kFrame), c.expected) << c.name;
  }
}

TEST(WindowScale, LeastSizeIsHalfTheTemplates) {
  EXPECT_EQ(pennaru::leastWindowSize(kTemplateSize), (PixelSize{250, 134}));
  EXPECT_EQ(pennaru::leastWindowSize({1000, 537}), (PixelSize{500, 269}));
}

// Both edges of each control are scaled, so neighbours that touch at one
// size touch at every size, and the two directions scale apart.
TEST(WindowScale, ControlsScaleEdgeByEdge) {
  const struct {
    const char* name;
    PixelRect rect;
    PixelSize to;
    PixelRect expected;
  } cases[] = {
      {"same size", {12, 30, 52, 28}, kTemplateSize, {12, 30, 52, 28}},
      {"twice the size", {12, 30, 52, 28}, {1000, 536}, {24, 60, 104, 56}},
      {"wider only", {12, 30, 52, 28}, {750, 268}, {18, 30, 78, 28}},
      {"0.8: edges rounded half up", {13, 31, 51, 27}, {400, 214}, {10, 25, 41, 21}},
      {"the right neighbour's left edge", {64, 31, 51, 27}, {400, 214}, {51, 25, 41, 21}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pennaru::scaledRect(c.rect, kTemplateSize, c.to), c.expected) << c.name;
  }
}

TEST(WindowScale, FontsScaleByTheSmallerRatio) {
  EXPECT_DOUBLE_EQ(pennaru::fontScale(kTemplateSize, kTemplateSize), 1.0);
  EXPECT_DOUBLE_EQ(pennaru::fontScale(kTemplateSize, {1000, 536}), 2.0);
  EXPECT_DOUBLE_EQ(pennaru::fontScale(kTemplateSize, {1000, 268}), 1.0);
  EXPECT_DOUBLE_EQ(pennaru::fontScale(kTemplateSize, {250, 536}), 0.5);
}

}  // namespace
