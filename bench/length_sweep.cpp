#include "bench/length_sweep.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/canonical_results.h"
#include "bench/cobol_peer.h"
#include "bench/operand_pools.h"
#include "decimal/bcd.h"

namespace pennaru::bench {
namespace {

// One pool of the sweep: the operands as BCD values and as COBOL's packed
// fields, the results of each, and how COBOL's entry reads them.
struct SweepPool {
  const char* sweep;
  char op;  // '/' or '*'
  int length;
  CobolLoop* loop;
  int aDigits, bDigits, resultDigits;
  Operands texts;
  std::vector<BCD> a, b, results;
  std::vector<unsigned char> cobolA, cobolB, cobolResults;

  BCD compute(std::size_t i) const noexcept { return op == '/' ? a[i] / b[i] : a[i] * b[i]; }

  void runCobol() noexcept {
    int pairs = static_cast<int>(kPoolSize);
    loop(reinterpret_cast<unsigned char*>(&pairs), cobolA.data(), cobolB.data(),
         cobolResults.data());
  }
};

std::vector<SweepPool>& sweepPools() {
  static std::vector<SweepPool> pools;
  return pools;
}

SweepPool makePool(std::uint32_t seed, const char* sweep, char op, int length) {
  SweepPool pool{sweep, op, length, nullptr, 0, 0, 0, {}, {}, {}, {}, {}, {}, {}};
  if (op == '/') {
    pool.loop = cobol_quotient32by16;
    pool.aDigits = 32;
    pool.bDigits = 16;
    pool.texts = makeLengthPool(seed, 32, length);
  } else {
    pool.loop = cobol_multiply16x16;
    pool.aDigits = 16;
    pool.bDigits = 16;
    pool.texts = makeLengthPool(seed, length, 16);
  }
  pool.resultDigits = 32;
  for (const std::string& t : pool.texts.a) pool.a.emplace_back(t.c_str());
  for (const std::string& t : pool.texts.b) pool.b.emplace_back(t.c_str());
  pool.results.resize(kPoolSize);
  pool.cobolA = packFields(pool.texts.a, pool.aDigits);
  pool.cobolB = packFields(pool.texts.b, pool.bDigits);
  pool.cobolResults.assign(kPoolSize * elementBytes(pool.resultDigits), 0x7F);
  return pool;
}

int checkPool(SweepPool& pool) {
  pool.runCobol();
  int disagreements = 0;
  for (std::size_t i = 0; i < kPoolSize; ++i) {
    const std::string expected = describe(pool.compute(i));
    const std::string got = describeField(
        pool.cobolResults.data() + i * elementBytes(pool.resultDigits), pool.resultDigits);
    if (got == expected) continue;
    if (++disagreements <= 3) {
      std::fprintf(stderr,
                   "bcd_bench: %s/COBOL/%d disagrees on pair %zu (a = %s, b = %s):\n"
                   "  BCD gives %s, COBOL gives %s\n",
                   pool.sweep, pool.length, i, pool.texts.a[i].c_str(), pool.texts.b[i].c_str(),
                   expected.c_str(), got.c_str());
    }
  }
  return disagreements;
}

void timeBcdSweep(benchmark::State& state, SweepPool* pool) {
  for (auto _ : state) {
    for (std::size_t i = 0; i < kPoolSize; ++i) pool->results[i] = pool->compute(i);
    benchmark::ClobberMemory();
  }
  state.counters["operations_per_iteration"] = static_cast<double>(kPoolSize);
}

void timeCobolSweep(benchmark::State& state, SweepPool* pool) {
  for (auto _ : state) pool->runCobol();
  state.counters["operations_per_iteration"] = static_cast<double>(kPoolSize);
}

}  // namespace

void registerLengthSweep(std::uint32_t seed) {
  std::vector<SweepPool>& pools = sweepPools();
  pools.reserve(2 * kSweepLengths);
  for (int length = 1; length <= kSweepLengths; ++length) {
    pools.push_back(
        makePool(seed + static_cast<std::uint32_t>(length), "quotient32byLength", '/', length));
    pools.push_back(makePool(seed + 100 + static_cast<std::uint32_t>(length), "multiplyLengthBy16",
                             '*', length));
  }
  int disagreements = 0;
  for (SweepPool& pool : pools) disagreements += checkPool(pool);
  if (disagreements != 0) {
    fail(std::to_string(disagreements) + " results of the timings by length disagree with BCD's");
  }
  std::fprintf(stderr,
               "bcd_bench: COBOL agrees with BCD on all %zu pairs of each length 1 to %d, "
               "quotients and products\n",
               kPoolSize, kSweepLengths);
  for (SweepPool& pool : pools) {
    const auto name = [&](const char* peer) {
      std::string text(pool.sweep);
      text.append(peer).append(std::to_string(pool.length));
      return text;
    };
    benchmark::RegisterBenchmark(name("/BCDLoop/").c_str(), timeBcdSweep, &pool);
    benchmark::RegisterBenchmark(name("/COBOL/").c_str(), timeCobolSweep, &pool);
  }
}

}  // namespace pennaru::bench
