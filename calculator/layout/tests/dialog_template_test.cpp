// The dialog template as data, and the turning of dialog units into pixels.
#include "calculator/layout/dialog_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "calculator/engine/commands.h"
#include "calculator/engine/control_ids.h"

namespace {

using pennaru::calculatorTemplate;
using pennaru::CharCell;
using pennaru::ControlKind;
using pennaru::DialogItem;
using pennaru::PixelRect;

TEST(DialogTemplate, FrameAndItems) {
  EXPECT_EQ(calculatorTemplate.id, IDD_CALCULATOR);
  EXPECT_STREQ(calculatorTemplate.title, "Pennaru - BCD Class Demo");
  EXPECT_EQ(calculatorTemplate.cx, 250);
  EXPECT_EQ(calculatorTemplate.cy, 143);
  // A title bar and a close button, and a frame the user can resize (the
  // controls scale with it); no minimise or maximise buttons.
  EXPECT_TRUE(calculatorTemplate.frame.titleBar);
  EXPECT_TRUE(calculatorTemplate.frame.closeButton);
  EXPECT_FALSE(calculatorTemplate.frame.minimizeButton);
  EXPECT_FALSE(calculatorTemplate.frame.maximizeButton);
  EXPECT_TRUE(calculatorTemplate.frame.resizable);
  ASSERT_FALSE(calculatorTemplate.items.empty());

  std::set<unsigned short> ids;
  int buttons = 0, labels = 0, fields = 0;
  for (const DialogItem& item : calculatorTemplate.items) {
    EXPECT_TRUE(ids.insert(item.id).second) << "id " << item.id << " twice";
    EXPECT_EQ(std::string(item.name).rfind("DID_", 0), 0u) << item.name;
    EXPECT_EQ(pennaru::findItem(calculatorTemplate, item.id), &item);
    buttons += item.kind == ControlKind::Button;
    labels += item.kind == ControlKind::Label;
    fields += item.kind == ControlKind::Display;
  }
  EXPECT_EQ(static_cast<std::size_t>(buttons), pennaru::kButtonCount);
  EXPECT_EQ(labels, 3);
  EXPECT_EQ(fields, 3);
  EXPECT_EQ(pennaru::findItem(calculatorTemplate, 2), nullptr);
  EXPECT_EQ(pennaru::findItem(calculatorTemplate, DID_MESSAGE_BOX), nullptr);
  // The label with its trailing blank. (The creation order is pinned whole
  // by the described controls below.)
  EXPECT_STREQ(pennaru::findItem(calculatorTemplate, DID_ENTRY_LABEL)->text, "Entry ");
}

// Every control as the window is described, in its order of creation, with
// its numbers written out here rather than read back from the table.
TEST(DialogTemplate, DescribedControlsInCreationOrder) {
  EXPECT_EQ(calculatorTemplate.x, 137);
  EXPECT_EQ(calculatorTemplate.y, 78);
  EXPECT_EQ(calculatorTemplate.cx, 250);
  EXPECT_EQ(calculatorTemplate.cy, 143);

  const ControlKind B = ControlKind::Button;
  const ControlKind S = ControlKind::Label;
  const ControlKind F = ControlKind::Display;
  const struct {
    ControlKind kind;
    const char* text;
    int id;
    const char* name;
    int x, y, cx, cy;
  } described[] = {
      // clang-format off
      {B, "1",         101, "DID_DIGIT_1",             111,  55,  26, 14},
      {B, "2",         102, "DID_DIGIT_2",             144,  55,  26, 14},
      {B, "3",         103, "DID_DIGIT_3",             178,  55,  26, 14},
      {B, "4",         104, "DID_DIGIT_4",             111,  39,  26, 14},
      {B, "5",         105, "DID_DIGIT_5",             144,  39,  26, 14},
      {B, "6",         106, "DID_DIGIT_6",             178,  39,  26, 14},
      {B, "7",         107, "DID_DIGIT_7",             111,  22,  26, 14},
      {B, "8",         108, "DID_DIGIT_8",             144,  22,  26, 14},
      {B, "9",         109, "DID_DIGIT_9",             178,  22,  26, 14},
      {B, "0",         110, "DID_DIGIT_0",             144,   4,  26, 14},
      {B, "/",         111, "DID_DIVIDE",               70,  22,  26, 14},
      {B, "x",         112, "DID_MULTIPLY",             70,  39,  26, 14},
      {B, "+/-",       113, "DID_CHANGE_SIGN",          70,  55,  26, 14},
      {B, "+=",        114, "DID_ACCUMULATE",          219,  22,  26, 14},
      {B, "+",         115, "DID_ADD",                 219,  39,  26, 14},
      {B, "-",         116, "DID_SUBTRACT",            219,  55,  26, 14},
      {B, "M-",        117, "DID_MEMORY_MINUS",         38,  55,  26, 14},
      {B, "M+",        118, "DID_MEMORY_PLUS",          38,  39,  26, 14},
      {B, "MR",        119, "DID_MEMORY_RECALL",        38,  22,  26, 14},
      {B, "MC",        120, "DID_MEMORY_CLEAR",          6,  55,  26, 14},
      {B, "C",         121, "DID_CLEAR",                 6,  39,  26, 14},
      {B, "CE",        122, "DID_CLEAR_ENTRY",           6,  22,  26, 14},
      {B, "Exit",        1, "DID_EXIT",                  7,   3,  40, 14},
      {S, "Memory",    127, "DID_MEMORY_LABEL",          5, 129,  32,  8},
      {S, "Accum",     128, "DID_ACCUM_LABEL",           8, 113,  29,  8},
      {S, "Entry ",    129, "DID_ENTRY_LABEL",          13,  97,  24,  8},
      {F, "",          126, "DID_MEMORY_FIELD",         38, 127, 208, 12},
      {F, "",          124, "DID_ACCUM_FIELD",          38, 111, 208, 12},
      {F, "",          125, "DID_ENTRY_FIELD",          38,  95, 208, 12},
      {B, ">>n, Cpld", 123, "DID_SHIFT_RIGHT_COUPLED", 200,  74,  45, 14},
      {B, ">>n, Rnd",  130, "DID_SHIFT_RIGHT_ROUND",   136,  74,  45, 14},
      {B, ">>n",       134, "DID_SHIFT_RIGHT",          71,  74,  45, 14},
      {B, "<<n",       135, "DID_SHIFT_LEFT",            6,  74,  45, 14},
      {B, "Del",       136, "DID_DELETE",              219,   4,  26, 14},
      // clang-format on
  };
  ASSERT_EQ(std::size(described), calculatorTemplate.items.size());
  for (std::size_t i = 0; i < std::size(described); ++i) {
    const auto& want = described[i];
    const DialogItem& item = calculatorTemplate.items[i];
    SCOPED_TRACE(testing::Message() << "item " << i + 1 << " " << want.name);
    EXPECT_EQ(item.kind, want.kind);
    EXPECT_STREQ(item.text, want.text);
    EXPECT_EQ(item.id, want.id);
    EXPECT_STREQ(item.name, want.name);
    EXPECT_EQ(item.x, want.x);
    EXPECT_EQ(item.y, want.y);
    EXPECT_EQ(item.cx, want.cx);
    EXPECT_EQ(item.cy, want.cy);
  }
}

// Buttons take the focus from Tab only and none is pressed by Enter; labels sit at
// the top left; all three displays are read-only and right-aligned.
TEST(DialogTemplate, Flags) {
  using pennaru::HorizontalAlignment;
  using pennaru::VerticalAlignment;
  for (const DialogItem& item : calculatorTemplate.items) {
    SCOPED_TRACE(item.name);
    const pennaru::ControlFlags& flags = item.flags;
    EXPECT_TRUE(flags.visible);
    switch (item.kind) {
      case ControlKind::Button:
        EXPECT_TRUE(flags.tabStop);
        EXPECT_FALSE(flags.focusOnClick);
        EXPECT_FALSE(flags.defaultButton);
        break;
      case ControlKind::Label:
        EXPECT_EQ(flags.horizontal, HorizontalAlignment::Left);
        EXPECT_EQ(flags.vertical, VerticalAlignment::Top);
        break;
      case ControlKind::Display:
        EXPECT_TRUE(flags.readOnly);
        EXPECT_EQ(flags.horizontal, HorizontalAlignment::Right);
        EXPECT_EQ(flags.vertical, VerticalAlignment::Centre);
        EXPECT_STREQ(item.text, "");
        break;
    }
  }
  EXPECT_STREQ(calculatorTemplate.fieldFont.family, "Liberation Mono");
  EXPECT_EQ(calculatorTemplate.fieldFont.pointSize, 10);
}

// Seen from the top: the Memory, Accum and Entry rows, the shift keys, three
// rows of seven keys, and "Exit", "0" and "Del" at the bottom. Items whose
// lower edges lie within two units of each other form one row.
TEST(DialogTemplate, LayoutSeenFromTheTop) {
  std::vector<const DialogItem*> items;
  for (const DialogItem& item : calculatorTemplate.items) items.push_back(&item);
  std::sort(items.begin(), items.end(),
            [](const DialogItem* a, const DialogItem* b) { return a->y > b->y; });
  std::vector<std::vector<const DialogItem*>> rows;
  for (const DialogItem* item : items) {
    if (rows.empty() || std::abs(rows.back().front()->y - item->y) > 2) rows.emplace_back();
    rows.back().push_back(item);
  }
  std::vector<std::vector<std::string>> seen;
  for (auto& row : rows) {
    std::sort(row.begin(), row.end(),
              [](const DialogItem* a, const DialogItem* b) { return a->x < b->x; });
    std::vector<std::string> names;
    for (const DialogItem* item : row) {
      names.push_back(item->kind == ControlKind::Display ? item->name : item->text);
    }
    seen.push_back(names);
  }
  const std::vector<std::vector<std::string>> described = {
      {"Memory", "DID_MEMORY_FIELD"},          {"Accum", "DID_ACCUM_FIELD"},
      {"Entry ", "DID_ENTRY_FIELD"},           {"<<n", ">>n", ">>n, Rnd", ">>n, Cpld"},
      {"MC", "M-", "+/-", "1", "2", "3", "-"}, {"C", "M+", "x", "4", "5", "6", "+"},
      {"CE", "MR", "/", "7", "8", "9", "+="},  {"Exit", "0", "Del"},
  };
  EXPECT_EQ(seen, described);
}

TEST(DialogTemplate, ControlsInsideTheDialogAndApart) {
  const auto& items = calculatorTemplate.items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DialogItem& a = items[i];
    EXPECT_GE(a.x, 0) << a.name;
    EXPECT_GE(a.y, 0) << a.name;
    EXPECT_LE(a.x + a.cx, calculatorTemplate.cx) << a.name;
    EXPECT_LE(a.y + a.cy, calculatorTemplate.cy) << a.name;
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const DialogItem& b = items[j];
      const bool apart =
          a.x + a.cx <= b.x || b.x + b.cx <= a.x || a.y + a.cy <= b.y || b.y + b.cy <= a.y;
      EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
    }
  }
}

TEST(DialogUnits, ScaleByTheCharacterCell) {
  const struct {
    int units;
    CharCell cell;
    int x, y;
  } cases[] = {
      {0, {8, 16}, 0, 0},        // the origin
      {250, {8, 16}, 500, 500},  // 2 pixels a unit each way
      {143, {8, 15}, 286, 268},  // 143 * 15 / 8 = 268.125
      {1, {6, 12}, 2, 2},        // 1.5 rounds up
      {3, {7, 13}, 5, 5},        // 5.25 and 4.875
      {250, {7, 13}, 438, 406},  // 437.5 rounds up; 406.25
      {5, {5, 12}, 6, 8},        // 6.25 and 7.5
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pennaru::xUnitsToPixels(c.units, c.cell), c.x) << c.units << " units";
    EXPECT_EQ(pennaru::yUnitsToPixels(c.units, c.cell), c.y) << c.units << " units";
  }
}

// Lower left origin in dialog units, top left in pixels.
TEST(DialogUnits, ItemRectangleIsFlipped) {
  const CharCell cell{8, 16};  // 2 pixels a unit each way
  const DialogItem top{ControlKind::Button, "t", 1, "T", 10, 90, 20, 10, {}};
  const DialogItem bottom{ControlKind::Button, "b", 2, "B", 0, 0, 30, 5, {}};
  EXPECT_EQ(pennaru::toPixels(top, 100, cell), (PixelRect{20, 0, 40, 20}));
  EXPECT_EQ(pennaru::toPixels(bottom, 100, cell), (PixelRect{0, 190, 60, 10}));

  const DialogItem& exitKey = *pennaru::findItem(calculatorTemplate, DID_EXIT);
  EXPECT_EQ(pennaru::toPixels(exitKey, calculatorTemplate.cy, {8, 15}),
            (PixelRect{14, 236, 80, 27}));
  EXPECT_EQ(pennaru::clientRect(calculatorTemplate, {8, 15}), (PixelRect{0, 0, 500, 268}));
}

// With a cell that does not divide evenly, controls that touch in dialog
// units still touch in pixels: no gap, no overlap.
TEST(DialogUnits, NeighboursStayTouching) {
  const CharCell cell{7, 13};
  for (short x = 0; x < 20; ++x) {
    const DialogItem left{ControlKind::Button, "", 1, "L", x, x, 3, 3, {}};
    const DialogItem right{ControlKind::Button, "", 2, "R", static_cast<short>(x + 3), x, 5, 3, {}};
    const DialogItem below{ControlKind::Button, "", 3, "B", x, static_cast<short>(x - 3), 3, 3, {}};
    const PixelRect l = pennaru::toPixels(left, 40, cell);
    const PixelRect r = pennaru::toPixels(right, 40, cell);
    EXPECT_EQ(l.x + l.width, r.x) << "x = " << x;
    if (x >= 3) {
      const PixelRect b = pennaru::toPixels(below, 40, cell);
      EXPECT_EQ(l.y + l.height, b.y) << "y = " << x;
    }
  }
}

}  // namespace
