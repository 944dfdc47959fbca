// Division and remainder: described cases with the remainder taking the
// dividend's sign, the zero divisor, the 33rd digit of the divisor's
// multiples, nibbles above 9, and a differential check against GMP.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "decimal/internal/adder_counters.h"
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

bool same(const BCD& a, const BCD& b) {
  return test::allDigits(a.digits) == test::allDigits(b.digits) && a.sign == b.sign &&
         a.condCode == b.condCode;
}

std::string shown(const BCD& v) {
  return std::string(1, v.sign) + test::allDigits(v.digits) + " cc " + std::to_string(v.condCode);
}

struct DivisionCase {
  std::string dividend;
  std::string divisor;
  std::string quotient;   // sign and significant digits
  std::string remainder;  // sign and significant digits
  int code;
};

void expectDivisions(const DivisionCase* begin, const DivisionCase* end) {
  for (const DivisionCase* c = begin; c != end; ++c) {
    const BCD dividend = val(c->dividend);
    const BCD divisor = val(c->divisor);
    const BCD quotient = dividend / divisor;
    const BCD remainder = dividend % divisor;
    EXPECT_EQ(str(quotient), c->quotient) << c->dividend << " / " << c->divisor;
    EXPECT_EQ(quotient.getCondCode(), c->code) << c->dividend << " / " << c->divisor;
    EXPECT_EQ(str(remainder), c->remainder) << c->dividend << " % " << c->divisor;
    EXPECT_EQ(remainder.getCondCode(), c->code) << c->dividend << " % " << c->divisor;
  }
}

// The quotient is '+' when the sign characters agree and '-' otherwise, also
// when it is zero; the remainder takes the dividend's sign.
TEST(Divide, SignsOfQuotientAndRemainder) {
  const DivisionCase cases[] = {
      {"+999", "+7", "+142", "+5", 0},
      {"+17", "+5", "+3", "+2", 0},
      {"-17", "+5", "-3", "-2", 0},
      {"+17", "-5", "-3", "+2", 0},
      {"-17", "-5", "+3", "-2", 0},
      {"+0", "-5", "-0", "+0", 0},
      {"-0", "+5", "-0", "-0", 0},
      {"+3", "-5", "-0", "+3", 0},
      {"-3", "+5", "-0", "-3", 0},
      {"-17", "+17", "-1", "-0", 0},
      {"+" + rep('9', 32), "-" + rep('9', 32), "-1", "+0", 0},
  };
  expectDivisions(std::begin(cases), std::end(cases));
}

// Sign characters are compared as they are for the quotient; a dividend with
// any sign but '-' counts as non-negative for the remainder.
TEST(Divide, OtherSignCharacters) {
  const BCD dividend(test::digitString("17").bytes, ' ', 0);
  EXPECT_EQ(str(dividend / val("+5")), "-3");
  EXPECT_EQ(str(dividend / BCD(test::digitString("5").bytes, ' ', 0)), "+3");
  EXPECT_EQ(str(dividend % val("-5")), "+2");
  EXPECT_EQ(str(dividend / val("+0")), " 17");
}

TEST(Divide, ZeroDivisorGivesTheDividendWithCode16) {
  const DivisionCase cases[] = {
      {"-123", "+0", "-123", "-123", 16},
      {"+123", "-0", "+123", "+123", 16},
      {"+0", "-0", "+0", "+0", 16},
      {"-" + rep('9', 32), "+0", "-" + rep('9', 32), "-" + rep('9', 32), 16},
  };
  expectDivisions(std::begin(cases), std::end(cases));
}

TEST(Divide, PlacesAndMultiples) {
  const DivisionCase cases[] = {
      // A dividend shorter than the divisor works no place.
      {"+12", "+345", "+0", "+12", 0},
      {"+3", "+5", "+0", "+3", 0},
      {"+" + rep('9', 32), "+9", "+" + rep('1', 32), "+0", 0},
      {"+1" + rep('0', 17) + "123", "+" + pow10(10), "+" + pow10(10), "+123", 0},
      {"+" + pow10(31), "+" + pow10(31), "+1", "+0", 0},
      {"+99" + rep('0', 30), "+3" + rep('0', 29), "+330", "+0", 0},
      {"+" + rep('9', 32), "+25" + rep('0', 28), "+399", "+24" + rep('9', 28), 0},
      // The quadruple of 25*10^30 has a 33rd digit: it never goes.
      {"+" + rep('9', 32), "+25" + rep('0', 30), "+3", "+24" + rep('9', 30), 0},
      // The double of 5*10^31 has a 33rd digit as well.
      {"+5" + rep('0', 31), "+5" + rep('0', 31), "+1", "+0", 0},
      {"+9" + rep('0', 31), "+3" + rep('0', 31), "+3", "+0", 0},
      {"+" + rep('9', 32), "+6" + rep('0', 31), "+1", "+3" + rep('9', 31), 0},
      {"+" + rep('9', 32), "+2" + rep('0', 31), "+4", "+1" + rep('9', 31), 0},
      // Quotient digits 8 and 9 take the quadruple twice.
      {"+" + rep('9', 32), "+1", "+" + rep('9', 32), "+0", 0},
      {"+" + rep('8', 32), "+1", "+" + rep('8', 32), "+0", 0},
      {"+98765432109876543210987654321098", "+12345678901234567", "+8000000072900001",
       "+2965308818786531", 0},
  };
  expectDivisions(std::begin(cases), std::end(cases));
}

TEST(Divide, SelectorRGivesTheRemainderAnyOtherTheQuotient) {
  const BCD dividend = val("-999");
  const BCD divisor = val("+7");
  EXPECT_EQ(str(BCD::divide(dividend, divisor, 'R')), "-5");
  EXPECT_EQ(str(BCD::divide(dividend, divisor, 'Q')), "-142");
  EXPECT_EQ(str(BCD::divide(dividend, divisor, 'r')), "-142");
  EXPECT_EQ(str(BCD::divide(dividend, divisor, '\0')), "-142");
}

TEST(Divide, OperandsStayUnchanged) {
  const BCD dividend = val("-" + rep('9', 32), 7);
  const BCD divisor = val("+25" + rep('0', 30), 1);
  for (const BCD& result : {dividend / divisor, dividend % divisor, dividend / val("+0")}) {
    (void)result;
    EXPECT_EQ(str(dividend), "-" + rep('9', 32));
    EXPECT_EQ(dividend.getCondCode(), 7);
    EXPECT_EQ(str(divisor), "+25" + rep('0', 30));
    EXPECT_EQ(divisor.getCondCode(), 1);
  }
  // The dividend's code does not leak into a completed result.
  EXPECT_EQ((val("+12", 16) / val("+5", 1)).getCondCode(), 0);
}

// With nibbles above 9 the trials no longer mean "fits", and an unbounded
// quadruple loop would never end (a lone nibble 10 divided by itself).
// Every such division must end, with a quotient nibble of at most 11.
TEST(Divide, EndsForOperandsFullOfNibblesAbove9) {
  const BCD lone = val("+A");
  const BCD quotient = lone / lone;
  EXPECT_EQ(quotient.getCondCode(), 0);
  EXPECT_EQ((lone % lone).getCondCode(), 0);

  for (char dividendNibble = 'A'; dividendNibble <= 'F'; ++dividendNibble) {
    for (char divisorNibble = 'A'; divisorNibble <= 'F'; ++divisorNibble) {
      for (int n = 1; n <= 32; ++n) {
        for (int d = 1; d <= 32; ++d) {
          const BCD q = val(rep(dividendNibble, n)) / val(rep(divisorNibble, d));
          ASSERT_EQ(q.getCondCode(), 0);
          for (unsigned char byte : q.digits) {
            ASSERT_LE(byte & 0x0F, 11);
            ASSERT_LE(byte >> 4, 11);
          }
        }
      }
    }
  }

  RandomDigits random(77);
  const char kNibbles[] = "0123456789ABCDEF";
  for (int i = 0; i < 3000; ++i) {
    std::string dividend;
    std::string divisor;
    for (int k = random.pick(1, 32); k > 0; --k) dividend += kNibbles[random.pick(0, 15)];
    for (int k = random.pick(1, 32); k > 0; --k) divisor += kNibbles[random.pick(0, 15)];
    if (val(divisor).sigDigits() == 0) continue;
    ASSERT_EQ((val(dividend) % val(divisor)).getCondCode(), 0) << dividend << " % " << divisor;
  }
}

// Random dividends and divisors of every pair of lengths and signs: the
// quotient truncated towards zero with its sign rule, the remainder with the
// dividend's sign, and dividend = quotient * divisor + remainder.
TEST(Divide, AgreesWithGmp) {
  RandomDigits random(20240612);
  for (int dividendLength = 1; dividendLength <= 32; ++dividendLength) {
    for (int divisorLength = 1; divisorLength <= 32; ++divisorLength) {
      for (int sample = 0; sample < 6; ++sample) {
        const BCD dividend = val(std::string(1, random.sign()) + random.ofLength(dividendLength));
        const BCD divisor = val(std::string(1, random.sign()) + random.ofLength(divisorLength));
        const BCD quotient = dividend / divisor;
        const BCD remainder = dividend % divisor;
        SCOPED_TRACE(str(dividend) + " / " + str(divisor));

        Big q;
        Big r;
        mpz_tdiv_qr(q.z(), r.z(), Big(dividend).z(), Big(divisor).z());
        ASSERT_EQ(quotient.getCondCode(), 0);
        ASSERT_EQ(remainder.getCondCode(), 0);
        ASSERT_EQ(mpz_cmp(Big(quotient).z(), q.z()), 0);
        ASSERT_EQ(mpz_cmp(Big(remainder).z(), r.z()), 0);
        ASSERT_EQ(quotient.sign, dividend.sign == divisor.sign ? '+' : '-');
        ASSERT_EQ(remainder.sign, dividend.sign);

        Big rebuilt;
        mpz_mul(rebuilt.z(), Big(quotient).z(), Big(divisor).z());
        mpz_add(rebuilt.z(), rebuilt.z(), Big(remainder).z());
        ASSERT_EQ(mpz_cmp(rebuilt.z(), Big(dividend).z()), 0);
      }
    }
  }
}

// Division leaves out trials whose outcome is certain and steps only the
// digits a trial can change; on any bytes, with any signs, it must still
// give what trying every subtraction step by step gives.
TEST(Divide, AgreesWithEveryStepWalkedForAnyBytes) {
  std::mt19937 engine(20261219);
  const char signs[] = {'+', '-', '*'};
  for (int round = 0; round < 30000; ++round) {
    unsigned char a[16], b[16];
    model::randomDigitBytes(engine, a);
    model::randomDigitBytes(engine, b);
    const BCD dividend(a, signs[engine() % 3], 3);
    const BCD divisor(b, signs[engine() % 3], 0);
    for (const auto& [x, y] : {std::pair{dividend, divisor}, std::pair{divisor, dividend}}) {
      for (const char selector : {'Q', 'R'}) {
        const BCD got = BCD::divide(x, y, selector);
        const BCD expected = model::divide(x, y, selector);
        ASSERT_TRUE(same(got, expected))
            << shown(x) << (selector == 'R' ? " % " : " / ") << shown(y) << "\n got " << shown(got)
            << "\n expected " << shown(expected);
      }
    }
  }
}

// Counting build only: at most the two additions that form the multiples
// and five trials a place, and fewer reads than a trial of every digit.
TEST(Divide, TrialsStayWithinTheDesign) {
  if (!kCountingAdder) GTEST_SKIP() << "a counting build (PENNARU_COUNT_ADDER) counts";
  RandomDigits random(98);
  std::uint64_t quotients32By16 = 0;
  std::uint64_t reads32By16 = 0;
  std::uint64_t quotients32By1 = 0;
  std::uint64_t reads32By1 = 0;
  for (int round = 0; round < 200; ++round) {
    const int divisorLength = 1 + round % 16;
    const BCD dividend = val(random.ofLength(32));
    const BCD divisor = val(random.ofLength(divisorLength));
    const int places = 32 - divisorLength + 1;
    takeAdderCounts();
    EXPECT_EQ((dividend / divisor).getCondCode(), 0);
    const AdderCounts counts = takeAdderCounts();
    EXPECT_LE(counts.adderCalls, static_cast<std::uint64_t>(2 + 5 * places));
    // A trial steps at most the place's digit up to the working digits' top.
    EXPECT_LE(counts.tableReads,
              static_cast<std::uint64_t>(32 * 2 + 5 * places * (divisorLength + 1)));
    if (divisorLength == 16) {
      ++quotients32By16;
      reads32By16 += counts.tableReads;
    }
    if (divisorLength == 1) {
      ++quotients32By1;
      reads32By1 += counts.tableReads;
    }
  }
  // Every path still reads the table for each digit step of a trial that
  // goes: a quotient of 32 by 16 digits takes hundreds of reads.
  ASSERT_GT(quotients32By16, 0u);
  EXPECT_GE(reads32By16 / quotients32By16, 250u);
  // And by one digit, at least one read for each of the quotient's 32
  // places.
  ASSERT_GT(quotients32By1, 0u);
  EXPECT_GE(reads32By1 / quotients32By1, 32u);
}

}  // namespace
}  // namespace pennaru
