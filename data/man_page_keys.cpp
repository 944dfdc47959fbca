// The manual page's key list.
#include "data/man_page_keys.h"

#include <QList>
#include <QString>
#include <cstdio>
#include <vector>

#include "calculator/command_help.h"
#include "calculator/commands.h"
#include "calculator/key_bindings.h"

namespace pennaru {

namespace {

// Bold text, back to roman after it.
std::string bold(const std::string& text) {
  return "\\fB" + text + "\\fR";
}

}  // namespace

std::string roffText(const char* utf8) {
  std::string out;
  for (const uint c : QString::fromUtf8(utf8).toUcs4()) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      char named[16];
      std::snprintf(named, sizeof named, "\\[u%04X]", static_cast<unsigned>(c));
      out += named;
    }
  }
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

std::string manPageKeyList() {
  std::string list;
  for (const Command& command : kCommands) {
    list += ".TP\n";
    list += bold(roffText(command.label));
    list += " (";
    std::vector<const char*> keys;
    for (const KeyBinding& binding : kKeyBindings) {
      if (binding.id == command.id) keys.push_back(binding.name);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (i > 0) list += i + 1 == keys.size() ? " or " : ", ";
      list += bold(roffText(keys[i]));
    }
    list += ")\n";
    list += roffText(helpFor(command.id).toUtf8().constData());
    list += ".\n";
  }
  return list;
}

}  // namespace pennaru
