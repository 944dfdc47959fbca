// The vector path with AVX-512 VBMI: `vpermi2b` looks up 64 bytes in a
// 128-byte table held in two registers and `vpermb` in a 64-byte one, so
// one column of the table's entries 0 to 191 (every index whose first digit
// is decimal lies below 0xA0) sits in three registers, and each place is
// looked up by its whole index byte f * 16 + s. Compiled with the AVX-512
// F, BW, VL and VBMI instructions; used only when the processor has them
// (adder_path.cpp).
// GCC 12's AVX-512 intrinsics start some results from a deliberately
// undefined register, which its flow analysis then reports as (maybe)
// uninitialised: a false report, every byte of those results is written.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <immintrin.h>

#include <cstdint>

#include "decimal/internal/kernels/vector_lanes.h"
#include "decimal/internal/kernels/vector_path.h"

namespace pennaru::detail {
namespace {

struct Avx512Lanes : WholeRegister {
  static constexpr int kShortDivisor = 6;
  // The window in general registers (short_division.h) as the AVX2 path
  // builds it: built with AVX-512 BW, GCC 12 moves the window's bits
  // through mask registers inside the loop, and a place then takes about
  // 2 ns more (measured on AMD Zen 5). Every processor with AVX-512 VBMI
  // has AVX2.
  static void divideShortDivisor(QuotientWork& work, AdderCounts& counts) {
    kAvx2Kernels.divide(work, counts);
  }

  // For the two columns: entries 0 to 63, 64 to 127 and 128 to 191.
  struct Columns {
    __m512i part[2][3];
  };

  static Columns columns(const unsigned char* table, unsigned op) {
    // Byte j of the pick: the column's byte of entry j mod 32 among the 128
    // bytes of two registers.
    alignas(64) unsigned char pick[64];
    for (int j = 0; j < 64; ++j) pick[j] = static_cast<unsigned char>(kAdderEntryBytes * (j % 32));
    const __m512i base = _mm512_load_si512(pick);
    Columns c;
    for (unsigned k = 0; k < 2; ++k) {
      const __m512i index = _mm512_add_epi8(base, _mm512_set1_epi8(static_cast<char>(op + k)));
      for (int r = 0; r < 3; ++r) {
        const unsigned char* bytes = table + 64 * kAdderEntryBytes * static_cast<std::size_t>(r);
        const __m512i first = _mm512_permutex2var_epi8(_mm512_loadu_si512(bytes), index,
                                                       _mm512_loadu_si512(bytes + 64));
        const __m512i second = _mm512_permutex2var_epi8(_mm512_loadu_si512(bytes + 128), index,
                                                        _mm512_loadu_si512(bytes + 192));
        c.part[k][r] = _mm512_mask_blend_epi8(0xFFFFFFFF00000000u, first, second);
      }
    }
    return c;
  }

  static void lookUp(const Columns& c, __m256i first, __m256i second, __m256i& none,
                     __m256i& with) {
    const __m512i index =
        _mm512_zextsi256_si512(_mm256_or_si256(_mm256_slli_epi16(first, 4), second));
    // Entries from 128 up: index bit 7 set.
    const __mmask64 upper = _mm512_movepi8_mask(index);
    __m256i out[2];
    for (int k = 0; k < 2; ++k) {
      const __m512i low = _mm512_permutex2var_epi8(c.part[k][0], index, c.part[k][1]);
      const __m512i high = _mm512_permutexvar_epi8(index, c.part[k][2]);
      out[k] = _mm512_castsi512_si256(_mm512_mask_blend_epi8(upper, low, high));
    }
    none = out[0];
    with = out[1];
  }

  static std::uint64_t carryMask(__m256i bytes) {
    return _mm256_test_epi8_mask(bytes, _mm256_set1_epi8(0x10));
  }

  static __m256i select(std::uint64_t carryIn, __m256i none, __m256i with) {
    return _mm256_and_si256(_mm256_mask_blend_epi8(static_cast<__mmask32>(carryIn), none, with),
                            _mm256_set1_epi8(0x0F));
  }

  // Carry-save steps: the carries out of the places, kept one place up in a
  // mask register.
  using Carries = __mmask32;
  static Carries noCarries() { return 0; }
  static Carries carriesOf(__m256i entries) {
    return static_cast<__mmask32>(_mm256_test_epi8_mask(entries, _mm256_set1_epi8(0x10)) << 1);
  }
  static __m256i pick(Carries carries, __m256i none, __m256i with) {
    return _mm256_mask_blend_epi8(carries, none, with);
  }
  static __m256i carryDigits(Carries carries) {
    return _mm256_maskz_mov_epi8(carries, _mm256_set1_epi8(1));
  }
  static __m256i digitsOf(__m256i entries) {
    return _mm256_and_si256(entries, _mm256_set1_epi8(0x0F));
  }
  static __m256i either(__m256i a, __m256i b) { return _mm256_or_si256(a, b); }

  static std::uint32_t equalMask(__m256i a, __m256i b) { return _mm256_cmpeq_epi8_mask(a, b); }
  static std::uint32_t lessMask(__m256i a, __m256i b) { return _mm256_cmplt_epu8_mask(a, b); }
};

}  // namespace

const AdderKernels kAvx512VbmiKernels = vectorKernels<Avx512Lanes>(AdderPath::kAvx512Vbmi);

}  // namespace pennaru::detail
