// The conversions between the digit string and one digit a byte
// (decimal/internal/digit_places.h): every place lands in its byte, nibbles
// above 9 included, and packing gives back the string it was unpacked from.
#include "decimal/internal/digit_places.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace pennaru::detail {
namespace {

using String = std::array<unsigned char, BCD::kDigitBytes>;

UnpackedDigits unpacked(const String& digitString) {
  UnpackedDigits digits;
  std::memset(digits.digit, 0xEE, sizeof digits.digit);
  unpackDigits(digits, digitString.data());
  return digits;
}

String packed(const UnpackedDigits& digits) {
  String digitString;
  digitString.fill(0xEE);
  packDigits(digitString.data(), digits);
  return digitString;
}

TEST(DigitPlaces, EveryPlaceLandsInItsByte) {
  // Places 31 down to 0 hold F, E, ..., 0, F, E, ..., 0: the top byte of
  // the string holds places 31 (high nibble) and 30.
  const String digitString = {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10,
                              0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10};
  const UnpackedDigits digits = unpacked(digitString);
  for (int place = 0; place < BCD::kMaxDigits; ++place) {
    EXPECT_EQ(digits.digit[place], place % 16) << "place " << place;
  }
  EXPECT_EQ(packed(digits), digitString);
}

TEST(DigitPlaces, PackingGivesBackTheString) {
  const String cases[] = {
      {},                                                      // zero
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x07},     // units digit only
      {0x90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},     // place 31 only
      {0, 0, 0, 0, 0, 0, 0, 0x01, 0x20, 0, 0, 0, 0, 0, 0, 0},  // across the halves
      {0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99,
       0x99},
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
       0xFF},
      {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0x0F, 0xED, 0xCB, 0xA9, 0x87, 0x65, 0x43,
       0x21},
  };
  for (const String& digitString : cases) {
    const UnpackedDigits digits = unpacked(digitString);
    for (int place = 0; place < BCD::kMaxDigits; ++place) {
      EXPECT_EQ(digits.digit[place], digitAt(digitString.data(), place)) << "place " << place;
    }
    EXPECT_EQ(packed(digits), digitString);
  }
}

}  // namespace
}  // namespace pennaru::detail
