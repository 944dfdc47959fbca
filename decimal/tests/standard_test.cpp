// What a C++ programmer reaches for first: numeric_limits, to_chars and
// from_chars, std::hash, the _bcd literal, constant evaluation, a const
// negation, assignment as for built-in types, the three-way comparison and
// the std::ranges algorithms that need a total order.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <compare>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "decimal/tests/test_support.h"

namespace pennaru {
namespace {

using namespace pennaru::literals;
using test::rep;
using test::str;
using test::val;

// True when the two values have the same 16 bytes, sign and code; usable in
// constant expressions, where operator== is not.
constexpr bool same(const BCD& a, const BCD& b) {
  for (int i = 0; i < BCD::kDigitBytes; ++i) {
    if (a.digits[i] != b.digits[i]) return false;
  }
  return a.sign == b.sign && a.condCode == b.condCode;
}

// A value from a signed digit text, built byte by byte without the class's
// own reading of text, for comparisons in constant expressions.
constexpr BCD cval(std::string_view text, int code = 0) {
  BCD v;
  if (text.front() == '+' || text.front() == '-') {
    v.sign = text.front();
    text.remove_prefix(1);
  }
  for (std::size_t place = 0; place < text.size(); ++place) {
    const int digit = text[text.size() - 1 - place] - '0';
    unsigned char& byte = v.digits[15 - place / 2];
    byte = static_cast<unsigned char>(byte | (place % 2 == 0 ? digit : digit << 4));
  }
  v.condCode = code;
  return v;
}

constexpr bool allNines(const BCD& v) {
  for (const unsigned char byte : v.digits) {
    if (byte != 0x99) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// numeric_limits

using Limits = std::numeric_limits<BCD>;
static_assert(Limits::is_specialized && Limits::is_signed && Limits::is_integer &&
              Limits::is_exact && Limits::is_bounded);
static_assert(Limits::radix == 10 && Limits::digits == 32 && Limits::digits10 == 32 &&
              Limits::max_digits10 == 0);
static_assert(!Limits::is_modulo && !Limits::traps && !Limits::is_iec559);
static_assert(!Limits::has_infinity && !Limits::has_quiet_NaN && !Limits::has_signaling_NaN);
static_assert(Limits::round_style == std::round_toward_zero);
static_assert(Limits::min_exponent == 0 && Limits::max_exponent10 == 0);
static_assert(allNines(Limits::max()) && Limits::max().sign == '+');
static_assert(allNines(Limits::lowest()) && Limits::lowest().sign == '-');
static_assert(same(Limits::min(), Limits::lowest()));
static_assert(same(Limits::epsilon(), BCD()) && same(Limits::round_error(), BCD()));
static_assert(Limits::max().condCode == 0 && Limits::lowest().condCode == 0);

TEST(NumericLimits, MaxAndLowestAreTheLargestMagnitudes) {
  EXPECT_EQ(str(Limits::max()), "+" + rep('9', 32));
  EXPECT_EQ(str(Limits::lowest()), "-" + rep('9', 32));
}

// What the header says of overflow beside numeric_limits: sums keep their low
// 32 digits with code 1, products keep the left operand; nothing saturates.
TEST(NumericLimits, OverflowIsReportedAsTheHeaderSays) {
  struct Case {
    const char* what;
    BCD result;
    std::string value;
    int code;
  };
  const Case cases[] = {
      {"max + 1", Limits::max() + BCD(1), "+0", 1},
      {"lowest - 1", Limits::lowest() - BCD(1), "+0", 1},
      {"lowest + lowest", Limits::lowest() + Limits::lowest(), "-" + rep('9', 31) + "8", 1},
      {"max - lowest", Limits::max() - Limits::lowest(), "+" + rep('9', 31) + "8", 1},
      {"max * 2", Limits::max() * BCD(2), "+" + rep('9', 32), 15},
      {"2 * max", BCD(2) * Limits::max(), "+2", 15},
      {"max * max", Limits::max() * Limits::max(), "+" + rep('9', 32), 16},
      {"lowest / 0", Limits::lowest() / BCD(), "-" + rep('9', 32), 16},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(str(c.result), c.value) << c.what;
    EXPECT_EQ(c.result.getCondCode(), c.code) << c.what;
  }
}

// ---------------------------------------------------------------------------
// Constant evaluation: the text and int constructors, negation, the literal

static_assert(same(BCD("  -12.9 "), cval("-12")));
static_assert(same(BCD("1x"), cval("+0", BCD::kRefused)));
static_assert(same(BCD(nullptr), cval("+0", BCD::kRefused)));
static_assert(same(BCD(-2147483647 - 1), cval("-2147483648")));
static_assert(same(-BCD(7), cval("-7")));
static_assert(same(BCD(7).negated(), cval("-7")));

static_assert(same(42_bcd, cval("42")));
static_assert(same(0_bcd, BCD()));
static_assert(same(1'000'000_bcd, cval("1000000")));
static_assert(same(12345678901234567890123456789012_bcd, cval("12345678901234567890123456789012")));
static_assert(same(99999999999999999999999999999999_bcd, Limits::max()));
static_assert(same(-5_bcd, cval("-5")));
static_assert(same(-0_bcd, cval("-0")));

TEST(Literal, NegationOfALiteralChangesOnlyTheTemporary) {
  const BCD five = 5_bcd;
  const BCD minusFive = -5_bcd;
  EXPECT_EQ(str(five), "+5");
  EXPECT_EQ(str(minusFive), "-5");
  EXPECT_EQ(minusFive.getCondCode(), 0);
}

// The unary minus changes its operand; negated() leaves it alone.
TEST(Negation, NegatedIsTheConstFormOfTheUnaryMinus) {
  BCD x = val("12", 16);
  const BCD y = -x;
  EXPECT_EQ(str(x), "-12");
  EXPECT_EQ(str(y), "-12");

  const BCD c = val("12", 16);
  const BCD n = c.negated();
  EXPECT_EQ(str(c), "+12");
  EXPECT_EQ(str(n), "-12");
  EXPECT_EQ(n.getCondCode(), 16);
  EXPECT_EQ(str(n.negated()), "+12");
  EXPECT_EQ(str(BCD().negated()), "-0");
  // Any sign other than '-' counts as non-negative and becomes '-'.
  EXPECT_EQ(test::withSign('*', "3").negated().sign, '-');
}

// ---------------------------------------------------------------------------
// from_chars and to_chars

// A value no reading of these tests can produce, to see that a refused text
// leaves it untouched.
BCD sentinel() {
  return test::withSign('*', "31415", 77);
}

TEST(FromChars, TableOfTexts) {
  struct Case {
    std::string text;
    std::errc error;
    std::size_t consumed;  // ptr - first
    std::string value;     // as str() shows it; "" for the untouched sentinel
  } cases[] = {
      {"0", std::errc{}, 1, "+0"},
      {"-0", std::errc{}, 2, "-0"},
      {"42", std::errc{}, 2, "+42"},
      {"-42", std::errc{}, 3, "-42"},
      {"007", std::errc{}, 3, "+7"},
      {"-000", std::errc{}, 4, "-0"},
      {rep('0', 40) + "5", std::errc{}, 41, "+5"},
      {rep('9', 32), std::errc{}, 32, "+" + rep('9', 32)},
      {"-" + rep('9', 32), std::errc{}, 33, "-" + rep('9', 32)},
      {"0" + rep('9', 32), std::errc{}, 33, "+" + rep('9', 32)},
      // The digits end the number; what follows is left to the caller.
      {"12abc", std::errc{}, 2, "+12"},
      {"12.5", std::errc{}, 2, "+12"},
      {"12 ", std::errc{}, 2, "+12"},
      {"1-", std::errc{}, 1, "+1"},
      // No digit starts the text: ptr is first.
      {"", std::errc::invalid_argument, 0, ""},
      {"-", std::errc::invalid_argument, 0, ""},
      {"+5", std::errc::invalid_argument, 0, ""},
      {" 5", std::errc::invalid_argument, 0, ""},
      {"--1", std::errc::invalid_argument, 0, ""},
      {"-x", std::errc::invalid_argument, 0, ""},
      {".5", std::errc::invalid_argument, 0, ""},
      // More than 32 significant digits: ptr after all of them.
      {"1" + rep('0', 32), std::errc::result_out_of_range, 33, ""},
      {"-" + rep('9', 33), std::errc::result_out_of_range, 34, ""},
      {rep('9', 40) + "x", std::errc::result_out_of_range, 40, ""},
  };
  for (const auto& c : cases) {
    BCD value = sentinel();
    const char* first = c.text.data();
    const auto result = from_chars(first, first + c.text.size(), value);
    EXPECT_EQ(result.ec, c.error) << '"' << c.text << '"';
    EXPECT_EQ(static_cast<std::size_t>(result.ptr - first), c.consumed) << '"' << c.text << '"';
    if (c.value.empty()) {
      EXPECT_TRUE(same(value, sentinel())) << '"' << c.text << "\" changed the value";
    } else {
      EXPECT_EQ(str(value), c.value) << '"' << c.text << '"';
      EXPECT_EQ(value.getCondCode(), 0) << '"' << c.text << '"';
    }
  }
}

TEST(FromChars, ReadsNothingBeyondLast) {
  const char text[] = "-12345";
  BCD value;
  auto result = from_chars(text, text + 3, value);
  EXPECT_EQ(result.ec, std::errc{});
  EXPECT_EQ(result.ptr, text + 3);
  EXPECT_EQ(str(value), "-12");

  value = sentinel();
  result = from_chars(text, text + 1, value);  // the '-' alone
  EXPECT_EQ(result.ec, std::errc::invalid_argument);
  EXPECT_EQ(result.ptr, text);
  EXPECT_TRUE(same(value, sentinel()));
}

static_assert([] {
  BCD v;
  const char text[] = "-907";
  const auto result = from_chars(text, text + 4, v);
  return result.ec == std::errc{} && result.ptr == text + 4 && same(v, cval("-907"));
}());

TEST(ToChars, WritesTheIntegerText) {
  struct Case {
    BCD value;
    std::string text;
  } cases[] = {
      {BCD(), "0"},
      {val("-0"), "-0"},
      {BCD(42), "42"},
      {BCD(-42), "-42"},
      {val(rep('9', 32)), rep('9', 32)},
      {val("-" + rep('9', 32)), "-" + rep('9', 32)},
      {val("1" + rep('0', 31)), "1" + rep('0', 31)},
      // Neither the sign character beyond '-' nor the code shows.
      {test::withSign('*', "7", 16), "7"},
  };
  for (const auto& c : cases) {
    char buffer[40];
    std::memset(buffer, '#', sizeof buffer);
    const auto result = to_chars(buffer, buffer + sizeof buffer, c.value);
    EXPECT_EQ(result.ec, std::errc{}) << c.text;
    EXPECT_EQ(std::string(buffer, result.ptr), c.text);
    EXPECT_EQ(buffer[c.text.size()], '#') << "written beyond the text: " << c.text;
  }
}

TEST(ToChars, ShortBufferGivesValueTooLarge) {
  const BCD values[] = {BCD(), val("-0"), BCD(-123), val("-" + rep('9', 32))};
  for (const BCD& v : values) {
    char buffer[40];
    const std::size_t length =
        static_cast<std::size_t>(to_chars(buffer, buffer + sizeof buffer, v).ptr - buffer);
    // Exactly the room the text needs is enough; one less is not.
    char exact[40];
    EXPECT_EQ(to_chars(exact, exact + length, v).ec, std::errc{}) << str(v);
    const auto result = to_chars(exact, exact + length - 1, v);
    EXPECT_EQ(result.ec, std::errc::value_too_large) << str(v);
    EXPECT_EQ(result.ptr, exact + length - 1);
  }
  EXPECT_EQ(to_chars(nullptr, nullptr, BCD()).ec, std::errc::value_too_large);
}

TEST(CharConv, RoundTripsEveryKindOfValue) {
  test::RandomDigits random(24);
  std::vector<BCD> values = {BCD(), val("-0"), Limits::max(), Limits::lowest(), BCD(1), BCD(-1)};
  for (int length = 1; length <= 32; ++length) {
    for (int i = 0; i < 20; ++i) {
      values.push_back(val((i % 2 == 0 ? "-" : "+") + random.ofLength(length)));
    }
  }
  for (const BCD& v : values) {
    char buffer[33];
    const auto written = to_chars(buffer, buffer + sizeof buffer, v);
    ASSERT_EQ(written.ec, std::errc{}) << str(v);
    BCD back = sentinel();
    const auto read = from_chars(buffer, written.ptr, back);
    EXPECT_EQ(read.ec, std::errc{}) << str(v);
    EXPECT_EQ(read.ptr, written.ptr) << str(v);
    EXPECT_TRUE(same(back, v)) << str(v) << " came back as " << str(back);
  }
}

// ---------------------------------------------------------------------------
// A text longer than any int can count, without the memory it would take:
// one mebibyte of '1' characters mapped again and again into one stretch of
// address space, followed by a NUL.

class HugeRunOfOnes : public ::testing::Test {
 protected:
  static constexpr std::size_t kChunk = std::size_t{1} << 20;
  static constexpr std::size_t kLength = std::size_t{1} << 31;  // 2^31 digits

  void SetUp() override {
    const int fd = memfd_create("ones", 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, 2 * kChunk), 0);
    // File chunk 0: ones; file chunk 1: a NUL, then anything.
    void* file = mmap(nullptr, 2 * kChunk, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ASSERT_NE(file, MAP_FAILED);
    std::memset(file, '1', kChunk);
    static_cast<char*>(file)[kChunk] = '\0';
    munmap(file, 2 * kChunk);

    size_ = kLength + kChunk;
    void* area =
        mmap(nullptr, size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(area, MAP_FAILED);
    text_ = static_cast<char*>(area);
    for (std::size_t offset = 0; offset < size_; offset += kChunk) {
      const off_t fileOffset = offset < kLength ? 0 : static_cast<off_t>(kChunk);
      ASSERT_NE(mmap(text_ + offset, kChunk, PROT_READ, MAP_SHARED | MAP_FIXED, fd, fileOffset),
                MAP_FAILED);
    }
    close(fd);
  }

  void TearDown() override {
    if (text_ != nullptr) munmap(text_, size_);
  }

  char* text_ = nullptr;
  std::size_t size_ = 0;
};

// 2^31 digits would wrap a digit count kept in an int to a negative number.
TEST_F(HugeRunOfOnes, TextConstructorRefusesIt) {
  ASSERT_EQ(text_[kLength], '\0');
  const BCD v(text_);
  EXPECT_EQ(v.getCondCode(), BCD::kRefused);
  EXPECT_EQ(str(v), "+0");
}

TEST_F(HugeRunOfOnes, FromCharsReportsOutOfRangeAfterTheLastDigit) {
  BCD v = sentinel();
  const auto result = from_chars(text_, text_ + kLength, v);
  EXPECT_EQ(result.ec, std::errc::result_out_of_range);
  EXPECT_EQ(result.ptr, text_ + kLength);
  EXPECT_TRUE(same(v, sentinel()));
}

// ---------------------------------------------------------------------------
// std::hash

TEST(Hash, EqualValuesAreOneKey) {
  std::unordered_set<BCD> set;
  // Equal by operator==: the condition code and a non-'-' sign character
  // do not count.
  set.insert(val("5"));
  set.insert(val("5", 16));
  set.insert(test::withSign('*', "5"));
  set.insert(BCD(5));
  EXPECT_EQ(set.size(), 1u);
  // +0 and -0 compare unequal, so they are two keys.
  set.insert(BCD());
  set.insert(val("-0"));
  set.insert(val("-5"));
  EXPECT_EQ(set.size(), 4u);
  EXPECT_EQ(set.count(5_bcd), 1u);
  EXPECT_EQ(set.count(-0_bcd), 1u);
  EXPECT_EQ(set.count(6_bcd), 0u);
  EXPECT_EQ(std::hash<BCD>{}(val("12", 0)), std::hash<BCD>{}(test::withSign('x', "12", 1)));
}

TEST(Hash, ManyDistinctValuesStayDistinctAndAreFound) {
  // Values that differ in one digit or only in sign, which a hash of a part
  // of the digits would fold together.
  std::unordered_map<BCD, int> map;
  int n = 0;
  for (int place = 0; place < 32; ++place) {
    for (char digit = '1'; digit <= '9'; ++digit) {
      const std::string digits = std::string(1, digit) + rep('0', place);
      map.emplace(val("+" + digits), n++);
      map.emplace(val("-" + digits), n++);
    }
  }
  ASSERT_EQ(map.size(), static_cast<std::size_t>(n));
  std::size_t collisions = 0;
  std::unordered_set<std::size_t> hashes;
  for (const auto& [key, index] : map) {
    EXPECT_EQ(map.at(key), index);
    if (!hashes.insert(std::hash<BCD>{}(key)).second) ++collisions;
  }
  EXPECT_EQ(collisions, 0u);
}

// ---------------------------------------------------------------------------
// Assignment

TEST(Assignment, ReturnsTheAssignedObject) {
  BCD a(1);
  const BCD b = val("-42", 16);
  BCD& result = (a = b);
  EXPECT_EQ(&result, &a);
  EXPECT_EQ(str(a), "-42");
  EXPECT_EQ(a.getCondCode(), 16);

  // Assigning to the result assigns to the object, as for an int.
  (a = b) = 7_bcd;
  EXPECT_EQ(str(a), "+7");
  EXPECT_EQ(a.getCondCode(), 0);

  BCD c;
  a = c = val("9", 1);
  EXPECT_EQ(str(a), "+9");
  EXPECT_EQ(str(c), "+9");
  EXPECT_EQ(a.getCondCode(), 1);

  // Self-assignment keeps every field, an odd sign character included.
  BCD odd = test::withSign('*', "123", 15);
  BCD& alias = odd;
  odd = alias;
  EXPECT_EQ(odd.sign, '*');
  EXPECT_EQ(test::allDigits(odd.digits), rep('0', 29) + "123");
  EXPECT_EQ(odd.getCondCode(), 15);
}

static_assert([] {
  BCD a;
  const BCD b = 5_bcd;
  a = b;
  return a.digits[15] == 0x05 && a.sign == '+';
}());

// ---------------------------------------------------------------------------
// Construction from every integer type

// Each integer type chooses its own constructor: none of these is ambiguous,
// whatever type std::int64_t and std::size_t are on this platform.
static_assert(same(BCD(std::int64_t{-1}), cval("-1")));
static_assert(same(BCD(std::uint64_t{18446744073709551615u}), cval("18446744073709551615")));
static_assert(same(BCD(std::size_t{7}), cval("7")));
static_assert(same(BCD(std::ptrdiff_t{-7}), cval("-7")));
static_assert(same(BCD(std::int32_t{-2147483647 - 1}), cval("-2147483648")));
static_assert(same(BCD(std::uint32_t{4294967295u}), cval("4294967295")));
static_assert(same(BCD(-9223372036854775807ll - 1), cval("-9223372036854775808")));
static_assert(same(BCD(9223372036854775807ll), cval("9223372036854775807")));
static_assert(same(BCD(0ull), BCD()) && same(BCD(0l), BCD()) && same(BCD(0u), BCD()));
// The smaller types go through int, as the language promotes them.
static_assert(same(BCD(static_cast<short>(-32768)), cval("-32768")));
static_assert(same(BCD(static_cast<unsigned char>(255)), cval("255")));
static_assert(same(BCD(true), cval("1")));

TEST(IntegerConstructors, ExtremesOfEveryType) {
  struct Case {
    BCD value;
    std::string text;
  };
  const Case cases[] = {
      {BCD(std::numeric_limits<int>::min()), std::to_string(std::numeric_limits<int>::min())},
      {BCD(std::numeric_limits<unsigned>::max()),
       std::to_string(std::numeric_limits<unsigned>::max())},
      {BCD(std::numeric_limits<long>::min()), std::to_string(std::numeric_limits<long>::min())},
      {BCD(std::numeric_limits<long>::max()), std::to_string(std::numeric_limits<long>::max())},
      {BCD(std::numeric_limits<unsigned long>::max()),
       std::to_string(std::numeric_limits<unsigned long>::max())},
      {BCD(std::numeric_limits<long long>::min()), "-9223372036854775808"},
      {BCD(std::numeric_limits<long long>::max()), "9223372036854775807"},
      {BCD(std::numeric_limits<unsigned long long>::max()), "18446744073709551615"},
      {BCD(10000000000000000000ull), "10000000000000000000"},
      {BCD(-1ll), "-1"},
      {BCD(-0ll), "0"},
  };
  for (const Case& c : cases) {
    const std::string expected = c.text[0] == '-' ? c.text : "+" + c.text;
    EXPECT_EQ(str(c.value), expected);
    EXPECT_EQ(c.value.getCondCode(), 0) << c.text;
  }
}

TEST(IntegerConstructors, AgreeWithTheStandardTextOfRandomValues) {
  test::RandomDigits random(35);
  std::uniform_int_distribution<unsigned long long> any;
  for (int i = 0; i < 2000; ++i) {
    // Every magnitude size alike: a random value shifted down by 0 to 63 bits.
    const unsigned long long bits = any(random.engine()) >> random.pick(0, 63);
    const auto signedValue = static_cast<long long>(bits);
    EXPECT_EQ(str(BCD(bits)), "+" + std::to_string(bits));
    EXPECT_EQ(str(BCD(signedValue)), (signedValue < 0 ? "" : "+") + std::to_string(signedValue));
    const auto longValue = static_cast<long>(signedValue);
    EXPECT_EQ(str(BCD(longValue)), (longValue < 0 ? "" : "+") + std::to_string(longValue));
  }
}

// ---------------------------------------------------------------------------
// Compound assignment

TEST(CompoundAssignment, IsTheOperatorAssignedToTheObject) {
  using Op = BCD& (BCD::*)(const BCD&) noexcept;
  struct Case {
    const char* what;
    Op op;
    BCD left;
    BCD right;
    std::string value;
    int code;
  };
  const Case cases[] = {
      {"5 += 7", &BCD::operator+=, 5_bcd, 7_bcd, "+12", 0},
      {"max += 1", &BCD::operator+=, Limits::max(), 1_bcd, "+0", 1},
      {"-5 += 5", &BCD::operator+=, -5_bcd, 5_bcd, "+0", 0},
      {"7 -= 9", &BCD::operator-=, 7_bcd, 9_bcd, "-2", 0},
      {"lowest -= 1", &BCD::operator-=, Limits::lowest(), 1_bcd, "+0", 1},
      {"-6 *= 7", &BCD::operator*=, -6_bcd, 7_bcd, "-42", 0},
      {"max *= 2", &BCD::operator*=, Limits::max(), 2_bcd, "+" + rep('9', 32), 15},
      {"-7 /= 2", &BCD::operator/=, -7_bcd, 2_bcd, "-3", 0},
      {"-7 /= 0", &BCD::operator/=, -7_bcd, 0_bcd, "-7", 16},
      {"-7 %= 2", &BCD::operator%=, -7_bcd, 2_bcd, "-1", 0},
      {"7 %= 0", &BCD::operator%=, 7_bcd, 0_bcd, "+7", 16},
      // A code the object had before gives way to the operator's.
      {"5 (code 16) += 1", &BCD::operator+=, val("5", 16), 1_bcd, "+6", 0},
  };
  for (const Case& c : cases) {
    BCD object = c.left;
    BCD& result = (object.*c.op)(c.right);
    EXPECT_EQ(&result, &object) << c.what;
    EXPECT_EQ(str(object), c.value) << c.what;
    EXPECT_EQ(object.getCondCode(), c.code) << c.what;
  }
}

TEST(CompoundAssignment, WorksOnTheValueBeforeWhenBothSidesAreOneObject) {
  BCD a = 12_bcd;
  a += a;
  EXPECT_EQ(str(a), "+24");
  a *= a;
  EXPECT_EQ(str(a), "+576");
  a /= a;
  EXPECT_EQ(str(a), "+1");
  a -= a;
  EXPECT_EQ(str(a), "+0");
  BCD b = -9_bcd;
  b %= b;
  EXPECT_EQ(str(b), "-0");
  // Chained as for an int: (a += 3) *= 2.
  BCD c = 4_bcd;
  (c += 3_bcd) *= 2_bcd;
  EXPECT_EQ(str(c), "+14");
}

// ---------------------------------------------------------------------------
// Ordering: compare, the six operators and <=>

TEST(Ordering, EveryOperatorAgreesWithCompare) {
  struct Case {
    BCD left;
    BCD right;
    int compare;  // 8 greater, 4 less, 2 equal
  } cases[] = {
      {val("5"), val("3"), 8},
      {val("3"), val("5"), 4},
      {val("5"), val("5"), 2},
      {val("-5"), val("-3"), 4},
      {val("-3"), val("-5"), 8},
      {val("-3"), val("2"), 4},
      {val("-0"), val("+0"), 4},  // the sign decides before the digits
      {val("+0"), val("-0"), 8},
      {val("-5"), val("-0"), 4},
      {val("-0"), val("-0"), 2},
      {val("10"), val("9"), 8},  // the longer magnitude is the larger
      {val("-10"), val("-9"), 4},
      {val(rep('9', 32)), val(test::pow10(31)), 8},
      {val("-" + rep('9', 32)), val(rep('9', 32)), 4},
      {val("5"), test::withSign(' ', "5"), 2},  // only '-' is negative
      {test::withSign('*', "7"), val("-7"), 8},
      {val("5", 16), val("5"), 2},  // the condition code does not count
  };
  for (const Case& c : cases) {
    const BCD& a = c.left;
    const BCD& b = c.right;
    SCOPED_TRACE(str(a) + " against " + str(b));
    EXPECT_EQ(BCD::compare(a, b), c.compare);
    EXPECT_EQ(a < b, c.compare == 4 ? 1 : 0);
    EXPECT_EQ(a > b, c.compare == 8 ? 1 : 0);
    EXPECT_EQ(a <= b, c.compare != 8 ? 1 : 0);
    EXPECT_EQ(a >= b, c.compare != 4 ? 1 : 0);
    EXPECT_EQ(a == b, c.compare == 2 ? 1 : 0);
    EXPECT_EQ(a != b, c.compare != 2 ? 1 : 0);
    const std::weak_ordering order = a <=> b;
    EXPECT_EQ(order == std::weak_ordering::less, c.compare == 4);
    EXPECT_EQ(order == std::weak_ordering::greater, c.compare == 8);
    EXPECT_EQ(order == std::weak_ordering::equivalent, c.compare == 2);
  }
}

// The comparison operators keep returning int, as they always have.
static_assert(std::is_same_v<decltype(1_bcd < 2_bcd), int>);
static_assert(std::is_same_v<decltype(1_bcd <= 2_bcd), int>);
static_assert(std::is_same_v<decltype(1_bcd >= 2_bcd), int>);
static_assert(std::is_same_v<decltype(1_bcd == 2_bcd), int>);
static_assert(std::is_same_v<decltype(1_bcd <=> 2_bcd), std::weak_ordering>);
static_assert(std::is_same_v<decltype(std::declval<BCD&>() = 1_bcd), BCD&>);
static_assert(std::sortable<std::vector<BCD>::iterator>);

// The integers of a vector's values as pennaru::to_chars writes them.
std::vector<std::string> texts(const std::vector<BCD>& values) {
  std::vector<std::string> out;
  for (const BCD& v : values) {
    char text[40];
    out.emplace_back(text, to_chars(text, text + sizeof text, v).ptr);
  }
  return out;
}

TEST(Ordering, RangesSortSearchAndDeduplicate) {
  std::vector<BCD> values = {
      123_bcd,
      val("-0"),
      -7_bcd,
      std::numeric_limits<BCD>::max(),
      0_bcd,
      123_bcd,
      val("-" + rep('9', 32)),
      -7_bcd,
      test::withSign(' ', "5", 16),
      45_bcd,
      val("-0"),
      5_bcd,
      std::numeric_limits<BCD>::lowest(),
      10_bcd,
      9_bcd,
  };
  std::ranges::sort(values);
  const std::vector<std::string> sorted = {"-" + rep('9', 32),
                                           "-" + rep('9', 32),
                                           "-7",
                                           "-7",
                                           "-0",
                                           "-0",
                                           "0",
                                           "5",
                                           "5",
                                           "9",
                                           "10",
                                           "45",
                                           "123",
                                           "123",
                                           rep('9', 32)};
  EXPECT_EQ(texts(values), sorted);
  EXPECT_TRUE(std::ranges::is_sorted(values));

  // Searching a sorted range: -0 and +0 are two values, ' ' 5 and +5 one.
  EXPECT_TRUE(std::ranges::binary_search(values, 45_bcd));
  EXPECT_FALSE(std::ranges::binary_search(values, 46_bcd));
  EXPECT_EQ(std::ranges::lower_bound(values, 0_bcd) - values.begin(), 6);
  EXPECT_EQ(std::ranges::upper_bound(values, val("-0")) - values.begin(), 6);
  EXPECT_EQ(std::ranges::equal_range(values, test::withSign('*', "5")).size(), 2);
  EXPECT_EQ(std::ranges::equal_range(values, -7_bcd).size(), 2);
  EXPECT_EQ(*std::ranges::max_element(values), std::numeric_limits<BCD>::max());
  EXPECT_EQ(std::ranges::min(values), std::numeric_limits<BCD>::lowest());

  // Deduplicating keeps the first of each run of equal values.
  const auto [first, last] = std::ranges::unique(values);
  values.erase(first, last);
  const std::vector<std::string> distinct = {
      "-" + rep('9', 32), "-7", "-0", "0", "5", "9", "10", "45", "123", rep('9', 32)};
  EXPECT_EQ(texts(values), distinct);

  // Descending, and as the key of an ordered container.
  std::ranges::sort(values, std::ranges::greater{});
  EXPECT_EQ(texts(values), std::vector<std::string>(distinct.rbegin(), distinct.rend()));
  const std::set<BCD> set(values.begin(), values.end());
  EXPECT_EQ(set.size(), distinct.size());
  EXPECT_EQ(set.count(val("-0")), 1u);
}

TEST(Ordering, StableSortKeepsTheOrderOfEqualValues) {
  // '+5', ' 5' and a 5 with code 16 are equal and stay as they came.
  std::vector<BCD> values = {val("5"), val("-1"), test::withSign(' ', "5"), val("5", 16), 2_bcd};
  std::ranges::stable_sort(values);
  EXPECT_EQ(texts(values), (std::vector<std::string>{"-1", "2", "5", "5", "5"}));
  EXPECT_EQ(values[2].sign, '+');
  EXPECT_EQ(values[3].sign, ' ');
  EXPECT_EQ(values[4].getCondCode(), 16);
}

// ---------------------------------------------------------------------------
// Signs where two values meet: the sign characters compared as they are

TEST(SignCharacters, ProductsQuotientsAndSumsCompareThemAsTheyAre) {
  const BCD blankSix = test::withSign(' ', "6");
  EXPECT_EQ(str(val("+2") * blankSix), "-12");
  EXPECT_EQ(str(blankSix * val("-2")), "-12");
  EXPECT_EQ(str(blankSix * blankSix), "+36");
  EXPECT_EQ(str(val("+12") / blankSix), "-2");
  EXPECT_EQ(str(blankSix / test::withSign(' ', "4")), "+1");
  // The remainder goes by whether the dividend is negative.
  EXPECT_EQ(str(blankSix % val("-4")), "+2");
  // A sum compares them as they are too: '+' and ' ' differ, so the
  // magnitudes are subtracted. Comparison takes ' ' as non-negative.
  EXPECT_EQ(str(val("+2") + blankSix), " 4");
  EXPECT_EQ(blankSix == 6_bcd, 1);
}

}  // namespace
}  // namespace pennaru
