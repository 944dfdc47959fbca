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

// The product in two carry-save sums at once, one in each half of a 64-byte
// register (docs/decimal-design.md, "Two sums in one register"): the
// multiplier's non-zero digits taken two at a time, the first's multiple
// into the low half and the second's into the high half by one lookup of
// all 64 bytes; at the end the high sum's digits and then its carries are
// added into the low sum by two carry-save steps, and the carries left by
// lookahead, as multiplyVector does. The steps that wait for each other
// are half as many.
struct PairedSteps {
  using Columns = Avx512Lanes::Columns;

  // Both bytes of each of the 64 places' entries, first and second digit
  // 0 to 9.
  static void lookUp(const Columns& c, __m512i first, __m512i second, __m512i& none,
                     __m512i& with) {
    const __m512i index = _mm512_or_si512(_mm512_slli_epi16(first, 4), second);
    const __mmask64 upper = _mm512_movepi8_mask(index);
    __m512i out[2];
    for (int k = 0; k < 2; ++k) {
      const __m512i low = _mm512_permutex2var_epi8(c.part[k][0], index, c.part[k][1]);
      const __m512i high = _mm512_permutexvar_epi8(index, c.part[k][2]);
      out[k] = _mm512_mask_blend_epi8(upper, low, high);
    }
    none = out[0];
    with = out[1];
  }

  static __m512i join(__m256i low, __m256i high) {
    return _mm512_inserti64x4(_mm512_castsi256_si512(low), high, 1);
  }
};

// Multipliers with fewer non-zero digits than this take multiplyVector: the
// two steps that join the sums cost more than the pairs save (measured).
constexpr int kPairedFrom = 8;

int multiplyPaired(ProductWork& work, UnpackedDigits& product, AdderCounts& counts) noexcept {
  using L = Avx512Lanes;
  constexpr unsigned kDecimal = (1u << 10) - 1;
  int places[BCD::kMaxDigits];
  int count = 0;
  for (int place = 0; place < work.multiplierLength; ++place) {
    places[count] = place;
    count += work.multiplier.digit[place] != 0 ? 1 : 0;
  }
  if ((work.present & ~kDecimal) != 0 || count < kPairedFrom) {
    return multiplyVector<L>(work, product, counts);
  }
  DigitMultiplesOf<L> times(work.table, work.multiples[kSingle], counts);
  times.form(work.present & ~1u);
  const L::Columns& columns = columnsOnce<L, 0>(work.table);

  __m512i digits = _mm512_setzero_si512();
  __mmask64 carries = 0;
  __m512i entries = _mm512_setzero_si512();
  unsigned overflow = 0;
  // The addend of one half: the multiple of the digit at the place, lined
  // up there, counted as one addition.
  const auto addend = [&](int place) {
    const TimesDigit<L>& multiple = times[work.multiplier.digit[place]];
    overflow |= place > multiple.lastPlace ? 1u : 0u;
    const int end = place + work.length < kPlaces ? place + work.length + 1 : kPlaces;
    counts.adderCalls += 1;
    counts.tableReads += static_cast<std::uint64_t>(end - (place + multiple.low));
    return L::load(multiple.lined.at(place));
  };
  for (int k = 0; k < count; k += 2) {
    const __m256i low = addend(places[k]);
    const __m256i high = k + 1 < count ? addend(places[k + 1]) : L::zero();
    __m512i none;
    __m512i with;
    PairedSteps::lookUp(columns, PairedSteps::join(low, high), digits, none, with);
    const __m512i taken = _mm512_mask_blend_epi8(carries, none, with);
    // Each half's carries one place up; the carry out of the low half's
    // place 31 does not go into the high half (it is in `entries`).
    carries = (_mm512_test_epi8_mask(taken, _mm512_set1_epi8(0x10)) << 1) & ~(__mmask64{1} << 32);
    entries = _mm512_or_si512(entries, taken);
    digits = _mm512_and_si512(taken, _mm512_set1_epi8(0x0F));
  }
  const __mmask64 outOf31 = _mm512_test_epi8_mask(entries, _mm512_set1_epi8(0x10));
  overflow |= static_cast<unsigned>((outOf31 >> (kPlaces - 1) | outOf31 >> (2 * kPlaces - 1)) & 1);

  // The high sum's digits, then its carries, into the low sum, each as one
  // carry-save step over the 32 places.
  __m256i sum = _mm512_castsi512_si256(digits);
  L::Carries sumCarries = static_cast<L::Carries>(carries);
  __m256i joined = L::zero();
  const auto join = [&](__m256i value) {
    const std::uint32_t nonZero = ~L::equalMask(value, L::zero());
    if (nonZero == 0) return;
    __m256i none;
    __m256i with;
    L::lookUp(columns, value, sum, none, with);
    const __m256i taken = L::pick(sumCarries, none, with);
    sumCarries = L::carriesOf(taken);
    joined = L::either(joined, taken);
    sum = L::digitsOf(taken);
    const std::uint32_t result = ~L::equalMask(sum, L::zero());
    counts.adderCalls += 1;
    counts.tableReads += static_cast<std::uint64_t>(
        (result != 0 ? highestPlace(result) + 1 : kPlaces) - __builtin_ctz(nonZero));
  };
  join(_mm512_extracti64x4_epi64(digits, 1));
  join(L::carryDigits(static_cast<L::Carries>(carries >> kPlaces)));
  overflow |= static_cast<unsigned>(L::carryMask(joined) >> (kPlaces - 1)) & 1u;

  // The carries left added in, resolved by lookahead.
  __m256i total = sum;
  const __m256i carryDigits = L::carryDigits(sumCarries);
  const std::uint32_t carried = ~L::equalMask(carryDigits, L::zero());
  if (carried != 0) {
    overflow |= stepAllPlaces<L>(columns, carryDigits, sum, total);
    const std::uint32_t nonZero = ~L::equalMask(total, L::zero());
    counts.adderCalls += 1;
    counts.tableReads += static_cast<std::uint64_t>(
        (nonZero != 0 ? highestPlace(nonZero) + 1 : kPlaces) - __builtin_ctz(carried));
  }
  if (overflow != 0) {
    times.form(1u << 2 | 1u << 4);
    return multiplyInOrder<L>(work, times, product, counts);
  }
  L::store(product.digit, total);
  return BCD::kCompleted;
}

}  // namespace

const AdderKernels kAvx512VbmiKernels = [] {
  AdderKernels kernels = vectorKernels<Avx512Lanes>(AdderPath::kAvx512Vbmi);
  kernels.multiply = &multiplyPaired;
  return kernels;
}();

}  // namespace pennaru::detail
