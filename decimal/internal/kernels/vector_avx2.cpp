// The vector path with AVX2: the SSSE3 way (vector_ssse3.cpp) on all 32
// places in one register, each row of the table in both of its 16-byte
// lanes. Compiled with -mavx2; used only when the processor has it
// (adder_path.cpp).
#include <cstdint>

#include "decimal/internal/kernels/vector_lanes.h"
#include "decimal/internal/kernels/vector_path.h"

namespace pennaru::detail {
namespace {

struct Avx2Lanes : WholeRegister {
  static constexpr int kShortDivisor = 7;

  // Each row in both 16-byte lanes.
  static __m256i widen(__m128i row) { return _mm256_broadcastsi128_si256(row); }
  using Columns = RowColumns<Avx2Lanes>;
  static Columns columns(const unsigned char* table, unsigned op) {
    return Columns::load(table, op);
  }

  // Each place's byte from the ten rows' lookups by its second digit, the
  // row chosen by its first digit's bits in a tree of blends: bit 0 picks
  // within the pairs of rows, bit 1 between pairs, bit 2 between fours, bit
  // 3 between 0-7 and 8-9. A blend reads bit 7 of each byte, where a 16-bit
  // shift puts each bit of the digit.
  static void lookUp(const Columns& c, __m256i first, __m256i second, __m256i& none,
                     __m256i& with) {
    const __m256i bit0 = _mm256_slli_epi16(first, 7);
    const __m256i bit1 = _mm256_slli_epi16(first, 6);
    const __m256i bit2 = _mm256_slli_epi16(first, 5);
    const __m256i bit3 = _mm256_slli_epi16(first, 4);
    __m256i out[2];
    for (int k = 0; k < 2; ++k) {
      __m256i pair[5];
      for (int f = 0; f < 10; f += 2) {
        pair[f / 2] = _mm256_blendv_epi8(_mm256_shuffle_epi8(c.row[f][k], second),
                                         _mm256_shuffle_epi8(c.row[f + 1][k], second), bit0);
      }
      const __m256i four0 = _mm256_blendv_epi8(pair[0], pair[1], bit1);
      const __m256i four1 = _mm256_blendv_epi8(pair[2], pair[3], bit1);
      out[k] = _mm256_blendv_epi8(_mm256_blendv_epi8(four0, four1, bit2), pair[4], bit3);
    }
    none = out[0];
    with = out[1];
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

  // Carry-save steps: the carries out of the places, kept one place up in
  // bit 7 of each byte, where a blend reads them.
  using Carries = __m256i;
  static Carries noCarries() { return _mm256_setzero_si256(); }
  static Carries carriesOf(__m256i entries) {
    const __m256i bit7 = _mm256_slli_epi16(entries, 3);  // the carry nibble's bit
    // Byte j takes byte j - 1, across the two lanes; byte 0 takes 0.
    return _mm256_alignr_epi8(bit7, _mm256_permute2x128_si256(bit7, bit7, 0x08), 15);
  }
  static __m256i pick(Carries carries, __m256i none, __m256i with) {
    return _mm256_blendv_epi8(none, with, carries);
  }
  static __m256i carryDigits(Carries carries) {
    return _mm256_and_si256(_mm256_srli_epi16(carries, 7), _mm256_set1_epi8(1));
  }
  static __m256i digitsOf(__m256i entries) {
    return _mm256_and_si256(entries, _mm256_set1_epi8(0x0F));
  }
  static __m256i either(__m256i a, __m256i b) { return _mm256_or_si256(a, b); }

  static std::uint32_t equalMask(__m256i a, __m256i b) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, b)));
  }
  static std::uint32_t lessMask(__m256i a, __m256i b) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(b, a)));
  }
};

}  // namespace

const AdderKernels kAvx2Kernels = vectorKernels<Avx2Lanes>(AdderPath::kAvx2);

}  // namespace pennaru::detail
