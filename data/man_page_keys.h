// The key list of the manual page pennaru(1), written from the command table
// and the key bindings, and the roff escaping of its texts.
#ifndef PENNARU_DATA_MAN_PAGE_KEYS_H_
#define PENNARU_DATA_MAN_PAGE_KEYS_H_

#include <string>

namespace pennaru {

// Text made safe for roff: a backslash or a hyphen-minus is escaped, a line
// never starts with a control character, and anything beyond ASCII is written
// as a named Unicode character so the page does not depend on the encoding.
std::string roffText(const char* utf8);

// One tagged paragraph per command, in the order of the command table: the
// button's label and its keys in bold, joined like the tooltips join them
// ("+= (Enter, Return or =)"), then what the command does. Neighbours that
// share their sentence (the digit keys) share one paragraph, "0 to 9 (0 to
// 9)", with the sentence less the label.
std::string manPageKeyList();

}  // namespace pennaru

#endif  // PENNARU_DATA_MAN_PAGE_KEYS_H_
