// The kept-state file's text.
#include "calculator/keeping/kept_state.h"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace pennaru {

namespace {

constexpr std::string_view kMemoryKey = "memory ";
constexpr std::string_view kTapeKey = "tape ";
constexpr std::string_view kEnd = "end";

// Takes the next line (without its '\n') off the front of `text`; nullopt
// when no whole line is left.
std::optional<std::string_view> nextLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

// The value after `key` on a line, or nullopt when the line does not start
// with it.
std::optional<std::string_view> valueOf(std::string_view line, std::string_view key) {
  if (line.substr(0, key.size()) != key) return std::nullopt;
  return line.substr(key.size());
}

}  // namespace

std::string writeKeptState(const KeptState& state) {
  std::string text;
  text += kKeptStateHeader;
  text += '\n';
  text += kMemoryKey;
  text += oneTapeLine(state.memory);
  text += '\n';
  const std::size_t first =
      state.tape.size() > kTapeMaxLines ? state.tape.size() - kTapeMaxLines : 0;
  text += kTapeKey;
  text += std::to_string(state.tape.size() - first);
  text += '\n';
  for (std::size_t i = first; i < state.tape.size(); ++i) {
    text += oneTapeLine(state.tape[i]);
    text += '\n';
  }
  text += kEnd;
  text += '\n';
  return text;
}

std::optional<KeptState> readKeptState(std::string_view text) {
  KeptState state;
  const std::optional<std::string_view> header = nextLine(text);
  if (!header || *header != kKeptStateHeader) return std::nullopt;

  const std::optional<std::string_view> memoryLine = nextLine(text);
  if (!memoryLine) return std::nullopt;
  const std::optional<std::string_view> memory = valueOf(*memoryLine, kMemoryKey);
  if (!memory || memory->empty() || oneTapeLine(*memory) != *memory) return std::nullopt;
  state.memory = std::string(*memory);

  const std::optional<std::string_view> tapeLine = nextLine(text);
  if (!tapeLine) return std::nullopt;
  const std::optional<std::string_view> countText = valueOf(*tapeLine, kTapeKey);
  if (!countText || countText->empty()) return std::nullopt;
  std::size_t count = 0;
  const char* last = countText->data() + countText->size();
  const auto [end, error] = std::from_chars(countText->data(), last, count);
  if (error != std::errc{} || end != last || count > kTapeMaxLines) return std::nullopt;

  // Each line is read before it is counted, so a count larger than the file
  // costs nothing but the lines that are there.
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<std::string_view> line = nextLine(text);
    if (!line || oneTapeLine(*line) != *line) return std::nullopt;
    state.tape.emplace_back(*line);
  }
  const std::optional<std::string_view> endLine = nextLine(text);
  if (!endLine || *endLine != kEnd || !text.empty()) return std::nullopt;
  return state;
}

}  // namespace pennaru
