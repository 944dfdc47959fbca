// Text for the manual page: roff's escaping, bold text, and Markdown's
// inline code as bold, so that what the page takes from the user guide and
// the tables reads the same in man.
#ifndef PENNARU_DATA_ROFF_H_
#define PENNARU_DATA_ROFF_H_

#include <string>
#include <string_view>

namespace pennaru {

// Text made safe for roff: a backslash or a hyphen-minus is escaped, a line
// never starts with a control character, and anything beyond ASCII is written
// as a named Unicode character so the page does not depend on the encoding.
std::string roffText(std::string_view utf8);

// Roff text in bold, back to roman after it.
std::string roffBold(const std::string& roff);

// A line of Markdown as roff: its inline code (`100 - 7 =`) in bold, the
// rest in roman, all of it escaped; code of one word is never hyphenated.
std::string roffInline(std::string_view markdown);

}  // namespace pennaru

#endif  // PENNARU_DATA_ROFF_H_
