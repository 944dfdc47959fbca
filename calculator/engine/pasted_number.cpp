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

// The UTF-8 character `text` starts with: its lead byte and the
// continuation bytes that follow it.
std::string_view firstCharacter(std::string_view text) noexcept {
  std::size_t length = text.empty() ? 0 : 1;
  while (length < text.size() && length < 4 &&
         (static_cast<unsigned char>(text[length]) & 0xC0U) == 0x80U) {
    ++length;
  }
  return text.substr(0, length);
}

PastedNumber refused(RefusalReason reason, std::string_view character = {}) noexcept {
  return {std::nullopt, reason, character};
}

// The refusal for `rest`, what follows the digits when it is no end of a
// number: the first character that cannot belong to it. White space is that
// character when a digit follows it ("1\t2"); else the first character after
// the white space is ("12 abc", "+5 apples"). After digits, a group
// separator there groups them badly ("1,234,", "1,,234").
PastedNumber refusedAt(std::string_view rest, bool afterDigits) noexcept {
  std::string_view after = rest;
  while (!after.empty() && isSpace(after.front())) after.remove_prefix(1);
  const std::string_view at = after.empty() || isDigit(after.front()) ? rest : after;
  if (at.front() == '.') return refused(RefusalReason::PasteDecimalPoint);
  const std::string_view separator = separatorAt(at);
  if (afterDigits && !separator.empty() && separator != " ") {
    return refused(RefusalReason::PasteBadGrouping);
  }
  return refused(RefusalReason::PasteNotADigit, firstCharacter(at));
}

// A separator where groups of three are wrong: a single comma stands before
// a fraction ("1,5", "0,001", "1234,567", "1,2345"); anything else groups
// badly ("1,23,456", "12 34").
PastedNumber refusedGrouping(std::string_view separator, int separators) noexcept {
  return refused(separator == "," && separators == 1 ? RefusalReason::PasteDecimalComma
                                                     : RefusalReason::PasteBadGrouping);
}

}  // namespace

PastedNumber pastedNumber(std::string_view text) noexcept {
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
  int separators = 0;           // how many of it were read
  while (!text.empty()) {
    const char c = text.front();
    if (isDigit(c)) {
      if (!anyDigit) startsWithZero = c == '0';
      anyDigit = true;
      if (c != '0' || length > 1) {
        if (length == number.size() - 1) return refused(RefusalReason::PasteTooManyDigits);
        number[length++] = c;
      }
      ++groupLength;
      if (!separator.empty() && groupLength > kGroupSize) {
        return refusedGrouping(separator, separators);
      }
      text.remove_prefix(1);
      continue;
    }
    // A separator stands between digits; anything else ends the number.
    const std::string_view next = separatorAt(text);
    if (next.empty() || text.size() == next.size() || !isDigit(text[next.size()])) break;
    if (!anyDigit) {
      // Before any digit only a comma can stand, as a decimal comma: ",5".
      if (next == ",") return refused(RefusalReason::PasteDecimalComma);
      break;
    }
    if (separator.empty()) {
      // The first group: one to three digits, the first of them not 0 (a
      // grouped number has no leading zeros; "0,001" is a decimal comma).
      if (groupLength > kGroupSize || startsWithZero) return refusedGrouping(next, 1);
      separator = next;
    } else if (next != separator || groupLength != kGroupSize) {
      return refused(RefusalReason::PasteBadGrouping);
    }
    ++separators;
    groupLength = 0;
    text.remove_prefix(next.size());
  }
  if (!anyDigit) {
    if (!isAllSpace(text)) return refusedAt(text, false);
    // Nothing at all, or a sign and nothing after it.
    return hasSign ? refused(RefusalReason::PasteNotADigit) : refused(RefusalReason::PasteEmpty);
  }
  if (!separator.empty() && groupLength != kGroupSize) {
    return refusedGrouping(separator, separators);
  }
  if (!isEndOfNumber(text, hasSign)) return refusedAt(text, true);

  if (length == 1) number[length++] = '0';
  number[length] = '\0';
  const BCD value(number.data());
  if (value.getCondCode() != BCD::kCompleted) return refused(RefusalReason::PasteTooManyDigits);
  return {value, RefusalReason::None, {}};
}

}  // namespace pennaru
