// What the C++ peers keep of the pools, each in its own representation:
// both operands of every pair read once by the peer's own reader before
// anything is timed, the first operand's text (for the text constructor)
// and the shift counts.
#ifndef PENNARU_BENCH_POOLED_OPERANDS_H_
#define PENNARU_BENCH_POOLED_OPERANDS_H_

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "bench/operand_pools.h"

namespace pennaru::bench {

template <class Value>
struct PooledOperands {
  // `read(text)` gives the peer's value of one operand, or ends the program
  // (fail) when the peer cannot hold it exactly.
  template <class Read>
  PooledOperands(const Pools& pools, Read&& read) {
    for (std::size_t s = 0; s < kOpCount; ++s) {
      text[s] = pools[s].a;
      count[s] = pools[s].count;
      for (const std::string& t : pools[s].a) a[s].push_back(read(t));
      for (const std::string& t : pools[s].b) b[s].push_back(read(t));
    }
  }

  std::array<std::vector<Value>, kOpCount> a, b;
  std::array<std::vector<std::string>, kOpCount> text;
  std::array<std::vector<int>, kOpCount> count;
};

}  // namespace pennaru::bench

#endif  // PENNARU_BENCH_POOLED_OPERANDS_H_
