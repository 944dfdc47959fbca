// The digit adder's fast path on digit strings, for strings whose every
// nibble is a decimal digit: the steps that can change something, each one
// read of adderTable. Used by bcdAdder only; why steps may be left out is in
// docs/decimal-design.md ("The adder"). Not part of the public interface.
#ifndef PENNARU_DECIMAL_INTERNAL_PACKED_STEPS_H_
#define PENNARU_DECIMAL_INTERNAL_PACKED_STEPS_H_

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "decimal/internal/adder_counters.h"
#include "decimal/internal/adder_table.h"
#include "decimal/internal/carry_lookahead.h"
#include "decimal/internal/digit_places.h"

namespace pennaru::detail {

// The operand lined up at place `shift` (0 to 31): its digits that stay
// inside the 32 places, and whether a non-zero digit fell beyond them.
struct Aligned {
  u128 places;
  bool leftOver;
};
inline Aligned alignAt(u128 operand, int shift) noexcept {
  assert(shift >= 0 && shift < BCD::kMaxDigits);
  if (shift == 0) return {operand, false};
  return {operand << (4 * shift), (operand >> (128 - 4 * shift)) != 0};
}

// The entry index bytes of every digit pair, f * 16 + s, for the low and the
// high digit of each place-order byte: a few 64-bit operations for all 32
// digits instead of taking nibbles apart in every step. `operandFirst` puts
// the operand's digit first (the reversed modes).
template <bool operandFirst>
inline void entryIndexBytes(u128 targetPlaces, u128 operandPlaces, unsigned char* lowIndex,
                            unsigned char* highIndex) noexcept {
  const std::uint64_t t[2] = {static_cast<std::uint64_t>(targetPlaces),
                              static_cast<std::uint64_t>(targetPlaces >> 64)};
  const std::uint64_t o[2] = {static_cast<std::uint64_t>(operandPlaces),
                              static_cast<std::uint64_t>(operandPlaces >> 64)};
  constexpr std::uint64_t kLow = 0x0F0F0F0F0F0F0F0Fu;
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
}

// Steps place-order bytes m = begin to end - 1 of the target against the
// lined-up operand, one step after the other, each waiting for the carry of
// the one before, starting with no carry; returns the carry out of the last
// step. The target's and the operand's digits come in place order
// (`targetPlaces` is what the target holds).
template <bool operandFirst>
inline unsigned stepBytesInTurn(unsigned char* target, u128 targetPlaces, u128 operandPlaces,
                                int begin, int end, unsigned op) noexcept {
  assert(begin >= 0 && begin <= end && end <= BCD::kDigitBytes && (op == 0 || op == 2));
  unsigned char lowIndex[BCD::kDigitBytes];
  unsigned char highIndex[BCD::kDigitBytes];
  entryIndexBytes<operandFirst>(targetPlaces, operandPlaces, lowIndex, highIndex);
  const unsigned char* column = adderTable.data() + op;
  unsigned carry = 0;
  for (int m = begin; m < end; ++m) {
    const unsigned lowEntry = (column + adderIndexOffset(lowIndex[m]))[carry];
    const unsigned lowCarry = lowEntry >> 4;
    const unsigned highEntry = (column + adderIndexOffset(highIndex[m]))[lowCarry];
    carry = highEntry >> 4;
    target[packedByte(m)] = static_cast<unsigned char>(highEntry << 4 | (lowEntry & 0x0F));
  }
  countTableReads(2 * (end - begin));
  return carry;
}

#ifdef PENNARU_CARRY_LOOKAHEAD

// The same steps as stepBytesInTurn, by carry lookahead (docs/decimal-design.md,
// "The adder"): each step reads its entry once, taking both carry columns
// (adjacent bytes) before any carry is known, so the reads do not wait for
// each other. The carries into all digits then come from one binary addition
// of two masks: the steps that carry without a carry in (generate), and those
// that carry with one; each digit takes the byte of the carry it gets.
template <bool operandFirst>
inline unsigned stepBytes(unsigned char* target, u128 targetPlaces, u128 operandPlaces, int begin,
                          int end, unsigned op) noexcept {
  if (2 * (end - begin) <= kShortestLookahead) {
    return stepBytesInTurn<operandFirst>(target, targetPlaces, operandPlaces, begin, end, op);
  }
  unsigned char lowIndex[BCD::kDigitBytes];
  unsigned char highIndex[BCD::kDigitBytes];
  entryIndexBytes<operandFirst>(targetPlaces, operandPlaces, lowIndex, highIndex);

  // pairs[j]: the bytes of place j's entry for no carry in (low byte) and a
  // carry in (high byte). Places outside the steps stay 0: no carry out
  // either way.
  const unsigned char* column = adderTable.data() + op;
  alignas(16) std::uint16_t pairs[BCD::kMaxDigits] = {};
  // Unsigned offsets: the index bytes go straight into scaled addresses.
  const auto stop = static_cast<std::size_t>(end);
  for (auto m = static_cast<std::size_t>(begin); m < stop; ++m) {
    std::memcpy(&pairs[2 * m], column + adderIndexOffset(lowIndex[m]), 2);
    std::memcpy(&pairs[2 * m + 1], column + adderIndexOffset(highIndex[m]), 2);
  }
  countTableReads(2 * (end - begin));

  const Resolved resolved = resolveCarries(pairs);
  // Two digits a byte again: each 16-bit lane holds an even place's digit
  // and the odd one's above it.
  __m128i packed[2];
  for (int h = 0; h < 2; ++h) {
    const __m128i d = resolved.digits[h];
    packed[h] = _mm_and_si128(_mm_or_si128(d, _mm_srli_epi16(d, 4)), _mm_set1_epi16(0x00FF));
  }
  const __m128i bytes = _mm_packus_epi16(packed[0], packed[1]);
  const u128 result = static_cast<u128>(static_cast<std::uint64_t>(
                          _mm_cvtsi128_si64(_mm_unpackhi_epi64(bytes, bytes))))
                          << 64 |
                      static_cast<std::uint64_t>(_mm_cvtsi128_si64(bytes));
  // Only bytes begin to end - 1 change.
  const u128 below = (static_cast<u128>(1) << (8 * begin)) - 1;
  const u128 upTo =
      end == BCD::kDigitBytes ? ~static_cast<u128>(0) : (static_cast<u128>(1) << (8 * end)) - 1;
  const u128 stepped = upTo & ~below;
  storePlaces(target, (result & stepped) | (targetPlaces & ~stepped));
  return static_cast<unsigned>(resolved.carryIn >> (2 * end)) & 1;
}

#else

template <bool operandFirst>
inline unsigned stepBytes(unsigned char* target, u128 targetPlaces, u128 operandPlaces, int begin,
                          int end, unsigned op) noexcept {
  return stepBytesInTurn<operandFirst>(target, targetPlaces, operandPlaces, begin, end, op);
}
#endif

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
    // The entry for (0, t) or (t, 0): row 0 at t's entry, or t's row at entry 0.
    const std::size_t lowAt = operandFirst ? adderEntryOffset(t & 0x0F) : adderRowOffset(t & 0x0F);
    const std::size_t highAt = operandFirst ? adderEntryOffset(t >> 4) : adderRowOffset(t >> 4);
    const unsigned lowEntry = table[lowAt + adderColumn(op, carry)];
    carry = lowEntry >> 4;
    const unsigned highEntry = table[highAt + adderColumn(op, carry)];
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

#endif  // PENNARU_DECIMAL_INTERNAL_PACKED_STEPS_H_
