// Every path by which the operations read the adder's table, held to the
// scalar path, the reference, in one process: the same digits, sign and
// condition code of every product, quotient, remainder, sum and difference,
// and the same order, for every operand pair, on edge operands and on
// random ones. A path this processor lacks is skipped with the reason.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "decimal/internal/kernels/adder_path.h"
#include "decimal/tests/test_support.h"

namespace pennaru {
namespace {

using detail::AdderKernels;
using detail::AdderPath;
using test::pow10;
using test::RandomDigits;
using test::rep;
using test::val;

std::string shown(const BCD& v) {
  return std::string(1, v.sign) + test::allDigits(v.digits) + " cc " + std::to_string(v.condCode);
}

bool same(const BCD& a, const BCD& b) {
  return test::allDigits(a.digits) == test::allDigits(b.digits) && a.sign == b.sign &&
         a.condCode == b.condCode;
}

class PathAgainstScalar : public ::testing::TestWithParam<AdderPath> {
 protected:
  void SetUp() override {
    if (!detail::adderPathSupported(GetParam())) {
      GTEST_SKIP() << "the " << detail::adderPathName(GetParam())
                   << " path needs instructions this processor lacks";
    }
  }

  // x * y, x / y, x % y, x + y, x - y and x compared with y, and each with
  // the operands swapped, on the path and on the scalar reference.
  void expectSame(const BCD& x, const BCD& y) {
    const AdderKernels& path = detail::kernelsOf(GetParam());
    const AdderKernels& scalar = detail::kernelsOf(AdderPath::kScalar);
    for (const auto& [a, b] : {std::pair{x, y}, std::pair{y, x}}) {
      const BCD product = detail::multiplyOn(path, a, b);
      const BCD expected = detail::multiplyOn(scalar, a, b);
      ASSERT_TRUE(same(product, expected)) << shown(a) << " x " << shown(b) << "\n path   "
                                           << shown(product) << "\n scalar " << shown(expected);
      // a + b and a - b (addSigned with b's sign, and with it turned).
      for (const char rightSign : {b.sign, b.sign == '-' ? '+' : '-'}) {
        const BCD sum = detail::addSignedOn(path, a, b, rightSign);
        const BCD want = detail::addSignedOn(scalar, a, b, rightSign);
        ASSERT_TRUE(same(sum, want))
            << shown(a) << (rightSign == b.sign ? " + " : " - ") << shown(b) << "\n path   "
            << shown(sum) << "\n scalar " << shown(want);
      }
      ASSERT_EQ(detail::compareOn(path, a, b), detail::compareOn(scalar, a, b))
          << shown(a) << " compared with " << shown(b);
      for (const char selector : {'Q', 'R'}) {
        const BCD got = detail::divideOn(path, a, b, selector);
        const BCD want = detail::divideOn(scalar, a, b, selector);
        ASSERT_TRUE(same(got, want)) << shown(a) << (selector == 'R' ? " % " : " / ") << shown(b)
                                     << "\n path   " << shown(got) << "\n scalar " << shown(want);
      }
    }
  }
};

// Values where the schedules could part: both zeros, runs of nines, powers
// of ten, the multiples' 33rd digits, nibbles above 9 on either side.
std::vector<BCD> edgeValues() {
  std::vector<BCD> values = {
      val("+0"),
      val("-0"),
      val("+1"),
      val("-9"),
      val(rep('9', 32)),
      val("-" + rep('9', 32)),
      val(rep('9', 16)),
      val(rep('9', 17)),
      val(pow10(31)),
      val(pow10(16)),
      val("-" + pow10(15)),
      val("5" + rep('0', 31)),
      val("25" + rep('0', 28)),
      val("25" + rep('0', 30)),
      val("3" + rep('0', 31)),
      val("6" + rep('0', 31)),
      val("24" + rep('0', 30)),
      val("4" + rep('9', 31)),
      val(rep('1', 31) + "2"),
      val(rep('3', 31) + "4"),
      val("+3"),
      val("+7"),
      val("+75"),
      val("+999"),
      val("1A"),
      val("F9"),
      val("+A"),
      val("9" + rep('F', 31)),
      val("-12B4"),
      val("123456789ABCDEF"),
      test::withSign('*', "17"),
      test::withSign(' ', "0"),
  };
  return values;
}

TEST_P(PathAgainstScalar, EdgeOperands) {
  const std::vector<BCD> values = edgeValues();
  for (const BCD& x : values) {
    for (const BCD& y : values) {
      expectSame(x, y);
      if (HasFatalFailure()) return;
    }
  }
}

// Lengths that sum to 31, 32 and 33: the products that fit, that just fit,
// and that may carry out of the 32 digits; and the divisions with one or
// two places to work.
TEST_P(PathAgainstScalar, LengthsAroundThirtyTwo) {
  RandomDigits random(31 + static_cast<int>(GetParam()));
  for (int total = 31; total <= 33; ++total) {
    for (int left = 1; left < total && left <= 32; ++left) {
      if (total - left > 32) continue;
      for (int round = 0; round < 40; ++round) {
        const BCD x = val(std::string(1, random.sign()) + random.ofLength(left));
        const BCD y = val(std::string(1, random.sign()) + random.ofLength(total - left));
        expectSame(x, y);
        if (HasFatalFailure()) return;
      }
    }
  }
}

// Divisors of every length from 1 to 17 digits (the schedules for short
// divisors hand over to the vector ones within these) under dividends of
// every length, with random digits, runs of nines and powers of ten; and
// the dividends that leave the largest rest at every place, the divisor
// times a run of nines plus the divisor less one.
TEST_P(PathAgainstScalar, DivisorsOfEveryLength) {
  RandomDigits random(17 + static_cast<int>(GetParam()));
  for (int divisorLength = 1; divisorLength <= 17; ++divisorLength) {
    for (int dividendLength = 0; dividendLength <= 32; ++dividendLength) {
      for (int round = 0; round < 12; ++round) {
        const BCD divisor = val(std::string(1, random.sign()) + random.ofLength(divisorLength));
        const BCD dividend = val(std::string(1, random.sign()) + random.ofLength(dividendLength));
        expectSame(dividend, divisor);
        if (HasFatalFailure()) return;
      }
    }
    for (int nines = 1; nines + divisorLength <= 32; ++nines) {
      const BCD divisor = val(random.ofLength(divisorLength));
      const BCD largest = val(rep('9', nines)) * divisor + (divisor - val("1"));
      ASSERT_EQ(largest.getCondCode(), 0);
      expectSame(largest, divisor);
      if (HasFatalFailure()) return;
    }
  }
}

// Random decimal operands of any lengths, and random bytes (nibbles above 9
// anywhere).
TEST_P(PathAgainstScalar, RandomOperands) {
  RandomDigits random(29 + static_cast<int>(GetParam()));
  for (int round = 0; round < 20000; ++round) {
    const BCD x = val(std::string(1, random.sign()) + random.ofLength(random.length()));
    const BCD y = val(std::string(1, random.sign()) + random.ofLength(random.length()));
    expectSame(x, y);
    if (HasFatalFailure()) return;
  }
  std::mt19937 engine(2026);
  for (int round = 0; round < 5000; ++round) {
    // Mostly decimal digits, a nibble above 9 now and then, short values
    // as often as long ones.
    const auto nibble = [&] { return engine() % 8 == 0 ? 10 + engine() % 6 : engine() % 10; };
    const auto bytes = [&](unsigned char* out) {
      const unsigned lead = engine() % 16;
      for (unsigned i = 0; i < 16; ++i) {
        out[i] = static_cast<unsigned char>(i < lead ? 0 : nibble() << 4 | nibble());
      }
    };
    unsigned char a[16];
    unsigned char b[16];
    bytes(a);
    bytes(b);
    expectSame(BCD(a, engine() % 2 ? '-' : '+', 3), BCD(b, engine() % 2 ? '-' : '+', 0));
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, PathAgainstScalar,
                         ::testing::Values(AdderPath::kSsse3, AdderPath::kAvx2,
                                           AdderPath::kAvx512Vbmi),
                         [](const auto& info) {
                           return std::string(detail::adderPathName(info.param));
                         });

}  // namespace
}  // namespace pennaru
