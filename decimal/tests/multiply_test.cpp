// Multiplication: described cases, every overflow code, nibbles above 9 in
// either role, and a differential check against GMP.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "decimal/internal/adder_counters.h"
#include "decimal/internal/kernels/adder_path.h"
#include "decimal/tests/forced_path.h"
#include "decimal/tests/step_model.h"
#include "decimal/tests/test_support.h"

namespace pennaru {
namespace {

using test::Big;
using test::pow10;
using test::RandomDigits;
using test::rep;
using test::str;
using test::val;

struct ProductCase {
  std::string left;
  std::string right;
  std::string expected;  // sign and significant digits of the result
  int code;
};

bool same(const BCD& a, const BCD& b) {
  return test::allDigits(a.digits) == test::allDigits(b.digits) && a.sign == b.sign &&
         a.condCode == b.condCode;
}

std::string shown(const BCD& v) {
  return std::string(1, v.sign) + test::allDigits(v.digits) + " cc " + std::to_string(v.condCode);
}

void expectProducts(const ProductCase* begin, const ProductCase* end) {
  for (const ProductCase* c = begin; c != end; ++c) {
    const BCD left = val(c->left);
    const BCD right = val(c->right);
    const BCD product = left * right;
    EXPECT_EQ(str(product), c->expected) << c->left << " x " << c->right;
    EXPECT_EQ(product.getCondCode(), c->code) << c->left << " x " << c->right;
  }
}

TEST(Multiply, SignsAndZeros) {
  const ProductCase cases[] = {
      {"+12", "+34", "+408", 0},
      {"-12", "+34", "-408", 0},
      {"+7", "-6", "-42", 0},
      {"-7", "-6", "+42", 0},
      {"+0", "+5", "+0", 0},
      {"-5", "+0", "+0", 0},
      {"-0", "-3", "+0", 0},
      // A zero factor wins over anything the other one holds.
      {"+0", "+" + rep('F', 32), "+0", 0},
      {"-" + rep('9', 32), "+0", "+0", 0},
      {"+" + rep('9', 32), "-1", "-" + rep('9', 32), 0},
      {"-1", "-" + rep('9', 32), "+" + rep('9', 32), 0},
  };
  expectProducts(std::begin(cases), std::end(cases));
}

TEST(Multiply, LengthLimitRefusesMoreThan33DigitsTogether) {
  const ProductCase cases[] = {
      // 34 digits together: refused without any addition.
      {"-" + pow10(16), "+" + pow10(16), "-" + pow10(16), 16},
      {"+1" + rep('0', 31), "+12", "+1" + rep('0', 31), 16},
      // 33 together: the product may still fit ...
      {"-" + pow10(16), "+" + pow10(15), "-" + pow10(31), 0},
      {"+" + pow10(31), "+9", "+9" + rep('0', 31), 0},
      // ... or not, and then the additions report it.
      {"+" + rep('9', 17), "+" + rep('9', 16), "+" + rep('9', 17), 31},
      {"+" + rep('9', 16), "-" + rep('9', 17), "+" + rep('9', 16), 31},
      // 32 together always fits.
      {"+" + rep('9', 16), "+" + rep('9', 16), "+" + rep('9', 15) + "8" + rep('0', 15) + "1", 0},
  };
  expectProducts(std::begin(cases), std::end(cases));
}

// Each overflow code is the sum of the adder's results (1 for a carry out of
// the product, 15 for a digit that falls outside it) over the additions of
// the multiplier digit where the product overflowed.
TEST(Multiply, OverflowCodesSumTheAdderResultsOfOneDigit) {
  const ProductCase cases[] = {
      {"+" + rep('1', 32), "+9", "+" + rep('9', 32), 0},
      {"+" + rep('1', 31) + "2", "+9", "+" + rep('1', 31) + "2", 1},
      {"+3", "+" + rep('3', 32), "+" + rep('9', 32), 0},
      {"+3", "+" + rep('3', 31) + "4", "+3", 1},
      // The double and the quadruple keep their 33rd digit.
      {"+2", "+4" + rep('9', 31), "+" + rep('9', 31) + "8", 0},
      {"+2", "+5" + rep('0', 31), "+2", 15},
      {"+4", "+3" + rep('0', 31), "+4", 15},
      {"-3", "+3" + rep('0', 31), "-9" + rep('0', 31), 0},
      {"+333", "+3" + rep('0', 29), "+999" + rep('0', 29), 0},
      {"+400", "+3" + rep('0', 29), "+400", 15},
      {"+900", "+3" + rep('0', 29), "+900", 30},
      // Digit 3 of 7*10^31: the double has a 33rd digit (15), the single then
      // carries out (1).
      {"+3", "+7" + rep('0', 31), "+3", 16},
      // Digit 9 of 24*10^30: the second quadruple and the single carry out.
      {"+9", "+24" + rep('0', 30), "+9", 2},
      // Units digit 5 fits; tens digit 7: quadruple lost (15), double carries
      // (1), single carries (1).
      {"+75", "+4" + rep('0', 30), "+75", 17},
      // Digit 7 of 6*10^31: quadruple and double lost, single carries.
      {"+7", "+6" + rep('0', 31), "+7", 31},
      // Digit 8 of 3*10^31: both quadruples have a 33rd digit.
      {"-8", "+3" + rep('0', 31), "-8", 30},
  };
  expectProducts(std::begin(cases), std::end(cases));
}

TEST(Multiply, MultiplierNibblesAbove9StopTheVisitWithCode12) {
  const ProductCase cases[] = {
      // The left operand is the multiplier (shorter, or equally long).
      {"-1A", "+123", "-1A", 12},
      {"+1A", "+12", "+1A", 12},
      {"+F9", "+" + rep('9', 31), "+F9", 12},
      {"+" + rep('F', 16), "+" + rep('9', 17), "+" + rep('F', 16), 12},
      // The right operand is the multiplier: the result is still the left one.
      {"-123", "+1A", "-123", 12},
      // The length limit is checked before any digit.
      {"+" + rep('E', 17), "+" + rep('9', 17), "+" + rep('E', 17), 16},
  };
  expectProducts(std::begin(cases), std::end(cases));

  // The multiplicand's digits are not examined: +12 x 1A runs through.
  EXPECT_EQ((val("+12") * val("+1A")).getCondCode(), 0);
  EXPECT_EQ((val("+3") * val("+" + rep('B', 20))).getCondCode(), 0);
}

TEST(Multiply, OperandsStayUnchanged) {
  const BCD left = val("-" + rep('9', 17), 7);
  const BCD right = val("+" + rep('9', 16), 3);
  const BCD product = left * right;
  EXPECT_EQ(product.getCondCode(), 31);
  EXPECT_EQ(str(left), "-" + rep('9', 17));
  EXPECT_EQ(left.getCondCode(), 7);
  EXPECT_EQ(str(right), "+" + rep('9', 16));
  EXPECT_EQ(right.getCondCode(), 3);

  // The left operand's code does not leak into a completed product.
  const BCD completed = val("+12", 16) * val("+34", 1);
  EXPECT_EQ(str(completed), "+408");
  EXPECT_EQ(completed.getCondCode(), 0);
}

// The overflow code a product should report, computed from the same rules on
// exact GMP integers: the multiplier's digits from the units up, each adding
// its multiples exactly, an addition scoring 15 when the shifted multiple
// reaches 10^32 and 1 when only the sum does.
int expectedOverflowCode(const Big& multiplicand, const std::string& multiplierDigits) {
  static constexpr int kTimes[10][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {4, 0, 0},
                                        {4, 1, 0}, {4, 2, 0}, {4, 2, 1}, {4, 4, 0}, {4, 4, 1}};
  Big limit;
  mpz_ui_pow_ui(limit.z(), 10, 32);
  Big product;  // kept modulo 10^32, as the 32 product digits hold it
  Big shifted;
  const int length = static_cast<int>(multiplierDigits.size());
  for (int place = 0; place < length; ++place) {
    const int digit = multiplierDigits[static_cast<size_t>(length - 1 - place)] - '0';
    int sum = 0;
    for (int times : kTimes[digit]) {
      if (times == 0) continue;
      mpz_ui_pow_ui(shifted.z(), 10, static_cast<unsigned long>(place));
      mpz_mul(shifted.z(), shifted.z(), multiplicand.z());
      mpz_mul_ui(shifted.z(), shifted.z(), static_cast<unsigned long>(times));
      mpz_abs(shifted.z(), shifted.z());
      const bool lost = mpz_cmp(shifted.z(), limit.z()) >= 0;
      mpz_mod(shifted.z(), shifted.z(), limit.z());
      mpz_add(product.z(), product.z(), shifted.z());
      const bool carried = mpz_cmp(product.z(), limit.z()) >= 0;
      mpz_mod(product.z(), product.z(), limit.z());
      sum += lost ? 15 : carried ? 1 : 0;
    }
    if (sum != 0) return sum;
  }
  return 0;
}

// Random factors of every length, biased towards pairs whose lengths total 32
// to 34 where the product may or may not fit: an exact product with code 0
// whenever it fits in 32 digits, else the left operand and the code the
// additions give.
TEST(Multiply, AgreesWithGmp) {
  RandomDigits random(20240611);
  Big limit;
  mpz_ui_pow_ui(limit.z(), 10, 32);
  int fitting = 0;
  int overflowing = 0;
  for (int i = 0; i < 20000; ++i) {
    const int leftLength = random.pick(1, 32);
    int rightLength;
    switch (random.pick(0, 3)) {
      case 0:
        rightLength = random.pick(1, 32);
        break;
      default:
        rightLength = std::clamp(33 - leftLength + random.pick(-1, 1), 1, 32);
        break;
    }
    const std::string leftDigits = random.ofLength(leftLength);
    const std::string rightDigits = random.ofLength(rightLength);
    const BCD left = val(std::string(1, random.sign()) + leftDigits);
    const BCD right = val(std::string(1, random.sign()) + rightDigits);

    Big exact;
    mpz_mul(exact.z(), Big(left).z(), Big(right).z());
    const BCD product = left * right;
    SCOPED_TRACE(str(left) + " x " + str(right));

    Big magnitude;
    mpz_abs(magnitude.z(), exact.z());
    if (mpz_cmp(magnitude.z(), limit.z()) < 0) {
      ++fitting;
      ASSERT_EQ(product.getCondCode(), 0);
      ASSERT_EQ(mpz_cmp(Big(product).z(), exact.z()), 0);
      ASSERT_EQ(product.sign, exact.sgn() < 0 ? '-' : '+');
      continue;
    }
    ++overflowing;
    ASSERT_EQ(str(product), str(left));
    if (leftLength + rightLength > 33) {
      ASSERT_EQ(product.getCondCode(), 16);
    } else {
      const bool leftMultiplies = leftLength <= rightLength;
      ASSERT_EQ(product.getCondCode(),
                expectedOverflowCode(Big(leftMultiplies ? right : left),
                                     leftMultiplies ? leftDigits : rightDigits));
    }
  }
  // Both outcomes were met often.
  EXPECT_GT(fitting, 5000);
  EXPECT_GT(overflowing, 5000);
}

// Multiplication leaves out steps and multiples that cannot change the
// product or the code; on any bytes, with any signs, it must still give what
// making every addition step by step gives: digits, sign and code.
TEST(Multiply, AgreesWithEveryStepWalkedForAnyBytes) {
  std::mt19937 engine(20261218);
  const char signs[] = {'+', '-', '*'};
  for (int round = 0; round < 40000; ++round) {
    unsigned char a[16], b[16];
    model::randomDigitBytes(engine, a);
    model::randomDigitBytes(engine, b);
    const BCD left(a, signs[engine() % 3], 7);
    const BCD right(b, signs[engine() % 3], 0);
    for (const auto& [x, y] : {std::pair{left, right}, std::pair{right, left}}) {
      const BCD got = x * y;
      const BCD expected = model::multiply(x, y);
      ASSERT_TRUE(same(got, expected)) << shown(x) << " x " << shown(y) << "\n got " << shown(got)
                                       << "\n expected " << shown(expected);
    }
  }
}

// Counting build only: on the scalar path, the reference, a product of
// decimal factors makes the additions its multiplier digits name and forms
// only the multiples they use. A vector path forms at most 2 to 9 times the
// multiplicand once, adds one multiple a non-zero digit, joins its two sums
// (AVX-512 VBMI: the high sum's digits and carries into the low sum) and
// adds the carries left.
TEST(Multiply, AdderCallsAreTheDigitsAdditions) {
  if (!kCountingAdder) GTEST_SKIP() << "a counting build (PENNARU_COUNT_ADDER) counts";
  constexpr int kAdditions[10] = {0, 1, 1, 2, 1, 2, 2, 3, 2, 3};
  const bool reference = detail::adderPath().path == detail::AdderPath::kScalar;
  RandomDigits random(99);
  std::uint64_t products16x16 = 0;
  std::uint64_t reads16x16 = 0;
  for (int round = 0; round < 200; ++round) {
    const std::string multiplier = random.ofLength(1 + round % 16);
    const BCD left = val(multiplier);
    const BCD right = val(random.ofLength(16));
    int additions = 0;
    int nonZero = 0;
    for (const char c : multiplier) {
      additions += kAdditions[c - '0'];
      nonZero += c != '0' ? 1 : 0;
    }
    if (!reference) {
      additions = nonZero;
    }
    takeAdderCounts();
    const BCD product = left * right;
    ASSERT_EQ(product.getCondCode(), 0);
    const AdderCounts counts = takeAdderCounts();
    EXPECT_GE(counts.adderCalls, static_cast<std::uint64_t>(additions)) << multiplier;
    EXPECT_LE(counts.adderCalls, static_cast<std::uint64_t>(additions + (reference ? 2 : 11)))
        << multiplier;
    // Each addition steps at most the multiple's 17 digits and one more;
    // the two that join two sums step at most all 32 places each.
    EXPECT_LE(counts.tableReads, 18 * counts.adderCalls + (reference ? 0 : 2 * 32)) << multiplier;
    if (multiplier.size() == 16) {
      ++products16x16;
      reads16x16 += counts.tableReads;
    }
  }
  // Every path still reads the table for each digit step: a 16 x 16 digit
  // product takes hundreds of reads.
  ASSERT_GT(products16x16, 0u);
  EXPECT_GE(reads16x16 / products16x16, 250u);
}

// The path named in PENNARU_ADDER_PATH is the one every operation takes when
// the processor has it (else a narrower one it has); unnamed, the widest of
// AVX-512 VBMI and AVX2 the processor has, or the scalar steps.
TEST(AdderPath, NamedPathIsTaken) {
  using detail::AdderPath;
  const AdderPath path = detail::adderPath().path;
  RecordProperty("adder_path", detail::adderPathName(path));
  EXPECT_TRUE(detail::adderPathSupported(path));
  EXPECT_EQ(&detail::adderPath(), &detail::adderPath()) << "chosen once";

  const char* named = std::getenv("PENNARU_ADDER_PATH");
  if (named == nullptr) {
    const AdderPath widest = detail::adderPathSupported(AdderPath::kAvx512Vbmi)
                                 ? AdderPath::kAvx512Vbmi
                             : detail::adderPathSupported(AdderPath::kAvx2) ? AdderPath::kAvx2
                                                                            : AdderPath::kScalar;
    EXPECT_EQ(path, widest);
    return;
  }
  for (int p = 0; p < detail::kAdderPaths; ++p) {
    const auto candidate = static_cast<AdderPath>(p);
    if (std::strcmp(named, detail::adderPathName(candidate)) != 0) continue;
    if (detail::adderPathSupported(candidate)) {
      EXPECT_EQ(path, candidate);
    } else {
      EXPECT_LT(static_cast<int>(path), p);
    }
    return;
  }
  ADD_FAILURE() << "PENNARU_ADDER_PATH names no path: " << named;
}

}  // namespace
}  // namespace pennaru
