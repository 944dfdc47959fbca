// Digit shifts, in place on the 16 digit bytes. Digit place k lies in byte
// 15 - k/2 (low nibble when k is even, high nibble when odd), so a shift by an
// even count moves whole bytes and one by an odd count moves half-bytes. The
// moves write only the bytes that hold significant digits and the bytes they
// vacate, and read nothing outside the 16 bytes.
#include <cstdint>
#include <cstring>

#include "decimal/adder_internal.h"
#include "decimal/bcd.h"

namespace pennaru {
namespace {

using detail::u128;

// Index of the byte holding the top digit of a value of `length` digits; 16
// (no byte) for zero.
int topByte(int length) {
  return 16 - (length + 1) / 2;
}

// Writes bytes `from` to 15 of a place-order value into the digit string and
// no other byte.
void writeFrom(unsigned char* digitString, int from, u128 places) {
  unsigned char bytes[BCD::kDigitBytes];
  detail::storePlaces(bytes, places);
  detail::copyBytes(digitString + from, bytes + from, BCD::kDigitBytes - from);
}

// The two tests shiftRight and shiftRightRound start with: a count above 32
// is refused with 16 and a count of 0 leaves the digits as they are, both
// stored in the condition code too. Returns that code, or -1 when the shift
// goes ahead.
int rightShiftSettled(unsigned short count, std::int32_t& condCode) {
  if (count > BCD::kMaxDigits) return condCode = BCD::kRefused;
  if (count == 0) return condCode = BCD::kCompleted;
  return -1;
}

}  // namespace

// The digits as one 128-bit place-order value (see adder_internal.h), moved
// by 4 * count bits: a digit a nibble, whole bytes for an even count.
// Nothing outside the 16 bytes is read; the bytes written are the ones that
// held significant digits, those above the old top byte being zero before
// and after.
int BCD::shiftRightRaw(unsigned char* digitString, unsigned short count) noexcept {
  const u128 places = detail::loadPlaces(digitString);
  const int oldTop = topByte(detail::placeLength(places));
  writeFrom(digitString, oldTop, count >= kMaxDigits ? 0 : places >> (4 * count));
  condCode = kCompleted;
  return kCompleted;
}

int BCD::shiftLeft(unsigned short count) noexcept {
  const u128 places = detail::loadPlaces(digits);
  const int length = detail::placeLength(places);
  if (count + length > kMaxDigits) {
    condCode = kRefused;
    return kRefused;
  }
  if (length == 0 || count == 0) {
    condCode = kCompleted;
    return kCompleted;
  }
  // No significant digit leaves the 32 places; the bytes from the new top
  // byte down hold the moved digits and the vacated low places.
  writeFrom(digits, topByte(length + count), places << (4 * count));
  condCode = kCompleted;
  return kCompleted;
}

int BCD::shiftRight(unsigned short count) noexcept {
  if (const int early = rightShiftSettled(count, condCode); early >= 0) return early;
  return shiftRightRaw(digits, count);
}

int BCD::shiftRightRound(unsigned short count) noexcept {
  if (const int early = rightShiftSettled(count, condCode); early >= 0) return early;

  // Add 5 at the highest place that is dropped: half up on the magnitude.
  unsigned char five[kDigitBytes] = {};
  five[15] = 5;
  const int roundPlace = count - 1;
  const int carry = bcdAdder(digits, five, roundPlace % 2, 15 - roundPlace / 2, 0, 0);
  shiftRightRaw(digits, count);

  // A carry out of the top digit means every kept digit was 9 and rounded
  // up: the kept magnitude is 10^(32 - count), whose low 32 digits the move
  // has left all zero. Put its leading 1 in place.
  if (carry == 1) {
    const int place = kMaxDigits - count;
    digits[15 - place / 2] = place % 2 == 0 ? 0x01 : 0x10;
  }
  return kCompleted;
}

int BCD::shiftRightCoupled(BCD& shiftedOut, unsigned short count) noexcept {
  if (count > kMaxDigits) return kRefused;
  if (count == 0) return kCompleted;

  // The dropped places 0 to count - 1 fill the lowest ceil(count / 2) bytes.
  const int firstByte = 16 - (count + 1) / 2;
  std::memset(shiftedOut.digits, 0, kDigitBytes);
  // memmove: shiftedOut may be this object itself.
  std::memmove(shiftedOut.digits + firstByte, digits + firstByte,
               static_cast<size_t>(kDigitBytes - firstByte));
  if (count % 2 != 0) shiftedOut.digits[firstByte] &= 0x0F;
  shiftedOut.sign = sign;
  shiftedOut.condCode = kCompleted;

  return shiftRightRaw(digits, count);
}

}  // namespace pennaru
