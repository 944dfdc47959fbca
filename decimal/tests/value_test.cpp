// Construction, assignment, digit counts, format and stream output.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>

#include "decimal/tests/test_support.h"

namespace pennaru {
namespace {

using test::allDigits;
using test::pow10;
using test::rep;
using test::str;
using test::val;

TEST(BcdValue, DefaultIsPositiveZeroWithCodeZero) {
  BCD v;
  EXPECT_EQ(str(v), "+0");
  EXPECT_EQ(v.getCondCode(), 0);
  EXPECT_EQ(v.sigDigits(), 0);
  char out[BCD::kFormatSize];
  v.format(out, 0);
  EXPECT_STREQ(out, "+0");
  v.format(out, 2);
  EXPECT_STREQ(out, "+0.0");
}

TEST(BcdValue, RawConstructorCopiesEverythingUnchecked) {
  const auto d = test::digitString("1AF9");
  BCD v(d.bytes, '*', 77);
  EXPECT_EQ(allDigits(v.digits), rep('0', 28) + "1AF9");
  EXPECT_EQ(v.sign, '*');
  EXPECT_EQ(v.getCondCode(), 77);
}

TEST(BcdValue, FromInt) {
  struct Case {
    int in;
    const char* out;
  } cases[] = {
      {0, "+0"},
      {7, "+7"},
      {-12, "-12"},
      {-5, "-5"},
      {INT_MAX, "+2147483647"},
      {INT_MIN, "-2147483648"},
  };
  for (const auto& c : cases) {
    BCD v(c.in);
    EXPECT_EQ(str(v), c.out) << c.in;
    EXPECT_EQ(v.getCondCode(), 0);
  }
}

TEST(BcdValue, FromTextAccepted) {
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"123.45", "+123"},
      {"-0.5", "-0"},
      {"  12", "+12"},
      {"12  ", "+12"},
      {"  -12  ", "-12"},
      {"+7", "+7"},
      {"", "+0"},
      {"    ", "+0"},
      {".5", "+0"},
      {"-.5", "-0"},
      {"5.", "+5"},
      {"0", "+0"},
      {"-0", "-0"},
      {"007", "+7"},
      {rep('0', 40) + "123", "+123"},
      {rep('9', 32), "+" + rep('9', 32)},
      {"-" + rep('0', 5) + rep('9', 32) + ".999", "-" + rep('9', 32)},
      {"1." + rep('7', 60), "+1"},
  };
  for (const auto& c : cases) {
    BCD v(c.in.c_str());
    EXPECT_EQ(str(v), c.out) << '"' << c.in << '"';
    EXPECT_EQ(v.getCondCode(), 0) << '"' << c.in << '"';
  }
}

TEST(BcdValue, FromTextRefusedGivesPlusZeroWithCode16) {
  const std::string cases[] = {
      "abc",
      "12e3",
      "12-34",
      "1 2",
      "- 12",
      "--1",
      "+-1",
      "-",
      "+",
      ".",
      "-.",
      "1.2.3",
      ":",
      ":;",
      "\t12",
      "12\n",
      "0x10",
      "1,000",
      "1_000",
      "١٢",
      "1" + rep('0', 32),  // 33 significant digits
      "-" + rep('9', 33),
  };
  for (const auto& text : cases) {
    BCD v(text.c_str());
    EXPECT_EQ(str(v), "+0") << '"' << text << '"';
    EXPECT_EQ(v.getCondCode(), 16) << '"' << text << '"';
  }
  BCD fromNull(static_cast<const char*>(nullptr));
  EXPECT_EQ(str(fromNull), "+0");
  EXPECT_EQ(fromNull.getCondCode(), 16);
}

TEST(BcdValue, FromDouble) {
  struct Case {
    double in;
    std::string out;
  } cases[] = {
      {123.5, "+123"},
      {-0.5, "-0"},
      {0.0, "+0"},
      {-0.0, "-0"},
      {-2.7, "-2"},
      {0.05, "+0"},
      {-0.05, "-0"},
      {1e15, "+" + pow10(15)},
      {1e20, "+" + pow10(20)},
      {1e31, "+" + pow10(31)},
      {-1e31, "-" + pow10(31)},
      {123456789012345.0, "+123456789012345"},
      {9007199254740992.0, "+9007199254740992"},        // 2^53: 16 digits, exact
      {1152921504606846976.0, "+1152921504606847000"},  // 2^60 rounded to 16 digits
      {0.9999999999999999, "+0"},                       // below 1 after rounding to 16 digits
      {9.999999999999999e31, "+" + rep('9', 16) + rep('0', 16)},
      {std::numeric_limits<double>::denorm_min(), "+0"},
  };
  for (const auto& c : cases) {
    BCD v(c.in);
    EXPECT_EQ(str(v), c.out) << c.in;
    EXPECT_EQ(v.getCondCode(), 0) << c.in;
  }
}

TEST(BcdValue, FromDoubleOutOfRangeGivesZeroWithArgumentSignAndCode16) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double in;
    const char* out;
  } cases[] = {
      {1e32, "+0"},
      {-1e32, "-0"},
      {9.9999999999999999e31, "+0"},
      {1e300, "+0"},
      {-1e300, "-0"},
      {inf, "+0"},
      {-inf, "-0"},
      {nan, "+0"},
      {-nan, "-0"},
      {std::numeric_limits<double>::max(), "+0"},
  };
  for (const auto& c : cases) {
    BCD v(c.in);
    EXPECT_EQ(str(v), c.out) << c.in;
    EXPECT_EQ(v.getCondCode(), 16) << c.in;
  }
}

TEST(BcdValue, SigDigitsOf) {
  struct Case {
    std::string digits;
    int count;
  } cases[] = {
      {"0", 0},        {"5", 1}, {"10", 2}, {"100", 3},      {"99" + rep('0', 30), 32},
      {pow10(31), 32}, {"A", 1}, {"F0", 2}, {pow10(15), 16}, {pow10(16), 17},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BCD::sigDigitsOf(test::digitString(c.digits).bytes), c.count) << c.digits;
    EXPECT_EQ(val(c.digits).sigDigits(), c.count) << c.digits;
  }
}

TEST(BcdValue, MagnitudeAsUnsigned) {
  constexpr std::uint64_t kUntouched = 0xDEADBEEFu;
  struct Case {
    std::string value;
    int maxDigits;
    bool fits;
    std::uint64_t magnitude;
  } cases[] = {
      {"0", 19, true, 0},
      {"-0", 0, true, 0},
      {"7", 19, true, 7},
      {"-5", 19, true, 5},
      {"99", 2, true, 99},
      {"100", 2, false, 0},
      {rep('9', 19), 19, true, 9999999999999999999u},
      {pow10(19), 19, false, 0},
      {pow10(19), 25, false, 0},  // above 19 is taken as 19
      {rep('9', 32), 19, false, 0},
      {"1", -3, false, 0},  // below 0 is taken as 0
      {"0", -3, true, 0},
      {"A", 19, false, 0},
      {"1F", 19, false, 0},
      {"A" + rep('0', 31), 19, false, 0},  // an invalid nibble far above the digits asked for
  };
  for (const auto& c : cases) {
    std::uint64_t out = kUntouched;
    EXPECT_EQ(val(c.value).magnitudeAsUnsigned(out, c.maxDigits), c.fits)
        << c.value << " within " << c.maxDigits;
    EXPECT_EQ(out, c.fits ? c.magnitude : kUntouched) << c.value << " within " << c.maxDigits;
  }
  std::uint64_t out = 0;
  EXPECT_TRUE(val(rep('9', 19)).magnitudeAsUnsigned(out));  // 19 digits by default
  EXPECT_EQ(out, 9999999999999999999u);
  EXPECT_FALSE(val(pow10(19)).magnitudeAsUnsigned(out));
}

TEST(BcdValue, Format) {
  struct Case {
    std::string value;
    unsigned short decimals;
    std::string text;
  } cases[] = {
      {"123", 0, "+123"},
      {"123", 1, "+12.3"},
      {"123", 3, "+0.123"},
      {"123", 4, "+0.0123"},
      {"5", 3, "+0.005"},
      {"120", 1, "+12.0"},
      {"-123", 0, "-123"},
      {"-0", 0, "-0"},
      {"0", 1, "+0.0"},
      {"-0", 1, "-0.0"},
      {"0", 5, "+0.0"},
      {"-" + rep('9', 32), 0, "-" + rep('9', 32)},
      {rep('9', 32), 32, "+0." + rep('9', 32)},
      {"7", 32, "+0." + rep('0', 31) + "7"},
      {"7", 33, "+0." + rep('0', 31) + "7"},  // above 32 is taken as 32
      {"-7", 65535, "-0." + rep('0', 31) + "7"},
      {"1AF", 0, "+1:?"},
  };
  for (const auto& c : cases) {
    char out[BCD::kFormatSize + 8];
    std::memset(out, 'Z', sizeof out);
    EXPECT_EQ(val(c.value).format(out, c.decimals), 0);
    EXPECT_EQ(std::string(out), c.text) << c.value << " with " << c.decimals;
    for (size_t i = BCD::kFormatSize; i < sizeof out; ++i) EXPECT_EQ(out[i], 'Z') << i;
  }
}

TEST(BcdValue, AssignmentCopiesCodeAndSelfAssignmentIsHarmless) {
  BCD target(5);
  const BCD source = val("-42", 16);
  const BCD copy = (target = source);
  EXPECT_EQ(str(target), "-42");
  EXPECT_EQ(target.getCondCode(), 16);
  EXPECT_EQ(str(copy), "-42");
  EXPECT_EQ(copy.getCondCode(), 16);

  BCD self = val("123", 1);
  BCD& alias = self;
  const BCD again = (self = alias);
  EXPECT_EQ(str(self), "+123");
  EXPECT_EQ(self.getCondCode(), 1);
  EXPECT_EQ(str(again), "+123");
}

// A stream buffer that keeps what is written and counts the flushes.
class CountingBuffer : public std::stringbuf {
 public:
  int syncs = 0;

 protected:
  int sync() override {
    ++syncs;
    return std::stringbuf::sync();
  }
};

TEST(BcdValue, StreamOutputFlushesAfterTheLine) {
  CountingBuffer buffer;
  std::ostream stream(&buffer);
  stream << val("7");
  EXPECT_EQ(buffer.str(), "+" + rep('0', 31) + "7 cc: 0\n");
  EXPECT_EQ(buffer.syncs, 1);
  stream << val("-1", 15) << val("2");
  EXPECT_EQ(buffer.syncs, 3);
}

TEST(BcdValue, StreamOutputWritesOneLine) {
  std::ostringstream s;
  s << val("-12", 16) << BCD(5);
  EXPECT_EQ(s.str(), "-" + rep('0', 30) + "12 cc: 16\n" + "+" + rep('0', 31) + "5 cc: 0\n");

  std::ostringstream hex;
  hex << std::hex << val("1", 16);
  EXPECT_EQ(hex.str(), "+" + rep('0', 31) + "1 cc: 10\n");
}

}  // namespace
}  // namespace pennaru
