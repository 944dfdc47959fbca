// The lane helpers the vector paths share, written once and compiled in
// each vector_*.cpp with that file's instruction set: everything here has
// internal linkage, so each file has its own copy, built for its own
// processors. Helpers for an instruction set stand under its macro and
// exist only in the files built for it. Not part of the public interface.
#ifndef PENNARU_DECIMAL_INTERNAL_KERNELS_VECTOR_LANES_H_
#define PENNARU_DECIMAL_INTERNAL_KERNELS_VECTOR_LANES_H_

#include <immintrin.h>

#include <cstdint>

#include "decimal/internal/adder_table.h"

namespace pennaru::detail {
namespace {

#ifdef __SSSE3__

// The 16 bytes of one column of the table's row f (the entries f * 16 + s,
// s = 0 to 15): the row's 16 entries are 64 bytes of the table, gathered
// four entries at a time and the four parts joined.
inline __m128i rowColumn(const unsigned char* table, int f, unsigned column) {
  const unsigned char* row = table + kAdderRowBytes * static_cast<std::size_t>(f);
  const __m128i pick = _mm_add_epi8(_mm_setr_epi8(0, 4, 8, 12, -128, -128, -128, -128, -128, -128,
                                                  -128, -128, -128, -128, -128, -128),
                                    _mm_set1_epi8(static_cast<char>(column)));
  __m128i part[4];
  for (int q = 0; q < 4; ++q) {
    part[q] = _mm_shuffle_epi8(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * kAdderEntryBytes * q)), pick);
  }
  return _mm_unpacklo_epi64(_mm_unpacklo_epi32(part[0], part[1]),
                            _mm_unpacklo_epi32(part[2], part[3]));
}

// Each decimal first digit's row of the table in the columns op and op + 1,
// each row's 16 bytes made a register by `Widen`.
template <class Widen>
struct RowColumns {
  decltype(Widen::widen(_mm_setzero_si128())) row[10][2];

  static RowColumns load(const unsigned char* table, unsigned op) {
    RowColumns c;
    for (int f = 0; f < 10; ++f) {
      for (unsigned k = 0; k < 2; ++k) c.row[f][k] = Widen::widen(rowColumn(table, f, op + k));
    }
    return c;
  }
};

// Bit 4 of each byte (an entry's carry) moved to bit 7, where movemask
// reads it.
inline unsigned carryBits(__m128i bytes) {
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_slli_epi16(bytes, 3)));
}

#endif

#ifdef __AVX2__

// All 32 places in one register.
struct WholeRegister {
  static __m256i zero() { return _mm256_setzero_si256(); }
  static __m256i load(const unsigned char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  }
  static void store(unsigned char* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
  }

  // A digit string's 32 nibbles one a byte, byte p the digit at place p;
  // false when a nibble is above 9.
  static bool unpackDecimal(const unsigned char* digitString, __m256i& out) {
    const __m128i bytes = _mm_shuffle_epi8(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(digitString)), reversed());
    // Byte m now holds places 2m (low nibble) and 2m + 1 (high nibble).
    const __m128i low = _mm_and_si128(bytes, _mm_set1_epi8(0x0F));
    const __m128i high = _mm_and_si128(_mm_srli_epi16(bytes, 4), _mm_set1_epi8(0x0F));
    out = _mm256_set_m128i(_mm_unpackhi_epi8(low, high), _mm_unpacklo_epi8(low, high));
    return _mm256_movemask_epi8(_mm256_cmpgt_epi8(out, _mm256_set1_epi8(9))) == 0;
  }

  // The digits (0 to 9, one a byte) back into a digit string.
  static void packDigits(__m256i digits, unsigned char* digitString) {
    // Each 16-bit lane: the even place's digit plus 16 times the odd one's.
    const __m256i pairs = _mm256_maddubs_epi16(digits, _mm256_set1_epi16(0x1001));
    const __m128i bytes =
        _mm_packus_epi16(_mm256_castsi256_si128(pairs), _mm256_extracti128_si256(pairs, 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(digitString), _mm_shuffle_epi8(bytes, reversed()));
  }

 private:
  static __m128i reversed() {
    return _mm_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  }
};

#endif

}  // namespace
}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_INTERNAL_KERNELS_VECTOR_LANES_H_
