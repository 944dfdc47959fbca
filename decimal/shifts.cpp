// Digit shifts, in place on the 16 digit bytes: the digits move as one
// place-order value (digit_places.h), 4 bits a place. The moves write only
// the bytes that hold significant digits and the bytes they vacate, and read
// nothing outside the 16 bytes.
#include <cassert>
#include <cstdint>
#include <cstring>

#include "decimal/bcd.h"
#include "decimal/internal/adder_call.h"
#include "decimal/internal/digit_places.h"

namespace pennaru {
namespace {

using detail::u128;

// Index of the byte holding the top digit of a value of `length` digits; 16
// (no byte) for zero.
int topByte(int length) {
  return BCD::kDigitBytes - detail::bytesOfPlaces(length);
}

// Copies `count` bytes, 0 to 32, and touches no other byte; for the short
// copies here a few moves, where a general copy would be a call.
void copyBytes(unsigned char* to, const unsigned char* from, int count) {
  assert(count >= 0 && count <= 32);
  if (count >= 16) {
    std::memcpy(to, from, 16);
    std::memcpy(to + count - 16, from + count - 16, 16);
  } else if (count >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + count - 8, from + count - 8, 8);
  } else if (count >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + count - 4, from + count - 4, 4);
  } else if (count > 0) {
    to[0] = from[0];
    to[count / 2] = from[count / 2];
    to[count - 1] = from[count - 1];
  }
}

// Writes bytes `from` to 15 of a place-order value into the digit string and
// no other byte.
void writeFrom(unsigned char* digitString, int from, u128 places) {
  unsigned char bytes[BCD::kDigitBytes];
  detail::storePlaces(bytes, places);
  copyBytes(digitString + from, bytes + from, BCD::kDigitBytes - from);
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

// The digits as one 128-bit place-order value, moved by 4 * count bits: a digit a nibble, whole
// bytes for an even count. Nothing outside the 16 bytes is read; the bytes written are the ones
// that held significant digits, those above the old top byte being zero before and after.
int BCD::shiftRightRaw(unsigned char* digitString, unsigned short count) noexcept {
  assert(count >= 1 && count <= kMaxDigits);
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
  detail::setDigitAt(five, 0, 5);
  const int carry = detail::adderAtPlace(digits, five, count - 1, detail::AdderOp::kAdd);
  shiftRightRaw(digits, count);

  // A carry out of the top digit means every kept digit was 9 and rounded
  // up: the kept magnitude is 10^(32 - count), whose low 32 digits the move
  // has left all zero. Put its leading 1 in place.
  if (carry == 1) {
    detail::setDigitAt(digits, kMaxDigits - count, 1);
  }
  return kCompleted;
}

int BCD::shiftRightCoupled(BCD& shiftedOut, unsigned short count) noexcept {
  if (count > kMaxDigits) return kRefused;
  if (count == 0) return kCompleted;

  // The dropped places 0 to count - 1 fill the bytes from firstByte to 15.
  const int firstByte = kDigitBytes - detail::bytesOfPlaces(count);
  std::memset(shiftedOut.digits, 0, kDigitBytes);
  // memmove: shiftedOut may be this object itself.
  std::memmove(shiftedOut.digits + firstByte, digits + firstByte,
               static_cast<size_t>(kDigitBytes - firstByte));
  // With an odd count place `count` shares the top byte; it stays behind.
  if (count % 2 != 0) detail::setDigitAt(shiftedOut.digits, count, 0);
  shiftedOut.sign = sign;
  shiftedOut.condCode = kCompleted;

  return shiftRightRaw(digits, count);
}

}  // namespace pennaru
