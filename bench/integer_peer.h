// The hardware floor: signed __int128 on the operands, and unsigned
// __int128 on their magnitudes (the pools without signs).
#ifndef PENNARU_BENCH_INTEGER_PEER_H_
#define PENNARU_BENCH_INTEGER_PEER_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "bench/canonical_results.h"
#include "bench/operand_pools.h"
#include "bench/pooled_operands.h"
#include "decimal/bcd.h"

namespace pennaru::bench {

__extension__ typedef unsigned __int128 u128;
__extension__ typedef __int128 i128;

template <class T>
constexpr bool isNegative(T value) {
  if constexpr (static_cast<T>(-1) < 0) {
    return value < 0;
  } else {
    return false;
  }
}

constexpr std::uint64_t kTen16 = 10000000000000000ull;

// A text of decimal digits after an optional sign: up to 16 digits at a time
// are gathered in 64 bits, then joined in 128.
template <class T>
T parseInteger(const char* text) {
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  u128 magnitude = 0;
  while (*text >= '0' && *text <= '9') {
    std::uint64_t chunk = 0, scale = 1;
    for (int n = 0; n < 16 && *text >= '0' && *text <= '9'; ++n, ++text) {
      chunk = chunk * 10 + static_cast<std::uint64_t>(*text - '0');
      scale *= 10;
    }
    magnitude = magnitude * scale + chunk;
  }
  return static_cast<T>(negative ? 0 - magnitude : magnitude);
}

// Writes the sign and the digits, as BCD::format does with 0 decimals. One
// 128-bit division splits a magnitude below 10^32 into two halves of 16
// digits, written with 64-bit arithmetic.
template <class T>
const char* formatInteger(T value, char* out) {
  const bool negative = isNegative(value);
  u128 magnitude = negative ? 0 - static_cast<u128>(value) : static_cast<u128>(value);
  const u128 ten32 = static_cast<u128>(kTen16) * kTen16;
  std::uint64_t parts[3] = {0, 0, 0};  // most significant first, 16 digits each
  if (magnitude >= ten32) {
    parts[0] = static_cast<std::uint64_t>(magnitude / ten32);
    magnitude -= parts[0] * ten32;
  }
  parts[1] = static_cast<std::uint64_t>(magnitude / kTen16);
  parts[2] = static_cast<std::uint64_t>(magnitude - static_cast<u128>(parts[1]) * kTen16);
  char digits[48];
  for (int p = 0; p < 3; ++p) {
    std::uint64_t part = parts[p];
    for (int k = 15; k >= 0; --k, part /= 10)
      digits[p * 16 + k] = static_cast<char>('0' + part % 10);
  }
  int first = 0;
  while (first < 47 && digits[first] == '0') ++first;
  char* o = out;
  *o++ = negative ? '-' : '+';
  for (int k = first; k < 48; ++k) *o++ = digits[k];
  *o = '\0';
  return out;
}

std::string describe(i128 value);
// The magnitude peer's subtraction wraps modulo 2^128; read as signed, the
// result is the exact difference.
std::string describe(u128 value);

template <class T>
class IntegerPeer {
 public:
  static constexpr const char* kName = isNegative(static_cast<T>(-1)) ? "int128" : "uint128";

  explicit IntegerPeer(const Pools& pools)
      : pool_(pools, [](const std::string& t) { return parseInteger<T>(t.c_str()); }) {
    T power = 1;
    for (int k = 0; k <= 32; ++k, power *= 10) {
      power_[k] = power;
      half_[k] = power / 2;
    }
  }

  template <Op op>
  auto compute(std::size_t i) noexcept {
    constexpr std::size_t s = slot(op);
    const T a = pool_.a[s][i];
    if constexpr (op == Op::kAdd) {
      return static_cast<T>(a + pool_.b[s][i]);
    } else if constexpr (op == Op::kSubtract) {
      return static_cast<T>(a - pool_.b[s][i]);
    } else if constexpr (op == Op::kCompare) {
      const T b = pool_.b[s][i];
      return a < b ? BCD::kLess : (a > b ? BCD::kGreater : BCD::kEqual);
    } else if constexpr (op == Op::kShiftRightRound) {
      // Half up on the magnitude: division truncates toward zero.
      const int k = pool_.count[s][i];
      return static_cast<T>((isNegative(a) ? a - half_[k] : a + half_[k]) / power_[k]);
    } else if constexpr (op == Op::kMultiply16x16 || op == Op::kMultiply1x32) {
      return static_cast<T>(a * pool_.b[s][i]);
    } else if constexpr (op == Op::kQuotient32by16 || op == Op::kQuotient32by1) {
      return static_cast<T>(a / pool_.b[s][i]);
    } else if constexpr (op == Op::kRemainder32by16 || op == Op::kRemainder32by1) {
      return static_cast<T>(a % pool_.b[s][i]);
    } else if constexpr (op == Op::kFromText) {
      return parseInteger<T>(pool_.text[s][i].c_str());
    } else {
      static_assert(op == Op::kFormat);
      return formatInteger(a, text_out_);
    }
  }

 private:
  PooledOperands<T> pool_;
  T power_[33], half_[33];
  char text_out_[48] = {};
};

}  // namespace pennaru::bench

#endif  // PENNARU_BENCH_INTEGER_PEER_H_
