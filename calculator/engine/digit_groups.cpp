// Digit groups of a register's text.
#include "calculator/engine/digit_groups.h"

#include <algorithm>

namespace pennaru {

std::string_view groupSeparatorFor(char32_t localeSeparator) noexcept {
  switch (localeSeparator) {
    case U'\u202F':
      return kNarrowNoBreakSpace;
    case U'\u00A0':
      return kNoBreakSpace;
    default:
      return kThinSpace;
  }
}

std::string groupDigits(std::string_view text, std::string_view separator) {
  const std::size_t start = !text.empty() && (text.front() == '+' || text.front() == '-') ? 1 : 0;
  const std::string_view digits = text.substr(start);
  const bool allDigits = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
  if (!allDigits) return std::string(text);

  std::string grouped(text.substr(0, start));
  grouped.reserve(text.size() + groupSeparatorCount(digits.size()) * separator.size());
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator before every digit that starts a group of three, counted
    // from the right, except the first digit.
    if (i != 0 && (digits.size() - i) % 3 == 0) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}

}  // namespace pennaru
