// Multiplication by doubling and quadrupling: the double and the quadruple of
// the multiplicand are formed once, and every multiplier digit then adds a
// fixed combination of the single, double and quadruple multiplicand into the
// product at that digit's place, at most three additions a digit, in the
// order of internal/kernels/reference_schedule.h.
#include "decimal/bcd.h"
#include "decimal/internal/adder_call.h"
#include "decimal/internal/adder_table.h"
#include "decimal/internal/digit_places.h"
#include "decimal/internal/kernels/adder_path.h"
#include "decimal/internal/kernels/reference_schedule.h"
#include "decimal/internal/multiples.h"

namespace pennaru {
namespace {

using detail::AdderOp;
using detail::UnpackedDigits;

constexpr int kBytes = BCD::kDigitBytes;

// The accumulation as the design describes it, on the packed strings, for
// any nibbles: each addition one call of the adder.
int accumulatePlain(unsigned char* product, const unsigned char* multiplier, int multiplierLength,
                    const unsigned char* multiplicand) {
  detail::Multiple twice;
  detail::Multiple fourTimes;
  detail::formMultiples(multiplicand, twice, fourTimes);
  UnpackedDigits multiplierDigits;
  detail::unpackDigits(multiplierDigits, multiplier);
  return detail::accumulate(multiplierDigits.digit, multiplierLength, [&](int digit, int place) {
    const detail::DigitMultiples& list = detail::kMultiplesOfDigit[digit];
    int sum = 0;
    for (int k = 0; k < list.count; ++k) {
      const int m = list.multiple[k];
      const detail::Multiple* multiple = m == detail::kQuadruple ? &fourTimes
                                         : m == detail::kDouble  ? &twice
                                                                 : nullptr;
      const int result = detail::adderAtPlace(product, multiple ? multiple->digits : multiplicand,
                                              place, AdderOp::kAdd);
      // A multiple with a 33rd digit counts as 15: that digit falls
      // outside the product.
      sum += multiple && multiple->top != 0 ? BCD::kAdderLeftOver : result;
    }
    return sum;
  });
}

// The accumulation for a multiplicand of decimal digits (the multiples and
// the product are then decimal too), by the given path's kernels: the
// multiplier and the multiples one digit a byte, only the
// multiples some multiplier digit adds formed.
int accumulateDecimal(const detail::AdderKernels& kernels, unsigned char* product,
                      const unsigned char* multiplier, int multiplierLength,
                      const unsigned char* multiplicand, int length) {
  detail::ProductWork work;
  detail::unpackDigits(work.multiplier, multiplier);
  work.multiplierLength = multiplierLength;
  work.length = length;
  // Which digits the multiplier holds, looked up, not branched on: the
  // digits are anybody's guess to the branch predictor.
  work.present = 0;
  for (int place = 0; place < multiplierLength; ++place) {
    work.present |= 1u << work.multiplier.digit[place];
  }
  work.formed = detail::formedMultiples(work.present);
  // The multiplicand itself; each path forms the multiples it adds.
  detail::formSingle(multiplicand, length, work.multiples[detail::kSingle]);

  UnpackedDigits digits;
  const int code = detail::multiplyDigits(kernels, work, digits);
  if (code == BCD::kCompleted) detail::packDigits(product, digits);
  return code;
}

}  // namespace

BCD BCD::operator*(const BCD& right) const noexcept {
  return detail::multiplyOn(detail::adderPath(), *this, right);
}

BCD detail::multiplyOn(const AdderKernels& kernels, const BCD& left, const BCD& right) noexcept {
  constexpr int kMaxDigits = BCD::kMaxDigits;
  constexpr int kCompleted = BCD::kCompleted;
  const unsigned char* const digits = left.digits;
  const char sign = left.sign;
  const int leftLength = detail::significantDigits(digits);
  const int rightLength = detail::significantDigits(right.digits);

  if (leftLength == 0 || rightLength == 0) {
    const unsigned char zero[kBytes] = {};
    return BCD(zero, '+', kCompleted);
  }
  // Two lengths totalling 33 give a product of 32 or 33 digits; the additions
  // find out which. More than 33 cannot fit at all.
  if (leftLength + rightLength > kMaxDigits + 1) return BCD(digits, sign, BCD::kRefused);

  // The shorter operand is the multiplier, the left one when both are equally
  // long, so that the fewest digits are visited.
  const bool leftMultiplies = leftLength <= rightLength;
  const unsigned char* multiplier = leftMultiplies ? digits : right.digits;
  const unsigned char* multiplicand = leftMultiplies ? right.digits : digits;
  const int multiplierLength = leftMultiplies ? leftLength : rightLength;
  const int multiplicandLength = leftMultiplies ? rightLength : leftLength;
  const char productSign = sign == right.sign ? '+' : '-';

  unsigned char product[kBytes] = {};
  const int code = detail::allDecimal(detail::loadPlaces(multiplicand))
                       ? accumulateDecimal(kernels, product, multiplier, multiplierLength,
                                           multiplicand, multiplicandLength)
                       : accumulatePlain(product, multiplier, multiplierLength, multiplicand);
  if (code != kCompleted) return BCD(digits, sign, code);

  // A product of decimal digits is zero only when a factor is, which is
  // handled above; the rule keeps a zero '+' even for nibbles above 9.
  return BCD(product, detail::significantDigits(product) == 0 ? '+' : productSign, kCompleted);
}

}  // namespace pennaru
