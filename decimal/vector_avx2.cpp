// The vector steps with AVX2: the SSSE3 way (vector_ssse3.cpp) on all 32
// places in one register, each row of the table in both of its 16-byte
// lanes. Compiled with -mavx2; used only when the processor has it
// (adder_path.cpp).
#include <immintrin.h>

#include <cstdint>

#include "decimal/vector_steps.h"

namespace pennaru::detail {
namespace {

struct Avx2Lanes {
  // Runs of at most this many places step in turn (measured: below it the
  // lookups and the carries' resolution cost more than the reads they save).
  static constexpr int kShortestRun = 8;

  struct Columns {
    __m256i row[10][2];
  };

  static __m128i rowColumn(const unsigned char* row, unsigned byte) {
    const __m128i pick = _mm_add_epi8(_mm_setr_epi8(0, 4, 8, 12, -128, -128, -128, -128, -128, -128,
                                                    -128, -128, -128, -128, -128, -128),
                                      _mm_set1_epi8(static_cast<char>(byte)));
    __m128i part[4];
    for (int q = 0; q < 4; ++q) {
      part[q] =
          _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 16 * q)), pick);
    }
    return _mm_unpacklo_epi64(_mm_unpacklo_epi32(part[0], part[1]),
                              _mm_unpacklo_epi32(part[2], part[3]));
  }

  static Columns columns(const unsigned char* table, unsigned op) {
    Columns c;
    for (int f = 0; f < 10; ++f) {
      for (unsigned k = 0; k < 2; ++k) {
        c.row[f][k] = _mm256_broadcastsi128_si256(rowColumn(table + 64 * f, op + k));
      }
    }
    return c;
  }

  static __m256i zero() { return _mm256_setzero_si256(); }
  static __m256i load(const unsigned char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  }
  static void store(unsigned char* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
  }

  static void lookUp(const Columns& c, __m256i first, __m256i second, __m256i& none,
                     __m256i& with) {
    __m256i n = _mm256_setzero_si256();
    __m256i w = _mm256_setzero_si256();
    for (int f = 0; f < 10; ++f) {
      const __m256i mine = _mm256_cmpeq_epi8(first, _mm256_set1_epi8(static_cast<char>(f)));
      n = _mm256_or_si256(n, _mm256_and_si256(mine, _mm256_shuffle_epi8(c.row[f][0], second)));
      w = _mm256_or_si256(w, _mm256_and_si256(mine, _mm256_shuffle_epi8(c.row[f][1], second)));
    }
    none = n;
    with = w;
  }

  static std::uint64_t carryMask(__m256i bytes) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_slli_epi16(bytes, 3)));
  }

  static __m256i select(std::uint64_t carryIn, __m256i none, __m256i with) {
    // Byte j of the result takes byte j / 8 of the mask, then its own bit.
    const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2,
                                            2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
    const __m256i bit =
        _mm256_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16,
                         32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
    __m256i take = _mm256_shuffle_epi8(
        _mm256_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(carryIn))), spread);
    take = _mm256_cmpeq_epi8(_mm256_and_si256(take, bit), bit);
    return _mm256_and_si256(_mm256_blendv_epi8(none, with, take), _mm256_set1_epi8(0x0F));
  }

  static std::uint32_t equalMask(__m256i a, __m256i b) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, b)));
  }
  static std::uint32_t lessMask(__m256i a, __m256i b) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(b, a)));
  }
};

}  // namespace

int accumulateProductAvx2(const VectorProduct& in, unsigned char* product,
                          VectorCounts& counts) noexcept {
  return accumulateProduct<Avx2Lanes>(in, product, counts);
}

void divideDigitsAvx2(VectorQuotient& in, VectorCounts& counts) noexcept {
  divideDigits<Avx2Lanes>(in, counts);
}

}  // namespace pennaru::detail
