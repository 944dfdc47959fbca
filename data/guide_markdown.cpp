// The user guide as blocks, and the generated parts of Markdown files.
#include "data/guide_markdown.h"

namespace pennaru {

namespace {

std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    out.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The cells of a Markdown table row: "| a | b |" gives a and b.
std::vector<std::string> cells(std::string_view row) {
  std::vector<std::string> out;
  std::size_t at = row.find('|');
  while (at != std::string_view::npos) {
    const std::size_t next = row.find('|', at + 1);
    if (next == std::string_view::npos) break;
    out.emplace_back(trimmed(row.substr(at + 1, next - at - 1)));
    at = next;
  }
  return out;
}

}  // namespace

std::vector<std::string> markdownHeadings(std::string_view markdown) {
  std::vector<std::string> headings;
  bool inCode = false;
  for (const std::string_view line : lines(markdown)) {
    if (line.starts_with("```")) inCode = !inCode;
    if (!inCode && line.starts_with("## ")) headings.emplace_back(line.substr(3));
  }
  return headings;
}

std::vector<MarkdownBlock> markdownSection(std::string_view markdown, std::string_view heading) {
  std::vector<MarkdownBlock> blocks;
  bool inside = false;
  bool inCode = false;
  bool tableHeader = true;        // the next table row is a header
  MarkdownBlock* open = nullptr;  // the paragraph or list item that a line continues
  for (const std::string_view line : lines(markdown)) {
    if (!inCode && line.starts_with("## ")) {
      if (inside) break;
      inside = line.substr(3) == heading;
      continue;
    }
    if (!inside) continue;
    if (line.starts_with("```")) {
      if (!inCode) blocks.push_back({MarkdownBlock::Kind::Code, {}, {}});
      inCode = !inCode;
      open = nullptr;
      continue;
    }
    if (inCode) {
      blocks.back().text += std::string(line) + '\n';
      continue;
    }
    const std::string_view text = trimmed(line);
    if (text.empty()) {
      open = nullptr;
      tableHeader = true;
    } else if (line.starts_with('|')) {
      open = nullptr;
      const std::vector<std::string> row = cells(line);
      const bool dashes = !row.empty() && row[0].find_first_not_of("-:") == std::string::npos;
      if (tableHeader || dashes) {
        tableHeader = false;
        continue;
      }
      blocks.push_back({MarkdownBlock::Kind::TableRow, {}, row});
    } else if (line.starts_with("- ")) {
      blocks.push_back({MarkdownBlock::Kind::ListItem, std::string(line.substr(2)), {}});
      open = &blocks.back();
    } else if (open != nullptr) {
      open->text += ' ';
      open->text += text;
    } else {
      blocks.push_back({MarkdownBlock::Kind::Paragraph, std::string(text), {}});
      open = &blocks.back();
    }
  }
  return blocks;
}

std::optional<GeneratedPart> findGeneratedPart(std::string_view markdown, std::string_view name) {
  const std::string first = "<!-- generated: " + std::string(name);
  const std::string last = "<!-- end of generated: " + std::string(name) + " -->";
  std::optional<std::size_t> begin;
  std::optional<std::size_t> end;
  std::size_t at = 0;
  while (at < markdown.size()) {
    std::size_t next = markdown.find('\n', at);
    next = next == std::string_view::npos ? markdown.size() : next + 1;
    const std::string_view line = markdown.substr(at, next - at);
    // The first mark's name ends at a comma, a blank or the end of the line.
    const std::string_view rest = line.starts_with(first) ? line.substr(first.size()) : "x";
    if (rest.empty() || rest.find_first_of(", \n") == 0) {
      if (begin) return std::nullopt;
      begin = next;
    } else if (line.starts_with(last)) {
      if (!begin || end) return std::nullopt;
      end = at;
    }
    at = next;
  }
  if (!begin || !end) return std::nullopt;
  return GeneratedPart{*begin, *end};
}

std::optional<std::string> replaceGeneratedPart(std::string_view markdown, std::string_view name,
                                                std::string_view text) {
  const std::optional<GeneratedPart> part = findGeneratedPart(markdown, name);
  if (!part) return std::nullopt;
  std::string out(markdown.substr(0, part->begin));
  out += text;
  out += markdown.substr(part->end);
  return out;
}

}  // namespace pennaru
