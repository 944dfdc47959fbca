// Standard packed-decimal fields: toPacked and fromPacked.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "decimal/tests/test_support.h"

namespace pennaru {
namespace {

using test::rep;
using test::str;
using test::toHex;
using test::u128;
using test::val;

using Bytes = std::vector<unsigned char>;

// "012C" -> {0x01, 0x2C}.
Bytes fromHex(const std::string& hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

// The field a magnitude and sign should give, worked out from the integer
// by repeated division, independently of the digit string.
Bytes referenceField(u128 magnitude, bool negative, int bytes) {
  Bytes field(static_cast<size_t>(bytes));
  field[bytes - 1] = static_cast<unsigned char>((magnitude % 10) << 4 | (negative ? 0xD : 0xC));
  magnitude /= 10;
  for (int i = bytes - 2; i >= 0; --i) {
    const int low = static_cast<int>(magnitude % 10);
    magnitude /= 10;
    const int high = static_cast<int>(magnitude % 10);
    magnitude /= 10;
    field[i] = static_cast<unsigned char>(high << 4 | low);
  }
  return field;
}

constexpr unsigned char kUntouched = 0xEE;

TEST(PackedOut, WritesDigitsRightAlignedAndSignNibble) {
  struct Case {
    std::string value;
    int bytes;
    std::string field;
  } cases[] = {
      {"+0", 1, "0C"},
      {"-0", 1, "0D"},  // a zero keeps its sign
      {"-0", 3, "00000D"},
      {"+7", 1, "7C"},
      {"-7", 1, "7D"},
      {"+12", 2, "012C"},
      {"-123", 2, "123D"},
      {"-123", 3, "00123D"},
      {"+9999", 3, "09999C"},
      {"+1234567", 4, "1234567C"},
      {"+1", 17, rep('0', 32) + "1C"},
  };
  for (const auto& c : cases) {
    unsigned char field[BCD::kMaxPackedBytes + 1];
    std::memset(field, kUntouched, sizeof field);
    EXPECT_EQ(val(c.value).toPacked(field, c.bytes), 0) << c.value << " in " << c.bytes;
    EXPECT_EQ(toHex(field, c.bytes), c.field) << c.value << " in " << c.bytes;
    EXPECT_EQ(field[c.bytes], kUntouched) << "wrote past the field";
  }
}

TEST(PackedOut, FullWidthFields) {
  unsigned char field[BCD::kMaxPackedBytes];
  // 31 digits fill 16 bytes; 32 need the 17th, whose first nibble stays 0.
  ASSERT_EQ(val("-" + rep('9', 31)).toPacked(field, 16), 0);
  EXPECT_EQ(toHex(field, 16), rep('9', 31) + "D");
  ASSERT_EQ(val(rep('9', 32)).toPacked(field, 17), 0);
  EXPECT_EQ(toHex(field, 17), "0" + rep('9', 32) + "C");
  ASSERT_EQ(val("12345678901234567890123456789012").toPacked(field, 17), 0);
  EXPECT_EQ(toHex(field, 17), "012345678901234567890123456789012C");
}

TEST(PackedOut, SignsOtherThanMinusWritePlus) {
  unsigned char field[2];
  const auto d = test::digitString("42");
  for (char sign : {'+', '*', ' ', '\0'}) {
    ASSERT_EQ(BCD(d.bytes, sign, 0).toPacked(field, 2), 0);
    EXPECT_EQ(toHex(field, 2), "042C") << int{sign};
  }
}

TEST(PackedOut, IgnoresConditionCode) {
  unsigned char field[2];
  ASSERT_EQ(val("-42", BCD::kRefused).toPacked(field, 2), 0);
  EXPECT_EQ(toHex(field, 2), "042D");
}

TEST(PackedOut, RefusesAndWritesNothing) {
  struct Case {
    std::string value;
    int bytes;
  } cases[] = {
      {"+12", 1},          // two digits, one place
      {"-1000", 2},        // four digits, three places
      {rep('9', 32), 16},  // 32 digits, 31 places
      {"1" + rep('0', 31), 16},
      {"+1A", 2},                // a nibble above 9 among the digits written
      {"F" + rep('0', 31), 17},  // ... and in the top digit
      {"A0", 17},
      {"+5", 0},  // sizes outside 1 to 17
      {"+5", -1},
      {"+5", 18},
  };
  for (const auto& c : cases) {
    unsigned char field[32];
    std::memset(field, kUntouched, sizeof field);
    EXPECT_EQ(val(c.value).toPacked(field, c.bytes), BCD::kRefused) << c.value << " in " << c.bytes;
    for (unsigned char b : field) ASSERT_EQ(b, kUntouched) << c.value << " in " << c.bytes;
  }
  EXPECT_EQ(val("+5").toPacked(nullptr, 1), BCD::kRefused);
}

TEST(PackedIn, ReadsDigitsAndSign) {
  struct Case {
    const char* field;
    const char* value;
  } cases[] = {
      {"0C", "+0"},
      {"0D", "-0"},  // a zero keeps its sign
      {"7C", "+7"},
      {"7D", "-7"},
      {"7A", "+7"},
      {"7E", "+7"},
      {"7F", "+7"},  // unsigned COBOL fields
      {"7B", "-7"},
      {"123D", "-123"},
      {"00123C", "+123"},
      {"0000000F", "+0"},
      {"1234567C", "+1234567"},
  };
  for (const auto& c : cases) {
    const Bytes field = fromHex(c.field);
    const BCD v = BCD::fromPacked(field.data(), static_cast<int>(field.size()));
    EXPECT_EQ(str(v), c.value) << c.field;
    EXPECT_EQ(v.getCondCode(), 0) << c.field;
  }
}

TEST(PackedIn, FullWidthFields) {
  const Bytes f16 = fromHex(rep('9', 31) + "D");
  const BCD v16 = BCD::fromPacked(f16.data(), 16);
  EXPECT_EQ(str(v16), "-" + rep('9', 31));
  const Bytes f17 = fromHex("0" + rep('9', 32) + "C");
  const BCD v17 = BCD::fromPacked(f17.data(), 17);
  EXPECT_EQ(str(v17), "+" + rep('9', 32));
  EXPECT_EQ(v17.getCondCode(), 0);
}

TEST(PackedIn, RefusesBadFieldsWithCode16) {
  const std::vector<std::string> bad = {
      "00",
      "09",
      "1239",  // sign nibble is a digit
      "AC",
      "1A2C",
      "F00C",                    // digit nibble above 9, last byte and others
      "1" + rep('0', 32) + "C",  // 33 significant digits
      "9" + rep('9', 32) + "D",
  };
  for (const auto& hex : bad) {
    const Bytes field = fromHex(hex);
    const BCD v = BCD::fromPacked(field.data(), static_cast<int>(field.size()));
    EXPECT_EQ(v.getCondCode(), BCD::kRefused) << hex;
    EXPECT_EQ(test::allDigits(v.digits), rep('0', 32)) << hex;
    EXPECT_EQ(v.sign, '+') << hex;
  }
  const Bytes ok = fromHex(rep('0', 34) + "1C");  // 18 bytes: one too many
  for (int bytes : {0, -1, 18}) {
    const BCD v = BCD::fromPacked(ok.data(), bytes);
    EXPECT_EQ(v.getCondCode(), BCD::kRefused) << bytes;
    EXPECT_EQ(str(v), "+0");
  }
  EXPECT_EQ(BCD::fromPacked(nullptr, 1).getCondCode(), BCD::kRefused);
}

// Random values of every length in every field size: toPacked agrees with the
// reference field exactly when the value fits and refuses otherwise, and
// fromPacked gives back the value, sign included.
TEST(PackedRoundTrip, RandomValuesInEveryFieldSize) {
  test::RandomDigits random(20240611);
  for (int round = 0; round < 3000; ++round) {
    const int length = random.length();
    const std::string digits = random.ofLength(length);
    const char sign = random.sign();
    const BCD v = val(std::string(1, sign) + digits);
    const u128 magnitude = test::toU128(v.digits);
    for (int bytes = 1; bytes <= BCD::kMaxPackedBytes; ++bytes) {
      unsigned char field[BCD::kMaxPackedBytes + 1];
      std::memset(field, kUntouched, sizeof field);
      const int code = v.toPacked(field, bytes);
      if (length > 2 * bytes - 1) {
        ASSERT_EQ(code, BCD::kRefused) << sign << digits << " in " << bytes;
        ASSERT_EQ(field[0], kUntouched);
        continue;
      }
      ASSERT_EQ(code, 0) << sign << digits << " in " << bytes;
      const Bytes expected = referenceField(magnitude, sign == '-', bytes);
      ASSERT_EQ(toHex(field, bytes), toHex(expected.data(), bytes)) << sign << digits;
      ASSERT_EQ(field[bytes], kUntouched);
      const BCD back = BCD::fromPacked(field, bytes);
      ASSERT_EQ(str(back), str(v)) << " in " << bytes;
      ASSERT_EQ(back.getCondCode(), 0);
    }
  }
}

}  // namespace
}  // namespace pennaru
