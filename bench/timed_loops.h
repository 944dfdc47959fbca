// The loops Google Benchmark times: one operation per iteration for BCD and
// the C++ peers, and the pool loops, in which one iteration does every pair
// of the pool (BCD in C++, COBOL in one call into COBOL).
#ifndef PENNARU_BENCH_TIMED_LOOPS_H_
#define PENNARU_BENCH_TIMED_LOOPS_H_

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "bench/bcd_peer.h"
#include "bench/cobol_peer.h"
#include "bench/operand_pools.h"

namespace pennaru::bench {

template <class Peer, Op op>
void timeOp(benchmark::State& state, Peer* peer) {
  std::size_t i = 0;
  for (auto _ : state) {
    auto result = peer->template compute<op>(i);
    benchmark::DoNotOptimize(result);
    i = (i + 1) & (kPoolSize - 1);
  }
}

// The pool loops: one iteration does every pair of the pool.
constexpr double kPoolOperations = kPoolSize;

inline void timeCobolLoop(benchmark::State& state, CobolPeer* cobol, std::size_t e) {
  for (auto _ : state) cobol->run(e, 0, kPoolSize);
  state.counters["operations_per_iteration"] = kPoolOperations;
}

template <Op op>
void timeBcdLoop(benchmark::State& state, BcdPeer* bcd) {
  std::vector<decltype(bcd->template compute<op>(0))> results(kPoolSize);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kPoolSize; ++i) results[i] = bcd->template compute<op>(i);
    benchmark::ClobberMemory();
  }
  state.counters["operations_per_iteration"] = kPoolOperations;
}

inline void timeCobolCall(benchmark::State& state, CobolPeer* cobol, std::size_t e) {
  std::size_t i = 0;
  for (auto _ : state) {
    cobol->run(e, i, 1);
    i = (i + 1) & (kPoolSize - 1);
  }
}

}  // namespace pennaru::bench

#endif  // PENNARU_BENCH_TIMED_LOOPS_H_
