// The command table: one row for every key of the window and none more, the
// digit rule the engine relies on, the control ids and keys bound once. The
// documents' key table made from the rows is data/key_table.h's.
#include "calculator/engine/commands.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calculator/engine/control_ids.h"
#include "calculator/layout/dialog_template.h"
#include "calculator/window/command_help.h"
#include "calculator/window/key_bindings.h"

namespace {

using pennaru::Command;
using pennaru::kCommands;

// The button commands are exactly the buttons of the template, the window's
// own commands none of them; every command has its texts and a key.
TEST(Commands, OneRowForEveryButtonOfTheWindowAndTheTape) {
  std::set<unsigned short> buttons;
  for (const pennaru::DialogItem& item : pennaru::calculatorTemplate.items) {
    if (item.kind == pennaru::ControlKind::Button) buttons.insert(item.id);
  }
  std::set<unsigned short> buttonCommands;
  std::set<unsigned short> commands;
  for (const Command& command : kCommands) {
    EXPECT_TRUE(commands.insert(command.id).second) << command.label << " twice";
    if (command.kind == pennaru::CommandKind::Button) buttonCommands.insert(command.id);
    EXPECT_EQ(pennaru::isButtonCommand(command.id), command.kind == pennaru::CommandKind::Button)
        << command.label;
    EXPECT_STRNE(command.spokenName, "") << command.label;
    EXPECT_STRNE(command.help, "") << command.label;
    EXPECT_FALSE(pennaru::keyNamesFor(command.id).isEmpty()) << command.label;
  }
  EXPECT_EQ(buttonCommands, buttons);
  EXPECT_EQ(pennaru::kButtonCount, buttons.size());
  EXPECT_TRUE(commands.contains(DID_SHOW_TAPE));
  EXPECT_FALSE(pennaru::isButtonCommand(DID_SHOW_TAPE));
  EXPECT_EQ(pennaru::findCommand(DID_ENTRY_FIELD), nullptr);
  EXPECT_EQ(pennaru::findCommand(2), nullptr);
  EXPECT_FALSE(pennaru::isButtonCommand(DID_ENTRY_FIELD));
  EXPECT_FALSE(pennaru::isButtonCommand(0));
}

// The control ids are the ids of the template's controls, each once.
TEST(Commands, ControlIdsAreTheTemplatesControls) {
  std::multiset<unsigned short> controls;
  for (const pennaru::DialogItem& item : pennaru::calculatorTemplate.items) {
    controls.insert(item.id);
  }
  const std::multiset<unsigned short> ids(pennaru::kControlIds.begin(), pennaru::kControlIds.end());
  EXPECT_EQ(ids, controls);
}

// The engine takes a digit key's digit as its id modulo 10.
TEST(Commands, DigitKeysCarryTheirDigitInTheId) {
  const std::pair<unsigned short, const char*> digits[] = {
      {101, "1"}, {102, "2"}, {103, "3"}, {104, "4"}, {105, "5"},
      {106, "6"}, {107, "7"}, {108, "8"}, {109, "9"}, {110, "0"},
  };
  for (const auto& [id, label] : digits) {
    ASSERT_NE(pennaru::findCommand(id), nullptr) << id;
    EXPECT_STREQ(pennaru::commandLabel(id), label);
    EXPECT_EQ(std::to_string(id % 10), label);
  }
  EXPECT_EQ(
      pennaru::helpFor(DID_DIGIT_7),
      QStringLiteral("Appends the digit 7 to Entry, or starts a new number after an operation"));
}

// Every key sends a command of the table, and no key is bound twice.
TEST(Commands, EveryKeyIsBoundOnceToACommand) {
  std::set<int> keys;
  for (const pennaru::KeyBinding& binding : pennaru::kKeyBindings) {
    EXPECT_NE(pennaru::findCommand(binding.id), nullptr) << binding.name;
    EXPECT_TRUE(keys.insert(binding.keys.toCombined()).second) << binding.name;
  }
}

// Overlapping rows: Ctrl+M ignores Shift, but Ctrl+Shift+M has a row of its
// own, listed after it, that wins; M and J take Shift exactly as written, U
// ignores it.
TEST(KeyBindings, ShiftCountsWhereARowNamesIt) {
  using pennaru::KeyBinding;
  using pennaru::Shift;
  constexpr KeyBinding kRows[] = {
      {Qt::CTRL | Qt::Key_M, Shift::Ignored, 1, "Ctrl+M"},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_M, Shift::Exact, 2, "Ctrl+Shift+M"},
      {Qt::Key_M, Shift::Exact, 3, "M"},
      {Qt::Key_U, Shift::Ignored, 4, "U"},
      {Qt::SHIFT | Qt::Key_J, Shift::Exact, 5, "Shift+J"},
      {Qt::ALT | Qt::Key_K, Shift::Exact, 6, "Alt+K"},
  };
  constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
  constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
  constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
  constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
  constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    unsigned short id;  // 0: no row matches
  } cases[] = {
      {"Ctrl+M", Qt::Key_M, kCtrl, 1},
      {"Ctrl+Shift+M", Qt::Key_M, kCtrl | kShift, 2},
      {"Ctrl+M on the keypad", Qt::Key_M, kCtrl | kPad, 1},
      {"Ctrl+Alt+M", Qt::Key_M, kCtrl | kAlt, 0},
      {"Ctrl+Alt+Shift+M", Qt::Key_M, kCtrl | kAlt | kShift, 0},
      {"M", Qt::Key_M, kNone, 3},
      {"Shift+M", Qt::Key_M, kShift, 0},
      {"Meta+M", Qt::Key_M, Qt::MetaModifier, 0},
      {"U", Qt::Key_U, kNone, 4},
      {"Shift+U", Qt::Key_U, kShift, 4},
      {"AltGr+U", Qt::Key_U, Qt::GroupSwitchModifier, 4},
      {"Ctrl+U", Qt::Key_U, kCtrl, 0},
      {"Shift+J", Qt::Key_J, kShift, 5},
      {"J", Qt::Key_J, kNone, 0},
      {"Alt+K", Qt::Key_K, kAlt, 6},
      {"Alt+Shift+K", Qt::Key_K, kAlt | kShift, 0},
      {"K", Qt::Key_K, kNone, 0},
  };
  for (const auto& c : cases) {
    const KeyBinding* row = pennaru::findBinding(kRows, c.key, c.modifiers);
    EXPECT_EQ(row != nullptr ? row->id : 0, c.id) << c.name;
  }
}

TEST(Commands, EveryDisplayHasHelpAndALabel) {
  const std::pair<unsigned short, unsigned short> fields[] = {
      {DID_MEMORY_FIELD, DID_MEMORY_LABEL},
      {DID_ACCUM_FIELD, DID_ACCUM_LABEL},
      {DID_ENTRY_FIELD, DID_ENTRY_LABEL},
  };
  for (const auto& [field, label] : fields) {
    const pennaru::FieldHelp* help = pennaru::findFieldHelp(field);
    ASSERT_NE(help, nullptr) << field;
    EXPECT_EQ(help->labelId, label);
    EXPECT_STRNE(help->help, "");
  }
}

}  // namespace
