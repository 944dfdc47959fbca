// The choice of the table-reading path, made once per process.
#include "decimal/internal/kernels/adder_path.h"

#include <cstdlib>
#include <cstring>

namespace pennaru::detail {
namespace {

constexpr const char* kNames[kAdderPaths] = {"scalar", "ssse3", "avx2", "avx512vbmi"};

// The table of kernels, by path.
constexpr const AdderKernels* kKernels[kAdderPaths] = {
#ifdef PENNARU_VECTOR_PATHS
    &kScalarKernels, &kSsse3Kernels, &kAvx2Kernels, &kAvx512VbmiKernels
#else
    &kScalarKernels, &kScalarKernels, &kScalarKernels, &kScalarKernels
#endif
};

AdderPath choosePath() noexcept {
  // SSSE3's 16-byte lookups need ten per 16 places and do not beat the
  // scalar steps on a whole multiplication, so they are taken only when named.
  AdderPath path = AdderPath::kScalar;
  for (int p = kAdderPaths - 1; p > static_cast<int>(AdderPath::kSsse3); --p) {
    if (adderPathSupported(static_cast<AdderPath>(p))) {
      path = static_cast<AdderPath>(p);
      break;
    }
  }
  const char* named = std::getenv("PENNARU_ADDER_PATH");
  if (named == nullptr) return path;
  for (int p = 0; p < kAdderPaths; ++p) {
    if (std::strcmp(named, kNames[p]) != 0) continue;
    for (int q = p; q > 0; --q) {
      if (adderPathSupported(static_cast<AdderPath>(q))) return static_cast<AdderPath>(q);
    }
    return AdderPath::kScalar;
  }
  return path;
}

}  // namespace

const char* adderPathName(AdderPath path) noexcept {
  return kNames[static_cast<int>(path)];
}

bool adderPathSupported(AdderPath path) noexcept {
#ifdef PENNARU_VECTOR_PATHS
  __builtin_cpu_init();
  switch (path) {
    case AdderPath::kScalar:
      return true;
    case AdderPath::kSsse3:
      return __builtin_cpu_supports("ssse3");
    case AdderPath::kAvx2:
      return __builtin_cpu_supports("avx2");
    case AdderPath::kAvx512Vbmi:
      return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
             __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi");
  }
  return false;
#else
  return path == AdderPath::kScalar;
#endif
}

const AdderKernels& kernelsOf(AdderPath path) noexcept {
  return *kKernels[static_cast<int>(path)];
}

const AdderKernels& choosePathOnce() noexcept {
  return *kKernels[static_cast<int>(choosePath())];
}

}  // namespace pennaru::detail
