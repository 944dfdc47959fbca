// The documents' key table.
#include "data/key_table.h"

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <string_view>

#include "calculator/engine/commands.h"
#include "calculator/engine/translatable.h"
#include "calculator/window/command_help.h"
#include "calculator/window/key_bindings.h"
#include "data/roff.h"

namespace pennaru {

namespace {

std::string utf8(const QString& text) {
  return text.toStdString();
}

// The names of a command's keys, in the order of the key bindings, each once.
std::vector<std::string> keyNames(unsigned short id) {
  std::vector<std::string> names;
  for (const QString& name : keyNameListFor(id)) names.push_back(utf8(name));
  return names;
}

// The command's sentence with "%1" replaced by `label` (an empty label takes
// the blank before "%1" with it).
std::string sentenceOf(const Command& command, std::string_view label) {
  std::string sentence = utf8(QCoreApplication::translate(kCommandsContext, command.help));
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

// "`0` to `9`": the first and the last of a range.
std::string range(const std::string& first, const std::string& last) {
  //: The first and the last of the digit keys in the guide's key table: "`0` to `9`"
  return utf8(QCoreApplication::translate("pennaru::KeyTable", "%1 to %2")
                  .arg(QString::fromStdString(first), QString::fromStdString(last)));
}

// The sentence as a table's cell: its first letter small.
std::string cellSentence(const std::string& sentence) {
  QString text = QString::fromStdString(sentence);
  if (!text.isEmpty()) text[0] = text[0].toLower();
  return utf8(text);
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
    row.label = utf8(commandLabelText(first.id));
    row.button = first.kind == CommandKind::Button;
    if (last > i) {
      const Command& end = kCommands[last];
      row.lastLabel = utf8(commandLabelText(end.id));
      row.keys = {keyNames(first.id).front(), keyNames(end.id).front()};
      row.sentence = sentenceOf(first, "");
    } else {
      row.keys = keyNames(first.id);
      row.sentence = sentenceOf(first, row.label);
    }
    rows.push_back(std::move(row));
    i = last + 1;
  }
  return rows;
}

std::string keyTableMarkdown() {
  const auto word = [](const char* text) {
    return utf8(QCoreApplication::translate("pennaru::KeyTable", text));
  };
  std::string table = "| " +
                      //: The key table's heading in the user guide
                      word(QT_TRANSLATE_NOOP("pennaru::KeyTable", "Button")) + " | " +
                      //: The key table's heading in the user guide
                      word(QT_TRANSLATE_NOOP("pennaru::KeyTable", "Keys")) + " | " +
                      //: The key table's heading in the user guide
                      word(QT_TRANSLATE_NOOP("pennaru::KeyTable", "What it does")) +
                      " |\n|---|---|---|\n";
  for (const KeyTableRow& row : keyTableRows()) {
    if (!row.lastLabel.empty()) {
      table += "| " + range(code(row.label), code(row.lastLabel)) + " | " +
               range(markdownKey(row.keys.front()), markdownKey(row.keys.back()));
    } else {
      table += "| " + (row.button ? code(row.label) : row.label) + " | ";
      for (std::size_t k = 0; k < row.keys.size(); ++k) {
        table += (k > 0 ? ", " : "") + markdownKey(row.keys[k]);
      }
    }
    table += " | " + cellSentence(row.sentence) + " |\n";
  }
  return table;
}

std::string keyTableRoff() {
  const auto bold = [](const std::string& text) { return roffBold(roffText(text)); };
  std::string list;
  for (const KeyTableRow& row : keyTableRows()) {
    list += ".TP\n";
    if (!row.lastLabel.empty()) {
      list += range(bold(row.label), bold(row.lastLabel)) + " (" +
              range(bold(row.keys.front()), bold(row.keys.back())) + ")\n";
    } else {
      // The keys as the tooltips list them: "Enter, Return or =".
      QStringList keys;
      for (const std::string& key : row.keys) keys << QString::fromStdString(bold(key));
      list += bold(row.label) + " (" + utf8(keysListed(keys)) + ")\n";
    }
    list += roffText(row.sentence) + ".\n";
  }
  return list;
}

}  // namespace pennaru
