// The calculator's dialog template, IDD_CALCULATOR.
#include "calculator/layout/dialog_template.h"

#include "calculator/engine/commands.h"
#include "calculator/engine/control_ids.h"
#include "calculator/engine/translatable.h"

namespace pennaru {

namespace {

// Push buttons take the focus from the Tab key, so that the keyboard and a
// screen reader reach every key, but not from a click, which leaves the focus
// where it was; none is pressed by Enter. Labels sit at the top left of their
// rectangles; the displays are read-only with the units digit at the right
// edge.
constexpr ControlFlags kPushButton{.tabStop = true};
constexpr ControlFlags kTextLabel{.vertical = VerticalAlignment::Top};
constexpr ControlFlags kDisplay{.readOnly = true, .horizontal = HorizontalAlignment::Right};

constexpr ControlKind kLabel = ControlKind::Label;
constexpr ControlKind kField = ControlKind::Display;

// The id and its name, taken from the one definition in control_ids.h.
#define PENNARU_ID(name) name, #name
// A push button: its label comes from the command table.
#define PENNARU_KEY(name) ControlKind::Button, commandLabel(name), name, #name

}  // namespace

// The controls in their order of creation.
constexpr DialogItem kCalculatorItems[] = {
    // clang-format off
    // kind, text, id and name                        x    y   cx  cy flags
    {PENNARU_KEY(DID_DIGIT_1),                      111,  55,  26, 14, kPushButton},
    {PENNARU_KEY(DID_DIGIT_2),                      144,  55,  26, 14, kPushButton},
    {PENNARU_KEY(DID_DIGIT_3),                      178,  55,  26, 14, kPushButton},
    {PENNARU_KEY(DID_DIGIT_4),                      111,  39,  26, 14, kPushButton},
    {PENNARU_KEY(DID_DIGIT_5),                      144,  39,  26, 14, kPushButton},
    {PENNARU_KEY(DID_DIGIT_6),                      178,  39,  26, 14, kPushButton},
    {PENNARU_KEY(DID_DIGIT_7),                      111,  22,  26, 14, kPushButton},
    {PENNARU_KEY(DID_DIGIT_8),                      144,  22,  26, 14, kPushButton},
    {PENNARU_KEY(DID_DIGIT_9),                      178,  22,  26, 14, kPushButton},
    {PENNARU_KEY(DID_DIGIT_0),                      144,   4,  26, 14, kPushButton},
    {PENNARU_KEY(DID_DIVIDE),                        70,  22,  26, 14, kPushButton},
    {PENNARU_KEY(DID_MULTIPLY),                      70,  39,  26, 14, kPushButton},
    {PENNARU_KEY(DID_CHANGE_SIGN),                   70,  55,  26, 14, kPushButton},
    {PENNARU_KEY(DID_ACCUMULATE),                   219,  22,  26, 14, kPushButton},
    {PENNARU_KEY(DID_ADD),                          219,  39,  26, 14, kPushButton},
    {PENNARU_KEY(DID_SUBTRACT),                     219,  55,  26, 14, kPushButton},
    {PENNARU_KEY(DID_MEMORY_MINUS),                  38,  55,  26, 14, kPushButton},
    {PENNARU_KEY(DID_MEMORY_PLUS),                   38,  39,  26, 14, kPushButton},
    {PENNARU_KEY(DID_MEMORY_RECALL),                 38,  22,  26, 14, kPushButton},
    {PENNARU_KEY(DID_MEMORY_CLEAR),                   6,  55,  26, 14, kPushButton},
    {PENNARU_KEY(DID_CLEAR),                          6,  39,  26, 14, kPushButton},
    {PENNARU_KEY(DID_CLEAR_ENTRY),                    6,  22,  26, 14, kPushButton},
    {PENNARU_KEY(DID_EXIT),                           7,   3,  40, 14, kPushButton},
    {kLabel, "Memory", PENNARU_ID(DID_MEMORY_LABEL),   5, 129,  32,  8, kTextLabel},
    {kLabel, "Accum", PENNARU_ID(DID_ACCUM_LABEL),    8, 113,  29,  8, kTextLabel},
    {kLabel, "Entry ", PENNARU_ID(DID_ENTRY_LABEL),  13,  97,  24,  8, kTextLabel},
    {kField, "", PENNARU_ID(DID_MEMORY_FIELD),       38, 127, 208, 12, kDisplay},
    {kField, "", PENNARU_ID(DID_ACCUM_FIELD),        38, 111, 208, 12, kDisplay},
    {kField, "", PENNARU_ID(DID_ENTRY_FIELD),        38,  95, 208, 12, kDisplay},
    {PENNARU_KEY(DID_SHIFT_RIGHT_COUPLED),          200,  74,  45, 14, kPushButton},
    {PENNARU_KEY(DID_SHIFT_RIGHT_ROUND),            136,  74,  45, 14, kPushButton},
    {PENNARU_KEY(DID_SHIFT_RIGHT),                   71,  74,  45, 14, kPushButton},
    {PENNARU_KEY(DID_SHIFT_LEFT),                     6,  74,  45, 14, kPushButton},
    {PENNARU_KEY(DID_DELETE),                       219,   4,  26, 14, kPushButton},
    // clang-format on
};

// The menu button sits in the free room of the bottom row, between "Exit"
// and "0", under the "/" column, so that the template's keys keep their
// places.
constexpr DialogItem kWindowItems[] = {
    // clang-format off
    {PENNARU_KEY(DID_WINDOW_MENU),                   70,   4,  40, 14, kPushButton},
    // clang-format on
};

constexpr DialogTemplate calculatorTemplate = {
    IDD_CALCULATOR,
    PENNARU_TR_NOOP("pennaru::Template", "Pennaru - BCD Class Demo"),
    137,
    78,
    250,
    143,
    {.titleBar = true, .closeButton = true, .resizable = true},
    {"Liberation Sans", 10},
    {"Liberation Mono", 10},
    kCalculatorItems,
    kWindowItems,
};

#undef PENNARU_KEY
#undef PENNARU_ID

const DialogItem* findItem(const DialogTemplate& dialog, unsigned short id) noexcept {
  for (const DialogItem& item : dialog.items) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

// units * width / 4 and units * height / 8, rounded half up; units and the
// cell are never negative.
int xUnitsToPixels(int units, CharCell cell) noexcept {
  return (units * cell.averageWidth + 2) / 4;
}

int yUnitsToPixels(int units, CharCell cell) noexcept {
  return (units * cell.height + 4) / 8;
}

PixelRect toPixels(const DialogItem& item, int dialogHeight, CharCell cell) noexcept {
  const int left = xUnitsToPixels(item.x, cell);
  const int right = xUnitsToPixels(item.x + item.cx, cell);
  // The top edge lies dialogHeight - (y + cy) units below the dialog's top.
  const int top = yUnitsToPixels(dialogHeight - (item.y + item.cy), cell);
  const int bottom = yUnitsToPixels(dialogHeight - item.y, cell);
  return {left, top, right - left, bottom - top};
}

PixelRect clientRect(const DialogTemplate& dialog, CharCell cell) noexcept {
  return {0, 0, xUnitsToPixels(dialog.cx, cell), yUnitsToPixels(dialog.cy, cell)};
}

}  // namespace pennaru
