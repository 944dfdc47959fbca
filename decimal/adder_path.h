// Which way the library's multiplication and division read the adder's
// table: one entry at a time (the scalar steps, on every processor), or many
// places at once with the vector instructions the processor has
// (vector_steps.h). Every path gives the same digits, signs, codes and
// adder results; the scalar one is the reference. Not part of the public
// interface.
#ifndef PENNARU_DECIMAL_ADDER_PATH_H_
#define PENNARU_DECIMAL_ADDER_PATH_H_

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The vector paths are built (vector_*.cpp); decimal/CMakeLists.txt adds
// them for the same processors.
#define PENNARU_VECTOR_PATHS 1
#endif

namespace pennaru::detail {

// From the narrowest to the widest.
enum class AdderPath : int { kScalar = 0, kSsse3 = 1, kAvx2 = 2, kAvx512Vbmi = 3 };
inline constexpr int kAdderPaths = 4;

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
AdderPath adderPath() noexcept;

}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_ADDER_PATH_H_
