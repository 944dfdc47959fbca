// Roff text for the manual page.
#include "data/roff.h"

#include <QList>
#include <QString>
#include <cstdio>

namespace pennaru {

namespace {

// A roff line that starts with '.' or '\'' would be read as a request.
void guardControlCharacter(std::string& roff) {
  if (!roff.empty() && (roff.front() == '.' || roff.front() == '\'')) roff.insert(0, "\\&");
}

}  // namespace

std::string roffText(std::string_view utf8) {
  std::string out;
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  for (const uint c : text.toUcs4()) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      char named[16];
      std::snprintf(named, sizeof named, "\\[u%04X]", static_cast<unsigned>(c));
      out += named;
    }
  }
  guardControlCharacter(out);
  return out;
}

std::string roffBold(const std::string& roff) {
  return "\\fB" + roff + "\\fR";
}

std::string roffInline(std::string_view markdown) {
  std::string out;
  std::size_t at = 0;
  while (at < markdown.size()) {
    const std::size_t open = markdown.find('`', at);
    const std::size_t close = open == std::string_view::npos ? open : markdown.find('`', open + 1);
    if (close == std::string_view::npos) {
      out += roffText(markdown.substr(at));
      break;
    }
    out += roffText(markdown.substr(at, open - at));
    // Code of one word (a path, a key, a file name) is never hyphenated.
    const std::string_view code = markdown.substr(open + 1, close - open - 1);
    out += roffBold((code.find(' ') == std::string_view::npos ? "\\%" : "") + roffText(code));
    at = close + 1;
  }
  // Each piece is guarded at its own start, so the line never starts with a
  // control character.
  return out;
}

}  // namespace pennaru
