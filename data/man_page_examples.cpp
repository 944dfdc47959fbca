// The manual page's examples, from the user guide.
#include "data/man_page_examples.h"

#include <vector>

#include "data/man_page_keys.h"

namespace pennaru {

namespace {

// Bold text, back to roman after it.
std::string bold(const std::string& text) {
  return "\\fB" + text + "\\fR";
}

// Markdown's inline code (`100 - 7 =`) in bold, the rest in roman.
std::string inlineText(const std::string& markdown) {
  std::string out;
  std::size_t at = 0;
  while (at < markdown.size()) {
    const std::size_t open = markdown.find('`', at);
    const std::size_t close = open == std::string::npos ? open : markdown.find('`', open + 1);
    if (close == std::string::npos) {
      out += roffText(markdown.substr(at).c_str());
      break;
    }
    out += roffText(markdown.substr(at, open - at).c_str());
    out += bold(roffText(markdown.substr(open + 1, close - open - 1).c_str()));
    at = close + 1;
  }
  // A line that starts with a control character, now that the text is
  // pieced together.
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

// The cells of a Markdown table row: "| a | b |" gives a and b.
std::vector<std::string> cells(const std::string& row) {
  std::vector<std::string> out;
  std::size_t at = row.find('|');
  while (at != std::string::npos) {
    const std::size_t next = row.find('|', at + 1);
    if (next == std::string::npos) break;
    std::string cell = row.substr(at + 1, next - at - 1);
    const std::size_t first = cell.find_first_not_of(' ');
    const std::size_t end = cell.find_last_not_of(' ');
    out.push_back(first == std::string::npos ? std::string() : cell.substr(first, end - first + 1));
    at = next;
  }
  return out;
}

}  // namespace

std::string manPageExamples(std::istream& guide) {
  std::string out;
  std::string paragraph;
  bool inSection = false;
  bool headerRow = false;
  const auto endParagraph = [&] {
    if (!paragraph.empty()) out += ".PP\n" + inlineText(paragraph) + "\n";
    paragraph.clear();
  };
  for (std::string line; std::getline(guide, line);) {
    if (line.rfind("## ", 0) == 0) {
      if (inSection) break;
      inSection = line == "## How the calculator counts";
      headerRow = true;
      continue;
    }
    if (!inSection) continue;
    if (line.empty()) {
      endParagraph();
      headerRow = true;
    } else if (line.front() == '|') {
      endParagraph();
      const std::vector<std::string> row = cells(line);
      // The header row, and the row of dashes under it, name the columns.
      if (headerRow || row.empty() || row[0].find_first_not_of("-") == std::string::npos) {
        headerRow = false;
        continue;
      }
      if (row.size() != 3) continue;
      out += ".TP\n" + inlineText(row[0]) + "\n" + inlineText(row[1]) +
             ". Accum: " + inlineText(row[2]) + ".\n";
    } else {
      paragraph += paragraph.empty() ? line : " " + line;
    }
  }
  endParagraph();
  return out;
}

}  // namespace pennaru
