// The tape's line format: the widths of its columns and the labels it
// writes besides the keys' own (the command table's). The tape recorder
// (tape_recorder.h) writes lines in this format; a pasted number
// (pasted_number.h) may be a line copied from the tape, so it reads the same
// labels. No engine, no window.
#ifndef PENNARU_CALCULATOR_ENGINE_TAPE_FORMAT_H_
#define PENNARU_CALCULATOR_ENGINE_TAPE_FORMAT_H_

#include <cstddef>

#include "calculator/engine/digit_groups.h"

namespace pennaru {

// The width of the number column: a register's longest text, the sign and
// 32 digits.
inline constexpr std::size_t kTapeNumberWidth = 33;
// The width of the widest item line: the number, a blank and the longest key
// label (">>n, Cpld"). Messages may be longer.
inline constexpr std::size_t kTapeItemWidth = kTapeNumberWidth + 1 + 9;

// With digits in groups the number column is wider by the most separators a
// register's text takes (kMaxGroupSeparators), each counted as one character.
inline constexpr std::size_t kTapeGroupedNumberWidth = kTapeNumberWidth + kMaxGroupSeparators;

// The markers of the total lines.
inline constexpr const char* kTapeAccumTotal = "*";
inline constexpr const char* kTapeMemoryTotal = "*M";
inline constexpr const char* kTapeEntryTotal = "*E";
// The label of a paste's item line.
inline constexpr const char* kTapePaste = "Paste";

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_ENGINE_TAPE_FORMAT_H_
