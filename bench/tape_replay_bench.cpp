// What a correction costs on a full tape: the first of 10,000 entries given
// another number, and every later entry run again through the engine, their
// lines rendered anew; and the same correction taken back by undo. Google
// Benchmark, on the release build:
//
//   build/release/bench/tape_replay_bench
//
// The tape is a column of additions, subtractions, products and quotients
// of a few digits each, as a person keys them; 10,000 entries in all,
// digit keys included.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "calculator/engine/control_ids.h"
#include "calculator/tape/calculator.h"
#include "decimal/bcd.h"

namespace {

constexpr std::size_t kEntries = 10000;

// Keys "12 +", "345 -", "6 x", "7 /" in turn until the tape holds kEntries
// entries.
void fill(pennaru::Calculator& calculator) {
  const unsigned short columns[][4] = {
      {DID_DIGIT_1, DID_DIGIT_2, DID_ADD, 0},
      {DID_DIGIT_3, DID_DIGIT_4, DID_DIGIT_5, DID_SUBTRACT},
      {DID_DIGIT_6, DID_MULTIPLY, 0, 0},
      {DID_DIGIT_7, DID_DIVIDE, 0, 0},
  };
  for (std::size_t i = 0; calculator.tape().entries().size() < kEntries; ++i) {
    for (unsigned short id : columns[i % 4]) {
      if (id != 0 && calculator.tape().entries().size() < kEntries) calculator.press(id);
    }
  }
}

// The first item line is "+12 +"; each run gives it a number the run
// before did not, so that every correction changes the later lines.
void correctFirstOfTenThousand(benchmark::State& state) {
  pennaru::BCD entry, accum, memory;
  pennaru::Calculator calculator(entry, accum, memory);
  fill(calculator);
  long number = 13;
  for (auto _ : state) {
    const pennaru::CommandOutcome outcome = calculator.correct(0, std::to_string(number++));
    benchmark::DoNotOptimize(outcome);
  }
  state.counters["entries"] = static_cast<double>(calculator.tape().entries().size());
  state.counters["lines"] = static_cast<double>(calculator.tape().lines().size());
}
BENCHMARK(correctFirstOfTenThousand)->Unit(benchmark::kMillisecond);

// Undo and redo of that correction, each a replay of the whole tape.
void undoAndRedoTheCorrection(benchmark::State& state) {
  pennaru::BCD entry, accum, memory;
  pennaru::Calculator calculator(entry, accum, memory);
  fill(calculator);
  calculator.correct(0, "99");
  for (auto _ : state) {
    calculator.undo();
    calculator.redo();
  }
}
BENCHMARK(undoAndRedoTheCorrection)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
