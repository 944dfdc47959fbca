// The vector steps with SSSE3: `pshufb` looks up 16 bytes in a 16-byte
// register, so a row of the table (the entries of one first digit, one
// column) answers 16 places at once for their second digits; each place
// takes the row of its own first digit. Compiled with -mssse3; used only
// when the processor has it (adder_path.cpp).
#include <tmmintrin.h>

#include <cstdint>

#include "decimal/vector_steps.h"

namespace pennaru::detail {
namespace {

// 32 digits: places 0 to 15, then 16 to 31.
struct Halves {
  __m128i half[2];
};

struct Ssse3Lanes {
  // Runs of at most this many places step in turn (measured: below it the
  // lookups and the carries' resolution cost more than the reads they save).
  static constexpr int kShortestRun = 16;

  // For each decimal first digit f and the two columns: the 16 bytes of
  // column op + c of the entries f * 16 + s, s = 0 to 15.
  struct Columns {
    __m128i row[10][2];
  };

  // A row's 16 entries are 64 bytes of the table; the bytes of one column
  // are gathered four entries at a time and the four parts joined.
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
      for (unsigned k = 0; k < 2; ++k) c.row[f][k] = rowColumn(table + 64 * f, op + k);
    }
    return c;
  }

  static Halves zero() { return {{_mm_setzero_si128(), _mm_setzero_si128()}}; }
  static Halves load(const unsigned char* p) {
    return {{_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
             _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16))}};
  }
  static void store(unsigned char* p, Halves v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v.half[0]);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16), v.half[1]);
  }

  static void lookUp(const Columns& c, Halves first, Halves second, Halves& none, Halves& with) {
    for (int h = 0; h < 2; ++h) {
      __m128i n = _mm_setzero_si128();
      __m128i w = _mm_setzero_si128();
      for (int f = 0; f < 10; ++f) {
        const __m128i mine = _mm_cmpeq_epi8(first.half[h], _mm_set1_epi8(static_cast<char>(f)));
        n = _mm_or_si128(n, _mm_and_si128(mine, _mm_shuffle_epi8(c.row[f][0], second.half[h])));
        w = _mm_or_si128(w, _mm_and_si128(mine, _mm_shuffle_epi8(c.row[f][1], second.half[h])));
      }
      none.half[h] = n;
      with.half[h] = w;
    }
  }

  // Bit 4 of each byte moved to bit 7, where movemask reads it.
  static std::uint64_t carryMask(Halves bytes) {
    const auto low = static_cast<unsigned>(_mm_movemask_epi8(_mm_slli_epi16(bytes.half[0], 3)));
    const auto high = static_cast<unsigned>(_mm_movemask_epi8(_mm_slli_epi16(bytes.half[1], 3)));
    return std::uint64_t{low} | std::uint64_t{high} << 16;
  }

  static Halves select(std::uint64_t carryIn, Halves none, Halves with) {
    const __m128i bit = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
    Halves r;
    for (int h = 0; h < 2; ++h) {
      __m128i take = _mm_cvtsi32_si128(static_cast<int>(carryIn >> (16 * h) & 0xFFFF));
      take = _mm_unpacklo_epi8(take, take);
      take = _mm_unpacklo_epi16(take, take);
      take = _mm_unpacklo_epi32(take, take);  // bits 0-7 in bytes 0-7, bits 8-15 in 8-15
      take = _mm_cmpeq_epi8(_mm_and_si128(take, bit), bit);
      r.half[h] = _mm_and_si128(
          _mm_or_si128(_mm_and_si128(take, with.half[h]), _mm_andnot_si128(take, none.half[h])),
          _mm_set1_epi8(0x0F));
    }
    return r;
  }

  static std::uint32_t equalMask(Halves a, Halves b) {
    const auto low = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a.half[0], b.half[0])));
    const auto high =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a.half[1], b.half[1])));
    return low | high << 16;
  }
  // Digits 0 to 15 compare alike as signed bytes.
  static std::uint32_t lessMask(Halves a, Halves b) {
    const auto low = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpgt_epi8(b.half[0], a.half[0])));
    const auto high =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpgt_epi8(b.half[1], a.half[1])));
    return low | high << 16;
  }
};

}  // namespace

int accumulateProductSsse3(const VectorProduct& in, unsigned char* product,
                           VectorCounts& counts) noexcept {
  return accumulateProduct<Ssse3Lanes>(in, product, counts);
}

void divideDigitsSsse3(VectorQuotient& in, VectorCounts& counts) noexcept {
  divideDigits<Ssse3Lanes>(in, counts);
}

}  // namespace pennaru::detail
