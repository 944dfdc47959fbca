// The documents' key table: one row per command of the command table
// (commands.h) with the keys of the key bindings (key_bindings.h), made once
// here and written as Markdown for the user guides and the README and as roff
// for the manual page. It is written in the language of the installed
// translations, in the words the program shows in that language (its labels,
// sentences and key names, command_help.h and key_bindings.h); in English
// without one.
#ifndef PENNARU_DATA_KEY_TABLE_H_
#define PENNARU_DATA_KEY_TABLE_H_

#include <string>
#include <vector>

namespace pennaru {

struct KeyTableRow {
  // The command's label; for neighbours that share their sentence (the
  // digits) the label of the first, and `lastLabel` that of the last.
  std::string label;
  std::string lastLabel;  // empty unless the row stands for several commands
  // The names of the command's keys in the order of the key bindings; for
  // several commands, the first key of the first and of the last.
  std::vector<std::string> keys;
  bool button = false;  // a button of the window, not one of the window's own commands
  // What it does, one sentence without its full stop: the label put in, or
  // for several commands left out ("Appends the digit to Entry, ...").
  std::string sentence;
};

// The rows in the order of the command table.
std::vector<KeyTableRow> keyTableRows();

// The table as Markdown, its header first, each line ended by '\n':
// "| `+=` | Enter, Return, `=` | adds Entry to Accum and clears Entry |". A
// button's label and a key that is one character are code; the window's own
// commands are named by their menu items, and named keys as they are, plain.
std::string keyTableMarkdown();

// The table as roff: one tagged paragraph a row, the label and its keys in
// bold joined as the tooltips join them ("+= (Enter, Return or =)"), then
// the sentence; the digits as "0 to 9 (0 to 9)".
std::string keyTableRoff();

}  // namespace pennaru

#endif  // PENNARU_DATA_KEY_TABLE_H_
