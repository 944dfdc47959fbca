// Which part of a line the tape holds.
#include "calculator/engine/tape_format.h"

#include <algorithm>

namespace pennaru {

std::string_view oneTapeLine(std::string_view line) noexcept {
  const auto at = [line](std::size_t i) {
    return i < line.size() ? static_cast<unsigned char>(line[i]) : 0u;
  };
  // Only the bytes that can stay are looked at, however long the line.
  const std::size_t last = std::min(line.size(), kTapeMaxLineBytes);
  for (std::size_t i = 0; i < last; ++i) {
    const unsigned char byte = at(i);
    const bool breaks = byte == '\n' || byte == '\r' || byte == '\v' || byte == '\f' ||
                        (byte >= 0x1C && byte <= 0x1E) ||
                        (byte == 0xC2 && at(i + 1) == 0x85) ||  // U+0085
                        (byte == 0xE2 && at(i + 1) == 0x80 &&
                         (at(i + 2) == 0xA8 || at(i + 2) == 0xA9)) ||  // U+2028, U+2029
                        (byte == 0xEF && at(i + 1) == 0xB7 &&
                         (at(i + 2) == 0x90 || at(i + 2) == 0x91));  // U+FDD0, U+FDD1
    if (breaks) return line.substr(0, i);
  }
  std::size_t end = last;
  // A cut inside a character goes back to its start.
  while (end > 0 && end < line.size() && (at(end) & 0xC0) == 0x80) --end;
  return line.substr(0, end);
}

}  // namespace pennaru
