// Times the operations of BCD next to the same operations of the types a
// user would pick instead, in one process and on identical operands:
//   int128           signed __int128, the hardware floor;
//   uint128          unsigned __int128 on the operands' magnitudes;
//   GMP              mpz_t with operands and results allocated beforehand;
//   IntelDecimal128  Intel's decimal128 (binary integer encoding);
//   COBOL            GnuCOBOL's packed decimal (COMP-3), for the arithmetic
//                    operations COBOL has a statement for.
// Each operation has a pool of kPoolSize operand pairs made from a fixed
// seed; every peer builds its own values from the same texts, and the timing
// loops cycle through the pool so that nothing can be folded. Before anything
// is timed, every peer's result for every pair is checked against BCD's; one
// disagreement stops the program with exit code 1.
//
// What is timed, per operation:
//   <op>/BCD, <op>/int128, ... (the C++ peers)  one operation per iteration
//       of the benchmark loop, the pool index advancing each time;
//   <op>/COBOL      one call into COBOL per iteration, in which COBOL loops
//       over the whole pool (packed_loops.cbl) and stores every result;
//   <op>/BCDLoop    BCD the same way: one iteration is a C++ loop over the
//       whole pool that stores every result in an array;
//   <op>/COBOLCall  one call into COBOL per operation, as <op>/BCD times BCD:
//       the cost of the call from C++ (libcob's entry and exit of the
//       program) is part of each operation.
// The pool loops report operations_per_iteration (kPoolSize); the report
// divides their time per iteration by it. BCDLoop / COBOL is the fair ratio
// for the arithmetic itself, BCD / COBOLCall the one for a C++ program that
// calls COBOL for each operation.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "bench/intel_decimal.h"
#include "bench/packed_loops.h"
#include "decimal/internal/adder_counters.h"
#include "decimal/bcd.h"

namespace pennaru::bench {
namespace {

__extension__ typedef unsigned __int128 u128;
__extension__ typedef __int128 i128;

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

// ---------------------------------------------------------------------------
// Operands

// The operands of one operation as decimal texts ("-123" or "123"): a[i] and
// b[i] (b stays empty for operations of one operand), and the digit count of
// the shift.
struct Operands {
  std::vector<std::string> a, b;
  std::vector<int> count;
};
using Pools = std::array<Operands, kOpCount>;

class TextSource {
 public:
  explicit TextSource(std::uint32_t seed) : engine_(seed) {}

  // A whole number below n; the engine's own output keeps the sequence the
  // same on every standard library.
  int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }

  // "-" or "".
  std::string sign() { return below(2) ? "-" : ""; }

  // `length` random digits after `prefix`, the first random one not zero.
  std::string digits(int length, std::string prefix = "") {
    std::string s = std::move(prefix);
    const bool leading = s.empty();
    while (static_cast<int>(s.size()) < length) {
      s += static_cast<char>('0' + (leading && s.empty() ? 1 + below(9) : below(10)));
    }
    return s;
  }

  // 31 or 32 digits with a random sign. A 32-digit value stays below
  // 5 * 10^31, so that sums and differences of two of them keep 32 digits
  // and every type computes them exactly.
  std::string wide() {
    if (below(2)) return sign() + digits(31);
    return sign() + digits(32, std::string(1, static_cast<char>('1' + below(4))));
  }

 private:
  std::mt19937 engine_;
};

Pools makePools(std::uint32_t seed) {
  TextSource source(seed);
  Pools pools;
  auto fill = [&](Op op, auto&& makeA, auto&& makeB) {
    Operands& operands = pools[slot(op)];
    for (std::size_t i = 0; i < kPoolSize; ++i) {
      operands.a.push_back(makeA());
      std::string b = makeB();
      if (!b.empty()) operands.b.push_back(std::move(b));
    }
  };
  auto none = [] { return std::string(); };
  auto wide = [&] { return source.wide(); };
  auto ofLength = [&](int length) {
    return [&source, length] { return source.sign() + source.digits(length); };
  };

  fill(Op::kAdd, wide, wide);
  pools[slot(Op::kSubtract)] = pools[slot(Op::kAdd)];
  pools[slot(Op::kCompare)] = pools[slot(Op::kAdd)];

  fill(Op::kShiftRightRound, ofLength(32), none);
  for (std::size_t i = 0; i < kPoolSize; ++i) {
    pools[slot(Op::kShiftRightRound)].count.push_back(1 + static_cast<int>(i % 31));
  }

  fill(Op::kMultiply16x16, ofLength(16), ofLength(16));
  // The 32-digit factor lies in [10^31, 1.1 * 10^31), so nine times it still
  // has 32 digits.
  fill(Op::kMultiply1x32, ofLength(1), [&] { return source.sign() + source.digits(32, "10"); });

  fill(Op::kQuotient32by16, ofLength(32), ofLength(16));
  pools[slot(Op::kRemainder32by16)] = pools[slot(Op::kQuotient32by16)];
  fill(Op::kQuotient32by1, ofLength(32), ofLength(1));
  pools[slot(Op::kRemainder32by1)] = pools[slot(Op::kQuotient32by1)];

  fill(Op::kFromText, ofLength(32), none);
  pools[slot(Op::kFormat)] = pools[slot(Op::kFromText)];
  return pools;
}

// The same pools with every '-' dropped: the operands of the magnitude-only
// peer, and of the BCD results it is checked against.
Pools withoutSigns(Pools pools) {
  for (Operands& operands : pools) {
    for (auto* texts : {&operands.a, &operands.b}) {
      for (std::string& text : *texts) {
        if (!text.empty() && text[0] == '-') text.erase(0, 1);
      }
    }
  }
  return pools;
}

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "bcd_bench: %s\n", message.c_str());
  std::exit(1);
}

// ---------------------------------------------------------------------------
// Results as comparable text: "-123", "123" or "0" (a zero of either sign).

// Reads "[+-]digits[E[+-]exponent]" as an integer; anything else, or a value
// with a fraction, comes back marked so that it matches nothing.
std::string canonical(const char* text) {
  const std::string raw(text);
  std::size_t k = 0;
  bool negative = false;
  if (k < raw.size() && (raw[k] == '+' || raw[k] == '-')) negative = raw[k++] == '-';
  std::string digits;
  while (k < raw.size() && raw[k] >= '0' && raw[k] <= '9') digits += raw[k++];
  long exponent = 0;
  if (k < raw.size() && raw[k] == 'E') {
    ++k;
    bool negativeExponent = false;
    if (k < raw.size() && (raw[k] == '+' || raw[k] == '-')) negativeExponent = raw[k++] == '-';
    if (k == raw.size()) return "unreadable " + raw;
    for (; k < raw.size() && raw[k] >= '0' && raw[k] <= '9'; ++k) {
      exponent = exponent * 10 + (raw[k] - '0');
      if (exponent > 100000) return "unreadable " + raw;
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (digits.empty() || k != raw.size()) return "unreadable " + raw;
  if (exponent > 0) digits.append(static_cast<std::size_t>(exponent), '0');
  for (; exponent < 0; ++exponent) {
    if (digits.back() != '0') return "not an integer " + raw;
    digits.pop_back();
    if (digits.empty()) digits = "0";
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return "0";
  return (negative ? "-" : "") + digits.substr(first);
}

std::string describe(int result) {
  return std::to_string(result);
}
std::string describe(const char* text) {
  return canonical(text);
}
std::string describe(const BCD& value) {
  if (value.getCondCode() != BCD::kCompleted) {
    return "condition code " + std::to_string(value.getCondCode());
  }
  char text[BCD::kFormatSize];
  value.format(text, 0);
  return canonical(text);
}

// ---------------------------------------------------------------------------
// BCD

class BcdPeer {
 public:
  static constexpr const char* kName = "BCD";

  explicit BcdPeer(const Pools& pools) {
    for (std::size_t s = 0; s < kOpCount; ++s) {
      text_[s] = pools[s].a;
      count_[s] = pools[s].count;
      for (const std::string& t : pools[s].a) a_[s].push_back(parse(t));
      for (const std::string& t : pools[s].b) b_[s].push_back(parse(t));
    }
  }

  template <Op op>
  auto compute(std::size_t i) noexcept {
    constexpr std::size_t s = slot(op);
    const BCD& a = a_[s][i];
    if constexpr (op == Op::kAdd) {
      return a + b_[s][i];
    } else if constexpr (op == Op::kSubtract) {
      return a - b_[s][i];
    } else if constexpr (op == Op::kCompare) {
      return BCD::compare(a, b_[s][i]);
    } else if constexpr (op == Op::kShiftRightRound) {
      BCD value = a;
      value.shiftRightRound(static_cast<unsigned short>(count_[s][i]));
      return value;
    } else if constexpr (op == Op::kMultiply16x16 || op == Op::kMultiply1x32) {
      return a * b_[s][i];
    } else if constexpr (op == Op::kQuotient32by16 || op == Op::kQuotient32by1) {
      return a / b_[s][i];
    } else if constexpr (op == Op::kRemainder32by16 || op == Op::kRemainder32by1) {
      return a % b_[s][i];
    } else if constexpr (op == Op::kFromText) {
      return BCD(text_[s][i].c_str());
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

  std::array<std::vector<BCD>, kOpCount> a_, b_;
  std::array<std::vector<std::string>, kOpCount> text_;
  std::array<std::vector<int>, kOpCount> count_;
  char text_out_[BCD::kFormatSize] = {};
};

// ---------------------------------------------------------------------------
// __int128, signed and unsigned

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

std::string describe(i128 value) {
  char text[48];
  return canonical(formatInteger(value, text));
}
// The magnitude peer's subtraction wraps modulo 2^128; read as signed, the
// result is the exact difference.
std::string describe(u128 value) {
  return describe(static_cast<i128>(value));
}

template <class T>
class IntegerPeer {
 public:
  static constexpr const char* kName = isNegative(static_cast<T>(-1)) ? "int128" : "uint128";

  explicit IntegerPeer(const Pools& pools) {
    for (std::size_t s = 0; s < kOpCount; ++s) {
      text_[s] = pools[s].a;
      count_[s] = pools[s].count;
      for (const std::string& t : pools[s].a) a_[s].push_back(parseInteger<T>(t.c_str()));
      for (const std::string& t : pools[s].b) b_[s].push_back(parseInteger<T>(t.c_str()));
    }
    T power = 1;
    for (int k = 0; k <= 32; ++k, power *= 10) {
      power_[k] = power;
      half_[k] = power / 2;
    }
  }

  template <Op op>
  auto compute(std::size_t i) noexcept {
    constexpr std::size_t s = slot(op);
    const T a = a_[s][i];
    if constexpr (op == Op::kAdd) {
      return static_cast<T>(a + b_[s][i]);
    } else if constexpr (op == Op::kSubtract) {
      return static_cast<T>(a - b_[s][i]);
    } else if constexpr (op == Op::kCompare) {
      const T b = b_[s][i];
      return a < b ? BCD::kLess : (a > b ? BCD::kGreater : BCD::kEqual);
    } else if constexpr (op == Op::kShiftRightRound) {
      // Half up on the magnitude: division truncates toward zero.
      const int k = count_[s][i];
      return static_cast<T>((isNegative(a) ? a - half_[k] : a + half_[k]) / power_[k]);
    } else if constexpr (op == Op::kMultiply16x16 || op == Op::kMultiply1x32) {
      return static_cast<T>(a * b_[s][i]);
    } else if constexpr (op == Op::kQuotient32by16 || op == Op::kQuotient32by1) {
      return static_cast<T>(a / b_[s][i]);
    } else if constexpr (op == Op::kRemainder32by16 || op == Op::kRemainder32by1) {
      return static_cast<T>(a % b_[s][i]);
    } else if constexpr (op == Op::kFromText) {
      return parseInteger<T>(text_[s][i].c_str());
    } else {
      static_assert(op == Op::kFormat);
      return formatInteger(a, text_out_);
    }
  }

 private:
  std::array<std::vector<T>, kOpCount> a_, b_;
  std::array<std::vector<std::string>, kOpCount> text_;
  std::array<std::vector<int>, kOpCount> count_;
  T power_[33], half_[33];
  char text_out_[48] = {};
};

// ---------------------------------------------------------------------------
// GMP

std::string describe(mpz_srcptr value) {
  char text[80];
  if (mpz_sizeinbase(value, 10) > 70) return "too long";
  return canonical(mpz_get_str(text, 10, value));
}

class GmpPeer {
 public:
  static constexpr const char* kName = "GMP";

  explicit GmpPeer(const Pools& pools) {
    for (std::size_t s = 0; s < kOpCount; ++s) {
      text_[s] = pools[s].a;
      count_[s] = pools[s].count;
      a_[s].resize(pools[s].a.size());
      b_[s].resize(pools[s].b.size());
      for (std::size_t i = 0; i < a_[s].size(); ++i) initFrom(&a_[s][i], pools[s].a[i]);
      for (std::size_t i = 0; i < b_[s].size(); ++i) initFrom(&b_[s][i], pools[s].b[i]);
    }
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
  GmpPeer(const GmpPeer&) = delete;
  GmpPeer& operator=(const GmpPeer&) = delete;
  ~GmpPeer() {
    for (auto* values : {&a_, &b_}) {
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

  template <Op op>
  auto compute(std::size_t i) noexcept {
    constexpr std::size_t s = slot(op);
    mpz_srcptr a = &a_[s][i];
    if constexpr (op == Op::kCompare) {
      const int c = mpz_cmp(a, &b_[s][i]);
      return c < 0 ? BCD::kLess : (c > 0 ? BCD::kGreater : BCD::kEqual);
    } else if constexpr (op == Op::kFormat) {
      return static_cast<const char*>(mpz_get_str(text_out_, 10, a));
    } else {
      if constexpr (op == Op::kAdd) {
        mpz_add(result_, a, &b_[s][i]);
      } else if constexpr (op == Op::kSubtract) {
        mpz_sub(result_, a, &b_[s][i]);
      } else if constexpr (op == Op::kShiftRightRound) {
        const int k = count_[s][i];
        if (mpz_sgn(a) < 0) {
          mpz_sub(scratch_, a, half_[k]);
        } else {
          mpz_add(scratch_, a, half_[k]);
        }
        mpz_tdiv_q(result_, scratch_, power_[k]);
      } else if constexpr (op == Op::kMultiply16x16 || op == Op::kMultiply1x32) {
        mpz_mul(result_, a, &b_[s][i]);
      } else if constexpr (op == Op::kQuotient32by16 || op == Op::kQuotient32by1) {
        mpz_tdiv_q(result_, a, &b_[s][i]);
      } else if constexpr (op == Op::kRemainder32by16 || op == Op::kRemainder32by1) {
        mpz_tdiv_r(result_, a, &b_[s][i]);
      } else {
        static_assert(op == Op::kFromText);
        mpz_set_str(result_, text_[s][i].c_str(), 10);
      }
      return static_cast<mpz_srcptr>(result_);
    }
  }

 private:
  static void initFrom(mpz_ptr z, const std::string& text) {
    mpz_init2(z, 128);
    if (mpz_set_str(z, text.c_str(), 10) != 0) fail("GMP refused the operand " + text);
  }

  std::array<std::vector<__mpz_struct>, kOpCount> a_, b_;
  std::array<std::vector<std::string>, kOpCount> text_;
  std::array<std::vector<int>, kOpCount> count_;
  mpz_t result_, scratch_;
  mpz_t power_[33], half_[33];
  char text_out_[80] = {};
};

// ---------------------------------------------------------------------------
// Intel decimal128

std::string describe(IntelDecimal128 value) {
  char text[128];
  IntelFlags flags = 0;
  intel_bid128_to_string(text, value, &flags);
  return canonical(text);
}

class IntelPeer {
 public:
  static constexpr const char* kName = "IntelDecimal128";

  explicit IntelPeer(const Pools& pools) {
    for (std::size_t s = 0; s < kOpCount; ++s) {
      text_[s] = pools[s].a;
      count_[s] = pools[s].count;
      for (const std::string& t : pools[s].a) a_[s].push_back(parse(t));
      for (const std::string& t : pools[s].b) b_[s].push_back(parse(t));
    }
  }

  template <Op op>
  auto compute(std::size_t i) noexcept {
    constexpr std::size_t s = slot(op);
    const IntelDecimal128 a = a_[s][i];
    IntelFlags flags = 0;
    if constexpr (op == Op::kAdd) {
      return intel_bid128_add(a, b_[s][i], kIntelRoundNearestEven, &flags);
    } else if constexpr (op == Op::kSubtract) {
      return intel_bid128_sub(a, b_[s][i], kIntelRoundNearestEven, &flags);
    } else if constexpr (op == Op::kCompare) {
      const IntelDecimal128 b = b_[s][i];
      if (intel_bid128_quiet_less(a, b, &flags)) return BCD::kLess;
      return intel_bid128_quiet_greater(a, b, &flags) ? BCD::kGreater : BCD::kEqual;
    } else if constexpr (op == Op::kShiftRightRound) {
      // Moving the exponent is exact; rounding to an integer half away from
      // zero is BCD's half up on the magnitude.
      const IntelDecimal128 scaled =
          intel_bid128_scalbn(a, -count_[s][i], kIntelRoundNearestEven, &flags);
      return intel_bid128_round_integral_nearest_away(scaled, &flags);
    } else if constexpr (op == Op::kMultiply16x16 || op == Op::kMultiply1x32) {
      return intel_bid128_mul(a, b_[s][i], kIntelRoundNearestEven, &flags);
    } else if constexpr (op == Op::kQuotient32by16 || op == Op::kQuotient32by1) {
      // Divided with rounding toward zero, then cut to an integer toward
      // zero: the truncated integer quotient.
      const IntelDecimal128 q = intel_bid128_div(a, b_[s][i], kIntelRoundTowardZero, &flags);
      return intel_bid128_round_integral_zero(q, &flags);
    } else if constexpr (op == Op::kRemainder32by16 || op == Op::kRemainder32by1) {
      return intel_bid128_fmod(a, b_[s][i], &flags);
    } else if constexpr (op == Op::kFromText) {
      return intel_bid128_from_string(text_[s][i].data(), kIntelRoundNearestEven, &flags);
    } else {
      static_assert(op == Op::kFormat);
      intel_bid128_to_string(text_out_, a, &flags);
      return static_cast<const char*>(text_out_);
    }
  }

 private:
  static IntelDecimal128 parse(std::string text) {
    IntelFlags flags = 0;
    const IntelDecimal128 value =
        intel_bid128_from_string(text.data(), kIntelRoundNearestEven, &flags);
    if (flags != 0 || describe(value) != canonical(text.c_str())) {
      fail("Intel's decimal128 did not read the operand " + text + " exactly");
    }
    return value;
  }

  std::array<std::vector<IntelDecimal128>, kOpCount> a_, b_;
  std::array<std::vector<std::string>, kOpCount> text_;
  std::array<std::vector<int>, kOpCount> count_;
  char text_out_[128] = {};
};

// ---------------------------------------------------------------------------
// GnuCOBOL packed decimal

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

class CobolPeer {
 public:
  static constexpr const char* kName = "COBOL";

  explicit CobolPeer(const Pools& pools) {
    cob_init(0, nullptr);
    for (std::size_t e = 0; e < kCobolCount; ++e) {
      const CobolEntry& entry = kCobolEntries[e];
      const Operands& operands = pools[slot(entry.op)];
      a_[e] = pack(operands.a, entry.aDigits);
      b_[e] = pack(operands.b, entry.bDigits);
      r_[e].resize(kPoolSize * elementBytes(entry.resultDigits));
    }
  }
  CobolPeer(const CobolPeer&) = delete;
  CobolPeer& operator=(const CobolPeer&) = delete;
  ~CobolPeer() { cob_tidy(); }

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
  void clearResults(std::size_t e) { std::fill(r_[e].begin(), r_[e].end(), 0x7F); }

  // The result of pair i that COBOL left in the pool of entry e.
  std::string describeResult(std::size_t e, std::size_t i) const {
    const int digits = kCobolEntries[e].resultDigits;
    const unsigned char* element = r_[e].data() + i * elementBytes(digits);
    if (digits == 0) {
      int order;
      std::memcpy(&order, element, sizeof order);
      if (order < -1 || order > 1) return "order " + std::to_string(order);
      return describe(order < 0 ? BCD::kLess : (order > 0 ? BCD::kGreater : BCD::kEqual));
    }
    return describe(BCD::fromPacked(element, static_cast<int>(elementBytes(digits))));
  }

 private:
  static std::vector<unsigned char> pack(const std::vector<std::string>& texts, int digits) {
    const std::size_t bytes = elementBytes(digits);
    std::vector<unsigned char> fields(texts.size() * bytes);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (BCD(texts[i].c_str()).toPacked(fields.data() + i * bytes, static_cast<int>(bytes)) != 0) {
        fail("the operand " + texts[i] + " does not fit PIC S9(" + std::to_string(digits) +
             ") COMP-3");
      }
    }
    return fields;
  }

  std::array<std::vector<unsigned char>, kCobolCount> a_, b_, r_;
};

// ---------------------------------------------------------------------------
// Checking and timing

// Compares a peer's result for every pair of the pool, as described by
// resultOf(i), with BCD's; returns the number of disagreements and prints
// the first few.
template <Op op, class ResultOf>
int check(const char* peerName, BcdPeer& reference, const Pools& pools, ResultOf&& resultOf) {
  int disagreements = 0;
  const Operands& operands = pools[slot(op)];
  for (std::size_t i = 0; i < kPoolSize; ++i) {
    const std::string expected = describe(reference.template compute<op>(i));
    const std::string got = resultOf(i);
    if (got == expected) continue;
    if (++disagreements <= 3) {
      std::string input = "a = " + operands.a[i];
      if (!operands.b.empty()) input += ", b = " + operands.b[i];
      if (!operands.count.empty()) input += ", count = " + std::to_string(operands.count[i]);
      std::fprintf(
          stderr, "bcd_bench: %s/%s disagrees on pair %zu (%s):\n  BCD gives %s, %s gives %s\n",
          kOps[slot(op)].name, peerName, i, input.c_str(), expected.c_str(), peerName, got.c_str());
    }
  }
  return disagreements;
}

template <class Peer, Op op>
int check(Peer& peer, BcdPeer& reference, const Pools& pools) {
  return check<op>(Peer::kName, reference, pools,
                   [&](std::size_t i) { return describe(peer.template compute<op>(i)); });
}

template <class Peer, std::size_t... I>
int checkAll(Peer& peer, BcdPeer& reference, const Pools& pools, std::index_sequence<I...>) {
  return (check<Peer, kOps[I].op>(peer, reference, pools) + ...);
}

template <class Peer, Op op>
void timeOp(benchmark::State& state, Peer* peer) {
  std::size_t i = 0;
  for (auto _ : state) {
    auto result = peer->template compute<op>(i);
    benchmark::DoNotOptimize(result);
    i = (i + 1) & (kPoolSize - 1);
  }
}

// COBOL's results from both ways of calling it: the whole pool in one call,
// and one call per pair.
template <std::size_t... E>
int checkCobol(CobolPeer& cobol, BcdPeer& reference, const Pools& pools,
               std::index_sequence<E...>) {
  auto checkEntry = [&](auto e) {
    constexpr Op op = kCobolEntries[e].op;
    cobol.clearResults(e);
    cobol.run(e, 0, kPoolSize);
    int disagreements = check<op>("COBOL", reference, pools,
                                  [&](std::size_t i) { return cobol.describeResult(e, i); });
    cobol.clearResults(e);
    disagreements += check<op>("COBOLCall", reference, pools, [&](std::size_t i) {
      cobol.run(e, i, 1);
      return cobol.describeResult(e, i);
    });
    return disagreements;
  };
  return (checkEntry(std::integral_constant<std::size_t, E>()) + ...);
}

// The pool loops: one iteration does every pair of the pool.
constexpr double kPoolOperations = kPoolSize;

void timeCobolLoop(benchmark::State& state, CobolPeer* cobol, std::size_t e) {
  for (auto _ : state) cobol->run(e, 0, kPoolSize);
  state.counters["operations_per_iteration"] = kPoolOperations;
}

template <Op op>
void timeBcdLoop(benchmark::State& state, BcdPeer* bcd) {
  std::vector<decltype(bcd->template compute<op>(0))> results(kPoolSize);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kPoolSize; ++i) results[i] = bcd->template compute<op>(i);
    benchmark::ClobberMemory();
  }
  state.counters["operations_per_iteration"] = kPoolOperations;
}

void timeCobolCall(benchmark::State& state, CobolPeer* cobol, std::size_t e) {
  std::size_t i = 0;
  for (auto _ : state) {
    cobol->run(e, i, 1);
    i = (i + 1) & (kPoolSize - 1);
  }
}

template <std::size_t... E>
void registerCobol(BcdPeer* bcd, CobolPeer* cobol, std::index_sequence<E...>) {
  auto registerEntry = [&](auto e) {
    constexpr Op op = kCobolEntries[e].op;
    const std::string prefix = std::string(kOps[slot(op)].name) + "/";
    benchmark::RegisterBenchmark((prefix + "BCDLoop").c_str(), timeBcdLoop<op>, bcd);
    benchmark::RegisterBenchmark((prefix + "COBOL").c_str(), timeCobolLoop, cobol, e());
    benchmark::RegisterBenchmark((prefix + "COBOLCall").c_str(), timeCobolCall, cobol, e());
  };
  (registerEntry(std::integral_constant<std::size_t, E>()), ...);
}

template <Op op, class... Peers>
void registerOp(Peers*... peers) {
  const std::string prefix = std::string(kOps[slot(op)].name) + "/";
  (benchmark::RegisterBenchmark((prefix + Peers::kName).c_str(), timeOp<Peers, op>, peers), ...);
}

template <class... Peers, std::size_t... I>
void registerAll(std::index_sequence<I...>, Peers*... peers) {
  (registerOp<kOps[I].op>(peers...), ...);
}

// In a counting build (PENNARU_COUNT_ADDER, the count preset) the digit
// adder's work for each operation, averaged over its pool: how many
// additions and subtractions it made and how many table entries it read.
template <Op op>
void printAdderCounts(BcdPeer& bcd) {
  takeAdderCounts();
  for (std::size_t i = 0; i < kPoolSize; ++i) {
    auto result = bcd.template compute<op>(i);
    benchmark::DoNotOptimize(result);
  }
  const AdderCounts counts = takeAdderCounts();
  std::fprintf(stderr, "bcd_bench: %-16s %7.2f adder calls %8.1f table reads per operation\n",
               kOps[slot(op)].name, static_cast<double>(counts.adderCalls) / kPoolSize,
               static_cast<double>(counts.tableReads) / kPoolSize);
}

template <std::size_t... I>
void printAllAdderCounts(BcdPeer& bcd, std::index_sequence<I...>) {
  (printAdderCounts<kOps[I].op>(bcd), ...);
}

}  // namespace
}  // namespace pennaru::bench

int main(int argc, char** argv) {
  using namespace pennaru::bench;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const Pools pools = makePools(kSeed);
  const Pools magnitudes = withoutSigns(pools);
  auto bcd = std::make_unique<BcdPeer>(pools);
  auto int128 = std::make_unique<IntegerPeer<i128>>(pools);
  auto uint128 = std::make_unique<IntegerPeer<u128>>(magnitudes);
  auto gmp = std::make_unique<GmpPeer>(pools);
  auto intel = std::make_unique<IntelPeer>(pools);
  auto cobol = std::make_unique<CobolPeer>(pools);

  constexpr auto ops = std::make_index_sequence<kOpCount>();
  constexpr auto cobolEntries = std::make_index_sequence<kCobolCount>();
  {
    BcdPeer bcdMagnitudes(magnitudes);
    const int disagreements =
        checkAll(*int128, *bcd, pools, ops) + checkAll(*uint128, bcdMagnitudes, magnitudes, ops) +
        checkAll(*gmp, *bcd, pools, ops) + checkAll(*intel, *bcd, pools, ops) +
        checkCobol(*cobol, *bcd, pools, cobolEntries);
    if (disagreements != 0) {
      std::fprintf(stderr, "bcd_bench: %d results disagree with BCD's; nothing was timed\n",
                   disagreements);
      return 1;
    }
    std::fprintf(stderr,
                 "bcd_bench: every peer agrees with BCD on all %zu pairs of all %zu operations "
                 "(COBOL: of the %zu it has a statement for, both ways of calling it)\n",
                 kPoolSize, kOpCount, kCobolCount);
  }

  if constexpr (pennaru::kCountingAdder) printAllAdderCounts(*bcd, ops);

  benchmark::AddCustomContext("operand_pool",
                              std::to_string(kPoolSize) + " pairs, seed " + std::to_string(kSeed));
  benchmark::AddCustomContext("gmp_version", gmp_version);
  registerAll(ops, bcd.get(), int128.get(), uint128.get(), gmp.get(), intel.get());
  registerCobol(bcd.get(), cobol.get(), cobolEntries);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
