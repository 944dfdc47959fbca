// How the cost of a quotient and a product grows with the length of the
// divisor or the multiplier: for each length 1 to 16, a pool of 32-digit
// dividends over divisors of that many digits and one of multipliers of
// that many digits times 16-digit multiplicands, each timed as BCD's loop
// over the pool and as COBOL's loop over the same pairs (the S9(32) by
// S9(16) quotient and the S9(16) by S9(16) product of packed_loops.cbl,
// whose fields hold the shorter values). The benchmarks are named
// "<sweep>/BCDLoop/<length>" and "<sweep>/COBOL/<length>".
#ifndef PENNARU_BENCH_LENGTH_SWEEP_H_
#define PENNARU_BENCH_LENGTH_SWEEP_H_

#include <cstdint>

namespace pennaru::bench {

inline constexpr int kSweepLengths = 16;

// Checks COBOL's result for every pair of every pool against BCD's (the
// program ends with exit code 1 on a disagreement, after printing the first
// few), then registers the timings. COBOL's run-time must be started
// (CobolPeer) and stay so while the benchmarks run.
void registerLengthSweep(std::uint32_t seed);

}  // namespace pennaru::bench

#endif  // PENNARU_BENCH_LENGTH_SWEEP_H_
