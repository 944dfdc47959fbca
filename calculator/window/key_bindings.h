// The calculator's keyboard: one row per key that sends a command of the
// command table (commands.h), with the modifiers held with it and the name
// tooltips and the documents' key table give it.
//
// A row names its key and every modifier that must be held with it (Ctrl,
// Alt, Meta, Shift), as a QKeyCombination. Whether Shift counts is the row's
// own choice: where it says Shift::Ignored, the key also matches with Shift
// held, since many layouts need Shift to type '+', '*', '<', '>' or a digit
// (and 'R' is 'r'); where it says Shift::Exact, Shift must be held exactly
// when the row names it. A row that matches the held modifiers exactly wins
// over one that matches by ignoring Shift, so Ctrl+M and Ctrl+Shift+M can
// send different commands. The keypad flag and the layout switch (AltGr)
// never count: a digit or an operator acts the same from the main keyboard
// and the keypad.
//
// Copy and paste are not commands: they are the platform's standard keys
// (Ctrl+C and Ctrl+Insert, Ctrl+V and Shift+Insert).
#ifndef PENNARU_CALCULATOR_WINDOW_KEY_BINDINGS_H_
#define PENNARU_CALCULATOR_WINDOW_KEY_BINDINGS_H_

#include <QString>
#include <QStringList>
#include <Qt>
#include <array>
#include <cstdint>
#include <span>

#include "calculator/engine/control_ids.h"

class QKeyEvent;

namespace pennaru {

// Whether a key also matches with Shift held beyond what its row names.
enum class Shift : std::uint8_t {
  Ignored,  // held or not, the row matches
  Exact,    // held exactly when the row names it
};

// The context of the key names marked for translation: the single keys
// whose names are words ("Enter", "Backspace"), which keyboards of other
// languages label otherwise; a symbol ("+", "F1") is not marked and stays as
// it is. A key held with a modifier ("Ctrl+P") is named as Qt names it in
// the menus' shortcuts, in Qt's own translation (keyNameOf).
inline constexpr const char* kKeysContext = "pennaru::Keys";

// One key of the keyboard and the command it sends.
struct KeyBinding {
  QKeyCombination keys;  // the key and the modifiers held with it
  Shift shift;
  unsigned short id;  // the command id (commands.h), as the key's button sends it
  // The key as the English tooltips and documents name it; with a modifier,
  // as Qt names the combination in English ("Ctrl+P").
  const char* name;
};

// Every key binding, command by command in the order of the command table;
// a command's keys in the order they are named.
//
// A standard shortcut of the platform keeps its standard meaning wherever
// this program has that action: Ctrl+Q (Quit) and Ctrl+W (Close) end the
// calculator like "Exit", Ctrl+Z undoes and Ctrl+Shift+Z or Ctrl+Y redo,
// F1 opens the help (Shift+F1, "What's This", is
// left alone), and copy and paste are no commands here but the platform's
// own keys. The memory keys follow the desktop calculators'
// Ctrl+P, Ctrl+R and Ctrl+L; "M-" takes Ctrl+M (M for minus), which is no
// standard shortcut, instead of the calculators' Ctrl+Q. The two variants of
// the right shift have letters of their own: R for "Rnd" and U for "coUpled"
// (C would be taken for the "C" button, which is Escape).
inline constexpr auto kKeyBindings = [] {
  constexpr Shift kAnyShift = Shift::Ignored;
  return std::array{
      KeyBinding{Qt::Key_0, kAnyShift, DID_DIGIT_0, "0"},
      KeyBinding{Qt::Key_1, kAnyShift, DID_DIGIT_1, "1"},
      KeyBinding{Qt::Key_2, kAnyShift, DID_DIGIT_2, "2"},
      KeyBinding{Qt::Key_3, kAnyShift, DID_DIGIT_3, "3"},
      KeyBinding{Qt::Key_4, kAnyShift, DID_DIGIT_4, "4"},
      KeyBinding{Qt::Key_5, kAnyShift, DID_DIGIT_5, "5"},
      KeyBinding{Qt::Key_6, kAnyShift, DID_DIGIT_6, "6"},
      KeyBinding{Qt::Key_7, kAnyShift, DID_DIGIT_7, "7"},
      KeyBinding{Qt::Key_8, kAnyShift, DID_DIGIT_8, "8"},
      KeyBinding{Qt::Key_9, kAnyShift, DID_DIGIT_9, "9"},
      KeyBinding{Qt::Key_Plus, kAnyShift, DID_ADD, "+"},
      KeyBinding{Qt::Key_Minus, kAnyShift, DID_SUBTRACT, "-"},
      KeyBinding{Qt::Key_Asterisk, kAnyShift, DID_MULTIPLY, "*"},
      KeyBinding{Qt::Key_X, kAnyShift, DID_MULTIPLY, "x"},
      KeyBinding{Qt::Key_multiply, kAnyShift, DID_MULTIPLY, "\u00D7"},
      KeyBinding{Qt::Key_Slash, kAnyShift, DID_DIVIDE, "/"},
      KeyBinding{Qt::Key_division, kAnyShift, DID_DIVIDE, "\u00F7"},
      KeyBinding{Qt::Key_Enter, kAnyShift, DID_ACCUMULATE,
                 QT_TRANSLATE_NOOP("pennaru::Keys", "Enter")},
      KeyBinding{Qt::Key_Return, kAnyShift, DID_ACCUMULATE,
                 QT_TRANSLATE_NOOP("pennaru::Keys", "Return")},
      KeyBinding{Qt::Key_Equal, kAnyShift, DID_ACCUMULATE, "="},
      KeyBinding{Qt::Key_F9, kAnyShift, DID_CHANGE_SIGN, "F9"},
      KeyBinding{Qt::Key_Backspace, kAnyShift, DID_DELETE,
                 QT_TRANSLATE_NOOP("pennaru::Keys", "Backspace")},
      KeyBinding{Qt::Key_Delete, kAnyShift, DID_CLEAR_ENTRY,
                 QT_TRANSLATE_NOOP("pennaru::Keys", "Delete")},
      KeyBinding{Qt::Key_Escape, kAnyShift, DID_CLEAR,
                 QT_TRANSLATE_NOOP("pennaru::Keys", "Escape")},
      KeyBinding{Qt::CTRL | Qt::Key_P, kAnyShift, DID_MEMORY_PLUS, "Ctrl+P"},
      KeyBinding{Qt::CTRL | Qt::Key_M, kAnyShift, DID_MEMORY_MINUS, "Ctrl+M"},
      KeyBinding{Qt::CTRL | Qt::Key_R, kAnyShift, DID_MEMORY_RECALL, "Ctrl+R"},
      KeyBinding{Qt::CTRL | Qt::Key_L, kAnyShift, DID_MEMORY_CLEAR, "Ctrl+L"},
      KeyBinding{Qt::Key_Less, kAnyShift, DID_SHIFT_LEFT, "<"},
      KeyBinding{Qt::Key_Greater, kAnyShift, DID_SHIFT_RIGHT, ">"},
      KeyBinding{Qt::Key_R, kAnyShift, DID_SHIFT_RIGHT_ROUND, "R"},
      KeyBinding{Qt::Key_U, kAnyShift, DID_SHIFT_RIGHT_COUPLED, "U"},
      KeyBinding{Qt::ALT | Qt::Key_F4, kAnyShift, DID_EXIT, "Alt+F4"},
      KeyBinding{Qt::CTRL | Qt::Key_Q, kAnyShift, DID_EXIT, "Ctrl+Q"},
      KeyBinding{Qt::CTRL | Qt::Key_W, kAnyShift, DID_EXIT, "Ctrl+W"},
      KeyBinding{Qt::CTRL | Qt::Key_T, kAnyShift, DID_SHOW_TAPE, "Ctrl+T"},
      KeyBinding{Qt::Key_F1, Shift::Exact, DID_SHOW_HELP, "F1"},
      KeyBinding{Qt::CTRL | Qt::Key_Z, Shift::Exact, DID_UNDO, "Ctrl+Z"},
      KeyBinding{Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Shift::Exact, DID_REDO, "Ctrl+Shift+Z"},
      KeyBinding{Qt::CTRL | Qt::Key_Y, kAnyShift, DID_REDO, "Ctrl+Y"},
      // The platform's keys of a window's menu: F10 (a menu bar's), Shift+F10
      // and the Menu key (a context menu's).
      KeyBinding{Qt::Key_F10, Shift::Exact, DID_WINDOW_MENU, "F10"},
      KeyBinding{Qt::SHIFT | Qt::Key_F10, Shift::Exact, DID_WINDOW_MENU, "Shift+F10"},
      KeyBinding{Qt::Key_Menu, kAnyShift, DID_WINDOW_MENU,
                 QT_TRANSLATE_NOOP("pennaru::Keys", "Menu")},
      // The keypad's decimal key is Period or Comma with the keypad flag,
      // as the layout has it.
      KeyBinding{Qt::Key_Period, kAnyShift, DID_WHOLE_NUMBERS_NOTE, "."},
      KeyBinding{Qt::Key_Comma, kAnyShift, DID_WHOLE_NUMBERS_NOTE, ","},
      KeyBinding{Qt::Key_Percent, kAnyShift, DID_WHOLE_NUMBERS_NOTE, "%"},
  };
}();

// The binding of `bindings` that a key pressed with these modifiers matches,
// or nullptr: a row that names exactly the held Ctrl, Alt, Meta and Shift,
// else one that names them but Shift and ignores Shift.
const KeyBinding* findBinding(std::span<const KeyBinding> bindings, int key,
                              Qt::KeyboardModifiers modifiers) noexcept;

// The command id a key sends, or 0 (no command) when the key is not bound.
unsigned short commandForKey(int key, Qt::KeyboardModifiers modifiers) noexcept;
unsigned short commandForKey(const QKeyEvent& event) noexcept;

// The first key bound to a command, as a shortcut for its menu item; an
// empty combination when none is.
QKeyCombination firstKeyFor(unsigned short id) noexcept;

// The clipboard keys.
enum class ClipboardKey { None, Copy, Paste };
ClipboardKey clipboardKeyFor(const QKeyEvent& event);

// A key's name in the program's language, as tooltips, the menus and the
// guides give it: a key held with a modifier as Qt's menus show the shortcut
// ("Strg+P" in German, from Qt's own translation), a single key from the
// program's translation ("Rücktaste"), a symbol as it is. Without a
// translation, `binding.name`.
QString keyNameOf(const KeyBinding& binding);

// The names of the keys bound to a command, in table order and in the
// program's language, each once: where a language gives two keys one name
// (French and Spanish label Enter and Return alike), the name stands once.
QStringList keyNameListFor(unsigned short id);

// keyNameListFor joined with ", " and a final " or ": "Enter, Return or =".
// Empty when no key is bound.
QString keyNamesFor(unsigned short id);

// Names of keys joined so, in the program's language.
QString keysListed(QStringList names);

// How many keys by name are bound to a command (keyNameListFor's count).
int keyCountFor(unsigned short id);

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_KEY_BINDINGS_H_
