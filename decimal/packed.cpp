// Standard packed-decimal fields in and out: the form COBOL's COMP-3 and the
// mainframe's decimal instructions use. A field of n bytes holds 2n - 1
// digits, two a byte, most significant first, and the low nibble of its last
// byte is the sign, so the units digit sits in a high nibble there, where a
// digit string keeps it in a low one.
#include "decimal/bcd.h"
#include "decimal/internal/digit_places.h"

namespace pennaru {
namespace {

constexpr int kPlusSign = 0xC;   // preferred plus sign
constexpr int kMinusSign = 0xD;  // preferred minus sign

// The digit at place p (0 for units) of a 16-byte digit string, 0 beyond the
// 32 places it holds: a 17-byte field has a 33rd place.
int digitOrZeroAt(const unsigned char* digitString, int place) {
  return place < BCD::kMaxDigits ? detail::digitAt(digitString, place) : 0;
}

// The digit at place p of a packed field of `bytes` bytes. Place 0 is the high
// nibble of the last byte, place 1 the low nibble of the byte before it.
int fieldDigitAt(const unsigned char* field, int bytes, int place) {
  const unsigned char byte = field[bytes - 1 - (place + 1) / 2];
  return place % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

bool validFieldBytes(const void* field, int bytes) {
  return field != nullptr && bytes >= 1 && bytes <= BCD::kMaxPackedBytes;
}

}  // namespace

int BCD::toPacked(unsigned char* field, int fieldBytes) const noexcept {
  if (!validFieldBytes(field, fieldBytes)) return kRefused;
  for (const unsigned char byte : digits) {
    if ((byte >> 4) > 9 || (byte & 0x0F) > 9) return kRefused;
  }
  const int places = 2 * fieldBytes - 1;
  if (sigDigits() > places) return kRefused;

  const int signNibble = sign == '-' ? kMinusSign : kPlusSign;
  field[fieldBytes - 1] = static_cast<unsigned char>(digitOrZeroAt(digits, 0) << 4 | signNibble);
  // Byte fieldBytes - 1 - k holds places 2k (high nibble) and 2k - 1 (low).
  for (int k = 1; k < fieldBytes; ++k) {
    field[fieldBytes - 1 - k] = static_cast<unsigned char>(digitOrZeroAt(digits, 2 * k) << 4 |
                                                           digitOrZeroAt(digits, 2 * k - 1));
  }
  return kCompleted;
}

BCD BCD::fromPacked(const unsigned char* field, int fieldBytes) noexcept {
  BCD refused;
  refused.condCode = kRefused;
  if (!validFieldBytes(field, fieldBytes)) return refused;

  const int signNibble = field[fieldBytes - 1] & 0x0F;
  if (signNibble <= 9) return refused;
  const int places = 2 * fieldBytes - 1;
  for (int place = 0; place < places; ++place) {
    const int digit = fieldDigitAt(field, fieldBytes, place);
    if (digit > 9) return refused;
    // Only a 17-byte field has a 33rd place; it must be zero to fit.
    if (place >= kMaxDigits && digit != 0) return refused;
  }

  BCD result;
  for (int place = 0; place < places && place < kMaxDigits; ++place) {
    detail::setDigitAt(result.digits, place, fieldDigitAt(field, fieldBytes, place));
  }
  result.sign = (signNibble == 0xB || signNibble == kMinusSign) ? '-' : '+';
  return result;
}

}  // namespace pennaru
