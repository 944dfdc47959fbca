// Signed addition, subtraction and comparison (negation is defined in bcd.h,
// where it can be used in constant expressions). The digit work is
// done by the adder on whole 32-digit magnitudes (operand byte 15 on target
// byte 15); this file decides which magnitude is taken from which, which sign
// the result gets and which condition code it carries.
#include <cstring>

#include "decimal/bcd.h"
#include "decimal/internal/adder_call.h"
#include "decimal/internal/adder_counters.h"
#include "decimal/internal/adder_table.h"
#include "decimal/internal/digit_places.h"
#include "decimal/internal/kernels/adder_path.h"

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
  return (isNegative(sign) && detail::significantDigits(digits) == 0) ? '+' : sign;
}

// The order of two magnitudes, kGreater when the left one is larger: the
// longer is the larger; with equal lengths the right one is subtracted from
// a copy of the left one, and a borrow means the left is the smaller.
int orderOfMagnitudes(const unsigned char* left, const unsigned char* right) {
  const int leftLength = detail::significantDigits(left);
  const int rightLength = detail::significantDigits(right);
  if (leftLength != rightLength) return leftLength > rightLength ? BCD::kGreater : BCD::kLess;
  if (leftLength == 0) return BCD::kEqual;
  unsigned char difference[BCD::kDigitBytes];
  std::memcpy(difference, left, BCD::kDigitBytes);
  if (adderAtPlace(difference, right, 0, AdderOp::kSubtract) == 1) return BCD::kLess;
  return detail::significantDigits(difference) > 0 ? BCD::kGreater : BCD::kEqual;
}

// A vector path's addition or subtraction: the magnitudes compared first
// and one pass of the table, with the reference's digits, signs and codes
// (docs/decimal-design.md, "Vector addition and comparison"); false when a
// nibble is above 9. Kept out of line, so that the reference's steps keep
// their registers.
[[gnu::noinline]] bool addOnVectorPath(const detail::AdderKernels& kernels, const BCD& left,
                                       const BCD& right, char rightSign, BCD& out) {
  unsigned char work[BCD::kDigitBytes];
  const bool sameSigns = rightSign == left.sign;
  AdderCounts counts;
  const int result = kernels.addMagnitudes(adderTable.data(), left.digits, right.digits,
                                           sameSigns ? 0 : 2, work, counts);
  countWork(counts);
  if (result < 0) return false;
  if (sameSigns) {
    out = BCD(work, zeroRule(left.sign, work), result);
  } else if (result == 0) {
    out = BCD(work, zeroRule(rightSign, work), BCD::kCompleted);
  } else {
    out = BCD(work, left.sign, BCD::kCompleted);
  }
  return true;
}

}  // namespace

BCD BCD::addSigned(const BCD& left, const BCD& right, char rightSign) noexcept {
  return detail::addSignedOn(detail::adderPath(), left, right, rightSign);
}

BCD detail::addSignedOn(const AdderKernels& kernels, const BCD& left, const BCD& right,
                        char rightSign) noexcept {
  constexpr int kDigitBytes = BCD::kDigitBytes;
  constexpr int kCompleted = BCD::kCompleted;

  if (kernels.addMagnitudes != nullptr) {
    BCD result;
    if (addOnVectorPath(kernels, left, right, rightSign, result)) return result;
  }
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
  AdderOrder order = detail::significantDigits(work) < detail::significantDigits(left.digits)
                         ? AdderOrder::kOperandFirst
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
  return BCD(work, sign, BCD::kRefused);
}

BCD BCD::operator+(const BCD& right) const noexcept {
  return addSigned(*this, right, right.sign);
}

BCD BCD::operator-(const BCD& right) const noexcept {
  return addSigned(*this, right, isNegative(right.sign) ? '+' : '-');
}

int BCD::compare(const BCD& left, const BCD& right) noexcept {
  return detail::compareOn(detail::adderPath(), left, right);
}

int detail::compareOn(const AdderKernels& kernels, const BCD& left, const BCD& right) noexcept {
  constexpr int kGreater = BCD::kGreater;
  constexpr int kLess = BCD::kLess;
  constexpr int kEqual = BCD::kEqual;
  // The signs decide before any digit is looked at: -0 < +0.
  const bool leftNegative = isNegative(left.sign);
  const bool rightNegative = isNegative(right.sign);
  if (leftNegative && !rightNegative) return kLess;
  if (rightNegative && !leftNegative) return kGreater;

  // Order of the magnitudes: kGreater when the left one is larger. A vector
  // path compares decimal digits directly, as the subtraction's borrow and
  // the difference's length order them.
  int magnitudeOrder = kernels.compareMagnitudes != nullptr
                           ? kernels.compareMagnitudes(left.digits, right.digits)
                           : -1;
  if (magnitudeOrder < 0) magnitudeOrder = orderOfMagnitudes(left.digits, right.digits);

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
