// The command table: one row for every key of the window and none more, the
// digit rule the engine relies on, keys bound once, and the README's key
// table made from the rows.
#include "calculator/commands.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "calculator/dialog_template.h"
#include "calculator/key_map.h"
#include "calculator/pennaru.h"

namespace {

using pennaru::Command;
using pennaru::kCommands;

TEST(Commands, OneRowForEveryButtonOfTheWindowAndTheTape) {
  std::set<unsigned short> buttons{DID_SHOW_TAPE};
  for (const pennaru::DialogItem& item : pennaru::calculatorTemplate.items) {
    if (item.kind == pennaru::ControlKind::Button) buttons.insert(item.id);
  }
  std::set<unsigned short> commands;
  for (const Command& command : kCommands) {
    EXPECT_TRUE(commands.insert(command.id).second) << command.label << " twice";
    EXPECT_STRNE(command.spokenName, "") << command.label;
    EXPECT_STRNE(command.help, "") << command.label;
    EXPECT_GE(pennaru::keyCount(command), 1u) << command.label;
  }
  EXPECT_EQ(commands, buttons);
  EXPECT_EQ(commands.size(), 29u);
  EXPECT_EQ(pennaru::findCommand(DID_ENTRY_FIELD), nullptr);
  EXPECT_EQ(pennaru::findCommand(2), nullptr);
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

TEST(Commands, EveryKeyIsBoundOnce) {
  std::set<std::pair<int, int>> keys;
  for (const pennaru::KeyBinding& binding : pennaru::keyBindings()) {
    EXPECT_TRUE(keys.insert({binding.key, binding.modifier}).second) << binding.name;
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

// ---------------------------------------------------------------------------
// The README's key table

std::string code(const char* text) {
  return std::string("`") + text + "`";
}

// A key as the README writes it: a character in backticks, a named key plain.
std::string keyName(const char* name) {
  return QString::fromUtf8(name).size() == 1 ? code(name) : std::string(name);
}

// The sentence as a table cell: the label left out, the first letter small.
std::string helpCell(const Command& command) {
  QString help = QString::fromUtf8(command.help).replace(QStringLiteral(" %1"), QString());
  help[0] = help[0].toLower();
  return help.toStdString();
}

// One row for every command; neighbours that share their sentence (the
// digits) share one row: "`0` to `9`".
std::string keyTable() {
  std::ostringstream out;
  out << "| Button | Keys | What it does |\n|---|---|---|\n";
  for (std::size_t i = 0; i < kCommands.size();) {
    std::size_t last = i;
    while (last + 1 < kCommands.size() && kCommands[last + 1].help == kCommands[i].help) ++last;
    const Command& first = kCommands[i];
    if (last > i) {
      const Command& end = kCommands[last];
      out << "| " << code(first.label) << " to " << code(end.label) << " | "
          << keyName(first.keys[0].name) << " to " << keyName(end.keys[0].name) << " | ";
    } else {
      // A button's label in backticks; the window's own command (the tape)
      // by its menu item, plain.
      const bool button = pennaru::findItem(pennaru::calculatorTemplate, first.id) != nullptr;
      out << "| " << (button ? code(first.label) : std::string(first.label)) << " | ";
      for (std::size_t k = 0; k < pennaru::keyCount(first); ++k) {
        out << (k > 0 ? ", " : "") << keyName(first.keys[k].name);
      }
      out << " | ";
    }
    out << helpCell(first) << " |\n";
    i = last + 1;
  }
  return out.str();
}

TEST(Commands, ReadmeKeyTableIsTheTable) {
  std::ifstream readme(PENNARU_README);
  ASSERT_TRUE(readme) << PENNARU_README;
  std::stringstream text;
  text << readme.rdbuf();
  const std::string expected = keyTable();
  EXPECT_NE(text.str().find(expected), std::string::npos) << "The README's key table should read:\n"
                                                          << expected;
}

}  // namespace
