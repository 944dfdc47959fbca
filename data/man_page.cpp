// The manual page from its template, the tables and the user guide.
#include "data/man_page.h"

#include <utility>
#include <vector>

#include "data/guide_markdown.h"
#include "data/key_table.h"
#include "data/roff.h"

namespace pennaru {

namespace {

// The section "How the calculator counts": each paragraph a paragraph, each
// worked example a tagged paragraph, its keys in bold, then what they do and
// what Accum shows.
std::string examples(const std::vector<MarkdownBlock>& blocks) {
  std::string out;
  for (const MarkdownBlock& block : blocks) {
    if (block.kind == MarkdownBlock::Kind::Paragraph) {
      out += ".PP\n" + roffInline(block.text) + "\n";
    } else if (block.kind == MarkdownBlock::Kind::TableRow && block.cells.size() == 3) {
      out += ".TP\n" + roffInline(block.cells[0]) + "\n" + roffInline(block.cells[1]) +
             ". Accum: " + roffInline(block.cells[2]) + ".\n";
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> manPage(std::string_view pageTemplate, std::string_view guide,
                                   std::string& error) {
  const std::vector<MarkdownBlock> counting = markdownSection(guide, "How the calculator counts");
  if (counting.empty()) {
    error = "the guide has no section \"## How the calculator counts\"";
    return std::nullopt;
  }
  std::vector<std::pair<std::string, std::string>> parts = {
      {".\\\" key table", keyTableRoff()},
      {".\\\" examples", examples(counting)},
  };
  std::vector<int> placed(parts.size(), 0);
  std::string page;
  std::size_t at = 0;
  while (at < pageTemplate.size()) {
    std::size_t next = pageTemplate.find('\n', at);
    next = next == std::string_view::npos ? pageTemplate.size() : next + 1;
    const std::string_view line = pageTemplate.substr(at, next - at);
    std::string_view bare = line;
    if (bare.ends_with('\n')) bare.remove_suffix(1);
    bool part = false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (bare == parts[i].first) {
        page += parts[i].second;
        ++placed[i];
        part = true;
      }
    }
    if (!part) page += line;
    at = next;
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (placed[i] != 1) {
      error = "the template needs the line '" + parts[i].first + "' once";
      return std::nullopt;
    }
  }
  return page;
}

}  // namespace pennaru
