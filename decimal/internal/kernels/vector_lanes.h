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
};

#endif

}  // namespace
}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_INTERNAL_KERNELS_VECTOR_LANES_H_
