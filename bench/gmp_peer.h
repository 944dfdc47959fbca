// GMP's mpz_t, with operands and results allocated before anything is
// timed.
#ifndef PENNARU_BENCH_GMP_PEER_H_
#define PENNARU_BENCH_GMP_PEER_H_

#include <gmp.h>

#include <cstddef>
#include <string>

#include "bench/canonical_results.h"
#include "bench/operand_pools.h"
#include "bench/pooled_operands.h"
#include "decimal/bcd.h"

namespace pennaru::bench {

std::string describe(mpz_srcptr value);

class GmpPeer {
 public:
  static constexpr const char* kName = "GMP";

  explicit GmpPeer(const Pools& pools);
  GmpPeer(const GmpPeer&) = delete;
  GmpPeer& operator=(const GmpPeer&) = delete;
  ~GmpPeer();

  template <Op op>
  auto compute(std::size_t i) noexcept {
    constexpr std::size_t s = slot(op);
    mpz_srcptr a = &pool_.a[s][i];
    if constexpr (op == Op::kCompare) {
      const int c = mpz_cmp(a, &pool_.b[s][i]);
      return c < 0 ? BCD::kLess : (c > 0 ? BCD::kGreater : BCD::kEqual);
    } else if constexpr (op == Op::kFormat) {
      return static_cast<const char*>(mpz_get_str(text_out_, 10, a));
    } else {
      if constexpr (op == Op::kAdd) {
        mpz_add(result_, a, &pool_.b[s][i]);
      } else if constexpr (op == Op::kSubtract) {
        mpz_sub(result_, a, &pool_.b[s][i]);
      } else if constexpr (op == Op::kShiftRightRound) {
        const int k = pool_.count[s][i];
        if (mpz_sgn(a) < 0) {
          mpz_sub(scratch_, a, half_[k]);
        } else {
          mpz_add(scratch_, a, half_[k]);
        }
        mpz_tdiv_q(result_, scratch_, power_[k]);
      } else if constexpr (op == Op::kMultiply16x16 || op == Op::kMultiply1x32) {
        mpz_mul(result_, a, &pool_.b[s][i]);
      } else if constexpr (op == Op::kQuotient32by16 || op == Op::kQuotient32by1) {
        mpz_tdiv_q(result_, a, &pool_.b[s][i]);
      } else if constexpr (op == Op::kRemainder32by16 || op == Op::kRemainder32by1) {
        mpz_tdiv_r(result_, a, &pool_.b[s][i]);
      } else {
        static_assert(op == Op::kFromText);
        mpz_set_str(result_, pool_.text[s][i].c_str(), 10);
      }
      return static_cast<mpz_srcptr>(result_);
    }
  }

 private:
  // Each operand's mpz_t, set from its text; the struct moves into the pool
  // by copying its bits, and the copy owns the limbs (freed by ~GmpPeer).
  PooledOperands<__mpz_struct> pool_;
  mpz_t result_, scratch_;
  mpz_t power_[33], half_[33];
  char text_out_[80] = {};
};

}  // namespace pennaru::bench

#endif  // PENNARU_BENCH_GMP_PEER_H_
