// The calculator's commands: one row per key of the window, and one for each
// command of the window itself (the tape), with everything that is said about
// it anywhere: its control id (pennaru.h), the label on its button (or its
// menu item), the keyboard keys that send it, the short name a screen reader
// says and one sentence on what it does. Beside them, the same help for the
// three register displays.
//
// Everything else is made from these rows: the button labels of the dialog
// template (dialog_template.cpp), the key map (key_map.h), the tooltips and
// accessible texts of the window, and the README's key table (kept equal by
// commands_test). Adding a key means: its id in pennaru.h, a row here, its
// place in the template, and its meaning in the engine. The table needs
// Qt's key codes only, no window.
#ifndef PENNARU_CALCULATOR_COMMANDS_H_
#define PENNARU_CALCULATOR_COMMANDS_H_

#include <Qt>
#include <array>
#include <cstddef>

#include "calculator/pennaru.h"

namespace pennaru {

// One keyboard key of a command.
struct CommandKey {
  Qt::Key key{};                  // 0 in a command's unused key slots
  Qt::KeyboardModifier modifier;  // NoModifier, ControlModifier or AltModifier, held with the key
  const char* name;               // the key as tooltips and the README name it
};

inline constexpr std::size_t kMaxKeysPerCommand = 3;

struct Command {
  unsigned short id;                                // the control id, DID_* in pennaru.h
  const char* label;                                // the text on the button or menu item
  std::array<CommandKey, kMaxKeysPerCommand> keys;  // in the order they are named
  const char* spokenName;  // what a screen reader calls the button ("Shift right, rounded")
  // What the command does, one sentence; "%1" stands for the button's label.
  const char* help;
};

namespace commands_detail {

constexpr Qt::KeyboardModifier kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifier kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifier kAlt = Qt::AltModifier;

// The ten digit keys share their sentence. The engine finds a digit key's
// digit as its id modulo 10 (DID_DIGIT_1 is 101, DID_DIGIT_0 is 110).
constexpr const char* kDigitHelp =
    "Appends the digit %1 to Entry, or starts a new number after an operation";

constexpr Command digit(unsigned short id, const char* label, Qt::Key key) {
  return {id, label, {{{key, kNone, label}}}, label, kDigitHelp};
}

}  // namespace commands_detail

// Every command, in the order the README's key table lists them.
//
// A standard shortcut of the platform keeps its standard meaning wherever
// this program has that action: Ctrl+Q (Quit) and Ctrl+W (Close) end the
// calculator like "Exit", and copy and paste are no commands here but the
// platform's own keys (key_map.h). The memory keys follow the desktop
// calculators' Ctrl+P, Ctrl+R and Ctrl+L; "M-" takes Ctrl+M (M for minus),
// which is no standard shortcut, instead of the calculators' Ctrl+Q. The two
// variants of the right shift have letters of their own: R for "Rnd" and U
// for "coUpled" (C would be taken for the "C" button, which is Escape).
inline constexpr auto kCommands = [] {
  using namespace commands_detail;
  return std::array{
      digit(DID_DIGIT_0, "0", Qt::Key_0),
      digit(DID_DIGIT_1, "1", Qt::Key_1),
      digit(DID_DIGIT_2, "2", Qt::Key_2),
      digit(DID_DIGIT_3, "3", Qt::Key_3),
      digit(DID_DIGIT_4, "4", Qt::Key_4),
      digit(DID_DIGIT_5, "5", Qt::Key_5),
      digit(DID_DIGIT_6, "6", Qt::Key_6),
      digit(DID_DIGIT_7, "7", Qt::Key_7),
      digit(DID_DIGIT_8, "8", Qt::Key_8),
      digit(DID_DIGIT_9, "9", Qt::Key_9),
      Command{DID_ADD, "+", {{{Qt::Key_Plus, kNone, "+"}}}, "Add", "Adds Entry to Accum"},
      Command{DID_SUBTRACT,
              "-",
              {{{Qt::Key_Minus, kNone, "-"}}},
              "Subtract",
              "Subtracts Entry from Accum"},
      Command{DID_MULTIPLY,
              "x",
              {{{Qt::Key_Asterisk, kNone, "*"},
                {Qt::Key_X, kNone, "x"},
                {Qt::Key_multiply, kNone, "\u00D7"}}},
              "Multiply",
              "Multiplies Accum by Entry"},
      Command{DID_DIVIDE,
              "/",
              {{{Qt::Key_Slash, kNone, "/"}, {Qt::Key_division, kNone, "\u00F7"}}},
              "Divide",
              "Divides Accum by Entry, dropping the remainder"},
      Command{DID_ACCUMULATE,
              "+=",
              {{{Qt::Key_Enter, kNone, "Enter"},
                {Qt::Key_Return, kNone, "Return"},
                {Qt::Key_Equal, kNone, "="}}},
              "Accumulate",
              "Adds Entry to Accum and clears Entry"},
      Command{DID_CHANGE_SIGN,
              "+/-",
              {{{Qt::Key_F9, kNone, "F9"}}},
              "Change sign",
              "Changes the sign of Entry"},
      Command{DID_DELETE,
              "Del",
              {{{Qt::Key_Backspace, kNone, "Backspace"}}},
              "Delete digit",
              "Deletes the last digit of Entry"},
      Command{DID_CLEAR_ENTRY,
              "CE",
              {{{Qt::Key_Delete, kNone, "Delete"}}},
              "Clear entry",
              "Clears Entry"},
      Command{DID_CLEAR,
              "C",
              {{{Qt::Key_Escape, kNone, "Escape"}}},
              "Clear",
              "Clears Entry and Accum; Memory stays"},
      Command{DID_MEMORY_PLUS,
              "M+",
              {{{Qt::Key_P, kCtrl, "Ctrl+P"}}},
              "Memory plus",
              "Adds Accum to Memory"},
      Command{DID_MEMORY_MINUS,
              "M-",
              {{{Qt::Key_M, kCtrl, "Ctrl+M"}}},
              "Memory minus",
              "Subtracts Accum from Memory"},
      Command{DID_MEMORY_RECALL,
              "MR",
              {{{Qt::Key_R, kCtrl, "Ctrl+R"}}},
              "Memory recall",
              "Copies Memory into Entry"},
      Command{DID_MEMORY_CLEAR,
              "MC",
              {{{Qt::Key_L, kCtrl, "Ctrl+L"}}},
              "Memory clear",
              "Clears Memory"},
      Command{DID_SHIFT_LEFT,
              "<<n",
              {{{Qt::Key_Less, kNone, "<"}}},
              "Shift left",
              "Shifts Accum left by the number in Entry (n digits), appending n zeros"},
      Command{DID_SHIFT_RIGHT,
              ">>n",
              {{{Qt::Key_Greater, kNone, ">"}}},
              "Shift right",
              "Shifts Accum right by the number in Entry (n digits), dropping the digits "
              "shifted out"},
      Command{DID_SHIFT_RIGHT_ROUND,
              ">>n, Rnd",
              {{{Qt::Key_R, kNone, "R"}}},
              "Shift right, rounded",
              "Shifts Accum right by the number in Entry (n digits), rounded: dropped digits of "
              "half or more round the last kept digit away from zero"},
      Command{DID_SHIFT_RIGHT_COUPLED,
              ">>n, Cpld",
              {{{Qt::Key_U, kNone, "U"}}},
              "Shift right, coupled",
              "Shifts Accum right by the number in Entry (n digits); coupled: the digits shifted "
              "out go to Entry"},
      Command{DID_EXIT,
              "Exit",
              {{{Qt::Key_F4, kAlt, "Alt+F4"},
                {Qt::Key_Q, kCtrl, "Ctrl+Q"},
                {Qt::Key_W, kCtrl, "Ctrl+W"}}},
              "Exit",
              "Ends the calculator"},
      // The window's own command: no button, never sent to the engine. Its
      // label is the item of the window's menu.
      Command{DID_SHOW_TAPE,
              "Show tape",
              {{{Qt::Key_T, kCtrl, "Ctrl+T"}}},
              "Show tape",
              "Opens or closes the tape beside the calculator: what each key did"},
  };
}();

// What a register display says about itself to a screen reader and in its
// tooltip.
struct FieldHelp {
  unsigned short id;       // the field's control id
  unsigned short labelId;  // the control id of the label that names it
  const char* name;        // followed by the value it shows: "Accumulator, plus 123"
  const char* help;        // what the register is for
};

inline constexpr std::array kFieldHelp{
    FieldHelp{DID_MEMORY_FIELD, DID_MEMORY_LABEL, "Memory",
              "Memory: M+ adds Accum to it, M- subtracts Accum from it, MR copies it into Entry, "
              "MC clears it"},
    FieldHelp{DID_ACCUM_FIELD, DID_ACCUM_LABEL, "Accumulator",
              "Accum: the left operand and the result of the arithmetic and shift keys; Ctrl+C "
              "copies it when nothing is selected"},
    FieldHelp{DID_ENTRY_FIELD, DID_ENTRY_LABEL, "Entry",
              "Entry: the number keyed in, the right operand of the arithmetic keys and the n of "
              "the shift keys; Ctrl+V pastes a number into it"},
};

// The command with this id, or nullptr when the id is no command.
constexpr const Command* findCommand(unsigned short id) noexcept {
  for (const Command& command : kCommands) {
    if (command.id == id) return &command;
  }
  return nullptr;
}

// The label of the button with this id; nullptr when the id is no command.
// (It compares ids only, no pointers, so that the template can take its
// labels at compile time also in the sanitizer build.)
constexpr const char* commandLabel(unsigned short id) noexcept {
  for (const Command& command : kCommands) {
    if (command.id == id) return command.label;
  }
  return nullptr;
}

// The help of the display field with this id, or nullptr.
constexpr const FieldHelp* findFieldHelp(unsigned short id) noexcept {
  for (const FieldHelp& field : kFieldHelp) {
    if (field.id == id) return &field;
  }
  return nullptr;
}

// The number of keys bound to a command.
constexpr std::size_t keyCount(const Command& command) noexcept {
  std::size_t n = 0;
  while (n < command.keys.size() && command.keys[n].key != Qt::Key{}) ++n;
  return n;
}

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_COMMANDS_H_
