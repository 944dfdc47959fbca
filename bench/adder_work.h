// In a counting build (PENNARU_COUNT_ADDER, the count preset) the digit
// adder's work for each operation of the benchmark, averaged over its pool.
//
// The counts are not part of BCD's public interface (a release library
// carries no counters at all), so this one report includes the library's
// internal adder_counters.h; nothing else of the benchmark does.
#ifndef PENNARU_BENCH_ADDER_WORK_H_
#define PENNARU_BENCH_ADDER_WORK_H_

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <utility>

#include "bench/bcd_peer.h"
#include "bench/operand_pools.h"
#include "decimal/internal/adder_counters.h"

namespace pennaru::bench {

// In a counting build (PENNARU_COUNT_ADDER, the count preset) the digit
// adder's work for each operation, averaged over its pool: how many
// additions and subtractions it made and how many table entries it read.
template <Op op>
void printAdderCounts(BcdPeer& bcd) {
  takeAdderCounts();
  for (std::size_t i = 0; i < kPoolSize; ++i) {
    auto result = bcd.template compute<op>(i);
    benchmark::DoNotOptimize(result);
  }
  const AdderCounts counts = takeAdderCounts();
  std::fprintf(stderr, "bcd_bench: %-16s %7.2f adder calls %8.1f table reads per operation\n",
               kOps[slot(op)].name, static_cast<double>(counts.adderCalls) / kPoolSize,
               static_cast<double>(counts.tableReads) / kPoolSize);
}

template <std::size_t... I>
void printAllAdderCounts(BcdPeer& bcd, std::index_sequence<I...>) {
  (printAdderCounts<kOps[I].op>(bcd), ...);
}

}  // namespace pennaru::bench

#endif  // PENNARU_BENCH_ADDER_WORK_H_
