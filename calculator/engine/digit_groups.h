// Digit groups: a register's text with its digits in groups of three,
// counted from the right ("+12 345 678"), for people to read and check long
// numbers. A text transform on what displayText produces, with no window
// system; the window chooses the separator and whether to group at all.
//
// Every grouped text pastes back into Entry (CalculatorEngine::pasteEntry)
// as the same number: the separators stand only between whole groups of
// three, and each is one of the blanks a paste accepts there.
#ifndef PENNARU_CALCULATOR_ENGINE_DIGIT_GROUPS_H_
#define PENNARU_CALCULATOR_ENGINE_DIGIT_GROUPS_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace pennaru {

// The separators a grouped text may use, as UTF-8: the thin space (the
// default), the narrow no-break space and the no-break space (the blanks
// locales group digits with).
inline constexpr std::string_view kThinSpace = "\u2009";
inline constexpr std::string_view kNarrowNoBreakSpace = "\u202F";
inline constexpr std::string_view kNoBreakSpace = "\u00A0";

// The most separators a register's text can take: 32 digits make 11 groups.
inline constexpr std::size_t kMaxGroupSeparators = 10;

// The separator for a locale whose digit-group separator is this character:
// the locale's own when it is one of the blanks above, else the thin space
// (a comma or a point would read as a decimal point somewhere else).
std::string_view groupSeparatorFor(char32_t localeSeparator) noexcept;

// `text` with `separator` between the groups of three digits of its run of
// digits, counted from the right: "+1234567" gives "+1 234 567", "-999"
// stays "-999". The text is an optional sign followed by digits, as
// displayText writes it; any other text is returned unchanged.
std::string groupDigits(std::string_view text, std::string_view separator);

// How many characters (not bytes) the grouped form of a text of this many
// digits adds: one for every group after the first.
constexpr std::size_t groupSeparatorCount(std::size_t digits) noexcept {
  return digits == 0 ? 0 : (digits - 1) / 3;
}

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_ENGINE_DIGIT_GROUPS_H_
