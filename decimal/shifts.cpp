// Digit shifts, in place on the 16 digit bytes. Digit place k lies in byte
// 15 - k/2 (low nibble when k is even, high nibble when odd), so a shift by an
// even count moves whole bytes and one by an odd count moves half-bytes. The
// moves write only the bytes that hold significant digits and the bytes they
// vacate, and read nothing outside the 16 bytes.
#include <cstring>

#include "decimal/bcd.h"

namespace pennaru {
namespace {

int low(unsigned char byte) {
  return byte & 0x0F;
}
int high(unsigned char byte) {
  return byte >> 4;
}
unsigned char pack(int highDigit, int lowDigit) {
  return static_cast<unsigned char>((highDigit << 4) | lowDigit);
}

// Index of the byte holding the top digit of a value of `length` digits; 16
// (no byte) for zero.
int topByte(int length) {
  return 16 - (length + 1) / 2;
}

}  // namespace

int BCD::shiftRightRaw(unsigned char* digitString, unsigned short count) noexcept {
  const int length = sigDigitsOf(digitString);
  const int oldTop = topByte(length);
  const int newLength = length > count ? length - count : 0;
  const int newTop = topByte(newLength);

  // Byte i of the old value, zero where no significant digit stood (above the
  // old top byte, or beyond byte 0).
  auto source = [&](int i) -> unsigned char { return i >= oldTop ? digitString[i] : 0; };

  // From byte 15 up to the new top byte; each source lies at or above its
  // destination, so it is read before it is overwritten.
  const int byteShift = count / 2;
  if (count % 2 == 0) {
    for (int j = 15; j >= newTop; --j) digitString[j] = source(j - byteShift);
  } else {
    for (int j = 15; j >= newTop; --j) {
      digitString[j] = pack(low(source(j - byteShift - 1)), high(source(j - byteShift)));
    }
  }
  // The bytes above the new top that held significant digits.
  for (int j = oldTop; j < newTop; ++j) digitString[j] = 0;

  condCode = kCompleted;
  return kCompleted;
}

int BCD::shiftLeft(unsigned short count) noexcept {
  const int length = sigDigitsOf(digits);
  if (count + length > kMaxDigits) {
    condCode = kRefused;
    return kRefused;
  }
  if (length == 0 || count == 0) {
    condCode = kCompleted;
    return kCompleted;
  }

  const int oldTop = topByte(length);
  const int newTop = topByte(length + count);
  // Byte i of the old value, zero where no significant digit stood (above the
  // old top byte, or below byte 15).
  auto source = [&](int i) -> unsigned char { return i >= oldTop && i <= 15 ? digits[i] : 0; };

  // From the new top byte down to the byte of the lowest moved digit (digit
  // place count); each source lies at or below its destination, so it is read
  // before it is overwritten. The places below count are then cleared.
  const int byteShift = count / 2;
  const int lowestMoved = 15 - byteShift;
  if (count % 2 == 0) {
    for (int j = newTop; j <= lowestMoved; ++j) digits[j] = source(j + byteShift);
  } else {
    for (int j = newTop; j <= lowestMoved; ++j) {
      digits[j] = pack(low(source(j + byteShift)), high(source(j + byteShift + 1)));
    }
  }
  for (int j = lowestMoved + 1; j <= 15; ++j) digits[j] = 0;

  condCode = kCompleted;
  return kCompleted;
}

int BCD::shiftRight(unsigned short count) noexcept {
  if (count > kMaxDigits) {
    condCode = kRefused;
    return kRefused;
  }
  if (count == 0) {
    condCode = kCompleted;
    return kCompleted;
  }
  return shiftRightRaw(digits, count);
}

int BCD::shiftRightRound(unsigned short count) noexcept {
  if (count > kMaxDigits) {
    condCode = kRefused;
    return kRefused;
  }
  if (count == 0) {
    condCode = kCompleted;
    return kCompleted;
  }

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
