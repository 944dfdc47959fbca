// GnuCOBOL's packed decimal (COMP-3): packed_loops.cbl, compiled by cobc
// into the benchmark, doing the operations COBOL has a statement for on
// fields of the operands' pictures.
#ifndef PENNARU_BENCH_COBOL_PEER_H_
#define PENNARU_BENCH_COBOL_PEER_H_

#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "bench/operand_pools.h"
#include "bench/packed_loops.h"

namespace pennaru::bench {

// The entry of packed_loops.cbl for an operation, and the digits n of the
// PIC S9(n) COMP-3 fields of its pools; 0 for compare's results, native
// ints. Operations without an entry (shiftRightRound, the text ones) have
// no COBOL statement of their own and are not timed for COBOL.
struct CobolEntry {
  Op op;
  CobolLoop* loop;
  int aDigits, bDigits, resultDigits;
};

constexpr CobolEntry kCobolEntries[] = {
    {Op::kAdd, cobol_add, 32, 32, 32},
    {Op::kSubtract, cobol_subtract, 32, 32, 32},
    {Op::kCompare, cobol_compare, 32, 32, 0},
    {Op::kMultiply16x16, cobol_multiply16x16, 16, 16, 32},
    {Op::kMultiply1x32, cobol_multiply1x32, 1, 32, 32},
    {Op::kQuotient32by16, cobol_quotient32by16, 32, 16, 32},
    {Op::kRemainder32by16, cobol_remainder32by16, 32, 16, 16},
    {Op::kQuotient32by1, cobol_quotient32by1, 32, 1, 32},
    {Op::kRemainder32by1, cobol_remainder32by1, 32, 1, 1},
};
constexpr std::size_t kCobolCount = std::size(kCobolEntries);

// The bytes of one element of a pool of n-digit packed fields, or of ints.
constexpr std::size_t elementBytes(int digits) {
  return digits == 0 ? sizeof(int) : static_cast<std::size_t>(digits / 2 + 1);
}

// The texts as back-to-back PIC S9(digits) COMP-3 fields, written by BCD's
// toPacked; a text that does not fit the picture ends the program.
std::vector<unsigned char> packFields(const std::vector<std::string>& texts, int digits);

// One element of a pool of n-digit packed fields (0: an int, compare's
// result) as canonical text.
std::string describeField(const unsigned char* element, int digits);

class CobolPeer {
 public:
  static constexpr const char* kName = "COBOL";

  explicit CobolPeer(const Pools& pools);
  CobolPeer(const CobolPeer&) = delete;
  CobolPeer& operator=(const CobolPeer&) = delete;
  ~CobolPeer();

  // Entry e over pairs first to first + count - 1, in one call.
  void run(std::size_t e, std::size_t first, std::size_t count) noexcept {
    const CobolEntry& entry = kCobolEntries[e];
    int pairs = static_cast<int>(count);
    entry.loop(reinterpret_cast<unsigned char*>(&pairs),
               a_[e].data() + first * elementBytes(entry.aDigits),
               b_[e].data() + first * elementBytes(entry.bDigits),
               r_[e].data() + first * elementBytes(entry.resultDigits));
  }

  // Fills the results of entry e with bytes that read as no result (an
  // invalid digit, an int other than -1, 0 and 1), so that a check sees
  // any result COBOL did not write.
  void clearResults(std::size_t e);

  // The result of pair i that COBOL left in the pool of entry e.
  std::string describeResult(std::size_t e, std::size_t i) const;

 private:
  std::array<std::vector<unsigned char>, kCobolCount> a_, b_, r_;
};

}  // namespace pennaru::bench

#endif  // PENNARU_BENCH_COBOL_PEER_H_
