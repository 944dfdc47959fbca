// Helpers shared by the decimal tests: building values from digit texts
// without going through the class's own parsing, reading them back, and an
// independent reference in 128-bit integers and GMP.
#ifndef PENNARU_DECIMAL_TESTS_TEST_SUPPORT_H_
#define PENNARU_DECIMAL_TESTS_TEST_SUPPORT_H_

#include <gmp.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "decimal/bcd.h"
#include "decimal/internal/uint128.h"

namespace pennaru::test {

// unsigned __int128, or its portable stand-in where the compiler has none.
using u128 = detail::u128;

// A digit string from up to 32 characters, right-aligned. '0'-'9' are digits;
// 'A'-'F' stand for the nibbles 10-15, so invalid digits can be written too.
struct DigitString {
  unsigned char bytes[16] = {};
};

inline DigitString digitString(std::string_view text) {
  DigitString d;
  int place = 0;
  for (auto it = text.rbegin(); it != text.rend() && place < 32; ++it, ++place) {
    const char c = *it;
    const int nibble = (c >= 'A' && c <= 'F') ? c - 'A' + 10 : c - '0';
    unsigned char& byte = d.bytes[15 - place / 2];
    byte = static_cast<unsigned char>(place % 2 == 0 ? (byte & 0xF0) | nibble
                                                     : (byte & 0x0F) | (nibble << 4));
  }
  return d;
}

// A value from a signed digit text such as "-123" or "+0" (sign optional,
// '+' by default), built through the raw constructor.
inline BCD val(std::string_view text, int code = 0) {
  char sign = '+';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    sign = text[0];
    text.remove_prefix(1);
  }
  return BCD(digitString(text).bytes, sign, code);
}

// A value with any sign character; val() reads only '+' and '-' as signs.
inline BCD withSign(char sign, std::string_view digits, int code = 0) {
  return BCD(digitString(digits).bytes, sign, code);
}

// All 32 nibbles as characters, '0'-'9' and 'A'-'F'.
inline std::string allDigits(const unsigned char* bytes) {
  std::string s;
  for (int i = 0; i < 16; ++i) {
    for (int nibble : {bytes[i] >> 4, bytes[i] & 0x0F}) {
      s += static_cast<char>(nibble < 10 ? '0' + nibble : 'A' + nibble - 10);
    }
  }
  return s;
}

// Bytes as hexadecimal text, two characters a byte ("0012347D").
inline std::string toHex(const unsigned char* bytes, int count) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string s;
  for (int i = 0; i < count; ++i) {
    s += kHex[bytes[i] >> 4];
    s += kHex[bytes[i] & 0x0F];
  }
  return s;
}

// The sign followed by the significant digits ("+0" for zero), read
// independently of format().
inline std::string str(const BCD& v) {
  std::string digits = allDigits(v.digits);
  const auto first = digits.find_first_not_of('0');
  return std::string(1, v.sign) + (first == std::string::npos ? "0" : digits.substr(first));
}

// A run of one character, and 10^n as text.
inline std::string rep(char c, int n) {
  return std::string(static_cast<size_t>(n), c);
}
inline std::string pow10(int n) {
  return "1" + rep('0', n);
}

inline u128 toU128(const unsigned char* bytes) {
  u128 v = 0;
  for (int i = 0; i < 16; ++i) v = v * 100 + (bytes[i] >> 4) * 10 + (bytes[i] & 0x0F);
  return v;
}

inline DigitString fromU128(u128 v) {
  DigitString d;
  for (int i = 15; i >= 0; --i) {
    const int low = static_cast<int>(v % 10);
    v /= 10;
    const int high = static_cast<int>(v % 10);
    v /= 10;
    d.bytes[i] = static_cast<unsigned char>(high << 4 | low);
  }
  return d;
}

inline u128 pow10u(int n) {
  u128 v = 1;
  while (n-- > 0) v *= 10;
  return v;
}

inline const u128 kTen32 = pow10u(32);

// Random digit texts of an exact length (no leading zero), with a bias
// towards the values where arithmetic goes wrong: runs of nines, powers of
// ten and single digits.
class RandomDigits {
 public:
  explicit RandomDigits(std::uint32_t seed) : engine_(seed) {}

  std::string ofLength(int length) {
    if (length == 0) return "0";
    std::string s;
    const int style = pick(0, 9);
    for (int i = 0; i < length; ++i) {
      char c;
      if (style == 0) {
        c = '9';
      } else if (style == 1) {
        c = i == 0 ? '1' : '0';
      } else {
        c = static_cast<char>('0' + pick(i == 0 ? 1 : 0, 9));
      }
      s += c;
    }
    return s;
  }

  // A length from 0 to 32, favouring 0, 1, 16, 31 and 32.
  int length() {
    static constexpr int kEdges[] = {0, 1, 2, 15, 16, 17, 31, 32};
    return pick(0, 3) == 0 ? kEdges[pick(0, 7)] : pick(0, 32);
  }

  char sign() { return pick(0, 1) ? '-' : '+'; }

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }

  std::mt19937& engine() { return engine_; }

 private:
  std::mt19937 engine_;
};

// An arbitrary-precision signed integer from GMP, for exact reference results.
class Big {
 public:
  Big() { mpz_init(z_); }
  explicit Big(const BCD& v) : Big() {
    const std::string digits = allDigits(v.digits);
    mpz_set_str(z_, digits.c_str(), 10);
    if (v.sign == '-') mpz_neg(z_, z_);
  }
  Big(const Big& o) : Big() { mpz_set(z_, o.z_); }
  Big& operator=(const Big& o) {
    mpz_set(z_, o.z_);
    return *this;
  }
  ~Big() { mpz_clear(z_); }

  mpz_t& z() { return z_; }
  const mpz_t& z() const { return z_; }

  // Number of decimal digits of the magnitude, 0 for zero.
  int digitCount() const {
    if (mpz_sgn(z_) == 0) return 0;
    return static_cast<int>(magnitudeText().size());
  }
  std::string magnitudeText() const {
    mpz_t a;
    mpz_init(a);
    mpz_abs(a, z_);
    char* s = mpz_get_str(nullptr, 10, a);
    std::string out(s);
    void (*freeFn)(void*, size_t);
    mp_get_memory_functions(nullptr, nullptr, &freeFn);
    freeFn(s, std::strlen(s) + 1);
    mpz_clear(a);
    return out;
  }
  int sgn() const { return mpz_sgn(z_); }

 private:
  mpz_t z_;
};

}  // namespace pennaru::test

#endif  // PENNARU_DECIMAL_TESTS_TEST_SUPPORT_H_
