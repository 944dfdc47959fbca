// The digit adder's lookup table, computed at compile time from its
// definition.
//
// 256 entries of 4 bytes. The entry for a first digit f and a second digit s
// stands at index f * 16 + s. Each byte holds a result digit in its low nibble
// and the outgoing carry or borrow in its high nibble; the byte is chosen by
// the column op | carry:
//   byte 0  add                      f + s
//   byte 1  add with carry           f + s + 1
//   byte 2  subtract                 f - s      (+10 and borrow 1 when negative)
//   byte 3  subtract with borrow     f - s - 1  (likewise)
// For an index whose nibbles are not both decimal digits, all four bytes hold
// the index byte itself: the result digit is then s and the "carry" is f.
#ifndef PENNARU_DECIMAL_INTERNAL_ADDER_TABLE_H_
#define PENNARU_DECIMAL_INTERNAL_ADDER_TABLE_H_

#include <array>
#include <cstddef>

namespace pennaru {

constexpr unsigned char adderTableByte(int f, int s, int column) {
  if (f > 9 || s > 9) return static_cast<unsigned char>(f * 16 + s);
  int value = (column < 2) ? f + s + column : f - s - (column - 2);
  int carry = 0;
  if (value > 9) {
    value -= 10;
    carry = 1;
  } else if (value < 0) {
    value += 10;
    carry = 1;
  }
  return static_cast<unsigned char>(carry * 16 + value);
}

constexpr std::array<unsigned char, 1024> makeAdderTable() {
  std::array<unsigned char, 1024> table{};
  for (int index = 0; index < 256; ++index) {
    for (int column = 0; column < 4; ++column) {
      table[index * 4 + column] = adderTableByte(index / 16, index % 16, column);
    }
  }
  return table;
}

inline constexpr std::array<unsigned char, 1024> adderTable = makeAdderTable();

// The table's geometry, for the steps that address it directly: the entry
// for f and s starts at f * kAdderRowBytes + s * kAdderEntryBytes, and the
// byte read is that plus the column op | carry. Offsets are std::size_t, so
// that an index byte goes straight into a scaled address.
inline constexpr std::size_t kAdderEntryBytes = 4;                    // one byte a column
inline constexpr std::size_t kAdderRowBytes = 16 * kAdderEntryBytes;  // the entries of one f

// Offset of the entries whose first digit is f (its row).
constexpr std::size_t adderRowOffset(std::size_t f) noexcept {
  return f * kAdderRowBytes;
}
// Offset of the entry for second digit s inside a row.
constexpr std::size_t adderEntryOffset(std::size_t s) noexcept {
  return s * kAdderEntryBytes;
}
// Offset of the entry at index f * 16 + s.
constexpr std::size_t adderIndexOffset(std::size_t index) noexcept {
  return index * kAdderEntryBytes;
}
// The column of an entry: op (0 add, 2 subtract) with the incoming carry.
constexpr std::size_t adderColumn(std::size_t op, std::size_t carry) noexcept {
  return op | carry;
}

static_assert(adderIndexOffset(0x97) == adderRowOffset(9) + adderEntryOffset(7));
static_assert(kAdderRowBytes * 16 == adderTable.size());

}  // namespace pennaru

#endif  // PENNARU_DECIMAL_INTERNAL_ADDER_TABLE_H_
