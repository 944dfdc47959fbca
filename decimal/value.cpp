// The value itself: construction, assignment, digit counts and text.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>

#include "decimal/bcd.h"
#include "decimal/internal/digit_places.h"

namespace pennaru {

BCD::BCD(const unsigned char* digitString, char signChar, int code) noexcept
    : sign(signChar), condCode(code) {
  std::memcpy(digits, digitString, kDigitBytes);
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
    if (detail::isDecimalDigit(*d)) integerText[length++] = *d;
  }
  while (length <= exponent) integerText[length++] = '0';
  detail::storeDigitRun(digits, detail::scanDigitRun(integerText, integerText + length));
}

int BCD::sigDigits() const noexcept {
  return sigDigitsOf(digits);
}

int BCD::sigDigitsOf(const unsigned char* digitString) noexcept {
  return detail::significantDigits(digitString);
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

std::to_chars_result to_chars(char* first, char* last, const BCD& value) noexcept {
  // The text of format without its sign character, and '-' for a negative
  // value: one way of writing the digits for both.
  char text[BCD::kFormatSize];
  value.format(text, 0);
  const bool negative = value.sign == '-';
  const std::size_t digitCount = std::strlen(text + 1);
  const std::size_t length = digitCount + (negative ? 1 : 0);
  if (static_cast<std::size_t>(last - first) < length) return {last, std::errc::value_too_large};
  char* out = first;
  if (negative) *out++ = '-';
  std::memcpy(out, text + 1, digitCount);
  return {out + digitCount, std::errc{}};
}

}  // namespace pennaru

namespace {

// A 64-bit mixing step (the finalizer of splitmix64): every input bit
// changes about half of the output bits.
std::uint64_t mix(std::uint64_t x) {
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
  return x ^ (x >> 31);
}

}  // namespace

std::size_t std::hash<pennaru::BCD>::operator()(const pennaru::BCD& value) const noexcept {
  std::uint64_t high;
  std::uint64_t low;
  std::memcpy(&high, value.digits, sizeof high);
  std::memcpy(&low, value.digits + sizeof high, sizeof low);
  const std::uint64_t negative = value.sign == '-' ? 1 : 0;
  return static_cast<std::size_t>(mix(high ^ mix(low ^ mix(negative))));
}
