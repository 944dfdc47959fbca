// The calculator window as data: the dialog template IDD_CALCULATOR.
//
// The frame and its 34 controls, in their order of creation, with their
// texts, control ids, places and sizes in dialog units and their styles. The
// window is built from this table and nothing else. The buttons' labels come
// from the command table (commands.h); the table knows no window toolkit.
//
// Dialog units. Places and sizes are given in dialog units with the origin at
// the lower left corner of the dialog and y growing upwards. One x unit is a
// quarter of the dialog font's average character width, one y unit an eighth
// of its character height; `toPixels` turns them into pixels with the origin
// at the top left, as window systems place child widgets.
#ifndef PENNARU_CALCULATOR_DIALOG_TEMPLATE_H_
#define PENNARU_CALCULATOR_DIALOG_TEMPLATE_H_

#include <array>
#include <cstdint>

namespace pennaru {

// The window class of a control.
enum class ControlClass : std::uint8_t {
  WC_BUTTON,      // a push button
  WC_STATIC,      // a text label
  WC_SPINBUTTON,  // a one-line register display
};

// Window, frame and control style bits, named as the platform names them.
// The bit values are this table's own; only their presence matters. The
// window acts on WS_VISIBLE, WS_TABSTOP, BS_NOPOINTERFOCUS, BS_DEFAULT, DT_LEFT,
// DT_TOP and SPBS_JUSTRIGHT; the others have no counterpart in Qt (or, like
// SPBS_READONLY, none on a display that is never read back) and are kept so
// that the table stays the template whole, as the window is described.
enum ControlStyle : std::uint32_t {
  WS_VISIBLE = 1u << 0,
  WS_GROUP = 1u << 1,
  WS_TABSTOP = 1u << 2,
  WS_CLIPSIBLINGS = 1u << 3,
  WS_SAVEBITS = 1u << 4,
  FS_DLGBORDER = 1u << 5,
  BS_PUSHBUTTON = 1u << 6,
  BS_NOPOINTERFOCUS = 1u << 7,  // a click does not move the focus to the button
  BS_DEFAULT = 1u << 8,
  SS_TEXT = 1u << 9,
  DT_LEFT = 1u << 10,
  DT_TOP = 1u << 11,
  SPBS_MASTER = 1u << 12,
  SPBS_NUMERICONLY = 1u << 13,
  SPBS_READONLY = 1u << 14,
  SPBS_JUSTRIGHT = 1u << 15,  // text aligned to the right
};

// The frame's creation flags: a title bar and a system menu (the close
// button); no minimise, maximise or sizing controls.
enum FrameFlags : std::uint32_t {
  FCF_TITLEBAR = 1u << 0,
  FCF_SYSMENU = 1u << 1,
  FCF_MINBUTTON = 1u << 2,
  FCF_MAXBUTTON = 1u << 3,
  FCF_SIZEBORDER = 1u << 4,
};

// One control of the dialog.
struct DialogItem {
  ControlClass controlClass;
  const char* text;  // the label; "" for the display fields
  unsigned short id;
  const char* name;  // the id's name in pennaru.h, e.g. "DID_DIGIT_1"
  short x, y;        // lower left corner, dialog units
  short cx, cy;      // size, dialog units
  std::uint32_t style;
};

// A font by family and point size.
struct FontSpec {
  const char* family;
  int pointSize;
};

inline constexpr int kCalculatorItemCount = 34;

struct DialogTemplate {
  unsigned short id;  // the template's resource id
  const char* title;
  short x, y;    // the frame's lower left corner on the desktop, dialog units
  short cx, cy;  // the size of the area the controls are placed in, dialog units
  std::uint32_t style;
  std::uint32_t frameFlags;
  // The dialog's font, from which the dialog units are measured. A
  // Helvetica-compatible face from fonts-liberation, named outright so that
  // the window has the same size wherever that package is installed.
  FontSpec dialogFont;
  // The register displays' font: 10-point Courier in the original template,
  // pinned here to the Courier-compatible fixed-pitch face of fonts-liberation
  // rather than to whatever "Courier" happens to resolve to.
  FontSpec fieldFont;
  std::array<DialogItem, kCalculatorItemCount> items;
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

#endif  // PENNARU_CALCULATOR_DIALOG_TEMPLATE_H_
