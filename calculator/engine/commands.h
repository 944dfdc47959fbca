// The calculator's commands: one row per key of the window, and one for each
// command of the window itself (the tape), with everything that is said about
// it anywhere: its control id (control_ids.h), the label on its button (or its
// menu item), the short name a screen reader says and one sentence on what it
// does. Beside them, the same help for the three register displays, and the
// list of every control id of the window's buttons and displays.
//
// Everything else is made from these rows: the button labels of the dialog
// template (dialog_template.cpp), the tape's key labels, the tooltips and
// accessible texts of the window, the key table of the manual page, the user
// guide and the README (data/key_table.h; `make docs-regenerate` rewrites the
// committed copies), and the keys that the engine's tests, the fuzzer and the
// soak tool press. The table knows no window toolkit, so the engine's tools
// read it without Qt.
//
// Adding a key, every step (`make test` names what is still missing):
//   1. its id in control_ids.h, a number no control has;
//   2. its row here, where the documents' key table is to list it: id, kind,
//      label, spoken name and help (PENNARU_TR_NOOP marks the texts for
//      translation);
//   3. its place in the template (calculator/layout/dialog_template.cpp),
//      clear of the other controls, and the same place in the two tests that
//      pin the template row by row (calculator/layout/tests/
//      dialog_template_test.cpp: DescribedControlsInCreationOrder and
//      LayoutSeenFromTheTop);
//   4. its keyboard key, a row in calculator/window/key_bindings.h: every
//      button has one, and a standard shortcut keeps its standard meaning;
//   5. its meaning in the engine (CalculatorEngine::execute) and its cases
//      in calculator/engine/tests/calculator_engine_test.cpp, where a key
//      sequence presses it by its label, or as "#id" when the label is
//      digits (a run of digits is always digit keys); what the tape writes
//      for it, if anything, in calculator/tape/tape_recorder.cpp;
//   6. its texts in every language: scripts/update-translations.sh adds
//      them to translations/*.ts as unfinished, and each is translated there
//      (docs/translating.md);
//   7. `make docs-regenerate`, which writes the key tables of the guides,
//      the translated ones included, and of the README again
//      (documents_current fails until it has run).
#ifndef PENNARU_CALCULATOR_ENGINE_COMMANDS_H_
#define PENNARU_CALCULATOR_ENGINE_COMMANDS_H_

#include <array>
#include <cstddef>
#include <cstdint>

#include "calculator/engine/control_ids.h"
#include "calculator/engine/translatable.h"

namespace pennaru {

// Who carries a command out.
enum class CommandKind : std::uint8_t {
  Button,  // a button of the window; the engine's execute carries it out
  Window,  // the window's own command (a menu item), never sent to the engine
};

struct Command {
  unsigned short id;       // the control id, DID_* in control_ids.h
  CommandKind kind;        // a button for the engine, or the window's own
  const char* label;       // the text on the button or menu item
  const char* spokenName;  // what a screen reader calls the button ("Shift right, rounded")
  // What the command does, one sentence; "%1" stands for the button's label.
  const char* help;
};

namespace commands_detail {

constexpr CommandKind kButton = CommandKind::Button;

// The ten digit keys share their sentence. The engine finds a digit key's
// digit as its id modulo 10 (DID_DIGIT_1 is 101, DID_DIGIT_0 is 110).
constexpr const char* kDigitHelp =
    PENNARU_TR_NOOP("pennaru::Commands",
                    "Appends the digit %1 to Entry, or starts a new number after an operation");

constexpr Command digit(unsigned short id, const char* label) {
  return {id, kButton, label, label, kDigitHelp};
}

}  // namespace commands_detail

// Every command, in the order the documents' key table lists them.
inline constexpr auto kCommands = [] {
  using namespace commands_detail;
  return std::array{
      digit(DID_DIGIT_0, "0"),
      digit(DID_DIGIT_1, "1"),
      digit(DID_DIGIT_2, "2"),
      digit(DID_DIGIT_3, "3"),
      digit(DID_DIGIT_4, "4"),
      digit(DID_DIGIT_5, "5"),
      digit(DID_DIGIT_6, "6"),
      digit(DID_DIGIT_7, "7"),
      digit(DID_DIGIT_8, "8"),
      digit(DID_DIGIT_9, "9"),
      Command{DID_ADD, kButton, "+", PENNARU_TR_NOOP("pennaru::Commands", "Add"),
              PENNARU_TR_NOOP("pennaru::Commands", "Adds Entry to Accum")},
      Command{DID_SUBTRACT, kButton, "-", PENNARU_TR_NOOP("pennaru::Commands", "Subtract"),
              PENNARU_TR_NOOP("pennaru::Commands", "Subtracts Entry from Accum")},
      Command{DID_MULTIPLY, kButton, "x", PENNARU_TR_NOOP("pennaru::Commands", "Multiply"),
              PENNARU_TR_NOOP("pennaru::Commands", "Multiplies Accum by Entry")},
      Command{
          DID_DIVIDE, kButton, "/", PENNARU_TR_NOOP("pennaru::Commands", "Divide"),
          PENNARU_TR_NOOP("pennaru::Commands", "Divides Accum by Entry, dropping the remainder")},
      Command{DID_ACCUMULATE, kButton, "+=", PENNARU_TR_NOOP("pennaru::Commands", "Accumulate"),
              PENNARU_TR_NOOP("pennaru::Commands", "Adds Entry to Accum and clears Entry")},
      Command{DID_CHANGE_SIGN, kButton, "+/-", PENNARU_TR_NOOP("pennaru::Commands", "Change sign"),
              PENNARU_TR_NOOP("pennaru::Commands", "Changes the sign of Entry")},
      Command{DID_DELETE, kButton, "Del", PENNARU_TR_NOOP("pennaru::Commands", "Delete digit"),
              PENNARU_TR_NOOP("pennaru::Commands", "Deletes the last digit of Entry")},
      Command{DID_CLEAR_ENTRY, kButton, "CE", PENNARU_TR_NOOP("pennaru::Commands", "Clear entry"),
              PENNARU_TR_NOOP("pennaru::Commands", "Clears Entry")},
      Command{DID_CLEAR, kButton, "C", PENNARU_TR_NOOP("pennaru::Commands", "Clear"),
              PENNARU_TR_NOOP("pennaru::Commands", "Clears Entry and Accum; Memory stays")},
      Command{DID_MEMORY_PLUS, kButton, "M+", PENNARU_TR_NOOP("pennaru::Commands", "Memory plus"),
              PENNARU_TR_NOOP("pennaru::Commands", "Adds Accum to Memory")},
      Command{DID_MEMORY_MINUS, kButton, "M-", PENNARU_TR_NOOP("pennaru::Commands", "Memory minus"),
              PENNARU_TR_NOOP("pennaru::Commands", "Subtracts Accum from Memory")},
      Command{DID_MEMORY_RECALL, kButton, "MR",
              PENNARU_TR_NOOP("pennaru::Commands", "Memory recall"),
              PENNARU_TR_NOOP("pennaru::Commands", "Copies Memory into Entry")},
      Command{DID_MEMORY_CLEAR, kButton, "MC", PENNARU_TR_NOOP("pennaru::Commands", "Memory clear"),
              PENNARU_TR_NOOP("pennaru::Commands", "Clears Memory")},
      Command{DID_SHIFT_LEFT, kButton, "<<n", PENNARU_TR_NOOP("pennaru::Commands", "Shift left"),
              PENNARU_TR_NOOP(
                  "pennaru::Commands",
                  "Shifts Accum left by the number in Entry (n digits), appending n zeros")},
      Command{DID_SHIFT_RIGHT, kButton, ">>n", PENNARU_TR_NOOP("pennaru::Commands", "Shift right"),
              PENNARU_TR_NOOP(
                  "pennaru::Commands",
                  "Shifts Accum right by the number in Entry (n digits), dropping the digits "
                  "shifted out")},
      Command{
          DID_SHIFT_RIGHT_ROUND, kButton, ">>n, Rnd",
          PENNARU_TR_NOOP("pennaru::Commands", "Shift right, rounded"),
          PENNARU_TR_NOOP(
              "pennaru::Commands",
              "Shifts Accum right by the number in Entry (n digits), rounded: dropped digits of "
              "half or more round the last kept digit away from zero")},
      Command{
          DID_SHIFT_RIGHT_COUPLED, kButton, ">>n, Cpld",
          PENNARU_TR_NOOP("pennaru::Commands", "Shift right, coupled"),
          PENNARU_TR_NOOP(
              "pennaru::Commands",
              "Shifts Accum right by the number in Entry (n digits); coupled: the digits shifted "
              "out go to Entry")},
      Command{DID_EXIT, kButton, PENNARU_TR_NOOP("pennaru::Commands", "Exit"),
              PENNARU_TR_NOOP("pennaru::Commands", "Exit"),
              PENNARU_TR_NOOP("pennaru::Commands", "Ends the calculator")},
      // The window's own commands: no button, never sent to the engine. Their
      // labels are the items of the window's menu.
      Command{DID_SHOW_TAPE, CommandKind::Window, PENNARU_TR_NOOP("pennaru::Commands", "Show tape"),
              PENNARU_TR_NOOP("pennaru::Commands", "Show tape"),
              PENNARU_TR_NOOP("pennaru::Commands",
                              "Opens or closes the tape beside the calculator: what each key did")},
      Command{DID_SHOW_HELP, CommandKind::Window, PENNARU_TR_NOOP("pennaru::Commands", "Help"),
              PENNARU_TR_NOOP("pennaru::Commands", "Help"),
              PENNARU_TR_NOOP(
                  "pennaru::Commands",
                  "Opens the help: how the calculator counts, its keys, registers and messages")},
      // The button at the foot of the window that opens its menu, as its
      // keys do from anywhere in the window.
      Command{DID_WINDOW_MENU, CommandKind::Window, PENNARU_TR_NOOP("pennaru::Commands", "Menu"),
              PENNARU_TR_NOOP("pennaru::Commands", "Menu"),
              PENNARU_TR_NOOP("pennaru::Commands",
                              "Opens the window's menu: the tape, saving and printing it, the "
                              "settings, copy and paste, help")},
      Command{DID_UNDO, CommandKind::Window, PENNARU_TR_NOOP("pennaru::Commands", "Undo"),
              PENNARU_TR_NOOP("pennaru::Commands", "Undo"),
              PENNARU_TR_NOOP("pennaru::Commands",
                              "Takes back the last key, paste, correction or clearing of the "
                              "tape: the registers and the tape as they were before it")},
      Command{DID_REDO, CommandKind::Window, PENNARU_TR_NOOP("pennaru::Commands", "Redo"),
              PENNARU_TR_NOOP("pennaru::Commands", "Redo"),
              PENNARU_TR_NOOP("pennaru::Commands", "Does again what Undo took back")},
      // No menu item: the keys of a decimal point or a percent, which the
      // calculator cannot do, answered with the tone and a note.
      Command{
          DID_WHOLE_NUMBERS_NOTE, CommandKind::Window,
          PENNARU_TR_NOOP("pennaru::Commands", "Decimal point, %"),
          PENNARU_TR_NOOP("pennaru::Commands", "Decimal point or percent"),
          PENNARU_TR_NOOP(
              "pennaru::Commands",
              "Not available: rings the tone and notes that Pennaru counts in whole numbers of up "
              "to 32 digits")},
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
    FieldHelp{
        DID_MEMORY_FIELD, DID_MEMORY_LABEL, PENNARU_TR_NOOP("pennaru::Registers", "Memory"),
        PENNARU_TR_NOOP(
            "pennaru::Registers",
            "Memory: M+ adds Accum to it, M- subtracts Accum from it, MR copies it into Entry, "
            "MC clears it")},
    FieldHelp{DID_ACCUM_FIELD, DID_ACCUM_LABEL,
              PENNARU_TR_NOOP("pennaru::Registers", "Accumulator"),
              PENNARU_TR_NOOP(
                  "pennaru::Registers",
                  "Accum: the left operand and the result of the arithmetic and shift keys; Ctrl+C "
                  "copies it when nothing is selected")},
    FieldHelp{
        DID_ENTRY_FIELD, DID_ENTRY_LABEL, PENNARU_TR_NOOP("pennaru::Registers", "Entry"),
        PENNARU_TR_NOOP(
            "pennaru::Registers",
            "Entry: the number keyed in, the right operand of the arithmetic keys and the n of "
            "the shift keys; Ctrl+V pastes a number into it")},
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

// Whether the engine carries out the command with this id: the id of a
// button of the window. Every other id is no command to the engine.
constexpr bool isButtonCommand(unsigned short id) noexcept {
  const Command* command = findCommand(id);
  return command != nullptr && command->kind == CommandKind::Button;
}

namespace commands_detail {

constexpr std::size_t buttonCount() noexcept {
  std::size_t n = 0;
  for (const Command& command : kCommands) n += command.kind == CommandKind::Button ? 1 : 0;
  return n;
}

}  // namespace commands_detail

// The number of buttons of the window: one for each command of kind Button.
inline constexpr std::size_t kButtonCount = commands_detail::buttonCount();

// The control id of every button and of every display and its label, in the
// order of the tables above: the ids a window can send or show.
inline constexpr auto kControlIds = [] {
  std::array<unsigned short, kButtonCount + 2 * kFieldHelp.size()> ids{};
  std::size_t i = 0;
  for (const Command& command : kCommands) {
    if (command.kind == CommandKind::Button) ids[i++] = command.id;
  }
  for (const FieldHelp& field : kFieldHelp) {
    ids[i++] = field.id;
    ids[i++] = field.labelId;
  }
  return ids;
}();

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_ENGINE_COMMANDS_H_
