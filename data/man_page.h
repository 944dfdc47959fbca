// The manual page pennaru(1), written from its template (pennaru.1.in) with
// its generated parts put in place of comment lines of the template:
//
//   .\" synopsis      the command line's usage (command_line.h)
//   .\" options       the command line's options, as --help lists them
//   .\" key table     the key table (key_table.h)
//   .\" kept summary  the first paragraph of the guide's section "What
//                     Pennaru keeps", for the description
//   .\" kept          the rest of that section but the files it lists
//   .\" files         those files: their paths as the tag, what they are
//   .\" examples      the guide's section "How the calculator counts": its
//                     paragraphs, and its worked examples as tagged
//                     paragraphs ("Accum: \-93.")
//
// so that the page, --help, the help and the README say the same.
#ifndef PENNARU_DATA_MAN_PAGE_H_
#define PENNARU_DATA_MAN_PAGE_H_

#include <optional>
#include <string>
#include <string_view>

namespace pennaru {

// The headings of the guide's sections that the page takes parts of; a
// translated guide's page names its own.
struct ManPageSections {
  std::string counting = "How the calculator counts";
  std::string keeping = "What Pennaru keeps";
};

// The page; nullopt, with the reason in `error`, when the template lacks a
// part's line (or has it twice) or the guide lacks a section the page needs.
// The synopsis, the options and the keys are in the language of the
// installed translation, as --help and the guide's key table are.
std::optional<std::string> manPage(std::string_view pageTemplate, std::string_view guide,
                                   std::string& error, const ManPageSections& sections = {});

}  // namespace pennaru

#endif  // PENNARU_DATA_MAN_PAGE_H_
