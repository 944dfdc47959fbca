// The digit adder's inner workings, shared by the adder itself and by the
// operations that call it many times on the same strings (multiplication and
// division). Not part of the public interface.
//
// Digit strings are read here in place order as well: a 128-bit integer
// whose nibble j is the digit at place j (the units digit in the lowest
// nibble), and byte arrays indexed by m = 15 - (byte of the digit string), so
// that byte m holds places 2m (low nibble) and 2m + 1 (high nibble). In that
// order the extent of a string is found with a bit scan, and a string lined
// up at place k is a shift by 4k bits.
//
// The stepping functions below are the adder's fast path. They take only
// strings whose every nibble is a decimal digit: for those a carry read from
// the table is 0 or 1, and a step on a target digit t with a zero operand
// digit and no carry gives t back with no carry (t + 0 and t - 0). Such steps
// change nothing, so the fast path leaves out the ones below the operand's
// lowest non-zero digit and the ones above its highest non-zero digit once
// the carry is 0. Every step it does make is one read of adderTable.
#ifndef PENNARU_DECIMAL_ADDER_INTERNAL_H_
#define PENNARU_DECIMAL_ADDER_INTERNAL_H_

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "decimal/adder_counters.h"
#include "decimal/adder_table.h"

namespace pennaru::detail {

__extension__ typedef unsigned __int128 u128;

// The 16 bytes of a digit string as a place-order integer.
inline u128 loadPlaces(const unsigned char* digitString) noexcept {
  std::uint64_t high;
  std::uint64_t low;
  std::memcpy(&high, digitString, 8);
  std::memcpy(&low, digitString + 8, 8);
  if constexpr (std::endian::native == std::endian::little) {
    high = __builtin_bswap64(high);
    low = __builtin_bswap64(low);
  }
  return static_cast<u128>(high) << 64 | low;
}

inline void storePlaces(unsigned char* digitString, u128 places) noexcept {
  std::uint64_t high = static_cast<std::uint64_t>(places >> 64);
  std::uint64_t low = static_cast<std::uint64_t>(places);
  if constexpr (std::endian::native == std::endian::little) {
    high = __builtin_bswap64(high);
    low = __builtin_bswap64(low);
  }
  std::memcpy(digitString, &high, 8);
  std::memcpy(digitString + 8, &low, 8);
}

// Copies `count` bytes, 0 to 32, and touches no other byte; for the short
// copies here a few moves, where a general copy would be a call.
inline void copyBytes(unsigned char* to, const unsigned char* from, int count) noexcept {
  if (count >= 16) {
    std::memcpy(to, from, 16);
    std::memcpy(to + count - 16, from + count - 16, 16);
  } else if (count >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + count - 8, from + count - 8, 8);
  } else if (count >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + count - 4, from + count - 4, 4);
  } else if (count > 0) {
    to[0] = from[0];
    to[count / 2] = from[count / 2];
    to[count - 1] = from[count - 1];
  }
}

// True when no nibble is above 9. A nibble n is above 9 exactly when its top
// bit is set and (n & 7) + 6 reaches 8; the sums stay inside their nibbles.
inline bool allDecimal(u128 places) noexcept {
  auto aboveNine = [](std::uint64_t x) {
    return ((x & 0x7777777777777777u) + 0x6666666666666666u) & x & 0x8888888888888888u;
  };
  return (aboveNine(static_cast<std::uint64_t>(places >> 64)) |
          aboveNine(static_cast<std::uint64_t>(places))) == 0;
}

// Bit index of the lowest and the highest set bit; `places` is not zero.
inline int lowestBit(u128 places) noexcept {
  const auto low = static_cast<std::uint64_t>(places);
  return low != 0 ? std::countr_zero(low)
                  : 64 + std::countr_zero(static_cast<std::uint64_t>(places >> 64));
}
inline int highestBit(u128 places) noexcept {
  const auto high = static_cast<std::uint64_t>(places >> 64);
  return high != 0 ? 127 - std::countl_zero(high)
                   : 63 - std::countl_zero(static_cast<std::uint64_t>(places));
}

// Number of significant digits, as sigDigitsOf counts them.
inline int placeLength(u128 places) noexcept {
  return places == 0 ? 0 : highestBit(places) / 4 + 1;
}

// The operand lined up at place `shift` (0 to 31): its digits that stay
// inside the 32 places, and whether a non-zero digit fell beyond them.
struct Aligned {
  u128 places;
  bool leftOver;
};
inline Aligned alignAt(u128 operand, int shift) noexcept {
  if (shift == 0) return {operand, false};
  return {operand << (4 * shift), (operand >> (128 - 4 * shift)) != 0};
}

// Steps target bytes m = begin to end - 1 (target byte 15 - m) against the
// lined-up operand, two digits a byte, low digit first, starting with no
// carry; returns the carry out of the last step. The target's and the
// operand's digits come in place order (`targetPlaces` is what the target
// holds). `operandFirst` puts the operand's digit first in every step (the
// reversed modes).
template <bool operandFirst>
inline unsigned stepBytes(unsigned char* target, u128 targetPlaces, u128 operandPlaces, int begin,
                          int end, unsigned op) noexcept {
  // The entry index bytes of every digit pair, f * 16 + s, for the low and
  // the high digits of each byte, in place order: a few 64-bit operations
  // for all 32 digits instead of taking nibbles apart in every step.
  const std::uint64_t t[2] = {static_cast<std::uint64_t>(targetPlaces),
                              static_cast<std::uint64_t>(targetPlaces >> 64)};
  const std::uint64_t o[2] = {static_cast<std::uint64_t>(operandPlaces),
                              static_cast<std::uint64_t>(operandPlaces >> 64)};
  constexpr std::uint64_t kLow = 0x0F0F0F0F0F0F0F0Fu;
  unsigned char lowIndex[16];
  unsigned char highIndex[16];
  for (int w = 0; w < 2; ++w) {
    const std::uint64_t f = operandFirst ? o[w] : t[w];
    const std::uint64_t s = operandFirst ? t[w] : o[w];
    std::uint64_t low = (f & kLow) << 4 | (s & kLow);
    std::uint64_t high = (f & ~kLow) | (s >> 4 & kLow);
    if constexpr (std::endian::native == std::endian::big) {
      low = __builtin_bswap64(low);
      high = __builtin_bswap64(high);
    }
    std::memcpy(lowIndex + 8 * w, &low, 8);
    std::memcpy(highIndex + 8 * w, &high, 8);
  }
  // The entries' column for no carry; the chain of steps waits only for the
  // carry, added to these addresses.
  const unsigned char* column = adderTable.data() + op;
  unsigned carry = 0;
  for (int m = begin; m < end; ++m) {
    const unsigned lowEntry = (column + lowIndex[m] * 4)[carry];
    const unsigned lowCarry = lowEntry >> 4;
    const unsigned highEntry = (column + highIndex[m] * 4)[lowCarry];
    carry = highEntry >> 4;
    // The low digit is the entry without its carry; taken this way the
    // compiler keeps the carry a plain shift between the two reads.
    target[15 - m] = static_cast<unsigned char>((highEntry << 4) ^ lowEntry ^ (lowCarry << 4));
  }
  countTableReads(2 * (end > begin ? end - begin : 0));
  return carry;
}

// Carries a carry of 1 on from target byte m upwards, where the operand has
// no digits left (target digit against 0, or 0 against the target digit when
// `operandFirst`), until it is absorbed or has left byte 0 (target byte 15 -
// 15). Returns the carry out of the last step.
template <bool operandFirst>
inline unsigned carryOn(unsigned char* target, int m, unsigned op) noexcept {
  const unsigned char* table = adderTable.data();
  unsigned carry = 1;
  int reads = 0;
  for (; carry != 0 && m < 16; ++m) {
    const unsigned t = target[15 - m];
    const unsigned lowColumn = (operandFirst ? (t & 0x0F) << 2 : (t & 0x0F) << 6) | op;
    const unsigned highColumn = (operandFirst ? (t & 0xF0) >> 2 : (t & 0xF0) << 2) | op;
    const unsigned lowEntry = table[lowColumn + carry];
    carry = lowEntry >> 4;
    const unsigned highEntry = table[highColumn + carry];
    carry = highEntry >> 4;
    target[15 - m] = static_cast<unsigned char>(highEntry << 4 | (lowEntry & 0x0F));
    reads += 2;
  }
  countTableReads(reads);
  return carry;
}

// target := target op operand for a lined-up operand (place order), digits
// all decimal, `targetPlaces` what the target holds: steps target bytes from
// the operand's lowest non-zero byte through its highest, then on while the
// carry is 1. Returns the carry out of the target's top digit.
inline unsigned addAligned(unsigned char* target, u128 targetPlaces, u128 operand,
                           unsigned op) noexcept {
  if (operand == 0) return 0;
  const int end = highestBit(operand) / 8 + 1;
  const unsigned carry =
      stepBytes<false>(target, targetPlaces, operand, lowestBit(operand) / 8, end, op);
  return carry != 0 && end < 16 ? carryOn<false>(target, end, op) : carry;
}

// ---------------------------------------------------------------------------
// Digit strings one digit a byte, for the operations that add into or
// subtract from one string many times (multiplication and division): there a
// step needs no nibble to be taken apart or put back, and a string lines up
// at any place by an offset. Digits are in place order: digits[j] is the
// digit at place j, 32 of them.

inline void unpackDigits(unsigned char* digits, const unsigned char* digitString) noexcept {
  const u128 places = loadPlaces(digitString);
  // Four bytes (eight digits) at a time: each byte's two nibbles spread to
  // two bytes, the low nibble first.
  for (int w = 0; w < 4; ++w) {
    std::uint64_t x = static_cast<std::uint32_t>(places >> (32 * w));
    x = (x | x << 16) & 0x0000FFFF0000FFFFu;
    x = (x | x << 8) & 0x00FF00FF00FF00FFu;
    x = (x & 0x000F000F000F000Fu) | (x & 0x00F000F000F000F0u) << 4;
    if constexpr (std::endian::native == std::endian::big) x = __builtin_bswap64(x);
    std::memcpy(digits + 8 * w, &x, 8);
  }
}

inline void packDigits(unsigned char* digitString, const unsigned char* digits) noexcept {
  u128 places = 0;
  for (int w = 0; w < 4; ++w) {
    std::uint64_t x;
    std::memcpy(&x, digits + 8 * w, 8);
    if constexpr (std::endian::native == std::endian::big) x = __builtin_bswap64(x);
    x = (x | x >> 4) & 0x00FF00FF00FF00FFu;
    x = (x | x >> 8) & 0x0000FFFF0000FFFFu;
    x = (x | x >> 16) & 0x00000000FFFFFFFFu;
    places |= static_cast<u128>(x) << (32 * w);
  }
  storePlaces(digitString, places);
}

// The 32 digits as four 64-bit words, word w holding places 8w to 8w + 7
// with place 8w in its lowest byte.
inline std::uint64_t digitWord(const unsigned char* digits, int w) noexcept {
  std::uint64_t word;
  std::memcpy(&word, digits + 8 * w, 8);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// Number of significant digits, 0 for zero.
inline int digitsLength(const unsigned char* digits) noexcept {
  for (int w = 3; w >= 0; --w) {
    const std::uint64_t word = digitWord(digits, w);
    if (word != 0) return 8 * w + (63 - std::countl_zero(word)) / 8 + 1;
  }
  return 0;
}

// The lowest place with a non-zero digit, 32 for zero.
inline int digitsLow(const unsigned char* digits) noexcept {
  for (int w = 0; w < 4; ++w) {
    const std::uint64_t word = digitWord(digits, w);
    if (word != 0) return 8 * w + std::countr_zero(word) / 8;
  }
  return 32;
}

// out := in + in at places 0 to count - 1, the value added to a copy of
// itself; places count to 31 of out become 0. Returns the carry out of
// place count - 1.
inline unsigned addToItself(const unsigned char* in, unsigned char* out, int count) noexcept {
  unsigned carry = 0;
  for (int j = 0; j < count; ++j) {
    // Entry index (t * 16 + t) * 4 with the add column.
    const unsigned entry = adderTable[in[j] * 68u + carry];
    carry = entry >> 4;
    out[j] = static_cast<unsigned char>(entry & 0x0F);
  }
  for (int j = count; j < 32; ++j) out[j] = 0;
  countTableReads(count);
  return carry;
}

// A decimal value prepared as the subtrahend of many subtractions at any
// place: for each digit s its part of the table offset, s * 4 + 2 (the
// subtract column), after room for 32 more, so that the value lined up at
// place p is a pointer 32 - p into them; the steps never reach below the
// subtrahend's place.
class Subtrahend {
 public:
  // `digits`: one digit a byte, 32 of them.
  explicit Subtrahend(const unsigned char* digits) noexcept
      : low_(digitsLow(digits)), length_(digitsLength(digits)) {
    for (int j = 0; j < 32; ++j) columns_[32 + j] = static_cast<unsigned char>(digits[j] << 2 | 2);
  }

  // The parts lined up at the place: columns(place)[j] for target place j.
  const unsigned char* columns(int place) const noexcept { return columns_ + 32 - place; }
  // The lowest place with a non-zero digit, 32 for zero.
  int low() const noexcept { return low_; }
  // The number of significant digits, 0 for zero.
  int length() const noexcept { return length_; }

 private:
  unsigned char columns_[64];
  int low_;
  int length_;
};

// out := in - the lined-up subtrahend (columns from Subtrahend::columns) at
// places begin to end - 1 of the one-digit-a-byte strings, starting with no
// borrow; returns the borrow out of place end - 1. The target digit comes
// first in every step, as in the plain mode.
inline unsigned subtractDigits(const unsigned char* in, unsigned char* out,
                               const unsigned char* columns, int begin, int end) noexcept {
  unsigned borrow = 0;
  for (int j = begin; j < end; ++j) {
    const unsigned entry = (adderTable.data() + (in[j] << 6) + columns[j])[borrow];
    borrow = entry >> 4;
    out[j] = static_cast<unsigned char>(entry & 0x0F);
  }
  countTableReads(end > begin ? end - begin : 0);
  return borrow;
}

// A decimal value prepared as the addend of many additions at any place.
// For decimal digits the add columns of the table are symmetric: the entry
// for f and s holds what the entry for s and f holds. The addend's digit is
// taken as the first one, so that each of its digits stands for a row of
// the table, adderTable + f * 64, which the target digit s then indexes by
// s * 4: one address computation a step. The rows stand after room for 32
// more, so that the addend lined up at place p is a pointer 32 - p into
// them; the steps never reach below the addend's place.
class Addend {
 public:
  Addend() noexcept = default;

  // Prepares the addend from `digits`: one digit a byte, 32 of them.
  void set(const unsigned char* digits) noexcept {
    low_ = digitsLow(digits);
    length_ = digitsLength(digits);
    for (int j = 0; j < 32; ++j) rows_[32 + j] = adderTable.data() + digits[j] * 64;
  }

  // The rows lined up at the place: rows(place)[j] for target place j.
  const unsigned char* const* rows(int place) const noexcept { return rows_ + 32 - place; }
  // The lowest place with a non-zero digit, 32 for zero.
  int low() const noexcept { return low_; }
  // The number of significant digits, 0 for zero.
  int length() const noexcept { return length_; }

 private:
  const unsigned char* rows_[64];
  int low_;
  int length_;
};

// N additions of lined-up addends (rows from Addend::rows) into the
// one-digit-a-byte target, in the order given, made in lockstep over target
// places begin to end - 1: each place takes the N addends one after the
// other, each addition with a carry of its own. Every addition steps the
// same digits with the same target digits as when it runs alone after the
// ones before it; only the carry chains no longer wait for each other, the
// later ones following the first a digit behind. carries[k] receives
// addition k's carry out of place end - 1.
template <int N>
inline void addDigits(unsigned char* digits, const unsigned char* const* const* rows, int begin,
                      int end, unsigned* carries) noexcept {
  unsigned carry[N] = {};
  for (int j = begin; j < end; ++j) {
    unsigned t = digits[j];
    // The N steps written out, not looped over: each keeps its carry in a
    // register of its own.
    [&]<std::size_t... k>(std::index_sequence<k...>) {
      ((t =
            [&] {
              const unsigned entry = (rows[k][j] + t * 4)[carry[k]];
              carry[k] = entry >> 4;
              return entry & 0x0F;
            }()),
       ...);
    }
    (std::make_index_sequence<N>{});
    digits[j] = static_cast<unsigned char>(t);
  }
  countTableReads(N * (end > begin ? end - begin : 0));
  for (int k = 0; k < N; ++k) carries[k] = carry[k];
}

// Carries a carry of 1 on from target place j upwards, where the operand
// has no digits left, until it is absorbed or has left place 31; returns
// the carry out of the last step.
inline unsigned carryOnDigits(unsigned char* digits, int j, unsigned op) noexcept {
  unsigned carry = 1;
  int reads = 0;
  for (; carry != 0 && j < 32; ++j) {
    const unsigned entry = adderTable[(digits[j] << 6 | op) + carry];
    carry = entry >> 4;
    digits[j] = static_cast<unsigned char>(entry & 0x0F);
    ++reads;
  }
  countTableReads(reads);
  return carry;
}

}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_ADDER_INTERNAL_H_
