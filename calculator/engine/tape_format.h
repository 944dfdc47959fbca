// The tape's line format: the widths of its columns and the labels it
// writes besides the keys' own (the command table's). The tape recorder
// (tape_recorder.h) writes lines in this format; a pasted number
// (pasted_number.h) may be a line copied from the tape, so it reads the same
// labels. No engine, no window.
#ifndef PENNARU_CALCULATOR_ENGINE_TAPE_FORMAT_H_
#define PENNARU_CALCULATOR_ENGINE_TAPE_FORMAT_H_

#include <cstddef>
#include <string_view>

#include "calculator/engine/digit_groups.h"
#include "calculator/engine/translatable.h"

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

// The lines the tape keeps: older ones drop off its top.
inline constexpr std::size_t kTapeMaxLines = 10000;

// The longest line the tape holds, in bytes of UTF-8. The recorder's own
// lines are far shorter (an item line, or its longest message); the rest is
// room for the calculator's notices on the tape, which may name a file.
inline constexpr std::size_t kTapeMaxLineBytes = 256;

// The part of `line` the tape holds as one line: the text before the first
// character that would break it in two where it is shown (line feed, CR, VT,
// FF, U+001C to U+001E, U+0085, U+2028, U+2029, and the noncharacters
// U+FDD0 and U+FDD1, which Qt's text views take for frame marks), cut to kTapeMaxLineBytes
// without splitting a UTF-8 character. Every line the recorder writes is
// its own one line.
std::string_view oneTapeLine(std::string_view line) noexcept;

// The markers of the total lines.
inline constexpr const char* kTapeAccumTotal = "*";
inline constexpr const char* kTapeMemoryTotal = "*M";
inline constexpr const char* kTapeEntryTotal = "*E";
// The label of a paste's item line. The window shows it in the user's
// language; a tape line copied back into Entry is read with the English
// label (pasted_number.h), to which the window turns the user's.
//: The label of a pasted number's tape line, like a key's label after the
//: number: one word, as the paste's menu item says it.
inline constexpr const char* kTapePaste = PENNARU_TR_NOOP("pennaru::Tape", "Paste");

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_ENGINE_TAPE_FORMAT_H_
