// The calculator window as data: the dialog template IDD_CALCULATOR.
//
// The frame and its controls, in their order of creation, with their texts,
// control ids, places and sizes in dialog units and what the window does with
// each. The window is built from this table and nothing else. The buttons'
// labels come from the command table (commands.h); the table knows no window
// toolkit.
//
// Dialog units. Places and sizes are given in dialog units with the origin at
// the lower left corner of the dialog and y growing upwards. One x unit is a
// quarter of the dialog font's average character width, one y unit an eighth
// of its character height; `toPixels` turns them into pixels with the origin
// at the top left, as window systems place child widgets.
#ifndef PENNARU_CALCULATOR_LAYOUT_DIALOG_TEMPLATE_H_
#define PENNARU_CALCULATOR_LAYOUT_DIALOG_TEMPLATE_H_

#include <cstdint>
#include <span>

namespace pennaru {

// What a control is.
enum class ControlKind : std::uint8_t {
  Button,   // a push button that sends its id
  Label,    // a text naming the control beside it
  Display,  // a one-line display of a register
};

// Where the text of a label or a display sits in its rectangle. A button
// centres its label.
enum class HorizontalAlignment : std::uint8_t { Left, Right };
enum class VerticalAlignment : std::uint8_t { Centre, Top };

// What the window does with a control besides creating it; the window acts
// on every field.
struct ControlFlags {
  bool visible = true;
  // Buttons: whether the Tab key or a click moves the keyboard focus to the
  // button, and whether Enter presses it. The calculator's buttons take the
  // focus from Tab only (Space then presses the focused one); a click leaves
  // the focus where it was, and Enter is always the "+=" key.
  bool tabStop = false;
  bool focusOnClick = false;
  bool defaultButton = false;
  // Displays: the user can select and copy the text but not edit it.
  bool readOnly = false;
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Centre;
};

// The decorations the window manager gives the frame.
struct FrameFlags {
  bool titleBar = false;
  bool closeButton = false;  // with the window manager's window menu
  bool minimizeButton = false;
  bool maximizeButton = false;
  bool resizable = false;  // the window can be resized; its controls scale with it
};

// One control of the dialog.
struct DialogItem {
  ControlKind kind;
  const char* text;  // the label; "" for the display fields
  unsigned short id;
  const char* name;  // the id's name in control_ids.h, e.g. "DID_DIGIT_1"
  short x, y;        // lower left corner, dialog units
  short cx, cy;      // size, dialog units
  ControlFlags flags;
};

// A font by family and point size.
struct FontSpec {
  const char* family;
  int pointSize;
};

struct DialogTemplate {
  unsigned short id;  // the template's resource id
  const char* title;
  short x, y;    // the frame's lower left corner on the desktop, dialog units
  short cx, cy;  // the size of the area the controls are placed in, dialog units
  FrameFlags frame;
  // The dialog's font, from which the dialog units are measured. A
  // Helvetica-compatible face from fonts-liberation, named outright so that
  // the window has the same size wherever that package is installed.
  FontSpec dialogFont;
  // The register displays' font: 10-point Courier in the original template,
  // pinned here to the Courier-compatible fixed-pitch face of fonts-liberation
  // rather than to whatever "Courier" happens to resolve to.
  FontSpec fieldFont;
  std::span<const DialogItem> items;  // in their order of creation
  // The window's own controls beside the template's items, placed and scaled
  // the same way: the menu button.
  std::span<const DialogItem> windowItems;
};

// IDD_CALCULATOR: "Pennaru - BCD Class Demo", 250 x 143 dialog units.
extern const DialogTemplate calculatorTemplate;

// The item with this id, or nullptr.
const DialogItem* findItem(const DialogTemplate& dialog, unsigned short id) noexcept;

// The dialog font's character cell in pixels: its average character width and
// its character height.
struct CharCell {
  int averageWidth;
  int height;
};

// A rectangle in pixels, origin at the top left, y growing downwards.
struct PixelRect {
  int x, y, width, height;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Horizontal and vertical dialog units (distances from the origin) in pixels,
// rounded to the nearest pixel.
int xUnitsToPixels(int units, CharCell cell) noexcept;
int yUnitsToPixels(int units, CharCell cell) noexcept;

// The item's place in the dialog's area of `dialogHeight` dialog units, in
// pixels with the origin at the top left. Both edges of the item are rounded,
// so neighbours that touch in dialog units touch in pixels.
PixelRect toPixels(const DialogItem& item, int dialogHeight, CharCell cell) noexcept;

// The dialog's area in pixels (x and y are 0).
PixelRect clientRect(const DialogTemplate& dialog, CharCell cell) noexcept;

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_LAYOUT_DIALOG_TEMPLATE_H_
