// Which way the library's multiplication and division, and on the wider
// vector paths its addition, subtraction and comparison of magnitudes, read
// the adder's table, as a table of kernels: one entry at a time (the scalar
// path, on every processor, and the reference), or many places at once with the
// vector instructions the processor has (vector_path.h). Every path gives
// the same digits, signs, codes and adder results. The path is chosen once
// per process; the operations call its kernels and nothing else decides.
// Not part of the public interface.
#ifndef PENNARU_DECIMAL_INTERNAL_KERNELS_ADDER_PATH_H_
#define PENNARU_DECIMAL_INTERNAL_KERNELS_ADDER_PATH_H_

#include "decimal/bcd.h"
#include "decimal/internal/adder_counters.h"
#include "decimal/internal/adder_table.h"
#include "decimal/internal/digit_places.h"
#include "decimal/internal/multiples.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The vector paths are built (vector_*.cpp); decimal/CMakeLists.txt adds
// them for the same processors.
#define PENNARU_VECTOR_PATHS 1
#endif

namespace pennaru::detail {

// From the narrowest to the widest.
enum class AdderPath : int { kScalar = 0, kSsse3 = 1, kAvx2 = 2, kAvx512Vbmi = 3 };
inline constexpr int kAdderPaths = 4;

// The work of a multiplication of decimal digits, as multiply.cpp prepares
// it: the multiplier and the multiplicand (multiples[kSingle]); each
// kernel forms the multiples it adds into the rest of `multiples`, a
// scratch area of the call.
struct ProductWork {
  const unsigned char* table = adderTable.data();
  UnpackedDigits multiplier;
  int multiplierLength;
  unsigned present;  // bit d set for each digit d the multiplier holds
  unsigned formed;   // bit m set for each multiple the reference's order adds
  int length;        // of the multiplicand
  MultipleDigits multiples[kMultiples];
};

// The work of a division of decimal digits, as divide.cpp prepares it.
struct QuotientWork {
  const unsigned char* table = adderTable.data();
  UnpackedDigits working;  // the dividend; the remainder after
  int dividendLength;
  int places;                            // places worked: places - 1 down to 0
  MultipleDigits multiples[kMultiples];  // the divisor; the rest as multiply's
  UnpackedDigits quotient;               // out
};

// One row of the table of kernels: what a path does with a multiplication's
// or a division's digits, and with two magnitudes added, subtracted or
// compared where it has kernels for them. A kernel hands back the adder's work it did in
// `counts` (the scalar one counts as it goes and hands back nothing), so
// that no kernel built for a wider instruction set calls code the others
// share.
struct AdderKernels {
  AdderPath path;
  // The product into `product`; returns 0, or the code that ends the
  // multiplication (its product then unset).
  int (*multiply)(ProductWork& work, UnpackedDigits& product, AdderCounts& counts) noexcept;
  // The quotient and the remainder, into work.quotient and work.working.
  void (*divide)(QuotientWork& work, AdderCounts& counts) noexcept;
  // Two magnitudes (digit strings) added (op 0: `out` := left + right,
  // returns the carry out of place 31) or the smaller taken from the larger
  // (op 2: returns 0 with `out` := right - left when right is not the
  // smaller, else 1 with `out` := left - right); -1, `out` unset, when a
  // nibble is above 9. Null where the path has none: the reference's steps.
  int (*addMagnitudes)(const unsigned char* table, const unsigned char* left,
                       const unsigned char* right, int op, unsigned char* out,
                       AdderCounts& counts) noexcept;
  // kGreater, kLess or kEqual for the magnitudes, or -1 when a nibble is
  // above 9. Null where the path has none.
  int (*compareMagnitudes)(const unsigned char* left, const unsigned char* right) noexcept;
};

// The rows, one per path (scalar_path.cpp and vector_*.cpp).
extern const AdderKernels kScalarKernels;
#ifdef PENNARU_VECTOR_PATHS
extern const AdderKernels kSsse3Kernels;
extern const AdderKernels kAvx2Kernels;
extern const AdderKernels kAvx512VbmiKernels;
#endif

// "scalar", "ssse3", "avx2", "avx512vbmi": the names PENNARU_ADDER_PATH
// takes.
const char* adderPathName(AdderPath path) noexcept;

// Whether this processor can take the path.
bool adderPathSupported(AdderPath path) noexcept;

// The path every operation of this process takes, chosen on first use and
// fixed from then on: AVX-512 VBMI or else AVX2 when the processor has it,
// else the scalar steps; or the path the environment variable
// PENNARU_ADDER_PATH names (for tests and benchmarks). A named path the
// processor lacks gives the widest below it that it has.
// Inline, so that an operation on the scalar path pays a test of the
// initialisation guard and no call.
const AdderKernels& choosePathOnce() noexcept;
inline const AdderKernels& adderPath() noexcept {
  // Initialised once, by the first call on any thread (the language makes
  // that initialisation thread-safe), and never changed afterwards.
  static const AdderKernels& kernels = choosePathOnce();
  return kernels;
}

// A path's kernels, their work counted.
inline int multiplyDigits(const AdderKernels& kernels, ProductWork& work,
                          UnpackedDigits& product) noexcept {
  AdderCounts counts;
  const int code = kernels.multiply(work, product, counts);
  countWork(counts);
  return code;
}
inline void divideDigits(const AdderKernels& kernels, QuotientWork& work) noexcept {
  AdderCounts counts;
  kernels.divide(work, counts);
  countWork(counts);
}

// The row of a path, whether or not this processor can take it.
const AdderKernels& kernelsOf(AdderPath path) noexcept;

// BCD's operator*, divide, addSigned and compare on the kernels of a given
// path; the operations pass adderPath(). The tests hold every path the processor has to the
// scalar reference through these, in one process.
BCD multiplyOn(const AdderKernels& kernels, const BCD& left, const BCD& right) noexcept;
BCD divideOn(const AdderKernels& kernels, const BCD& dividend, const BCD& divisor,
             char selector) noexcept;
BCD addSignedOn(const AdderKernels& kernels, const BCD& left, const BCD& right,
                char rightSign) noexcept;
int compareOn(const AdderKernels& kernels, const BCD& left, const BCD& right) noexcept;

}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_INTERNAL_KERNELS_ADDER_PATH_H_
