// The generated parts of the guide and the README.
#include "data/committed_documents.h"

#include "data/guide_markdown.h"
#include "data/key_table.h"

namespace pennaru {

namespace {

// A part's text: a blank line, the Markdown, a blank line, so that the marks
// stand apart from it (Qt's Markdown reader takes a mark right under a table
// for one more row).
std::string partText(const std::string& markdown) {
  return "\n" + markdown + "\n";
}

// The lines of the section "## <heading>" up to the end of its n-th paragraph,
// as they stand, or up to whatever is no paragraph; empty when there is no
// such section.
std::string leadingParagraphs(std::string_view markdown, std::string_view heading, int n) {
  const std::string start = "## " + std::string(heading) + "\n";
  std::size_t at = markdown.find(start);
  if (at == std::string_view::npos || (at > 0 && markdown[at - 1] != '\n')) return {};
  at += start.size();
  std::string out;
  int ended = 0;
  while (at < markdown.size() && ended < n) {
    std::size_t next = markdown.find('\n', at);
    next = next == std::string_view::npos ? markdown.size() : next + 1;
    const std::string_view line = markdown.substr(at, next - at);
    at = next;
    // Only paragraphs: a heading, a mark, a table, a list or code ends them.
    if (line.starts_with("#") || line.starts_with("<!--") || line.starts_with("|") ||
        line.starts_with("- ") || line.starts_with("```")) {
      break;
    }
    if (line != "\n") {
      out += line;
    } else if (!out.empty() && !out.ends_with("\n\n")) {
      // A paragraph ends; the blank line stays between two of them.
      if (++ended < n) out += '\n';
    }
  }
  if (!out.empty() && out.back() != '\n') out += '\n';
  return out;
}

bool replacePart(std::string& document, std::string_view path, std::string_view name,
                 const std::string& markdown, std::string& error) {
  std::optional<std::string> replaced = replaceGeneratedPart(document, name, partText(markdown));
  if (!replaced) {
    error = std::string(path) + " needs one pair of marks \"<!-- generated: " + std::string(name) +
            " ... -->\" and \"<!-- end of generated: " + std::string(name) + " -->\"";
    return false;
  }
  document = std::move(*replaced);
  return true;
}

}  // namespace

std::optional<std::vector<CommittedDocument>> regenerateDocuments(std::string_view guide,
                                                                  std::string_view readme,
                                                                  std::string& error) {
  const std::string keyTable = keyTableMarkdown();
  std::string newGuide(guide);
  if (!replacePart(newGuide, kGuidePath, "key table", keyTable, error)) return std::nullopt;

  const std::string counting = leadingParagraphs(newGuide, "How the calculator counts", 2);
  if (counting.empty()) {
    error = std::string(kGuidePath) + " has no section \"## How the calculator counts\"";
    return std::nullopt;
  }
  std::string newReadme(readme);
  if (!replacePart(newReadme, kReadmePath, "how it counts", counting, error) ||
      !replacePart(newReadme, kReadmePath, "key table", keyTable, error)) {
    return std::nullopt;
  }
  return std::vector<CommittedDocument>{{kGuidePath, std::move(newGuide)},
                                        {kReadmePath, std::move(newReadme)}};
}

std::string translatedGuidePath(std::string_view language) {
  return "docs/user-guide." + std::string(language) + ".md";
}

std::optional<std::string> regenerateTranslatedGuide(std::string_view guide,
                                                     const std::string& path, std::string& error) {
  std::string newGuide(guide);
  if (!replacePart(newGuide, path, "key table", keyTableMarkdown(), error)) return std::nullopt;
  return newGuide;
}

}  // namespace pennaru
