// The exact double and quadruple of a digit string, formed once by
// multiplication (of the multiplicand) and by division (of the divisor).
// Not part of the public interface.
#ifndef PENNARU_DECIMAL_MULTIPLES_H_
#define PENNARU_DECIMAL_MULTIPLES_H_

#include <cstring>

#include "decimal/bcd.h"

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
  twice.top = BCD::bcdAdder(twice.digits, value, 0, 15, 0, 0);
  std::memcpy(fourTimes.digits, twice.digits, BCD::kDigitBytes);
  fourTimes.top = 2 * twice.top + BCD::bcdAdder(fourTimes.digits, twice.digits, 0, 15, 0, 0);
}

}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_MULTIPLES_H_
