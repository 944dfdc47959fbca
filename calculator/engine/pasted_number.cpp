// Reading a pasted number in one pass from the start of the text.
#include "calculator/engine/pasted_number.h"

#include <array>
#include <cstddef>

#include "calculator/engine/commands.h"
#include "calculator/engine/tape_format.h"

namespace pennaru {

namespace {

// Digit-group separators, as UTF-8: the comma, the underscore, the blank,
// the no-break space, the thin space and the narrow no-break space.
constexpr std::string_view kGroupSeparators[] = {",", "_", " ", "\u00A0", "\u2009", "\u202F"};
// The digits of every group after the first.
constexpr std::size_t kGroupSize = 3;

bool isSpace(char c) noexcept {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isDigit(char c) noexcept {
  return c >= '0' && c <= '9';
}

bool isAllSpace(std::string_view text) noexcept {
  for (const char c : text) {
    if (!isSpace(c)) return false;
  }
  return true;
}

// The group separator `text` starts with; empty when it starts with none.
std::string_view separatorAt(std::string_view text) noexcept {
  for (const std::string_view separator : kGroupSeparators) {
    if (text.starts_with(separator)) return separator;
  }
  return {};
}

// Whether `text` is a label that follows a number on a tape line: a key's
// label, the paste's, or a total mark; white space may follow it.
bool isTapeLabel(std::string_view text) noexcept {
  const auto labelled = [text](std::string_view label) {
    return text.starts_with(label) && isAllSpace(text.substr(label.size()));
  };
  for (const Command& command : kCommands) {
    if (command.kind == CommandKind::Button && labelled(command.label)) return true;
  }
  for (const char* label : {kTapePaste, kTapeAccumTotal, kTapeMemoryTotal, kTapeEntryTotal}) {
    if (labelled(label)) return true;
  }
  return false;
}

// What may follow the number: white space, or, on a tape line, where the
// number always carries its sign, a blank and the line's label.
bool isEndOfNumber(std::string_view rest, bool hasSign) noexcept {
  if (isAllSpace(rest)) return true;
  return hasSign && rest.starts_with(' ') && isTapeLabel(rest.substr(1));
}

}  // namespace

std::optional<BCD> pastedNumber(std::string_view text) noexcept {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);

  // The number as the text constructor reads it: the sign, then the
  // significant digits (at least one, "0" for a zero).
  std::array<char, 1 + BCD::kMaxDigits + 1> number{};
  std::size_t length = 1;
  number[0] = '+';
  const bool hasSign = !text.empty() && (text.front() == '+' || text.front() == '-');
  if (hasSign) {
    number[0] = text.front();
    text.remove_prefix(1);
  }

  bool anyDigit = false;
  bool startsWithZero = false;
  std::size_t groupLength = 0;  // digits since the last separator
  std::string_view separator;   // the one separator of a grouped number
  while (!text.empty()) {
    const char c = text.front();
    if (isDigit(c)) {
      if (!anyDigit) startsWithZero = c == '0';
      anyDigit = true;
      if (c != '0' || length > 1) {
        if (length == number.size() - 1) return std::nullopt;  // a 33rd significant digit
        number[length++] = c;
      }
      ++groupLength;
      if (!separator.empty() && groupLength > kGroupSize) return std::nullopt;
      text.remove_prefix(1);
      continue;
    }
    // A separator stands between digits; anything else ends the number.
    const std::string_view next = separatorAt(text);
    if (next.empty() || !anyDigit || text.size() == next.size() || !isDigit(text[next.size()])) {
      break;
    }
    if (separator.empty()) {
      // The first group: one to three digits, the first of them not 0 (a
      // grouped number has no leading zeros; "0,001" is a decimal comma).
      if (groupLength > kGroupSize || startsWithZero) return std::nullopt;
      separator = next;
    } else if (next != separator || groupLength != kGroupSize) {
      return std::nullopt;
    }
    groupLength = 0;
    text.remove_prefix(next.size());
  }
  if (!anyDigit) return std::nullopt;
  if (!separator.empty() && groupLength != kGroupSize) return std::nullopt;
  if (!isEndOfNumber(text, hasSign)) return std::nullopt;

  if (length == 1) number[length++] = '0';
  number[length] = '\0';
  const BCD value(number.data());
  if (value.getCondCode() != BCD::kCompleted) return std::nullopt;
  return value;
}

}  // namespace pennaru
