// The examples of the manual page pennaru(1), written from the user guide
// (docs/user-guide.md), so that the page and the calculator's help say the
// same.
#ifndef PENNARU_DATA_MAN_PAGE_EXAMPLES_H_
#define PENNARU_DATA_MAN_PAGE_EXAMPLES_H_

#include <istream>
#include <string>

namespace pennaru {

// The guide's section "## How the calculator counts" as roff: each paragraph
// a paragraph (.PP), Markdown's inline code in bold, and each row of its
// table of worked examples a tagged paragraph: the keys in bold, then what
// they do and what Accum shows ("Accum: \-93."). Empty when the guide has no
// such section.
std::string manPageExamples(std::istream& guide);

}  // namespace pennaru

#endif  // PENNARU_DATA_MAN_PAGE_EXAMPLES_H_
