// Intel's decimal128 (binary integer encoding), through the renamed copy
// of its library that bench/CMakeLists.txt builds (intel_decimal.h).
#ifndef PENNARU_BENCH_INTEL_PEER_H_
#define PENNARU_BENCH_INTEL_PEER_H_

#include <cstddef>
#include <string>

#include "bench/canonical_results.h"
#include "bench/intel_decimal.h"
#include "bench/operand_pools.h"
#include "bench/pooled_operands.h"
#include "decimal/bcd.h"

namespace pennaru::bench {

std::string describe(IntelDecimal128 value);

class IntelPeer {
 public:
  static constexpr const char* kName = "IntelDecimal128";

  explicit IntelPeer(const Pools& pools);

  template <Op op>
  auto compute(std::size_t i) noexcept {
    constexpr std::size_t s = slot(op);
    const IntelDecimal128 a = pool_.a[s][i];
    IntelFlags flags = 0;
    if constexpr (op == Op::kAdd) {
      return intel_bid128_add(a, pool_.b[s][i], kIntelRoundNearestEven, &flags);
    } else if constexpr (op == Op::kSubtract) {
      return intel_bid128_sub(a, pool_.b[s][i], kIntelRoundNearestEven, &flags);
    } else if constexpr (op == Op::kCompare) {
      const IntelDecimal128 b = pool_.b[s][i];
      if (intel_bid128_quiet_less(a, b, &flags)) return BCD::kLess;
      return intel_bid128_quiet_greater(a, b, &flags) ? BCD::kGreater : BCD::kEqual;
    } else if constexpr (op == Op::kShiftRightRound) {
      // Moving the exponent is exact; rounding to an integer half away from
      // zero is BCD's half up on the magnitude.
      const IntelDecimal128 scaled =
          intel_bid128_scalbn(a, -pool_.count[s][i], kIntelRoundNearestEven, &flags);
      return intel_bid128_round_integral_nearest_away(scaled, &flags);
    } else if constexpr (op == Op::kMultiply16x16 || op == Op::kMultiply1x32) {
      return intel_bid128_mul(a, pool_.b[s][i], kIntelRoundNearestEven, &flags);
    } else if constexpr (op == Op::kQuotient32by16 || op == Op::kQuotient32by1) {
      // Divided with rounding toward zero, then cut to an integer toward
      // zero: the truncated integer quotient.
      const IntelDecimal128 q = intel_bid128_div(a, pool_.b[s][i], kIntelRoundTowardZero, &flags);
      return intel_bid128_round_integral_zero(q, &flags);
    } else if constexpr (op == Op::kRemainder32by16 || op == Op::kRemainder32by1) {
      return intel_bid128_fmod(a, pool_.b[s][i], &flags);
    } else if constexpr (op == Op::kFromText) {
      return intel_bid128_from_string(pool_.text[s][i].data(), kIntelRoundNearestEven, &flags);
    } else {
      static_assert(op == Op::kFormat);
      intel_bid128_to_string(text_out_, a, &flags);
      return static_cast<const char*>(text_out_);
    }
  }

 private:
  PooledOperands<IntelDecimal128> pool_;
  char text_out_[128] = {};
};

}  // namespace pennaru::bench

#endif  // PENNARU_BENCH_INTEL_PEER_H_
