// The documents' key table.
#include "data/key_table.h"

#include <cctype>
#include <cstddef>
#include <string_view>

#include "calculator/engine/commands.h"
#include "calculator/window/key_bindings.h"
#include "data/roff.h"

namespace pennaru {

namespace {

std::vector<std::string> keyNames(unsigned short id) {
  std::vector<std::string> names;
  for (const KeyBinding& binding : kKeyBindings) {
    if (binding.id == id) names.emplace_back(binding.name);
  }
  return names;
}

// The command's sentence with "%1" replaced by `label` (an empty label takes
// the blank before "%1" with it).
std::string sentenceOf(const Command& command, std::string_view label) {
  std::string sentence = command.help;
  const std::size_t at = sentence.find("%1");
  if (at == std::string::npos) return sentence;
  if (label.empty() && at > 0 && sentence[at - 1] == ' ') {
    sentence.erase(at - 1, 3);
  } else {
    sentence.replace(at, 2, label);
  }
  return sentence;
}

// One character (of UTF-8) is written as code, a named key plain.
bool isOneCharacter(std::string_view utf8) {
  std::size_t characters = 0;
  for (const char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  }
  return characters == 1;
}

std::string code(const std::string& text) {
  return "`" + text + "`";
}

std::string markdownKey(const std::string& name) {
  return isOneCharacter(name) ? code(name) : name;
}

}  // namespace

std::vector<KeyTableRow> keyTableRows() {
  std::vector<KeyTableRow> rows;
  for (std::size_t i = 0; i < kCommands.size();) {
    std::size_t last = i;
    while (last + 1 < kCommands.size() &&
           std::string_view(kCommands[last + 1].help) == kCommands[i].help) {
      ++last;
    }
    const Command& first = kCommands[i];
    KeyTableRow row;
    row.label = first.label;
    row.button = first.kind == CommandKind::Button;
    if (last > i) {
      const Command& end = kCommands[last];
      row.lastLabel = end.label;
      row.keys = {keyNames(first.id).front(), keyNames(end.id).front()};
      row.sentence = sentenceOf(first, "");
    } else {
      row.keys = keyNames(first.id);
      row.sentence = sentenceOf(first, first.label);
    }
    rows.push_back(std::move(row));
    i = last + 1;
  }
  return rows;
}

std::string keyTableMarkdown() {
  std::string table = "| Button | Keys | What it does |\n|---|---|---|\n";
  for (const KeyTableRow& row : keyTableRows()) {
    std::string sentence = row.sentence;
    sentence[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(sentence[0])));
    if (!row.lastLabel.empty()) {
      table += "| " + code(row.label) + " to " + code(row.lastLabel) + " | " +
               markdownKey(row.keys.front()) + " to " + markdownKey(row.keys.back());
    } else {
      table += "| " + (row.button ? code(row.label) : row.label) + " | ";
      for (std::size_t k = 0; k < row.keys.size(); ++k) {
        table += (k > 0 ? ", " : "") + markdownKey(row.keys[k]);
      }
    }
    table += " | " + sentence + " |\n";
  }
  return table;
}

std::string keyTableRoff() {
  const auto bold = [](const std::string& text) { return roffBold(roffText(text)); };
  std::string list;
  for (const KeyTableRow& row : keyTableRows()) {
    list += ".TP\n";
    if (!row.lastLabel.empty()) {
      list += bold(row.label) + " to " + bold(row.lastLabel) + " (" + bold(row.keys.front()) +
              " to " + bold(row.keys.back()) + ")\n";
    } else {
      list += bold(row.label) + " (";
      for (std::size_t k = 0; k < row.keys.size(); ++k) {
        if (k > 0) list += k + 1 == row.keys.size() ? " or " : ", ";
        list += bold(row.keys[k]);
      }
      list += ")\n";
    }
    list += roffText(row.sentence) + ".\n";
  }
  return list;
}

}  // namespace pennaru
