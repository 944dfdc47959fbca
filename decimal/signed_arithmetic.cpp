// Signed addition, subtraction and comparison (negation is defined in bcd.h,
// where it can be used in constant expressions). The digit work is
// done by the adder on whole 32-digit magnitudes (operand byte 15 on target
// byte 15); this file decides which magnitude is taken from which, which sign
// the result gets and which condition code it carries.
#include <cstring>

#include "decimal/bcd.h"
#include "decimal/internal/adder_call.h"

namespace pennaru {
namespace {

using detail::adderAtPlace;
using detail::AdderOp;
using detail::AdderOrder;

bool isNegative(char sign) {
  return sign == '-';
}

// A completed result that is zero never keeps a '-'.
char zeroRule(char sign, const unsigned char* digits) {
  return (isNegative(sign) && BCD::sigDigitsOf(digits) == 0) ? '+' : sign;
}

}  // namespace

BCD BCD::addSigned(const BCD& left, const BCD& right, char rightSign) noexcept {
  unsigned char work[kDigitBytes];
  std::memcpy(work, right.digits, kDigitBytes);

  // Signs agree only when the two characters are the same.
  if (rightSign == left.sign) {
    const int code = adderAtPlace(work, left.digits, 0, AdderOp::kAdd);
    return BCD(work, zeroRule(left.sign, work), code);
  }

  // Different signs: subtract the smaller magnitude from the larger. The
  // lengths choose the order; with equal lengths the right magnitude is tried
  // as the larger first, and a borrow means the other order is needed.
  // In the operand-first order the left magnitude is the larger.
  AdderOrder order = sigDigitsOf(work) < sigDigitsOf(left.digits) ? AdderOrder::kOperandFirst
                                                                  : AdderOrder::kTargetFirst;
  auto signOf = [&](AdderOrder o) {
    return o == AdderOrder::kOperandFirst ? left.sign : rightSign;
  };
  if (adderAtPlace(work, left.digits, 0, AdderOp::kSubtract, order) == 0) {
    return BCD(work, zeroRule(signOf(order), work), kCompleted);
  }

  order = order == AdderOrder::kOperandFirst ? AdderOrder::kTargetFirst : AdderOrder::kOperandFirst;
  const char sign = signOf(order);
  std::memcpy(work, right.digits, kDigitBytes);
  if (adderAtPlace(work, left.digits, 0, AdderOp::kSubtract, order) == 0) {
    return BCD(work, zeroRule(sign, work), kCompleted);
  }
  // Both orders borrowed, which only nibbles above 9 can cause.
  return BCD(work, sign, kRefused);
}

BCD BCD::operator+(const BCD& right) const noexcept {
  return addSigned(*this, right, right.sign);
}

BCD BCD::operator-(const BCD& right) const noexcept {
  return addSigned(*this, right, isNegative(right.sign) ? '+' : '-');
}

int BCD::compare(const BCD& left, const BCD& right) noexcept {
  // The signs decide before any digit is looked at: -0 < +0.
  const bool leftNegative = isNegative(left.sign);
  const bool rightNegative = isNegative(right.sign);
  if (leftNegative && !rightNegative) return kLess;
  if (rightNegative && !leftNegative) return kGreater;

  const int leftLength = sigDigitsOf(left.digits);
  const int rightLength = sigDigitsOf(right.digits);

  // Order of the magnitudes: kGreater when the left one is larger.
  int magnitudeOrder;
  if (leftLength != rightLength) {
    magnitudeOrder = leftLength > rightLength ? kGreater : kLess;
  } else if (leftLength == 0) {
    magnitudeOrder = kEqual;
  } else {
    unsigned char difference[kDigitBytes];
    std::memcpy(difference, left.digits, kDigitBytes);
    if (adderAtPlace(difference, right.digits, 0, AdderOp::kSubtract) == 1) {
      magnitudeOrder = kLess;
    } else {
      magnitudeOrder = sigDigitsOf(difference) > 0 ? kGreater : kEqual;
    }
  }

  // Between two negative values the larger magnitude is the lesser value.
  if (leftNegative && magnitudeOrder != kEqual) {
    return magnitudeOrder == kGreater ? kLess : kGreater;
  }
  return magnitudeOrder;
}

int BCD::operator>(const BCD& right) const noexcept {
  return compare(*this, right) == kGreater ? 1 : 0;
}

int BCD::operator<(const BCD& right) const noexcept {
  return compare(*this, right) == kLess ? 1 : 0;
}

int BCD::operator==(const BCD& right) const noexcept {
  return compare(*this, right) == kEqual ? 1 : 0;
}

int BCD::operator!=(const BCD& right) const noexcept {
  return compare(*this, right) != kEqual ? 1 : 0;
}

}  // namespace pennaru
