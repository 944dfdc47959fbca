// Writes the manual page pennaru(1): copies its template and puts the list of
// keys in place of the line `.\" key table`, one entry per command in the
// order of the calculator's command table, with the label of its button, so
// the page names exactly the keys the window binds.
//
//   pennaru_man_page TEMPLATE OUTPUT
#include <QList>
#include <QString>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "calculator/command_help.h"
#include "calculator/commands.h"
#include "calculator/key_bindings.h"

namespace {

// Text made safe for roff: a backslash or a hyphen-minus is escaped, a line
// never starts with a control character, and anything beyond ASCII is written
// as a named Unicode character so the page does not depend on the encoding.
std::string roff(const char* utf8) {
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

// Bold text, back to roman after it.
std::string bold(const std::string& text) {
  std::string out = "\\fB";
  out += text;
  out += "\\fR";
  return out;
}

// One entry a command, in the order of the command table: the button's label
// and its keys, joined like the tooltips join them ("+= (Enter, Return or
// =)"), then what the command does.
std::string keyList() {
  std::string list;
  for (const pennaru::Command& command : pennaru::kCommands) {
    list += ".TP\n";
    list += bold(roff(command.label));
    list += " (";
    std::vector<const char*> keys;
    for (const pennaru::KeyBinding& binding : pennaru::kKeyBindings) {
      if (binding.id == command.id) keys.push_back(binding.name);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (i > 0) list += i + 1 == keys.size() ? " or " : ", ";
      list += bold(roff(keys[i]));
    }
    list += ")\n";
    list += roff(pennaru::helpFor(command.id).toUtf8().constData());
    list += ".\n";
  }
  return list;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: pennaru_man_page TEMPLATE OUTPUT\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "pennaru_man_page: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string page;
  bool placed = false;
  for (std::string line; std::getline(in, line);) {
    if (line == ".\\\" key table") {
      page += keyList();
      placed = true;
    } else {
      page += line + '\n';
    }
  }
  if (!placed) {
    std::fprintf(stderr, "pennaru_man_page: %s has no line '.\\\" key table'\n", argv[1]);
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << page;
  out.close();
  if (!out) {
    std::fprintf(stderr, "pennaru_man_page: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
