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

// The digit `text` starts with: its value and its length in bytes, an
// ASCII digit or a full-width one (U+FF10 to U+FF19, EF BC 90 to 99);
// length 0 when it starts with none.
struct Digit {
  char value;
  std::size_t length;
};
Digit digitAt(std::string_view text) noexcept {
  if (!text.empty() && isDigit(text.front())) return {text.front(), 1};
  if (text.size() >= 3 && text[0] == '\xEF' && text[1] == '\xBC' &&
      static_cast<unsigned char>(text[2]) >= 0x90 && static_cast<unsigned char>(text[2]) <= 0x99) {
    return {static_cast<char>('0' + (static_cast<unsigned char>(text[2]) - 0x90)), 3};
  }
  return {'\0', 0};
}

bool startsWithDigit(std::string_view text) noexcept {
  return digitAt(text).length != 0;
}

// The signs other programs write (UTF-8): the minus sign, the figure and
// en dashes, the small and full-width hyphen-minus, then the full-width
// plus.
constexpr std::string_view kMinusSigns[] = {"-", "\u2212", "\u2012", "\u2013", "\uFE63", "\uFF0D"};
constexpr std::string_view kPlusSigns[] = {"+", "\uFF0B"};

// The sign `text` starts with, as '+' or '-', and its length; length 0
// when it starts with none.
struct Sign {
  char sign;
  std::size_t length;
};
Sign signAt(std::string_view text) noexcept {
  for (const std::string_view minus : kMinusSigns) {
    if (text.starts_with(minus)) return {'-', minus.size()};
  }
  for (const std::string_view plus : kPlusSigns) {
    if (text.starts_with(plus)) return {'+', plus.size()};
  }
  return {'+', 0};
}

bool isAllSpace(std::string_view text) noexcept {
  for (const char c : text) {
    if (!isSpace(c)) return false;
  }
  return true;
}

// The group separator `text` starts with, the locale's among them; empty
// when it starts with none.
std::string_view separatorAt(std::string_view text, const PasteLocale& locale) noexcept {
  for (const std::string_view separator : kGroupSeparators) {
    if (text.starts_with(separator)) return separator;
  }
  const std::string_view own = locale.groupSeparator;
  if (!own.empty() && text.starts_with(own) && !startsWithDigit(own) && signAt(own).length == 0) {
    return own;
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
PastedNumber refusedAt(std::string_view rest, bool afterDigits,
                       const PasteLocale& locale) noexcept {
  std::string_view after = rest;
  while (!after.empty() && isSpace(after.front())) after.remove_prefix(1);
  const std::string_view at = after.empty() || startsWithDigit(after) ? rest : after;
  if (at.front() == '.') return refused(RefusalReason::PasteDecimalPoint);
  const std::string_view separator = separatorAt(at, locale);
  if (afterDigits && !separator.empty() && separator != " ") {
    return refused(RefusalReason::PasteBadGrouping);
  }
  return refused(RefusalReason::PasteNotADigit, firstCharacter(at));
}

// A separator where groups of three are wrong: a single comma stands before
// a fraction ("1,5", "0,001", "1234,567", "1,2345"), and so does a single
// '.' where the locale groups with it ("12.5"); anything else groups badly
// ("1,23,456", "12 34").
PastedNumber refusedGrouping(std::string_view separator, int separators) noexcept {
  if (separators == 1 && separator == ",") return refused(RefusalReason::PasteDecimalComma);
  if (separators == 1 && separator == ".") return refused(RefusalReason::PasteDecimalPoint);
  return refused(RefusalReason::PasteBadGrouping);
}

// The refusal of the locale's decimal separator where it stands for one.
PastedNumber refusedDecimal(std::string_view separator) noexcept {
  return refused(separator == "," ? RefusalReason::PasteDecimalComma
                                  : RefusalReason::PasteDecimalPoint);
}

}  // namespace

PastedNumber pastedNumber(std::string_view text, const PasteLocale& locale) noexcept {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);

  // The number as the text constructor reads it: the sign, then the
  // significant digits (at least one, "0" for a zero).
  std::array<char, 1 + BCD::kMaxDigits + 1> number{};
  std::size_t length = 1;
  const Sign sign = signAt(text);
  const bool hasSign = sign.length != 0;
  number[0] = sign.sign;
  text.remove_prefix(sign.length);

  bool anyDigit = false;
  bool startsWithZero = false;
  std::size_t groupLength = 0;  // digits since the last separator
  std::string_view separator;   // the one separator of a grouped number
  int separators = 0;           // how many of it were read
  while (!text.empty()) {
    const Digit digit = digitAt(text);
    if (digit.length != 0) {
      if (!anyDigit) startsWithZero = digit.value == '0';
      anyDigit = true;
      if (digit.value != '0' || length > 1) {
        if (length == number.size() - 1) return refused(RefusalReason::PasteTooManyDigits);
        number[length++] = digit.value;
      }
      ++groupLength;
      if (!separator.empty() && groupLength > kGroupSize) {
        return refusedGrouping(separator, separators);
      }
      text.remove_prefix(digit.length);
      continue;
    }
    // A separator stands between digits; anything else ends the number.
    const std::string_view next = separatorAt(text, locale);
    if (next.empty() || !startsWithDigit(text.substr(next.size()))) break;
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
    } else if (next != separator && next == locale.decimalSeparator) {
      // "1.234,5" under de_DE: the locale's decimal comma after its groups.
      return refusedDecimal(next);
    } else if (next != separator || groupLength != kGroupSize) {
      return refused(RefusalReason::PasteBadGrouping);
    }
    ++separators;
    groupLength = 0;
    text.remove_prefix(next.size());
  }
  if (!anyDigit) {
    if (!isAllSpace(text)) return refusedAt(text, false, locale);
    // Nothing at all, or a sign and nothing after it.
    return hasSign ? refused(RefusalReason::PasteNotADigit) : refused(RefusalReason::PasteEmpty);
  }
  if (!separator.empty() && groupLength != kGroupSize) {
    return refusedGrouping(separator, separators);
  }
  // A single separator that is the locale's decimal one is read as the
  // locale reads it: "1,234" is a decimal comma under de_DE.
  if (separators == 1 && separator == locale.decimalSeparator) return refusedDecimal(separator);
  if (!isEndOfNumber(text, hasSign)) return refusedAt(text, true, locale);

  if (length == 1) number[length++] = '0';
  number[length] = '\0';
  const BCD value(number.data());
  if (value.getCondCode() != BCD::kCompleted) return refused(RefusalReason::PasteTooManyDigits);
  return {value, RefusalReason::None, {}};
}

}  // namespace pennaru
