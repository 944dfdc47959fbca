// Results as comparable text: "-123", "123" or "0" (a zero of either sign),
// so that every peer's result can be checked against BCD's whatever its
// own way of writing a number. Each peer's header adds the describe() of
// its own result type.
#ifndef PENNARU_BENCH_CANONICAL_RESULTS_H_
#define PENNARU_BENCH_CANONICAL_RESULTS_H_

#include <string>

#include "decimal/bcd.h"

namespace pennaru::bench {

// Reads "[+-]digits[E[+-]exponent]" as an integer; anything else, or a value
// with a fraction, comes back marked so that it matches nothing.
std::string canonical(const char* text);

// A comparison's result (kLess, kEqual or kGreater), a text, and a BCD (its
// condition code when the operation did not complete).
std::string describe(int result);
std::string describe(const char* text);
std::string describe(const BCD& value);

}  // namespace pennaru::bench

#endif  // PENNARU_BENCH_CANONICAL_RESULTS_H_
