// The manual page from its template, the tables and the user guide.
#include "data/man_page.h"

#include <QCoreApplication>
#include <cctype>
#include <utility>
#include <vector>

#include "calculator/platform/command_line.h"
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
      //: A worked example in the manual page: what the keys do (%1), then
      //: what Accum shows (%2): "- takes 100 off Accum (0), = adds 7. Accum: -93."
      const QString line = QCoreApplication::translate("pennaru::ManPage", "%1. Accum: %2.")
                               .arg(QString::fromStdString(roffInline(block.cells[1])),
                                    QString::fromStdString(roffInline(block.cells[2])));
      out += ".TP\n" + roffInline(block.cells[0]) + "\n" + line.toStdString() + "\n";
    }
  }
  return out;
}

// A text of the command line in the installed translation's language.
std::string commandLineText(const char* text) {
  return QCoreApplication::translate(kCommandLineContext, text).toStdString();
}

// Whether a byte of UTF-8 text belongs to a word in capitals: a capital
// letter, or a byte of a character beyond ASCII ("OPCIÓN").
bool inCapitals(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return std::isupper(code) || code >= 0x80;
}

// The synopsis from the command line's usage: the program's name in bold,
// the words in capitals (what to put there) in italics.
std::string synopsis() {
  const std::string usage = commandLineText(kCommandLineUsage);
  const std::size_t blank = usage.find(' ');
  std::string out = ".B " + roffText(std::string_view(usage).substr(0, blank)) + "\n";
  if (blank == std::string::npos) return out;
  const std::string rest = roffText(std::string_view(usage).substr(blank + 1));
  for (std::size_t i = 0; i < rest.size();) {
    std::size_t end = i;
    while (end < rest.size() && inCapitals(rest[end])) ++end;
    if (end - i >= 2) {
      out += "\\fI" + rest.substr(i, end - i) + "\\fR";
      i = end;
    } else {
      out += rest[i++];
    }
  }
  return out + "\n";
}

// One tagged paragraph per option: "-h, --help" in bold, then what it does.
std::string options() {
  std::string out;
  for (const CommandLineOption& option : kCommandLineOptions) {
    out += ".TP\n" + roffBold(roffText(std::string("-") + option.shortName)) + ", " +
           roffBold(roffText(std::string("--") + option.longName)) + "\n" +
           roffText(commandLineText(option.help)) + "\n";
  }
  return out;
}

// A list item of the section on what is kept that names a file: it starts
// with a path in code ("`$XDG_STATE_HOME/...`" or "`~/...`").
bool namesFile(const MarkdownBlock& block) {
  return block.kind == MarkdownBlock::Kind::ListItem &&
         (block.text.starts_with("`$") || block.text.starts_with("`~") ||
          block.text.starts_with("`/"));
}

// The guide's section on what is kept, in three parts: its first paragraph
// for the page's description, the files it names (the path as the tag, the
// rest as what the file is), and everything else.
struct KeptParts {
  std::string summary;
  std::string files;
  std::string rest;
};

KeptParts kept(const std::vector<MarkdownBlock>& blocks) {
  KeptParts out;
  for (const MarkdownBlock& block : blocks) {
    if (out.summary.empty() && block.kind == MarkdownBlock::Kind::Paragraph) {
      out.summary = ".PP\n" + roffInline(block.text) + "\n";
    } else if (namesFile(block)) {
      // The path as the tag, then the rest, its ", " or ": " left out:
      // "By default ~/.config/...: the settings, ...".
      const std::size_t close = block.text.find('`', 1);
      if (close == std::string::npos) continue;
      std::string what = block.text.substr(close + 1);
      if (what.starts_with(", ") || what.starts_with(": ")) what.erase(0, 2);
      if (what.empty()) continue;
      what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
      out.files +=
          ".TP\n" + roffInline(block.text.substr(0, close + 1)) + "\n" + roffInline(what) + "\n";
    } else if (block.kind == MarkdownBlock::Kind::Paragraph) {
      out.rest += ".PP\n" + roffInline(block.text) + "\n";
    } else if (block.kind == MarkdownBlock::Kind::ListItem) {
      out.rest += ".IP \\(bu 2\n" + roffInline(block.text) + "\n";
    } else if (block.kind == MarkdownBlock::Kind::Code) {
      out.rest += ".PP\n.RS 4\n.nf\n";
      std::size_t at = 0;
      while (at < block.text.size()) {
        const std::size_t end = block.text.find('\n', at);
        out.rest += roffText(std::string_view(block.text).substr(at, end - at)) + "\n";
        at = end + 1;
      }
      out.rest += ".fi\n.RE\n";
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> manPage(std::string_view pageTemplate, std::string_view guide,
                                   std::string& error, const ManPageSections& sections) {
  const std::vector<MarkdownBlock> counting = markdownSection(guide, sections.counting);
  if (counting.empty()) {
    error = "the guide has no section \"## " + sections.counting + "\"";
    return std::nullopt;
  }
  const KeptParts keeping = kept(markdownSection(guide, sections.keeping));
  if (keeping.summary.empty() || keeping.files.empty()) {
    error =
        "the guide has no section \"## " + sections.keeping + "\" with a paragraph and its files";
    return std::nullopt;
  }
  std::vector<std::pair<std::string, std::string>> parts = {
      {".\\\" synopsis", synopsis()},         {".\\\" options", options()},
      {".\\\" key table", keyTableRoff()},    {".\\\" kept summary", keeping.summary},
      {".\\\" kept", keeping.rest},           {".\\\" files", keeping.files},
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
