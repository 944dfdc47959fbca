// Digit shifts: tables of cases, and every shift with every count checked
// against unsigned __int128 arithmetic on the magnitude.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "decimal/tests/test_support.h"

namespace pennaru {
namespace {

using test::allDigits;
using test::fromU128;
using test::pow10;
using test::pow10u;
using test::rep;
using test::str;
using test::toU128;
using test::u128;
using test::val;
using test::withSign;

const std::string kNines = rep('9', 32);

enum class Shift { kLeft, kRight, kRound };

int run(BCD& v, Shift shift, unsigned short count) {
  switch (shift) {
    case Shift::kLeft:
      return v.shiftLeft(count);
    case Shift::kRight:
      return v.shiftRight(count);
    case Shift::kRound:
      return v.shiftRightRound(count);
  }
  return -1;
}

const char* name(Shift shift) {
  switch (shift) {
    case Shift::kLeft:
      return "shiftLeft";
    case Shift::kRight:
      return "shiftRight";
    case Shift::kRound:
      return "shiftRightRound";
  }
  return "?";
}

struct ShiftCase {
  Shift shift;
  std::string before;
  unsigned short count;
  std::string after;  // sign and significant digits
  int result;         // also the condition code afterwards
};

TEST(BcdShifts, Table) {
  const std::string digits32 = "1" + rep('2', 30) + "3";
  const ShiftCase cases[] = {
      {Shift::kLeft, "+45", 1, "+450", 0},
      {Shift::kLeft, "-45", 2, "-4500", 0},
      {Shift::kLeft, "+123", 3, "+123000", 0},
      {Shift::kLeft, "+99", 30, "+99" + rep('0', 30), 0},
      {Shift::kLeft, "+99", 31, "+99", 16},
      {Shift::kLeft, "+1", 31, "+" + pow10(31), 0},
      {Shift::kLeft, "+1", 32, "+1", 16},
      {Shift::kLeft, "+" + digits32, 1, "+" + digits32, 16},
      {Shift::kLeft, "+" + digits32, 0, "+" + digits32, 0},
      {Shift::kLeft, "+0", 32, "+0", 0},
      {Shift::kLeft, "-0", 33, "-0", 16},
      {Shift::kLeft, "+7", 0, "+7", 0},
      {Shift::kLeft, "+1234567", 25, "+1234567" + rep('0', 25), 0},
      {Shift::kLeft, "+1234567", 26, "+1234567", 16},

      {Shift::kRight, "+123", 1, "+12", 0},
      {Shift::kRight, "+123", 2, "+1", 0},
      {Shift::kRight, "+123", 3, "+0", 0},
      {Shift::kRight, "+123", 32, "+0", 0},
      {Shift::kRight, "-5", 1, "-0", 0},
      {Shift::kRight, "+123", 33, "+123", 16},
      {Shift::kRight, "+123", 32768, "+123", 16},
      {Shift::kRight, "+123", 65535, "+123", 16},
      {Shift::kRight, "+123", 0, "+123", 0},
      {Shift::kRight, "+" + digits32, 1, "+1" + rep('2', 30), 0},
      {Shift::kRight, "+" + digits32, 31, "+1", 0},
      {Shift::kRight, "+" + digits32, 32, "+0", 0},
      {Shift::kRight, "+" + rep('8', 31), 31, "+0", 0},
      {Shift::kRight, "+" + rep('8', 31), 30, "+8", 0},

      {Shift::kRound, "+125", 1, "+13", 0},
      {Shift::kRound, "+124", 1, "+12", 0},
      {Shift::kRound, "+15", 1, "+2", 0},
      {Shift::kRound, "+25", 1, "+3", 0},
      {Shift::kRound, "+149", 2, "+1", 0},
      {Shift::kRound, "-150", 2, "-2", 0},
      {Shift::kRound, "+999", 1, "+100", 0},
      {Shift::kRound, "+999", 3, "+1", 0},
      {Shift::kRound, "+999", 4, "+0", 0},
      {Shift::kRound, "+123", 3, "+0", 0},
      {Shift::kRound, "+523", 3, "+1", 0},
      {Shift::kRound, "-123", 3, "-0", 0},
      {Shift::kRound, "+123", 0, "+123", 0},
      {Shift::kRound, "+123", 33, "+123", 16},
      {Shift::kRound, "+123", 65535, "+123", 16},
      // The rounding carry out of the top digit is kept: 10^(32 - count).
      {Shift::kRound, "+" + kNines, 1, "+" + pow10(31), 0},
      {Shift::kRound, "-" + kNines, 5, "-" + pow10(27), 0},
      {Shift::kRound, "+" + kNines, 32, "+1", 0},
      {Shift::kRound, "+" + rep('9', 31) + "5", 1, "+" + pow10(31), 0},
      {Shift::kRound, "+" + rep('9', 31) + "4", 1, "+" + rep('9', 31), 0},
      {Shift::kRound, "+" + rep('9', 30) + "50", 2, "+" + pow10(30), 0},
      {Shift::kRound, "+5" + rep('0', 31), 32, "+1", 0},
      {Shift::kRound, "-9" + rep('0', 31), 32, "-1", 0},
      {Shift::kRound, "+4" + rep('9', 31), 32, "+0", 0},
  };
  for (const auto& c : cases) {
    BCD v = val(c.before, 7);
    const int result = run(v, c.shift, c.count);
    EXPECT_EQ(result, c.result) << name(c.shift) << ' ' << c.before << " by " << c.count;
    EXPECT_EQ(v.getCondCode(), c.result) << name(c.shift) << ' ' << c.before << " by " << c.count;
    EXPECT_EQ(str(v), c.after) << name(c.shift) << ' ' << c.before << " by " << c.count;
  }
}

struct CoupledCase {
  std::string before;
  unsigned short count;
  std::string kept, out;
};

TEST(BcdShiftRightCoupled, Table) {
  const CoupledCase cases[] = {
      {"-123", 1, "-12", "-3"},
      {"-123", 2, "-1", "-23"},
      {"-123", 3, "-0", "-123"},
      {"-120", 1, "-12", "-0"},
      {"+" + kNines, 32, "+0", "+" + kNines},
      {"+" + kNines, 31, "+9", "+" + rep('9', 31)},
      {"+" + kNines, 1, "+" + rep('9', 31), "+9"},
      {"+0", 5, "+0", "+0"},
      {"+1234567", 4, "+123", "+4567"},
      {"+1234567", 5, "+12", "+34567"},
  };
  for (const auto& c : cases) {
    BCD v = val(c.before, 7);
    BCD out = withSign('*', kNines, 9);
    EXPECT_EQ(v.shiftRightCoupled(out, c.count), 0) << c.before << " by " << c.count;
    EXPECT_EQ(str(v), c.kept) << c.before << " by " << c.count;
    EXPECT_EQ(v.getCondCode(), 0);
    EXPECT_EQ(str(out), c.out) << c.before << " by " << c.count;
    EXPECT_EQ(out.getCondCode(), 0);
  }
}

TEST(BcdShiftRightCoupled, CountZeroOrAbove32ChangesNeitherObject) {
  for (unsigned short count : {0, 33, 32768, 65535}) {
    BCD v = val("-123", 7);
    BCD out = withSign('*', "456", 9);
    EXPECT_EQ(v.shiftRightCoupled(out, count), count == 0 ? 0 : 16) << count;
    EXPECT_EQ(str(v), "-123");
    EXPECT_EQ(v.getCondCode(), 7);
    EXPECT_EQ(str(out), "*456");
    EXPECT_EQ(out.getCondCode(), 9);
  }
}

// Every shift on one value by one count, checked against the magnitude's
// arithmetic: the digits, the sign (never changed), the result and the
// condition codes of both objects. The shifted objects live on the heap at
// the start of their own allocations: a byte read or written before digit
// byte 0 falls into the sanitizer's red zone, and one beyond byte 15 lands
// in the sign or the condition code, which are read back.
void checkAllShifts(const BCD& start, unsigned short count) {
  const u128 v = toU128(start.digits);
  const int length = start.sigDigits();
  auto what = [&] {
    return std::string(1, start.sign) + allDigits(start.digits) + " by " + std::to_string(count);
  };
  const bool rightInRange = count <= 32;
  const u128 scale = pow10u(rightInRange ? count : 0);

  struct Expected {
    Shift shift;
    int result;
    u128 digits;
  };
  const Expected expected[] = {
      {Shift::kLeft, count + length > 32 ? 16 : 0, count + length > 32 ? v : v * pow10u(count)},
      {Shift::kRight, rightInRange ? 0 : 16, v / scale},
      {Shift::kRound, rightInRange ? 0 : 16, count == 0 ? v : (v + scale / 2) / scale},
  };
  for (const auto& e : expected) {
    const auto s = std::make_unique<BCD>(start);
    const int result = run(*s, e.shift, count);
    ASSERT_EQ(result, e.result) << name(e.shift) << ' ' << what();
    ASSERT_EQ(s->getCondCode(), e.result) << name(e.shift) << ' ' << what();
    ASSERT_EQ(s->sign, start.sign) << name(e.shift) << ' ' << what();
    ASSERT_TRUE(toU128(s->digits) == e.digits)
        << name(e.shift) << ' ' << what() << " gave " << allDigits(s->digits);
  }

  const auto s = std::make_unique<BCD>(start);
  const auto out = std::make_unique<BCD>(withSign('*', kNines, 9));
  const int result = s->shiftRightCoupled(*out, count);
  const bool moves = rightInRange && count > 0;
  ASSERT_EQ(result, rightInRange ? 0 : 16) << "shiftRightCoupled " << what();
  ASSERT_EQ(s->getCondCode(), moves ? 0 : start.getCondCode()) << "shiftRightCoupled " << what();
  ASSERT_EQ(s->sign, start.sign) << "shiftRightCoupled " << what();
  ASSERT_TRUE(toU128(s->digits) == v / scale)
      << "shiftRightCoupled " << what() << " kept " << allDigits(s->digits);
  ASSERT_EQ(out->sign, moves ? start.sign : '*') << "shiftRightCoupled " << what();
  ASSERT_EQ(out->getCondCode(), moves ? 0 : 9) << "shiftRightCoupled " << what();
  ASSERT_TRUE(toU128(out->digits) == (moves ? v % scale : test::kTen32 - 1))
      << "shiftRightCoupled " << what() << " gave " << allDigits(out->digits);
}

TEST(BcdShifts, MatchMagnitudeArithmeticForEveryCount) {
  test::RandomDigits random(0x5A1F7);
  std::vector<std::string> values = {"0",
                                     "1",
                                     "5",
                                     "9",
                                     "10",
                                     kNines,
                                     rep('9', 31),
                                     pow10(31),
                                     "5" + rep('0', 31),
                                     "4" + rep('9', 31),
                                     rep('9', 16)};
  for (int n = 0; n <= 31; ++n) values.push_back(pow10(n));
  for (int round = 0; round < 300; ++round) values.push_back(random.ofLength(random.length()));

  std::vector<unsigned short> counts;
  for (unsigned short count = 0; count <= 34; ++count) counts.push_back(count);
  for (unsigned short count : {40, 64, 100, 255, 256, 1000, 32767, 32768, 65534, 65535}) {
    counts.push_back(count);
  }

  int index = 0;
  for (const auto& digits : values) {
    const char sign = (index++ % 2) ? '-' : '+';
    const BCD start = val(sign + digits, 7);
    for (unsigned short count : counts) {
      checkAllShifts(start, count);
      if (testing::Test::HasFatalFailure()) return;
    }
  }
}

// The edges for every count the type can hold; run under the sanitizers this
// shows that no count reads or writes outside the 16 digit bytes.
TEST(BcdShifts, EveryCountStaysInsideTheDigitBytes) {
  const std::string values[] = {
      "+0", "-0", "+1", "-" + kNines, "+" + rep('9', 31), "-" + pow10(31), "+5" + rep('0', 31)};
  for (const auto& text : values) {
    const BCD start = val(text, 7);
    for (unsigned count = 0; count <= 65535; ++count) {
      checkAllShifts(start, static_cast<unsigned short>(count));
      if (testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace pennaru
