// The user guide (docs/user-guide.md) read as the documents made from it
// need it: a section as its paragraphs, list items, table rows and code
// blocks, and the generated parts of a Markdown file.
#ifndef PENNARU_DATA_GUIDE_MARKDOWN_H_
#define PENNARU_DATA_GUIDE_MARKDOWN_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pennaru {

struct MarkdownBlock {
  enum class Kind {
    Paragraph,  // `text`: its lines joined by blanks
    ListItem,   // `text`: a "- " item with its indented lines, joined by blanks
    TableRow,   // `cells`: a row under a table's header (neither the header nor its dashes)
    Code,       // `text`: the lines of a fenced block, each ended by '\n'
  };
  Kind kind;
  std::string text;
  std::vector<std::string> cells;
};

// The blocks of the section under the heading "## <heading>", up to the
// next "## " heading; empty when there is no such section.
std::vector<MarkdownBlock> markdownSection(std::string_view markdown, std::string_view heading);

// The "## " headings of a Markdown file, in order, without their "## ".
std::vector<std::string> markdownHeadings(std::string_view markdown);

// A part of a committed Markdown file that a program writes: the lines
// between "<!-- generated: NAME, from what and by what -->" and
// "<!-- end of generated: NAME -->". nullopt when the file has not exactly
// one such pair, in this order.
struct GeneratedPart {
  std::size_t begin;  // where the part's text starts: after its first mark's line
  std::size_t end;    // where its last mark's line starts
};
std::optional<GeneratedPart> findGeneratedPart(std::string_view markdown, std::string_view name);

// The file with the part NAME's text replaced by `text` (whole lines, each
// ended by '\n'); nullopt when the part is not there.
std::optional<std::string> replaceGeneratedPart(std::string_view markdown, std::string_view name,
                                                std::string_view text);

}  // namespace pennaru

#endif  // PENNARU_DATA_GUIDE_MARKDOWN_H_
