// The key table of the user guide and the README, as Markdown, written from
// the command table and the key bindings: the tests hold both documents to it.
#ifndef PENNARU_CALCULATOR_TESTS_KEY_TABLE_H_
#define PENNARU_CALCULATOR_TESTS_KEY_TABLE_H_

#include <QString>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/engine/commands.h"
#include "calculator/layout/dialog_template.h"
#include "calculator/window/key_bindings.h"

namespace key_table {

inline std::string code(const char* text) {
  return std::string("`") + text + "`";
}

// The names of a command's keys, in the order of the key bindings.
inline std::vector<const char*> keyNames(const pennaru::Command& command) {
  std::vector<const char*> names;
  for (const pennaru::KeyBinding& binding : pennaru::kKeyBindings) {
    if (binding.id == command.id) names.push_back(binding.name);
  }
  return names;
}

// A key as the documents write it: a character in backticks, a named key
// plain.
inline std::string keyName(const char* name) {
  return QString::fromUtf8(name).size() == 1 ? code(name) : std::string(name);
}

// The sentence as a table cell: the label left out, the first letter small.
inline std::string helpCell(const pennaru::Command& command) {
  QString help = QString::fromUtf8(command.help).replace(QStringLiteral(" %1"), QString());
  help[0] = help[0].toLower();
  return help.toStdString();
}

// One row for every command; neighbours that share their sentence (the
// digits) share one row: "`0` to `9`".
inline std::string markdown() {
  using pennaru::Command;
  using pennaru::kCommands;
  std::ostringstream out;
  out << "| Button | Keys | What it does |\n|---|---|---|\n";
  for (std::size_t i = 0; i < kCommands.size();) {
    std::size_t last = i;
    while (last + 1 < kCommands.size() && kCommands[last + 1].help == kCommands[i].help) ++last;
    const Command& first = kCommands[i];
    if (last > i) {
      const Command& end = kCommands[last];
      out << "| " << code(first.label) << " to " << code(end.label) << " | "
          << keyName(keyNames(first)[0]) << " to " << keyName(keyNames(end)[0]) << " | ";
    } else {
      // A button's label in backticks; the window's own commands (the tape,
      // the help) by their menu items, plain.
      const bool button = pennaru::findItem(pennaru::calculatorTemplate, first.id) != nullptr;
      out << "| " << (button ? code(first.label) : std::string(first.label)) << " | ";
      const std::vector<const char*> names = keyNames(first);
      for (std::size_t k = 0; k < names.size(); ++k) {
        out << (k > 0 ? ", " : "") << keyName(names[k]);
      }
      out << " | ";
    }
    out << helpCell(first) << " |\n";
    i = last + 1;
  }
  return out.str();
}

}  // namespace key_table

#endif  // PENNARU_CALCULATOR_TESTS_KEY_TABLE_H_
