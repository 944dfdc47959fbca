// The manual page's key list.
#include "data/man_page_keys.h"

#include <QList>
#include <QString>
#include <cstdio>
#include <vector>

#include "calculator/engine/commands.h"
#include "calculator/window/command_help.h"
#include "calculator/window/key_bindings.h"

namespace pennaru {

namespace {

// Bold text, back to roman after it.
std::string bold(const std::string& text) {
  return "\\fB" + text + "\\fR";
}

}  // namespace

std::string roffText(const char* utf8) {
  std::string out;
  // Whole code points, not UTF-16 units, so a character beyond U+FFFF gets one name instead of two
  // surrogates.
  for (const uint c : QString::fromUtf8(utf8).toUcs4()) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      // The longest name, \[u10FFFF], takes 11 bytes with its terminator; shorter codes are padded
      // to four digits, as in \[u00D7].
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
  for (std::size_t i = 0; i < kCommands.size();) {
    // Stays at i for a command whose neighbour has another sentence; otherwise it ends on the last
    // of the run.
    std::size_t last = i;
    while (last + 1 < kCommands.size() && kCommands[last + 1].help == kCommands[i].help) ++last;
    const Command& command = kCommands[i];
    std::vector<const char*> keys;
    // Keys keep the order of the bindings, so the front one is the command's first binding.
    for (const KeyBinding& binding : kKeyBindings) {
      if (binding.id == command.id) keys.push_back(binding.name);
    }
    list += ".TP\n";
    if (last > i) {
      // The digit keys: "0 to 9 (0 to 9)", the sentence without the label.
      const Command& end = kCommands[last];
      const char* endKey = nullptr;
      // The first binding again, to match keys.front(); both ends of a run need at least one
      // binding.
      for (const KeyBinding& binding : kKeyBindings) {
        if (binding.id == end.id && endKey == nullptr) endKey = binding.name;
      }
      list += bold(roffText(command.label)) + " to " + bold(roffText(end.label)) + " (" +
              bold(roffText(keys.front())) + " to " + bold(roffText(endKey)) + ")\n";
      // The blank goes with the placeholder, so no double blank is left in the sentence.
      list += roffText(QString::fromUtf8(command.help)
                           .replace(QStringLiteral(" %1"), QString())
                           .toUtf8()
                           .constData());
    } else {
      list += bold(roffText(command.label));
      list += " (";
      for (std::size_t k = 0; k < keys.size(); ++k) {
        // With three keys, k = 1 adds a comma and k = 2, the last, adds "or".
        if (k > 0) list += k + 1 == keys.size() ? " or " : ", ";
        list += bold(roffText(keys[k]));
      }
      list += ")\n";
      list += roffText(helpFor(command.id).toUtf8().constData());
    }
    list += ".\n";
    // Steps past the whole run, so its other commands get no paragraph of their own.
    i = last + 1;
  }
  return list;
}

}  // namespace pennaru
