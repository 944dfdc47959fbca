// Multiplication by doubling and quadrupling: the double and the quadruple of
// the multiplicand are formed once, and every multiplier digit then adds a
// fixed combination of the single, double and quadruple multiplicand into the
// product at that digit's place, at most three additions a digit.
#include <cstring>

#include "decimal/bcd.h"

namespace pennaru {
namespace {

constexpr int kBytes = BCD::kDigitBytes;

// A multiple of the multiplicand, exact: its low 32 digits, and beside them
// the digit for 10^32 that twice or four times a 32-digit value can need.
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

// Which multiples one multiplier digit adds, in the order they are added.
enum class Times : unsigned char { kNone, kOne, kTwo, kFour };

constexpr Times kMultiplesOfDigit[10][3] = {
    {Times::kNone, Times::kNone, Times::kNone},  // 0
    {Times::kOne, Times::kNone, Times::kNone},   // 1
    {Times::kTwo, Times::kNone, Times::kNone},   // 2
    {Times::kTwo, Times::kOne, Times::kNone},    // 3
    {Times::kFour, Times::kNone, Times::kNone},  // 4
    {Times::kFour, Times::kOne, Times::kNone},   // 5
    {Times::kFour, Times::kTwo, Times::kNone},   // 6
    {Times::kFour, Times::kTwo, Times::kOne},    // 7
    {Times::kFour, Times::kFour, Times::kNone},  // 8
    {Times::kFour, Times::kFour, Times::kOne},   // 9
};

// Digit place p (0 for units) lies in byte 15 - p/2, low nibble for even p.
int byteOfPlace(int place) {
  return 15 - place / 2;
}
int nibbleOfPlace(int place) {
  return place % 2;
}
int digitAt(const unsigned char* digitString, int place) {
  const unsigned char byte = digitString[byteOfPlace(place)];
  return nibbleOfPlace(place) == 0 ? byte & 0x0F : byte >> 4;
}

}  // namespace

BCD BCD::operator*(const BCD& right) const noexcept {
  const int leftLength = sigDigitsOf(digits);
  const int rightLength = sigDigitsOf(right.digits);

  if (leftLength == 0 || rightLength == 0) {
    const unsigned char zero[kBytes] = {};
    return BCD(zero, '+', kCompleted);
  }
  // Two lengths totalling 33 give a product of 32 or 33 digits; the additions
  // find out which. More than 33 cannot fit at all.
  if (leftLength + rightLength > kMaxDigits + 1) return BCD(digits, sign, kRefused);

  // The shorter operand is the multiplier, the left one when both are equally
  // long, so that the fewest digits are visited.
  const bool leftMultiplies = leftLength <= rightLength;
  const unsigned char* multiplier = leftMultiplies ? digits : right.digits;
  const unsigned char* multiplicand = leftMultiplies ? right.digits : digits;
  const int multiplierLength = leftMultiplies ? leftLength : rightLength;
  const char productSign = sign == right.sign ? '+' : '-';

  Multiple twice;
  Multiple fourTimes;
  formMultiples(multiplicand, twice, fourTimes);

  unsigned char product[kBytes] = {};
  // Adds one multiple at the place and returns the adder's result. A multiple
  // with a 33rd digit counts as 15: that digit falls outside the product.
  auto add = [&](Times times, int place) {
    const unsigned char* operand = multiplicand;
    int top = 0;
    if (times == Times::kTwo) {
      operand = twice.digits;
      top = twice.top;
    } else if (times == Times::kFour) {
      operand = fourTimes.digits;
      top = fourTimes.top;
    }
    const int result = bcdAdder(product, operand, nibbleOfPlace(place), byteOfPlace(place), 0, 0);
    return top != 0 ? kAdderLeftOver : result;
  };

  // From the units digit upwards; the first failure in this order decides.
  for (int place = 0; place < multiplierLength; ++place) {
    const int digit = digitAt(multiplier, place);
    if (digit > 9) return BCD(digits, sign, kBadMultiplierDigit);
    // Every addition of the digit is made before the sum is looked at, so the
    // code tells how many carries (1) and lost digits (15) the digit caused.
    int sum = 0;
    for (const Times times : kMultiplesOfDigit[digit]) {
      if (times != Times::kNone) sum += add(times, place);
    }
    if (sum != 0) return BCD(digits, sign, sum);
  }

  // A product of decimal digits is zero only when a factor is, which is
  // handled above; the rule keeps a zero '+' even for nibbles above 9.
  return BCD(product, sigDigitsOf(product) == 0 ? '+' : productSign, kCompleted);
}

}  // namespace pennaru
