// The peer under test: pennaru::BCD through its public interface, each
// operation as a caller writes it.
#ifndef PENNARU_BENCH_BCD_PEER_H_
#define PENNARU_BENCH_BCD_PEER_H_

#include <cstddef>
#include <string>

#include "bench/canonical_results.h"
#include "bench/operand_pools.h"
#include "bench/pooled_operands.h"
#include "decimal/bcd.h"

namespace pennaru::bench {

class BcdPeer {
 public:
  static constexpr const char* kName = "BCD";

  explicit BcdPeer(const Pools& pools) : pool_(pools, parse) {}

  template <Op op>
  auto compute(std::size_t i) noexcept {
    constexpr std::size_t s = slot(op);
    const BCD& a = pool_.a[s][i];
    if constexpr (op == Op::kAdd) {
      return a + pool_.b[s][i];
    } else if constexpr (op == Op::kSubtract) {
      return a - pool_.b[s][i];
    } else if constexpr (op == Op::kCompare) {
      return BCD::compare(a, pool_.b[s][i]);
    } else if constexpr (op == Op::kShiftRightRound) {
      BCD value = a;
      value.shiftRightRound(static_cast<unsigned short>(pool_.count[s][i]));
      return value;
    } else if constexpr (op == Op::kMultiply16x16 || op == Op::kMultiply1x32) {
      return a * pool_.b[s][i];
    } else if constexpr (op == Op::kQuotient32by16 || op == Op::kQuotient32by1) {
      return a / pool_.b[s][i];
    } else if constexpr (op == Op::kRemainder32by16 || op == Op::kRemainder32by1) {
      return a % pool_.b[s][i];
    } else if constexpr (op == Op::kFromText) {
      return BCD(pool_.text[s][i].c_str());
    } else {
      static_assert(op == Op::kFormat);
      a.format(text_out_, 0);
      return static_cast<const char*>(text_out_);
    }
  }

 private:
  static BCD parse(const std::string& text) {
    BCD value(text.c_str());
    if (value.getCondCode() != BCD::kCompleted) fail("BCD refused the operand " + text);
    return value;
  }

  PooledOperands<BCD> pool_;
  char text_out_[BCD::kFormatSize] = {};
};

}  // namespace pennaru::bench

#endif  // PENNARU_BENCH_BCD_PEER_H_
