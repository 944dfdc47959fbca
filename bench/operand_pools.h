// The operands every peer of the benchmark works on: for each operation a
// pool of kPoolSize pairs of decimal texts made from a fixed seed, so that
// every run and every peer sees the same values.
#ifndef PENNARU_BENCH_OPERAND_POOLS_H_
#define PENNARU_BENCH_OPERAND_POOLS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace pennaru::bench {

constexpr std::size_t kPoolSize = 1024;  // a power of two: the loops mask the index
constexpr std::uint32_t kSeed = 20240611;

enum class Op {
  kAdd,
  kSubtract,
  kCompare,
  kShiftRightRound,
  kMultiply16x16,
  kMultiply1x32,
  kQuotient32by16,
  kRemainder32by16,
  kQuotient32by1,
  kRemainder32by1,
  kFromText,
  kFormat,
};

struct OpInfo {
  Op op;
  const char* name;  // the first half of the benchmark's name
};

constexpr OpInfo kOps[] = {
    {Op::kAdd, "add"},
    {Op::kSubtract, "subtract"},
    {Op::kCompare, "compare"},
    {Op::kShiftRightRound, "shiftRightRound"},
    {Op::kMultiply16x16, "multiply16x16"},
    {Op::kMultiply1x32, "multiply1x32"},
    {Op::kQuotient32by16, "quotient32by16"},
    {Op::kRemainder32by16, "remainder32by16"},
    {Op::kQuotient32by1, "quotient32by1"},
    {Op::kRemainder32by1, "remainder32by1"},
    {Op::kFromText, "fromText"},
    {Op::kFormat, "format"},
};
constexpr std::size_t kOpCount = std::size(kOps);

constexpr std::size_t slot(Op op) {
  return static_cast<std::size_t>(op);
}

// The operands of one operation as decimal texts ("-123" or "123"): a[i] and
// b[i] (b stays empty for operations of one operand), and the digit count of
// the shift.
struct Operands {
  std::vector<std::string> a, b;
  std::vector<int> count;
};
using Pools = std::array<Operands, kOpCount>;

// The pools of every operation, made from `seed`.
Pools makePools(std::uint32_t seed);

// kPoolSize pairs of an `aLength`-digit and a `bLength`-digit operand with
// random signs, made from `seed`: the pools of the timings by length.
Operands makeLengthPool(std::uint32_t seed, int aLength, int bLength);

// The same pools with every '-' dropped: the operands of the magnitude-only
// peer, and of the BCD results it is checked against.
Pools withoutSigns(Pools pools);

// Reports the message on stderr and ends the program with exit code 1.
[[noreturn]] void fail(const std::string& message);

}  // namespace pennaru::bench

#endif  // PENNARU_BENCH_OPERAND_POOLS_H_
