// The exact double and quadruple of a digit string, formed once by
// multiplication (of the multiplicand) and by division (of the divisor).
// Not part of the public interface.
#ifndef PENNARU_DECIMAL_MULTIPLES_H_
#define PENNARU_DECIMAL_MULTIPLES_H_

#include <cstring>

#include "decimal/adder_call.h"
#include "decimal/adder_counters.h"
#include "decimal/bcd.h"
#include "decimal/digit_places.h"
#include "decimal/unpacked_steps.h"

namespace pennaru::detail {

// A multiple of a value, exact: its low 32 digits, and beside them the digit
// for 10^32 that twice or four times a 32-digit value can need.
struct Multiple {
  unsigned char digits[BCD::kDigitBytes];
  int top;  // the 33rd digit: 0 or 1 for the double, 0 to 3 for the quadruple
};

// The double is the value added to a copy of itself, the quadruple the double
// added to a copy of the double; the carry out of the 32 digits of each sum is
// its 33rd digit.
inline void formMultiples(const unsigned char* value, Multiple& twice,
                          Multiple& fourTimes) noexcept {
  std::memcpy(twice.digits, value, BCD::kDigitBytes);
  twice.top = adderAtPlace(twice.digits, value, 0, AdderOp::kAdd);
  std::memcpy(fourTimes.digits, twice.digits, BCD::kDigitBytes);
  fourTimes.top = 2 * twice.top + adderAtPlace(fourTimes.digits, twice.digits, 0, AdderOp::kAdd);
}

// The same for decimal values one digit a byte.
struct MultipleDigits {
  UnpackedDigits digits;
  int length;  // significant digits of the 32
  int top;     // the 33rd digit
};

// twice := value + value, for a value of `length` digits with `top` as its
// 33rd digit: the sum steps the places up to and including the one above
// the value's top digit, where its carry ends, or place 31.
inline void doubleDigits(const UnpackedDigits& value, int length, int top,
                         MultipleDigits& twice) noexcept {
  countAdderCall();
  twice.top =
      2 * top + static_cast<int>(addToItself(
                    value, twice.digits, length < BCD::kMaxDigits ? length + 1 : BCD::kMaxDigits));
  twice.length = digitsLength(twice.digits);
}

inline void formMultipleDigits(const UnpackedDigits& value, int length, MultipleDigits& twice,
                               MultipleDigits& fourTimes) noexcept {
  doubleDigits(value, length, 0, twice);
  doubleDigits(twice.digits, twice.length, twice.top, fourTimes);
}

}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_MULTIPLES_H_
