// Division and remainder by restoring long division: the double and the
// quadruple of the divisor are formed once, and every quotient digit is found
// by trial subtractions at its place, each undone when it would go below zero.
#include <cstring>

#include "decimal/bcd.h"

namespace pennaru {
namespace {

constexpr int kBytes = BCD::kDigitBytes;

// A multiple of the divisor, exact: its low 32 digits, and beside them the
// digit for 10^32 that twice or four times a 32-digit value can need.
struct Multiple {
  unsigned char digits[kBytes];
  int top;  // the 33rd digit: 0 or 1 for the double, 0 to 3 for the quadruple
};

// The double is the value added to a copy of itself, the quadruple the double
// added to a copy of the double; the carry out of the 32 digits of each sum is
// its 33rd digit.
void formMultiples(const unsigned char* value, Multiple& twice, Multiple& fourTimes) {
  std::memcpy(twice.digits, value, kBytes);
  twice.top = BCD::bcdAdder(twice.digits, value, 0, 15, 0, 0);
  std::memcpy(fourTimes.digits, twice.digits, kBytes);
  fourTimes.top = 2 * twice.top + BCD::bcdAdder(fourTimes.digits, twice.digits, 0, 15, 0, 0);
}

// Digit place p (0 for units) lies in byte 15 - p/2, low nibble for even p.
int byteOfPlace(int place) {
  return 15 - place / 2;
}
int nibbleOfPlace(int place) {
  return place % 2;
}

// One trial: subtracts the multiple, times 10^place, from the working digits.
// It succeeds when the adder reports neither a borrow nor a lost operand
// digit, and a multiple with a 33rd digit never goes. On failure the working
// digits are restored from the save area, which holds the bytes the
// subtraction can change: byte 0 through the place's byte.
bool trialSubtract(unsigned char* working, const unsigned char* multiple, int top, int place) {
  const int lastByte = byteOfPlace(place);
  const auto changeable = static_cast<std::size_t>(lastByte + 1);
  unsigned char saveArea[kBytes];
  std::memcpy(saveArea, working, changeable);
  int result = BCD::bcdAdder(working, multiple, nibbleOfPlace(place), lastByte, 0, 2);
  if (top != 0) result = BCD::kAdderLeftOver;
  if (result == 0) return true;
  std::memcpy(working, saveArea, changeable);
  return false;
}

}  // namespace

BCD BCD::divide(const BCD& dividend, const BCD& divisor, char selector) noexcept {
  const char quotientSign = dividend.sign == divisor.sign ? '+' : '-';
  // The remainder keeps the dividend's sign, so that dividend = quotient *
  // divisor + remainder holds for every pair of signs.
  const char remainderSign = dividend.sign == '-' ? '-' : '+';

  unsigned char working[kBytes];
  std::memcpy(working, dividend.digits, kBytes);
  unsigned char quotient[kBytes] = {};

  const int divisorLength = sigDigitsOf(divisor.digits);
  if (divisorLength == 0) return BCD(working, dividend.sign, kRefused);

  Multiple twice;
  Multiple fourTimes;
  formMultiples(divisor.digits, twice, fourTimes);

  // The first place worked lines the divisor's top digit up with the
  // dividend's; a dividend shorter than the divisor works no place at all.
  const int places = sigDigitsOf(working) - divisorLength + 1;
  for (int place = places - 1; place >= 0; --place) {
    int digit = 0;
    // The quadruple as long as it goes, but twice at most: a decimal quotient
    // digit is at most 9, and with nibbles above 9 in the operands a third
    // try could go on succeeding without end.
    for (int goes = 0; goes < 2; ++goes) {
      if (!trialSubtract(working, fourTimes.digits, fourTimes.top, place)) break;
      digit += 4;
    }
    if (trialSubtract(working, twice.digits, twice.top, place)) digit += 2;
    if (trialSubtract(working, divisor.digits, 0, place)) digit += 1;
    // At most 4 + 4 + 2 + 1 = 11: it stays inside its nibble.
    unsigned char& byte = quotient[byteOfPlace(place)];
    byte = static_cast<unsigned char>(byte | (nibbleOfPlace(place) == 0 ? digit : digit << 4));
  }

  if (selector == 'R') return BCD(working, remainderSign, kCompleted);
  return BCD(quotient, quotientSign, kCompleted);
}

BCD BCD::operator/(const BCD& right) const noexcept {
  return divide(*this, right, 'Q');
}

BCD BCD::operator%(const BCD& right) const noexcept {
  return divide(*this, right, 'R');
}

}  // namespace pennaru
