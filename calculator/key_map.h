// The calculator's keyboard and the help of its buttons, made from the
// command table (commands.h): which command a key sends, what the keys of a
// command are called, and the tooltip that says what a button does.
//
// A key is matched by the key Qt reports and by the Ctrl, Alt and Meta keys
// held with it. Shift never counts, since it is what many layouts need to
// type '+', '*', '<' or '>' (and 'R' is 'r'); nor does the keypad flag, so a
// digit or an operator acts the same from the main keyboard and the keypad.
// Copy and paste are not commands: they are the platform's standard keys
// (Ctrl+C and Ctrl+Insert, Ctrl+V and Shift+Insert).
#ifndef PENNARU_CALCULATOR_KEY_MAP_H_
#define PENNARU_CALCULATOR_KEY_MAP_H_

#include <QString>
#include <Qt>
#include <span>

class QKeyEvent;

namespace pennaru {

// One key of the keyboard and the command it sends.
struct KeyBinding {
  Qt::Key key{};
  Qt::KeyboardModifier modifier{};  // NoModifier, ControlModifier or AltModifier
  unsigned short id = 0;            // the command id, as the key's button sends it
  const char* name = nullptr;       // the key as tooltips and the README name it
};

// Every binding of the command table, command by command.
std::span<const KeyBinding> keyBindings() noexcept;

// The command id a key sends, or 0 (no command) when the key is not bound.
unsigned short commandForKey(int key, Qt::KeyboardModifiers modifiers) noexcept;
unsigned short commandForKey(const QKeyEvent& event) noexcept;

// The clipboard keys.
enum class ClipboardKey { None, Copy, Paste };
ClipboardKey clipboardKeyFor(const QKeyEvent& event);

// The names of the keys bound to a command, in table order, joined with ", "
// and a final " or ": "Enter, Return or =". Empty when no key is bound.
QString keyNamesFor(unsigned short id);

// What a command does, one sentence, with its label put in ("Appends the
// digit 7 to Entry, ..."). Empty when the id is no command.
QString helpFor(unsigned short id);

// A command's keys as one line: "Key: +", "Keys: Enter, Return or =".
QString keysLineFor(unsigned short id);

// A button's tooltip: what it does, then its keys, wrapped at a readable
// width (wrapForToolTip). Empty when the id is no command.
QString toolTipFor(unsigned short id);

// What a button says to assistive technology: what it does and its keys, as
// one unwrapped text ("Adds Entry to Accum. Key: +").
QString accessibleDescriptionFor(unsigned short id);

// The widest line of a tooltip, in characters.
inline constexpr int kToolTipWidth = 45;

// The text broken into lines of at most kToolTipWidth characters at blanks
// (a longer word stays whole on a line of its own); its own line breaks stay.
QString wrapForToolTip(const QString& text);

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_KEY_MAP_H_
