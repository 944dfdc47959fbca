// Division and remainder by restoring long division: the double and the
// quadruple of the divisor are formed once, and every quotient digit is found
// by trial subtractions at its place, each undone when it would go below zero,
// in the order of internal/kernels/reference_schedule.h.
#include <cstring>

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
using detail::Multiple;
using detail::UnpackedDigits;

constexpr int kBytes = BCD::kDigitBytes;

// One trial: subtracts the multiple, times 10^place, from the working digits.
// It succeeds when the adder reports neither a borrow nor a lost operand
// digit, and a multiple with a 33rd digit never goes. On failure the working
// digits are restored from the save area, which holds the bytes the
// subtraction can change: byte 0 through the place's byte.
bool trialSubtract(unsigned char* working, const unsigned char* multiple, int top, int place) {
  const auto changeable = static_cast<std::size_t>(detail::byteOfPlace(place) + 1);
  unsigned char saveArea[kBytes];
  std::memcpy(saveArea, working, changeable);
  int result = detail::adderAtPlace(working, multiple, place, AdderOp::kSubtract);
  if (top != 0) result = BCD::kAdderLeftOver;
  if (result == 0) return true;
  std::memcpy(working, saveArea, changeable);
  return false;
}

// The trials for decimal digits, by the given path's kernels: the working digits, the divisor and
// its multiples one digit a byte. Leaves the quotient in `quotient` and the remainder in `working`.
void divideDecimal(const detail::AdderKernels& kernels, unsigned char* working,
                   unsigned char* quotient, int dividendLength, int places,
                   const unsigned char* divisor, int divisorLength) {
  detail::QuotientWork work;
  detail::unpackDigits(work.working, working);
  work.dividendLength = dividendLength;
  work.places = places;
  // The divisor itself; each path forms the multiples it subtracts.
  detail::formSingle(divisor, divisorLength, work.multiples[detail::kSingle]);
  work.quotient = UnpackedDigits{};
  detail::divideDigits(kernels, work);
  detail::packDigits(quotient, work.quotient);
  detail::packDigits(working, work.working);
}

}  // namespace

BCD BCD::divide(const BCD& dividend, const BCD& divisor, char selector) noexcept {
  return detail::divideOn(detail::adderPath(), dividend, divisor, selector);
}

BCD detail::divideOn(const AdderKernels& kernels, const BCD& dividend, const BCD& divisor,
                     char selector) noexcept {
  constexpr int kRefused = BCD::kRefused;
  constexpr int kCompleted = BCD::kCompleted;
  const char quotientSign = dividend.sign == divisor.sign ? '+' : '-';
  // The remainder keeps the dividend's sign, so that dividend = quotient *
  // divisor + remainder holds for every pair of signs.
  const char remainderSign = dividend.sign == '-' ? '-' : '+';

  unsigned char working[kBytes];
  std::memcpy(working, dividend.digits, kBytes);
  unsigned char quotient[kBytes] = {};

  const int divisorLength = detail::significantDigits(divisor.digits);
  if (divisorLength == 0) return BCD(working, dividend.sign, kRefused);

  // The first place worked lines the divisor's top digit up with the
  // dividend's; a dividend shorter than the divisor works no place at all.
  const int dividendLength = detail::significantDigits(working);
  const int places = dividendLength - divisorLength + 1;
  if (detail::allDecimal(detail::loadPlaces(divisor.digits)) &&
      detail::allDecimal(detail::loadPlaces(working))) {
    // With no place to work, the multiples would not be used.
    if (places > 0) {
      divideDecimal(kernels, working, quotient, dividendLength, places, divisor.digits,
                    divisorLength);
    }
  } else {
    Multiple twice;
    Multiple fourTimes;
    detail::formMultiples(divisor.digits, twice, fourTimes);
    for (int place = places - 1; place >= 0; --place) {
      detail::setDigitAt(quotient, place, detail::quotientDigit([&](int m, int) {
                           if (m == detail::kSingle) {
                             return trialSubtract(working, divisor.digits, 0, place);
                           }
                           const Multiple& multiple = m == detail::kQuadruple ? fourTimes : twice;
                           return trialSubtract(working, multiple.digits, multiple.top, place);
                         }));
    }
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
