// A test binary run with PENNARU_ADDER_PATH naming a path this processor
// cannot take is skipped as a whole, with the reason: the library would run
// a narrower path, and its results must not pass for the named one's.
// Included by the test files that ctest runs once per path.
#ifndef PENNARU_DECIMAL_TESTS_FORCED_PATH_H_
#define PENNARU_DECIMAL_TESTS_FORCED_PATH_H_

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "decimal/internal/kernels/adder_path.h"

namespace pennaru::test {

// The path PENNARU_ADDER_PATH names, if it names one.
inline bool namedAdderPath(detail::AdderPath& path) {
  const char* named = std::getenv("PENNARU_ADDER_PATH");
  if (named == nullptr) return false;
  for (int p = 0; p < detail::kAdderPaths; ++p) {
    path = static_cast<detail::AdderPath>(p);
    if (std::strcmp(named, detail::adderPathName(path)) == 0) return true;
  }
  return false;
}

class ForcedPathEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    detail::AdderPath path;
    if (namedAdderPath(path) && !detail::adderPathSupported(path)) {
      GTEST_SKIP() << "PENNARU_ADDER_PATH=" << detail::adderPathName(path)
                   << ": this processor lacks the instructions of that path";
    }
  }
};

inline ::testing::Environment* const kForcedPathEnvironment =
    ::testing::AddGlobalTestEnvironment(new ForcedPathEnvironment);

}  // namespace pennaru::test

#endif  // PENNARU_DECIMAL_TESTS_FORCED_PATH_H_
