// The functions of Intel's decimal floating-point library (Debian's
// libintelrdfpmath-dev) that the benchmark calls, under the names of the
// renamed copy of libbidgcc000.a that bench/CMakeLists.txt builds: the
// library's __bid128_x becomes intel_bid128_x.
//
// That build passes decimal128 values by value (a 16-byte, 16-aligned pair of
// 64-bit words, least significant first, in the binary integer encoding) and
// the rounding mode by value; the status flags always go through a pointer.
// These prototypes follow the by-value section of the library's
// bid_functions.h. The library's own header cannot be used here: its macros
// map every name to the original __bid128_* symbol.
#ifndef PENNARU_BENCH_INTEL_DECIMAL_H_
#define PENNARU_BENCH_INTEL_DECIMAL_H_

#include <cstdint>

extern "C" {

struct alignas(16) IntelDecimal128 {
  std::uint64_t w[2];
};

// _IDEC_round and _IDEC_flags of the library.
typedef unsigned int IntelRounding;
typedef unsigned int IntelFlags;

constexpr IntelRounding kIntelRoundNearestEven = 0;
constexpr IntelRounding kIntelRoundTowardZero = 3;

IntelDecimal128 intel_bid128_from_string(char* text, IntelRounding rounding, IntelFlags* flags);
void intel_bid128_to_string(char* out, IntelDecimal128 x, IntelFlags* flags);

IntelDecimal128 intel_bid128_add(IntelDecimal128 x, IntelDecimal128 y, IntelRounding rounding,
                                 IntelFlags* flags);
IntelDecimal128 intel_bid128_sub(IntelDecimal128 x, IntelDecimal128 y, IntelRounding rounding,
                                 IntelFlags* flags);
IntelDecimal128 intel_bid128_mul(IntelDecimal128 x, IntelDecimal128 y, IntelRounding rounding,
                                 IntelFlags* flags);
IntelDecimal128 intel_bid128_div(IntelDecimal128 x, IntelDecimal128 y, IntelRounding rounding,
                                 IntelFlags* flags);
// Remainder of the division truncated toward zero: the sign of x, exact.
IntelDecimal128 intel_bid128_fmod(IntelDecimal128 x, IntelDecimal128 y, IntelFlags* flags);

IntelDecimal128 intel_bid128_round_integral_zero(IntelDecimal128 x, IntelFlags* flags);
IntelDecimal128 intel_bid128_round_integral_nearest_away(IntelDecimal128 x, IntelFlags* flags);
// x * 10^n.
IntelDecimal128 intel_bid128_scalbn(IntelDecimal128 x, int n, IntelRounding rounding,
                                    IntelFlags* flags);

int intel_bid128_quiet_equal(IntelDecimal128 x, IntelDecimal128 y, IntelFlags* flags);
int intel_bid128_quiet_less(IntelDecimal128 x, IntelDecimal128 y, IntelFlags* flags);
int intel_bid128_quiet_greater(IntelDecimal128 x, IntelDecimal128 y, IntelFlags* flags);

}  // extern "C"

#endif  // PENNARU_BENCH_INTEL_DECIMAL_H_
