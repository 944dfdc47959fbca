// The library's own calls of the digit adder, named: add or subtract a digit
// string into another with its units digit at a given place. Not part of the
// public interface.
#ifndef PENNARU_DECIMAL_INTERNAL_ADDER_CALL_H_
#define PENNARU_DECIMAL_INTERNAL_ADDER_CALL_H_

#include <cassert>

#include "decimal/bcd.h"
#include "decimal/internal/digit_places.h"

namespace pennaru::detail {

// bcdAdder's `op`: which columns of adderTable the steps read.
enum class AdderOp : int { kAdd = 0, kSubtract = 2 };

// bcdAdder's `reverse`: which string gives each step its first digit. With
// kOperandFirst a subtraction computes operand - target.
enum class AdderOrder : int { kTargetFirst = 0, kOperandFirst = 1 };

// target op= operand * 10^place, in place; returns bcdAdder's result (0, 1
// for a carry or borrow out of the top digit, 15 for an operand digit beyond
// place 31).
inline int adderAtPlace(unsigned char* target, const unsigned char* operand, int place, AdderOp op,
                        AdderOrder order = AdderOrder::kTargetFirst) noexcept {
  assert(place >= 0 && place < BCD::kMaxDigits);
  return BCD::bcdAdder(target, operand, nibbleOfPlace(place), byteOfPlace(place),
                       static_cast<int>(order), static_cast<int>(op));
}

}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_INTERNAL_ADDER_CALL_H_
