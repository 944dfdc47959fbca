// The calculator window's controls made from the dialog template
// IDD_CALCULATOR (dialog_template.h): the frame's title, font and size, a
// push button, label or display field for each item at its place, the
// displays' help and spoken names, and the Tab key's order. What the controls
// do is wired by the window (calculator_dialog.h); this file only makes them.
#ifndef PENNARU_CALCULATOR_WINDOW_CONTROLS_FROM_TEMPLATE_H_
#define PENNARU_CALCULATOR_WINDOW_CONTROLS_FROM_TEMPLATE_H_

#include <QString>
#include <QWidget>
#include <array>
#include <map>

#include "calculator/engine/calculator_engine.h"
#include "calculator/layout/dialog_template.h"

class QLineEdit;
class QPushButton;
class QTimer;

namespace pennaru {

// The property that holds each control's id.
inline constexpr const char* kControlIdProperty = "controlId";
// How long a button bound to a keyboard key shows as pressed, in ms.
inline constexpr int kPressedLookMs = 120;

// A button and the timer that ends its pressed look: the look ends after
// kPressedLookMs, unless the mouse still holds the button down.
struct KeyButton {
  QPushButton* button;
  QTimer* release;
};

// The controls of one window, by what the window does with them.
struct TemplateControls {
  // Every control by its id.
  std::map<unsigned short, QWidget*> byId;
  // The push buttons by their ids.
  std::map<unsigned short, KeyButton> buttons;
  // The display fields, indexed by RegisterId.
  std::array<QLineEdit*, kRegisterCount> fields{};
};

// Gives `window` the template's title, font and size (fixed unless the
// template says resizable; a resizable window is never made smaller than
// window_scale.h's least size), creates every item as a child of `window`, each
// named by its id's name and holding its id in kControlIdProperty, describes
// the displays (label as buddy, help as tooltip and accessible description,
// the spoken name of "+0") and orders the Tab key. The fields show "+0".
TemplateControls createControls(QWidget& window, const DialogTemplate& dialog, CharCell cell);

// Places every control for `window`'s present size: at the template's size
// where the template places it, at any other size scaled with the window,
// its fonts with it (window_scale.h).
void scaleControls(QWidget& window, const TemplateControls& controls, const DialogTemplate& dialog,
                   CharCell cell);

// The Tab key's order from the controls' places: rows from top to bottom,
// each from left to right. A control belongs to the row of the control above
// it when its top edge lies above that control's middle ("Exit" sits a unit
// lower than "0" and "Del", in the same row). Only controls that take the
// focus from Tab count.
void orderTabStops(const std::map<unsigned short, QWidget*>& controls);

// The id of the field that shows the register.
unsigned short fieldIdOf(RegisterId id);

// The accessible name of a register's field while it shows `shown`
// ("Accumulator, plus 123").
QString spokenName(RegisterId id, const QString& shown);

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_CONTROLS_FROM_TEMPLATE_H_
