// Carry lookahead over the table's entries (docs/decimal-design.md, "The
// adder"): the steps of an addition or subtraction read their entries first,
// each with both carry columns, and the carries are resolved afterwards for
// all places at once. Used by the adder's fast path on digit strings. Not
// part of the public interface.
#ifndef PENNARU_DECIMAL_INTERNAL_CARRY_LOOKAHEAD_H_
#define PENNARU_DECIMAL_INTERNAL_CARRY_LOOKAHEAD_H_

#if defined(__SSE2__) && defined(__x86_64__)
#define PENNARU_CARRY_LOOKAHEAD 1
#include <emmintrin.h>

#include <cstdint>

#include "decimal/internal/digit_places.h"

namespace pennaru::detail {

// Runs of at most this many places step in turn: below it the lookahead's
// fixed work costs more than the carries' waiting.
inline constexpr int kShortestLookahead = 8;

// What the lookahead gives: the result digit of every place, one a byte
// (places 0 to 15, then 16 to 31), and bit j the carry into place j; the bit
// above the last stepped place is the carry out.
struct Resolved {
  __m128i digits[2];
  std::uint64_t carryIn;
};

// `pairs[j]`, in place order: the two bytes of place j's entry, for no carry
// in (low byte) and a carry in (high byte); 0 for places not stepped. For
// decimal digits a step that carries without a carry in (generates) also
// carries with one, so the carries in are those of the binary addition of
// the mask of carries with a carry in and the generate mask.
inline Resolved resolveCarries(const std::uint16_t* pairs) noexcept {
  const __m128i lowBytes = _mm_set1_epi16(0x00FF);
  __m128i q[4];
  for (int i = 0; i < 4; ++i) q[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs) + i);
  const __m128i none[2] = {
      _mm_packus_epi16(_mm_and_si128(q[0], lowBytes), _mm_and_si128(q[1], lowBytes)),
      _mm_packus_epi16(_mm_and_si128(q[2], lowBytes), _mm_and_si128(q[3], lowBytes))};
  const __m128i with[2] = {_mm_packus_epi16(_mm_srli_epi16(q[0], 8), _mm_srli_epi16(q[1], 8)),
                           _mm_packus_epi16(_mm_srli_epi16(q[2], 8), _mm_srli_epi16(q[3], 8))};
  // Bit j: the carry (bit 4 of the entry byte) of place j.
  auto carryBits = [](const __m128i* bytes) {
    const auto low = static_cast<unsigned>(_mm_movemask_epi8(_mm_slli_epi16(bytes[0], 3)));
    const auto high = static_cast<unsigned>(_mm_movemask_epi8(_mm_slli_epi16(bytes[1], 3)));
    return static_cast<std::uint64_t>(low) | static_cast<std::uint64_t>(high) << 16;
  };
  const std::uint64_t generate = carryBits(none);
  const std::uint64_t carries = carryBits(with) | generate;

  Resolved r;
  r.carryIn = (carries + generate) ^ carries ^ generate;
  // Each place's byte by its carry in, without the carry.
  const __m128i bit = _mm_set_epi8(-128, 64, 32, 16, 8, 4, 2, 1, -128, 64, 32, 16, 8, 4, 2, 1);
  for (int h = 0; h < 2; ++h) {
    __m128i take = _mm_cvtsi32_si128(static_cast<int>(r.carryIn >> (16 * h) & 0xFFFF));
    take = _mm_unpacklo_epi8(take, take);
    take = _mm_unpacklo_epi16(take, take);
    take = _mm_unpacklo_epi32(take, take);  // bits 0-7 in bytes 0-7, bits 8-15 in 8-15
    take = _mm_cmpeq_epi8(_mm_and_si128(take, bit), bit);
    r.digits[h] =
        _mm_and_si128(_mm_or_si128(_mm_and_si128(take, with[h]), _mm_andnot_si128(take, none[h])),
                      _mm_set1_epi8(0x0F));
  }
  return r;
}

}  // namespace pennaru::detail

#endif

#endif  // PENNARU_DECIMAL_INTERNAL_CARRY_LOOKAHEAD_H_
