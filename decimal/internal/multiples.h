// The exact double and quadruple of a digit string, formed once by
// multiplication (of the multiplicand) and by division (of the divisor).
// Not part of the public interface.
#ifndef PENNARU_DECIMAL_INTERNAL_MULTIPLES_H_
#define PENNARU_DECIMAL_INTERNAL_MULTIPLES_H_

#include <cstring>

#include "decimal/bcd.h"
#include "decimal/internal/adder_call.h"
#include "decimal/internal/adder_counters.h"
#include "decimal/internal/digit_places.h"
#include "decimal/internal/unpacked_steps.h"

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

// The same for decimal values one digit a byte, with the extent of the
// digits: the multiplicand or divisor itself (top 0), its double and its
// quadruple, by times / 2.
struct MultipleDigits {
  UnpackedDigits digits;
  int low;     // lowest place with a non-zero digit, BCD::kMaxDigits for zero
  int length;  // significant digits of the 32
  int top;     // the 33rd digit
};
inline constexpr int kMultiples = 3;
inline constexpr int kSingle = 0;
inline constexpr int kDouble = 1;
inline constexpr int kQuadruple = 2;

// twice := value + value, for a value of `length` digits with `top` as its
// 33rd digit: the sum steps the places up to and including the one above
// the value's top digit, where its carry ends, or place 31.
inline void doubleDigits(const MultipleDigits& value, MultipleDigits& twice) noexcept {
  countAdderCall();
  const int length = value.length;
  twice.top = 2 * value.top + static_cast<int>(addToItself(
                                  value.digits, twice.digits,
                                  length < BCD::kMaxDigits ? length + 1 : BCD::kMaxDigits));
  twice.low = digitsLow(twice.digits);
  twice.length = digitsLength(twice.digits);
}

// The multiplicand or divisor itself, one digit a byte, with its extent:
// what every path starts from.
inline void formSingle(const unsigned char* digitString, int length,
                       MultipleDigits& single) noexcept {
  unpackDigits(single.digits, digitString);
  single.low = digitsLow(single.digits);
  single.length = length;
  single.top = 0;
}

// The double and the quadruple of multiples[kSingle], those of them that
// `formed` names (bit m for multiple m); the quadruple is formed from the
// double.
inline void formDoubleAndQuadruple(unsigned formed, MultipleDigits* multiples) noexcept {
  if ((formed & ~1u) != 0) doubleDigits(multiples[kSingle], multiples[kDouble]);
  if ((formed & 1u << kQuadruple) != 0) doubleDigits(multiples[kDouble], multiples[kQuadruple]);
}

}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_INTERNAL_MULTIPLES_H_
