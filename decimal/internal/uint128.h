// An unsigned 128-bit integer, `u128`: the compiler's unsigned __int128
// where it has one (GCC and Clang on 64-bit targets), and elsewhere (i386,
// armhf, armel and the other 32-bit targets) `PortableU128`, two 64-bit
// halves with the same results for every operation: arithmetic modulo 2^128,
// shifts by 0 to 127 bits, comparisons and conversions as the built-in type
// has them. The library keeps a digit string's place order in it
// (digit_places.h); the tests use it as their exact reference. Not part of
// the public interface.
#ifndef PENNARU_DECIMAL_INTERNAL_UINT128_H_
#define PENNARU_DECIMAL_INTERNAL_UINT128_H_

#include <bit>
#include <cassert>
#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace pennaru::detail {

class PortableU128 {
 public:
  constexpr PortableU128() noexcept = default;

  // From any integer, implicitly, as the built-in type converts: a negative
  // value is taken modulo 2^128.
  template <std::integral T>
  constexpr PortableU128(T value) noexcept  // NOLINT(google-explicit-constructor)
      : low_(static_cast<std::uint64_t>(value)) {
    if constexpr (std::is_signed_v<T>) {
      if (value < 0) high_ = ~std::uint64_t{0};
    }
  }

  // To any integer, explicitly: the value modulo 2^bits of the type, and for
  // bool whether it is not zero.
  template <std::integral T>
  constexpr explicit operator T() const noexcept {
    if constexpr (std::is_same_v<T, bool>) {
      return (high_ | low_) != 0;
    } else {
      return static_cast<T>(low_);
    }
  }

  friend constexpr bool operator==(const PortableU128&, const PortableU128&) noexcept = default;
  // The halves compare in order, the high one first: the order of the values.
  friend constexpr std::strong_ordering operator<=>(const PortableU128&,
                                                    const PortableU128&) noexcept = default;

  friend constexpr PortableU128 operator~(PortableU128 a) noexcept {
    return halves(~a.high_, ~a.low_);
  }
  friend constexpr PortableU128 operator&(PortableU128 a, PortableU128 b) noexcept {
    return halves(a.high_ & b.high_, a.low_ & b.low_);
  }
  friend constexpr PortableU128 operator|(PortableU128 a, PortableU128 b) noexcept {
    return halves(a.high_ | b.high_, a.low_ | b.low_);
  }
  friend constexpr PortableU128 operator^(PortableU128 a, PortableU128 b) noexcept {
    return halves(a.high_ ^ b.high_, a.low_ ^ b.low_);
  }

  // Shifts by 0 to 127 bits, as for the built-in type (more is undefined
  // there too).
  friend constexpr PortableU128 operator<<(PortableU128 a, int bits) noexcept {
    assert(bits >= 0 && bits < 128);
    if (bits == 0) return a;
    if (bits >= 64) return halves(a.low_ << (bits - 64), 0);
    return halves(a.high_ << bits | a.low_ >> (64 - bits), a.low_ << bits);
  }
  friend constexpr PortableU128 operator>>(PortableU128 a, int bits) noexcept {
    assert(bits >= 0 && bits < 128);
    if (bits == 0) return a;
    if (bits >= 64) return halves(0, a.high_ >> (bits - 64));
    return halves(a.high_ >> bits, a.low_ >> bits | a.high_ << (64 - bits));
  }

  friend constexpr PortableU128 operator+(PortableU128 a, PortableU128 b) noexcept {
    const std::uint64_t low = a.low_ + b.low_;
    return halves(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
  }
  friend constexpr PortableU128 operator-(PortableU128 a, PortableU128 b) noexcept {
    return halves(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
  }
  friend constexpr PortableU128 operator*(PortableU128 a, PortableU128 b) noexcept {
    const PortableU128 low = wideProduct(a.low_, b.low_);
    return halves(low.high_ + a.low_ * b.high_ + a.high_ * b.low_, low.low_);
  }
  // Division by zero is undefined, as for the built-in type.
  friend constexpr PortableU128 operator/(PortableU128 a, PortableU128 b) noexcept {
    PortableU128 remainder;
    return divide(a, b, remainder);
  }
  friend constexpr PortableU128 operator%(PortableU128 a, PortableU128 b) noexcept {
    PortableU128 remainder;
    divide(a, b, remainder);
    return remainder;
  }

  constexpr PortableU128& operator&=(PortableU128 b) noexcept { return *this = *this & b; }
  constexpr PortableU128& operator|=(PortableU128 b) noexcept { return *this = *this | b; }
  constexpr PortableU128& operator^=(PortableU128 b) noexcept { return *this = *this ^ b; }
  constexpr PortableU128& operator<<=(int bits) noexcept { return *this = *this << bits; }
  constexpr PortableU128& operator>>=(int bits) noexcept { return *this = *this >> bits; }
  constexpr PortableU128& operator+=(PortableU128 b) noexcept { return *this = *this + b; }
  constexpr PortableU128& operator-=(PortableU128 b) noexcept { return *this = *this - b; }
  constexpr PortableU128& operator*=(PortableU128 b) noexcept { return *this = *this * b; }
  constexpr PortableU128& operator/=(PortableU128 b) noexcept { return *this = *this / b; }
  constexpr PortableU128& operator%=(PortableU128 b) noexcept { return *this = *this % b; }

 private:
  static constexpr PortableU128 halves(std::uint64_t high, std::uint64_t low) noexcept {
    PortableU128 value;
    value.high_ = high;
    value.low_ = low;
    return value;
  }

  // The whole 128-bit product of two 64-bit halves, from four 32-bit
  // products.
  static constexpr PortableU128 wideProduct(std::uint64_t a, std::uint64_t b) noexcept {
    const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // The middle column's sum, with what it carries into the high half.
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    return halves(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
                  (middle << 32) | (p00 & 0xFFFFFFFFu));
  }

  // The quotient, and the remainder into `remainder`, by shift and subtract,
  // one bit a step from the dividend's highest set bit; by the 64-bit
  // division where both fit in it.
  static constexpr PortableU128 divide(PortableU128 dividend, PortableU128 divisor,
                                       PortableU128& remainder) noexcept {
    assert(divisor != 0);
    if (dividend.high_ == 0 && divisor.high_ == 0) {
      remainder = dividend.low_ % divisor.low_;
      return dividend.low_ / divisor.low_;
    }
    remainder = dividend;
    if (divisor > dividend) return 0;
    const int top = dividend.high_ != 0 ? 127 - std::countl_zero(dividend.high_)
                                        : 63 - std::countl_zero(dividend.low_);
    PortableU128 quotient;
    remainder = 0;
    for (int bit = top; bit >= 0; --bit) {
      // A remainder of 2^127 or more doubles past 128 bits; it is then above
      // any divisor, and the subtraction modulo 2^128 gives the true
      // remainder.
      const bool past = (remainder.high_ >> 63) != 0;
      remainder = remainder << 1 | ((dividend >> bit) & 1);
      if (past || remainder >= divisor) {
        remainder -= divisor;
        quotient |= PortableU128(1) << bit;
      }
    }
    return quotient;
  }

  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 u128;
#else
using u128 = PortableU128;
#endif

}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_INTERNAL_UINT128_H_
