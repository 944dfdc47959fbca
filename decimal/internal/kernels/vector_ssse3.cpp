// The vector path with SSSE3: `pshufb` looks up 16 bytes in a 16-byte
// register, so a row of the table (the entries of one first digit, one
// column) answers 16 places at once for their second digits; each place
// takes the row of its own first digit. Compiled with -mssse3; used only
// when the processor has it (adder_path.cpp).
#include <cstdint>

#include "decimal/internal/kernels/vector_lanes.h"
#include "decimal/internal/kernels/vector_path.h"

namespace pennaru::detail {
namespace {

// 32 digits: places 0 to 15, then 16 to 31.
struct Halves {
  __m128i half[2];
};

struct Ssse3Lanes {
  static constexpr int kShortDivisor = 13;

  static __m128i widen(__m128i row) { return row; }
  using Columns = RowColumns<Ssse3Lanes>;
  static Columns columns(const unsigned char* table, unsigned op) {
    return Columns::load(table, op);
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

  static std::uint64_t carryMask(Halves bytes) {
    return std::uint64_t{carryBits(bytes.half[0])} | std::uint64_t{carryBits(bytes.half[1])} << 16;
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

  // Carry-save steps: the carries out of the places, kept one place up as
  // whole-byte masks.
  using Carries = Halves;
  static Carries noCarries() { return zero(); }
  static Carries carriesOf(Halves entries) {
    Halves bit;
    for (int h = 0; h < 2; ++h) {
      // 0xFF where the carry nibble is 1.
      bit.half[h] =
          _mm_cmpeq_epi8(_mm_and_si128(entries.half[h], _mm_set1_epi8(0x10)), _mm_set1_epi8(0x10));
    }
    return {{_mm_slli_si128(bit.half[0], 1), _mm_alignr_epi8(bit.half[1], bit.half[0], 15)}};
  }
  static Halves pick(Carries carries, Halves none, Halves with) {
    Halves r;
    for (int h = 0; h < 2; ++h) {
      r.half[h] = _mm_or_si128(_mm_and_si128(carries.half[h], with.half[h]),
                               _mm_andnot_si128(carries.half[h], none.half[h]));
    }
    return r;
  }
  static Halves carryDigits(Carries carries) {
    return {{_mm_and_si128(carries.half[0], _mm_set1_epi8(1)),
             _mm_and_si128(carries.half[1], _mm_set1_epi8(1))}};
  }
  static Halves digitsOf(Halves entries) {
    return {{_mm_and_si128(entries.half[0], _mm_set1_epi8(0x0F)),
             _mm_and_si128(entries.half[1], _mm_set1_epi8(0x0F))}};
  }
  static Halves either(Halves a, Halves b) {
    return {{_mm_or_si128(a.half[0], b.half[0]), _mm_or_si128(a.half[1], b.half[1])}};
  }

  static std::uint32_t equalMask(Halves a, Halves b) {
    return byteMask(_mm_cmpeq_epi8(a.half[0], b.half[0]), _mm_cmpeq_epi8(a.half[1], b.half[1]));
  }
  // Digits 0 to 15 compare alike as signed bytes.
  static std::uint32_t lessMask(Halves a, Halves b) {
    return byteMask(_mm_cmpgt_epi8(b.half[0], a.half[0]), _mm_cmpgt_epi8(b.half[1], a.half[1]));
  }

 private:
  static std::uint32_t byteMask(__m128i low, __m128i high) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(low)) |
           static_cast<std::uint32_t>(_mm_movemask_epi8(high)) << 16;
  }
};

}  // namespace

const AdderKernels kSsse3Kernels = vectorKernels<Ssse3Lanes>(AdderPath::kSsse3);

}  // namespace pennaru::detail
