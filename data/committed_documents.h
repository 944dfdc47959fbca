// The parts of the committed Markdown documents that are written, not typed:
//
//   docs/user-guide.md  "key table"      the key table (key_table.h)
//   README.md           "how it counts"  the guide's first two paragraphs of
//                                        "How the calculator counts"
//                       "key table"      the key table
//   docs/user-guide.<language>.md
//                       "key table"      the key table in that language
//
// Each part stands between the marks of guide_markdown.h, with a blank line
// before and after it. `pennaru_documents write` puts them in place (the
// build's target docs-regenerate, `make docs-regenerate`), and the test
// documents_current fails while a committed copy differs from what it writes.
#ifndef PENNARU_DATA_COMMITTED_DOCUMENTS_H_
#define PENNARU_DATA_COMMITTED_DOCUMENTS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pennaru {

struct CommittedDocument {
  const char* path;  // from the project's root
  std::string text;  // as it is, or as it is to be
};

// The guide and the README with their parts written afresh: the README's from
// the guide as written here. nullopt, with the reason in `error`, when a
// document lacks the marks of a part, or the guide a section a part needs.
std::optional<std::vector<CommittedDocument>> regenerateDocuments(std::string_view guide,
                                                                  std::string_view readme,
                                                                  std::string& error);

// The guide's path, and the README's, from the project's root.
inline constexpr const char* kGuidePath = "docs/user-guide.md";
inline constexpr const char* kReadmePath = "README.md";

// A translation of the guide, docs/user-guide.<language>.md, has the same
// "key table" part, written in its language: regenerateTranslatedGuide
// writes it with the translations of that language installed (the
// program's, and Qt's own for the names of keys held with a modifier).
std::string translatedGuidePath(std::string_view language);

// The translated guide at `path` with its key table written afresh in the
// installed translation's language; nullopt, with the reason in `error`,
// when it lacks the part's marks.
std::optional<std::string> regenerateTranslatedGuide(std::string_view guide,
                                                     const std::string& path, std::string& error);

}  // namespace pennaru

#endif  // PENNARU_DATA_COMMITTED_DOCUMENTS_H_
