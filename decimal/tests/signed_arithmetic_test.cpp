// Signed addition, subtraction, negation and comparison: tables of cases and
// a differential check against sign-and-magnitude arithmetic in
// unsigned __int128.
#include <gtest/gtest.h>

#include <string>

#include "decimal/tests/test_support.h"

namespace pennaru {
namespace {

using test::allDigits;
using test::fromU128;
using test::kTen32;
using test::pow10;
using test::rep;
using test::str;
using test::toU128;
using test::u128;
using test::val;
using test::withSign;

// Exercises the signed operators of BCD from two sides: fixed tables pin the edge cases, and a
// randomized run recomputes results in binary. Operands are mostly built from signed text by val,
// and results are read back through str or allDigits together with the condition code, because the
// digits alone can't show a lost carry or a failed subtraction. Sums report 0, 1 for a carry or 16
// when neither subtraction completes; compare reports 8, 4 or 2. The 32 nines held here are the
// largest magnitude, one step below a carry.
const std::string kNines = rep('9', 32);

struct ArithmeticCase {
  std::string left;
  char op;  // '+' or '-'
  std::string right;
  std::string result;  // sign and significant digits
  int code;
};

// Any op but '+' subtracts. Both operands are const, so the binary operators have to work without
// changing them.
BCD apply(const BCD& left, char op, const BCD& right) {
  return op == '+' ? left + right : left - right;
}

TEST(BcdSignedArithmetic, Table) {
  // In the carry rows the result is the true sum less 10^32: twice 32 nines is 2*10^32 - 2, which
  // leaves 31 nines and an 8. If the kept digits are all zero the sign is '+', even for two
  // negative operands, and only code 1 tells the result from a real zero.
  const ArithmeticCase cases[] = {
      // Different signs, equal lengths: both orders of subtraction.
      {"+5", '+', "-3", "+2", 0},
      {"+3", '+', "-5", "-2", 0},
      {"-5", '+', "+3", "-2", 0},
      {"-3", '+', "+5", "+2", 0},
      // Zeros always come out as '+'.
      {"+5", '+', "-5", "+0", 0},
      {"-5", '+', "+5", "+0", 0},
      {"-0", '+', "-0", "+0", 0},
      {"+0", '+', "-0", "+0", 0},
      {"-0", '+', "+0", "+0", 0},
      {"+5", '-', "+5", "+0", 0},
      {"-" + kNines, '-', "-" + kNines, "+0", 0},
      // Carry out of the top digit: low 32 digits, code 1.
      {"+" + kNines, '+', "+1", "+0", 1},
      {"-" + kNines, '+', "-1", "+0", 1},
      {"-" + kNines, '+', "-" + kNines, "-" + rep('9', 31) + "8", 1},
      {"+" + kNines, '-', "-" + kNines, "+" + rep('9', 31) + "8", 1},
      {"+5" + rep('0', 31), '+', "+5" + rep('0', 31), "+0", 1},
      {"+" + rep('9', 31), '+', "+1", "+" + pow10(31), 0},
      // Different lengths: one pass, the longer magnitude first.
      {"+123", '+', "-45", "+78", 0},
      {"+45", '+', "-123", "-78", 0},
      {"-123", '+', "+45", "-78", 0},
      {"-45", '+', "+123", "+78", 0},
      {"+" + pow10(31), '+', "-1", "+" + rep('9', 31), 0},
      {"-1", '+', "+" + pow10(31), "+" + rep('9', 31), 0},
      // Subtraction flips the sign of the right operand.
      {"+123", '-', "-45", "+168", 0},
      {"-45", '-', "+123", "-168", 0},
      {"+0", '-', "+7", "-7", 0},
      {"-7", '-', "+0", "-7", 0},
      {"-5", '-', "-0", "-5", 0},
      {"+0", '-', "-0", "+0", 0},
      {"+" + kNines, '-', "+" + kNines, "+0", 0},
      {"+" + kNines, '-', "+" + rep('9', 31) + "8", "+1", 0},
      {"+" + rep('9', 31) + "8", '-', "+" + kNines, "-1", 0},
  };
  for (const auto& c : cases) {
    const BCD r = apply(val(c.left), c.op, val(c.right));
    EXPECT_EQ(str(r), c.result) << c.left << ' ' << c.op << ' ' << c.right;
    EXPECT_EQ(r.getCondCode(), c.code) << c.left << ' ' << c.op << ' ' << c.right;
  }
}

TEST(BcdSignedArithmetic, OperandsStayUnchanged) {
  // The codes 7 and 16 are ones that neither result below has, so an operand overwritten with a
  // result would show up.
  const BCD left = val("-" + kNines, 7);
  const BCD right = val("-1", 16);
  for (char op : {'+', '-'}) {
    const BCD r = apply(left, op, right);
    EXPECT_EQ(str(left), "-" + kNines);
    EXPECT_EQ(left.getCondCode(), 7);
    // Subtraction works with the opposite of the right sign; the '-' still being here shows that
    // the flip never reaches the operand.
    EXPECT_EQ(str(right), "-1");
    EXPECT_EQ(right.getCondCode(), 16);
    // The sum carries (code 1) and the difference is 31 nines and an 8 (code 0), so a 7 could only
    // have leaked from the left operand.
    EXPECT_NE(r.getCondCode(), 7);
  }
}

TEST(BcdSignedArithmetic, AddSignedTakesTheGivenSignForTheRightMagnitude) {
  const BCD left = val("+10");
  const BCD right = val("-3");
  // The right operand's own '-' is ignored: 10 and 3 under '+' give 13, and under '-' give 7.
  EXPECT_EQ(str(BCD::addSigned(left, right, '+')), "+13");
  EXPECT_EQ(str(BCD::addSigned(left, right, '-')), "+7");
  EXPECT_EQ(str(BCD::addSigned(right, left, '-')), "-13");
}

TEST(BcdSignedArithmetic, BothOrdersBorrowingGiveCode16) {
  // The nibble B against 1: the adder's answer for a pair holding a nibble
  // above 9 borrows in both orders, so neither subtraction completes. The
  // digits and sign are those of the second order (left minus right).
  const BCD r = val("+1") + val("-B");
  EXPECT_EQ(r.getCondCode(), 16);
  EXPECT_EQ(r.sign, '+');
  EXPECT_EQ(allDigits(r.digits), rep('9', 31) + "B");

  // Subtracting turns -B into +B, so the signs differ again and both orders are tried as above.
  // The digits match the first case, and the sign is again the left operand's.
  const BCD s = val("-1") - val("-B");
  EXPECT_EQ(s.getCondCode(), 16);
  EXPECT_EQ(s.sign, '-');
  EXPECT_EQ(allDigits(s.digits), rep('9', 31) + "B");
}

TEST(BcdSignedArithmetic, SignsAgreeOnlyWhenTheCharactersAreEqual) {
  // Any sign but '-' is non-negative, yet the magnitudes are added only when
  // the two sign characters are the same, and a zero keeps any sign but '-'.
  EXPECT_EQ(str(withSign(' ', "5") + withSign(' ', "3")), " 8");
  // The right operand enters as '-', which differs from ' ', so 5 - 3 is taken and the blank of
  // the larger magnitude stays.
  EXPECT_EQ(str(withSign(' ', "5") - withSign(' ', "3")), " 2");
  EXPECT_EQ(str(withSign(' ', "5") + val("+3")), " 2");
  // Magnitudes that cancel give '+0', not a blank zero; adding two blank zeros, as in the last
  // line, keeps the blank.
  EXPECT_EQ(str(withSign(' ', "3") - withSign(' ', "3")), "+0");
  EXPECT_EQ(str(withSign(' ', "3") + withSign(' ', "0")), " 3");
  EXPECT_EQ(str(withSign(' ', "0") + withSign(' ', "0")), " 0");
}

TEST(BcdSignedArithmetic, MinusTakesARightSignOtherThanPlusOrMinusAsPlus) {
  // left - right adds the right magnitude with the opposite sign: '-' for any
  // right sign but '-'. So it is subtracted from a '+' left and added to a
  // '-' left.
  struct Case {
    BCD left;
    BCD right;
    std::string difference;
  } cases[] = {
      {val("+5"), withSign(' ', "3"), "+2"}, {val("-5"), withSign(' ', "3"), "-8"},
      {val("+5"), withSign('*', "8"), "-3"}, {val("-5"), withSign('*', "8"), "-13"},
      {val("+0"), withSign('#', "0"), "+0"},
  };
  // For -5 minus a blank 3, the right sign becomes '-', equal to the left one, so 5 + 3 gives -8.
  // For +5 minus '*' 8 the signs differ, and 8 - 5 gives -3.
  for (const auto& c : cases) {
    const BCD d = c.left - c.right;
    EXPECT_EQ(str(d), c.difference) << str(c.left) << " - '" << c.right.sign << "'" << str(c.right);
    EXPECT_EQ(d.getCondCode(), 0);
  }
}

TEST(BcdNegation, FlipsTheObjectItselfAndReturnsItsCopy) {
  BCD v = val("+0", 5);
  // Unlike a sum, negation does not turn a zero into '+0', and it carries the condition code
  // along.
  const BCD first = -v;
  EXPECT_EQ(str(first), "-0");
  EXPECT_EQ(first.getCondCode(), 5);
  EXPECT_EQ(str(v), "-0");
  EXPECT_EQ(v.getCondCode(), 5);

  const BCD second = -v;
  EXPECT_EQ(str(second), "+0");
  EXPECT_EQ(str(v), "+0");

  BCD odd = withSign('*', "42", 1);
  // These two lines depend on their order: '*' becomes '-', then '-' becomes '+'. Two negations
  // therefore do not bring back an odd sign character.
  EXPECT_EQ(str(-odd), "-42");
  EXPECT_EQ(str(-odd), "+42");
  EXPECT_EQ(odd.getCondCode(), 1);
}

struct CompareCase {
  std::string left, right;
  // 8 when left is greater, 4 when it is less, 2 when they are equal.
  int code;
};

TEST(BcdCompare, Table) {
  // With one more digit appended this fills all 32 places, so those rows differ only in the last
  // digit.
  const std::string big = rep('9', 31);
  // The sign decides before the digits, which puts -0 below +0. Between two negatives the larger
  // magnitude is the lesser value, so -100 against -5 gives 4.
  const CompareCase cases[] = {
      {"+5", "+3", 8},
      {"+3", "+5", 4},
      {"+5", "+5", 2},
      {"-5", "-3", 4},
      {"-3", "-5", 8},
      {"-5", "-5", 2},
      {"-100", "-5", 4},
      {"+100", "+5", 8},
      {"-3", "+5", 4},
      {"+5", "-3", 8},
      {"+0", "-0", 8},
      {"-0", "+0", 4},
      {"+0", "+0", 2},
      {"-0", "-0", 2},
      {"-0", "-12", 8},
      {"+0", "+12", 4},
      {"+" + big + "3", "+" + big + "4", 4},
      {"+" + big + "4", "+" + big + "3", 8},
      {"-" + big + "3", "-" + big + "4", 8},
      {"+" + pow10(31), "+" + big, 8},
      {"+" + kNines, "+" + kNines, 2},
      {"-" + kNines, "+0", 4},
      {"+1", "+" + pow10(31), 4},
  };
  for (const auto& c : cases) {
    const BCD left = val(c.left);
    const BCD right = val(c.right);
    EXPECT_EQ(BCD::compare(left, right), c.code) << c.left << " vs " << c.right;
    EXPECT_EQ(left > right, c.code == 8 ? 1 : 0) << c.left << " > " << c.right;
    EXPECT_EQ(left < right, c.code == 4 ? 1 : 0) << c.left << " < " << c.right;
    EXPECT_EQ(left == right, c.code == 2 ? 1 : 0) << c.left << " == " << c.right;
    EXPECT_EQ(left != right, c.code != 2 ? 1 : 0) << c.left << " != " << c.right;
  }
}

TEST(BcdCompare, AnySignButMinusIsNonNegative) {
  // Comparison finds ' ' and '+' equal here, although addition treats them as different signs.
  EXPECT_EQ(BCD::compare(withSign(' ', "5"), val("+5")), 2);
  EXPECT_EQ(BCD::compare(withSign(' ', "5"), val("-5")), 8);
  EXPECT_EQ(BCD::compare(withSign('*', "0"), val("-0")), 8);
  EXPECT_EQ(BCD::compare(withSign('*', "3"), withSign(' ', "4")), 4);
}

TEST(BcdCompare, OperandsStayUnchanged) {
  const BCD left = val("-" + kNines, 3);
  const BCD right = val("-" + rep('9', 31) + "8", 1);
  EXPECT_EQ(BCD::compare(left, right), 4);
  EXPECT_EQ(str(left), "-" + kNines);
  EXPECT_EQ(left.getCondCode(), 3);
  EXPECT_EQ(str(right), "-" + rep('9', 31) + "8");
  EXPECT_EQ(right.getCondCode(), 1);
}

// Sign and magnitude arithmetic on the same values, independent of the adder.
struct Signed {
  char sign;
  u128 magnitude;
};

struct Reference {
  Signed value;
  int code;
};

// Two magnitudes below 10^32 add up to less than 2*10^32, far inside 128 bits, so the sum can't
// wrap and at most one carry is lost.
Reference referenceSum(Signed a, Signed b) {
  Signed r;
  int code = 0;
  if (a.sign == b.sign) {
    const u128 sum = a.magnitude + b.magnitude;
    code = sum >= kTen32 ? 1 : 0;
    r = {a.sign, sum % kTen32};
  } else if (a.magnitude >= b.magnitude) {
    r = {a.sign, a.magnitude - b.magnitude};
  } else {
    r = {b.sign, b.magnitude - a.magnitude};
  }
  // This has to follow the reduction by 10^32, since a carry can also leave zero: -1 added to
  // minus 32 nines must become '+0' with code 1.
  if (r.magnitude == 0) r.sign = '+';
  return {r, code};
}

int referenceCompare(Signed a, Signed b) {
  const bool aNegative = a.sign == '-';
  const bool bNegative = b.sign == '-';
  if (aNegative != bNegative) return aNegative ? 4 : 8;
  if (a.magnitude == b.magnitude) return 2;
  // A negative sign reverses the order of magnitudes: for -5 and -3, 5 > 3 is true and so is
  // aNegative, the two are not unequal, and the answer is 4.
  return (a.magnitude > b.magnitude) != aNegative ? 8 : 4;
}

std::string text(Signed s) {
  return std::string(1, s.sign) + allDigits(fromU128(s.magnitude).bytes);
}

TEST(BcdSignedArithmetic, MatchesSignAndMagnitudeArithmeticOnRandomValues) {
  test::RandomDigits random(0x5167ED);
  for (int round = 0; round < 20000; ++round) {
    const std::string leftDigits = random.ofLength(random.length());
    const std::string rightDigits = random.ofLength(random.length());
    // Every sign combination, in turn.
    const char leftSign = round % 2 ? '-' : '+';
    // Rounds 0 to 3 give the pairs ++, -+, +- and --, so 20000 rounds cover each pair 5000 times.
    const char rightSign = (round / 2) % 2 ? '-' : '+';
    const BCD left = val(leftSign + leftDigits);
    const BCD right = val(rightSign + rightDigits);
    const Signed a{leftSign, toU128(left.digits)};
    const Signed b{rightSign, toU128(right.digits)};
    // The reference only adds, so a - b is checked as a + (-b).
    const Signed negB{rightSign == '-' ? '+' : '-', b.magnitude};

    const BCD sum = left + right;
    const Reference expectedSum = referenceSum(a, b);
    ASSERT_EQ(text({sum.sign, toU128(sum.digits)}), text(expectedSum.value))
        << text(a) << " + " << text(b);
    ASSERT_EQ(sum.getCondCode(), expectedSum.code) << text(a) << " + " << text(b);

    const BCD difference = left - right;
    const Reference expectedDifference = referenceSum(a, negB);
    ASSERT_EQ(text({difference.sign, toU128(difference.digits)}), text(expectedDifference.value))
        << text(a) << " - " << text(b);
    ASSERT_EQ(difference.getCondCode(), expectedDifference.code) << text(a) << " - " << text(b);

    ASSERT_EQ(BCD::compare(left, right), referenceCompare(a, b)) << text(a) << " vs " << text(b);
    // Swapping the operands must exchange 8 and 4 and leave 2 as it is.
    ASSERT_EQ(BCD::compare(right, left), referenceCompare(b, a)) << text(b) << " vs " << text(a);
    ASSERT_EQ(BCD::compare(left, left), 2) << text(a);
  }
}

}  // namespace
}  // namespace pennaru
