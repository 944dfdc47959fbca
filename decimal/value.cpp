// The value itself: construction, assignment, digit counts and text.
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ostream>

#include "decimal/bcd.h"
#include "decimal/digit_places.h"

namespace pennaru {
namespace {

// Writes the digits of `text[0, length)` (characters '0' to '9', most
// significant first) into `digits`, right-aligned.
void fillFromDigitText(unsigned char* digits, const char* text, int length) {
  assert(length >= 0 && length <= BCD::kMaxDigits);
  for (int place = 0; place < length; ++place) {
    detail::setDigitAt(digits, place, text[length - 1 - place] - '0');
  }
}

bool isBlank(char c) {
  return c == ' ';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

BCD::BCD() noexcept : digits{}, sign('+'), condCode(kCompleted) {}

BCD::BCD(const unsigned char* digitString, char signChar, int code) noexcept
    : sign(signChar), condCode(code) {
  std::memcpy(digits, digitString, kDigitBytes);
}

BCD::BCD(int value) noexcept : BCD() {
  // The magnitude of INT_MIN does not fit in an int; it does in an unsigned.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  if (value < 0) sign = '-';
  for (int place = 0; magnitude != 0; ++place, magnitude /= 10) {
    detail::setDigitAt(digits, place, static_cast<int>(magnitude % 10));
  }
}

BCD::BCD(const char* text) noexcept : BCD() {
  if (text == nullptr) {
    condCode = kRefused;
    return;
  }
  const char* c = text;
  while (isBlank(*c)) ++c;
  if (*c == '\0') return;  // empty, or blanks only: +0

  char parsedSign = '+';
  if (*c == '+' || *c == '-') parsedSign = *c++;

  const char* integerText = c;
  while (*c == '0') ++c;  // leading zeros: any number of them
  const char* integerStart = c;
  while (isDigit(*c)) ++c;
  const int integerDigits = static_cast<int>(c - integerStart);
  bool anyDigit = c > integerText;
  if (*c == '.') {
    ++c;
    const char* fractionStart = c;
    while (isDigit(*c)) ++c;
    anyDigit = anyDigit || c > fractionStart;
  }
  while (isBlank(*c)) ++c;

  if (*c != '\0' || !anyDigit || integerDigits > kMaxDigits) {
    condCode = kRefused;
    return;
  }
  sign = parsedSign;
  fillFromDigitText(digits, integerStart, integerDigits);
}

BCD::BCD(double value) noexcept : BCD() {
  if (std::signbit(value)) sign = '-';
  if (!std::isfinite(value)) {
    condCode = kRefused;
    return;
  }
  // Sixteen significant digits in scientific form: d.ddddddddddddddde[+-]x.
  // The conversion rounds correctly and neither allocates nor depends on the
  // locale.
  char text[32];
  const auto result =
      std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, 15);
  *result.ptr = '\0';
  const char* exponentMark = std::strchr(text, 'e');
  const int exponent = std::atoi(exponentMark + 1);
  if (exponent < 0) return;  // magnitude below 1: a zero with the argument's sign
  if (exponent >= kMaxDigits) {
    condCode = kRefused;
    return;
  }
  // The integer part: the first exponent + 1 significant digits, padded with
  // zeros beyond the sixteenth.
  char integerText[kMaxDigits];
  int length = 0;
  for (const char* d = text; d < exponentMark && length <= exponent; ++d) {
    if (isDigit(*d)) integerText[length++] = *d;
  }
  while (length <= exponent) integerText[length++] = '0';
  fillFromDigitText(digits, integerText, length);
}

BCD BCD::operator=(const BCD& other) noexcept {
  if (this != &other) {
    std::memcpy(digits, other.digits, kDigitBytes);
    sign = other.sign;
    condCode = other.condCode;
  }
  return *this;
}

int BCD::sigDigits() const noexcept {
  return sigDigitsOf(digits);
}

int BCD::sigDigitsOf(const unsigned char* digitString) noexcept {
  for (int i = 0; i < kDigitBytes; ++i) {
    if (digitString[i] != 0) return 32 - 2 * i - ((digitString[i] >> 4) == 0 ? 1 : 0);
  }
  return 0;
}

bool BCD::magnitudeAsUnsigned(std::uint64_t& out, int maxDigits) const noexcept {
  // 19 digits always fit in 64 bits; 20 may not.
  constexpr int kMostDigits = 19;
  if (maxDigits < 0) maxDigits = 0;
  if (maxDigits > kMostDigits) maxDigits = kMostDigits;
  const detail::u128 places = detail::loadPlaces(digits);
  if (!detail::allDecimal(places) || detail::placeLength(places) > maxDigits) return false;
  std::uint64_t magnitude = 0;
  for (const unsigned char byte : digits) {
    magnitude = magnitude * 100 + static_cast<std::uint64_t>((byte >> 4) * 10 + (byte & 0x0F));
  }
  out = magnitude;
  return true;
}

int BCD::format(char* out, unsigned short decimals) const noexcept {
  if (decimals > kMaxDigits) decimals = kMaxDigits;
  char* o = out;
  *o++ = sign;
  int n = sigDigits();
  if (n == 0) {
    *o++ = '0';
    if (decimals > 0) {
      *o++ = '.';
      *o++ = '0';
    }
    *o = '\0';
    return 0;
  }
  if (decimals >= n) {
    *o++ = '0';
    n = decimals;
  }
  for (int remaining = n; remaining > 0; --remaining) {
    const int place = remaining - 1;
    if (remaining == decimals) *o++ = '.';
    *o++ = static_cast<char>('0' + detail::digitAt(digits, place));
  }
  *o = '\0';
  return 0;
}

std::ostream& operator<<(std::ostream& stream, const BCD& value) {
  char text[1 + BCD::kMaxDigits + 1];
  text[0] = value.sign;
  for (int i = 0; i < BCD::kDigitBytes; ++i) {
    text[1 + 2 * i] = static_cast<char>('0' + (value.digits[i] >> 4));
    text[2 + 2 * i] = static_cast<char>('0' + (value.digits[i] & 0x0F));
  }
  text[1 + BCD::kMaxDigits] = '\0';
  stream << text << " cc: " << value.condCode << std::endl;
  return stream;
}

}  // namespace pennaru
