#include "bench/gmp_peer.h"

namespace pennaru::bench {
namespace {

__mpz_struct read(const std::string& text) {
  __mpz_struct z;
  mpz_init2(&z, 128);
  if (mpz_set_str(&z, text.c_str(), 10) != 0) fail("GMP refused the operand " + text);
  return z;
}

}  // namespace

std::string describe(mpz_srcptr value) {
  char text[80];
  if (mpz_sizeinbase(value, 10) > 70) return "too long";
  return canonical(mpz_get_str(text, 10, value));
}

GmpPeer::GmpPeer(const Pools& pools) : pool_(pools, read) {
  // Room for any result here (at most 64 digits) allocated once.
  mpz_init2(result_, 256);
  mpz_init2(scratch_, 256);
  for (int k = 0; k <= 32; ++k) {
    mpz_init(power_[k]);
    mpz_ui_pow_ui(power_[k], 10, static_cast<unsigned long>(k));
    mpz_init(half_[k]);
    mpz_tdiv_q_2exp(half_[k], power_[k], 1);
  }
}

GmpPeer::~GmpPeer() {
  for (auto* values : {&pool_.a, &pool_.b}) {
    for (auto& numbers : *values) {
      for (__mpz_struct& z : numbers) mpz_clear(&z);
    }
  }
  mpz_clear(result_);
  mpz_clear(scratch_);
  for (int k = 0; k <= 32; ++k) {
    mpz_clear(power_[k]);
    mpz_clear(half_[k]);
  }
}

}  // namespace pennaru::bench
