// The digit adder's fast path on digit strings, for strings whose every
// nibble is a decimal digit: the steps that can change something, each one
// read of adderTable. Used by bcdAdder only; why steps may be left out is in
// docs/decimal-design.md ("The adder"). Not part of the public interface.
#ifndef PENNARU_DECIMAL_PACKED_STEPS_H_
#define PENNARU_DECIMAL_PACKED_STEPS_H_

#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "decimal/adder_counters.h"
#include "decimal/adder_table.h"
#include "decimal/digit_places.h"

namespace pennaru::detail {

// The operand lined up at place `shift` (0 to 31): its digits that stay
// inside the 32 places, and whether a non-zero digit fell beyond them.
struct Aligned {
  u128 places;
  bool leftOver;
};
inline Aligned alignAt(u128 operand, int shift) noexcept {
  assert(shift >= 0 && shift < kPlaces);
  if (shift == 0) return {operand, false};
  return {operand << (4 * shift), (operand >> (128 - 4 * shift)) != 0};
}

// Steps place-order bytes m = begin to end - 1 of the target against the
// lined-up operand, two digits a byte, low digit first, starting with no
// carry; returns the carry out of the last step. The target's and the
// operand's digits come in place order (`targetPlaces` is what the target
// holds). `operandFirst` puts the operand's digit first in every step (the
// reversed modes).
template <bool operandFirst>
inline unsigned stepBytes(unsigned char* target, u128 targetPlaces, u128 operandPlaces, int begin,
                          int end, unsigned op) noexcept {
  assert(begin >= 0 && begin <= end && end <= BCD::kDigitBytes && (op == 0 || op == 2));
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
    target[packedByte(m)] =
        static_cast<unsigned char>((highEntry << 4) ^ lowEntry ^ (lowCarry << 4));
  }
  countTableReads(2 * (end > begin ? end - begin : 0));
  return carry;
}

// Carries a carry of 1 on from place-order byte m of the target upwards,
// where the operand has no digits left (target digit against 0, or 0 against
// the target digit when `operandFirst`), until it is absorbed or has left the
// top byte. Returns the carry out of the last step.
template <bool operandFirst>
inline unsigned carryOn(unsigned char* target, int m, unsigned op) noexcept {
  assert(m >= 0 && m < BCD::kDigitBytes);
  const unsigned char* table = adderTable.data();
  unsigned carry = 1;
  int reads = 0;
  for (; carry != 0 && m < BCD::kDigitBytes; ++m) {
    const unsigned t = target[packedByte(m)];
    const unsigned lowColumn = (operandFirst ? (t & 0x0F) << 2 : (t & 0x0F) << 6) | op;
    const unsigned highColumn = (operandFirst ? (t & 0xF0) >> 2 : (t & 0xF0) << 2) | op;
    const unsigned lowEntry = table[lowColumn + carry];
    carry = lowEntry >> 4;
    const unsigned highEntry = table[highColumn + carry];
    carry = highEntry >> 4;
    target[packedByte(m)] = static_cast<unsigned char>(highEntry << 4 | (lowEntry & 0x0F));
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
  return carry != 0 && end < BCD::kDigitBytes ? carryOn<false>(target, end, op) : carry;
}

// operand - target for a lined-up operand (place order), digits all decimal:
// the target digits below the operand are subtracted from zero, so the steps
// run from the lowest non-zero digit of either string; above both, a borrow
// runs on to the top. Returns the borrow out of the top digit.
inline unsigned subtractFromAligned(unsigned char* target, u128 operand,
                                    u128 targetPlaces) noexcept {
  const u128 either = operand | targetPlaces;
  if (either == 0) return 0;
  const int end = highestBit(either) / 8 + 1;
  const unsigned borrow =
      stepBytes<true>(target, targetPlaces, operand, lowestBit(either) / 8, end, 2);
  return borrow != 0 && end < BCD::kDigitBytes ? carryOn<true>(target, end, 2) : borrow;
}

}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_PACKED_STEPS_H_
