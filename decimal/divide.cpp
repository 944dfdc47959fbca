// Division and remainder by restoring long division: the double and the
// quadruple of the divisor are formed once, and every quotient digit is found
// by trial subtractions at its place, each undone when it would go below zero.
#include <cassert>
#include <cstdint>
#include <cstring>

#include "decimal/adder_call.h"
#include "decimal/adder_counters.h"
#include "decimal/adder_path.h"
#include "decimal/adder_table.h"
#include "decimal/bcd.h"
#include "decimal/digit_places.h"
#include "decimal/multiples.h"
#include "decimal/unpacked_steps.h"
#include "decimal/vector_steps.h"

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

// The divisor one digit a byte, with its double and quadruple.
struct DivisorDigits {
  DivisorDigits(const unsigned char* divisor, int length) {
    detail::unpackDigits(single, divisor);
    detail::formMultipleDigits(single, length, twice, fourTimes);
  }
  UnpackedDigits single;
  detail::MultipleDigits twice;
  detail::MultipleDigits fourTimes;
};

// The trials on the adder's fast path, for decimal digits, with the working
// digits one digit a byte and the place of their highest non-zero digit
// kept up to date.
class DecimalTrials {
 public:
  DecimalTrials(const unsigned char* dividend, int dividendLength, const DivisorDigits& divisor)
      : single_(divisor.single),
        twice_(divisor.twice.digits),
        fourTimes_(divisor.fourTimes.digits),
        twiceGoes_(divisor.twice.top == 0),
        fourTimesGoes_(divisor.fourTimes.top == 0),
        top_(dividendLength - 1) {
    detail::unpackDigits(working_, dividend);
  }

  // One trial of the multiple `times` (4, 2 or 1) at the place, `digit` the
  // part of the quotient digit found so far: true, with the multiple taken
  // away, when it goes; false, with the working digits as they were, when it
  // would borrow. Whether it borrows is decided before any step, from the
  // top digits down (docs/decimal-design.md, "Division"), so only a trial
  // that goes steps, in place.
  bool trial(int times, int digit, int place) {
    const detail::Subtrahend& multiple = times == 4 ? fourTimes_ : times == 2 ? twice_ : single_;
    if (!(times == 4 ? fourTimesGoes_ : times == 2 ? twiceGoes_ && digit != 8 : true)) return false;
    const int end = top_ + 1;
    if (place + multiple.length() > end) return false;
    const int begin = place + multiple.low();
    if (begin >= end) return true;  // nothing to take away
    if (borrows(multiple.digits(place), begin, end)) return false;
    countAdderCall();
    [[maybe_unused]] const unsigned borrow =
        detail::subtractDigits(working_, multiple.columns(place), begin, end);
    assert(borrow == 0);
    int top = end - 1;
    while (top >= 0 && working_.digit[top] == 0) --top;
    top_ = top;
    return true;
  }

  void remainder(unsigned char* digitString) const { detail::packDigits(digitString, working_); }

 private:
  // Whether taking the lined-up multiple from the working digits at places
  // begin to end - 1 would borrow out of place end - 1: the first place from
  // the top where the two differ tells which is the larger. (The multiple's
  // digits below begin are zero.)
  bool borrows(const unsigned char* multiple, int begin, int end) const {
    for (int j = end - 1; j >= begin; --j) {
      if (working_.digit[j] != multiple[j]) return working_.digit[j] < multiple[j];
    }
    return false;
  }

  detail::Subtrahend single_;
  detail::Subtrahend twice_;
  detail::Subtrahend fourTimes_;
  bool twiceGoes_;      // false when the double has a 33rd digit
  bool fourTimesGoes_;  // likewise for the quadruple
  int top_;             // place of the highest non-zero working digit, -1 for zero
  UnpackedDigits working_;
};

// The quotient digit at one place: the quadruple as long as it goes, but
// twice at most (a decimal quotient digit is at most 9, and with nibbles
// above 9 in the operands a third try could go on succeeding without end),
// then the double once and the divisor once. The digit is at most 4 + 4 +
// 2 + 1 = 11, which fits its nibble.
template <class Trial>
int quotientDigit(Trial trial) {
  int digit = 0;
  for (int goes = 0; goes < 2; ++goes) {
    if (!trial(4, digit)) break;
    digit += 4;
  }
  if (trial(2, digit)) digit += 2;
  if (trial(1, digit)) digit += 1;
  return digit;
}

#ifdef PENNARU_VECTOR_PATHS

// The trials on a vector path, for decimal digits: the same trials as
// DecimalTrials makes, in the same order, each subtraction that goes reading
// the table for all 32 places at once. Leaves the quotient in `quotient`
// (all zero before) and the remainder in `working`.
void divideVector(detail::AdderPath path, unsigned char* working, unsigned char* quotient,
                  int dividendLength, int places, const DivisorDigits& divisor) {
  detail::VectorQuotient in;
  in.table = adderTable.data();
  UnpackedDigits digits;
  detail::unpackDigits(digits, working);
  std::memcpy(in.working, digits.digit, BCD::kMaxDigits);
  in.dividendLength = dividendLength;
  in.places = places;
  const UnpackedDigits* multiples[3] = {&divisor.single, &divisor.twice.digits,
                                        &divisor.fourTimes.digits};
  for (int m = 0; m < 3; ++m) {
    std::memset(in.multiples[m].digit, 0, BCD::kMaxDigits);
    std::memcpy(in.multiples[m].digit + BCD::kMaxDigits, multiples[m]->digit, BCD::kMaxDigits);
    in.low[m] = detail::digitsLow(*multiples[m]);
    in.lengths[m] = detail::digitsLength(*multiples[m]);
  }
  in.goes[0] = true;
  in.goes[1] = divisor.twice.top == 0;
  in.goes[2] = divisor.fourTimes.top == 0;

  detail::VectorCounts counts;
  switch (path) {
    case detail::AdderPath::kSsse3:
      detail::divideDigitsSsse3(in, counts);
      break;
    case detail::AdderPath::kAvx2:
      detail::divideDigitsAvx2(in, counts);
      break;
    default:
      detail::divideDigitsAvx512(in, counts);
      break;
  }
  for (std::uint64_t k = 0; k < counts.adderCalls; ++k) countAdderCall();
  countTableReads(static_cast<int>(counts.tableReads));

  std::memcpy(digits.digit, in.quotient, BCD::kMaxDigits);
  detail::packDigits(quotient, digits);
  std::memcpy(digits.digit, in.working, BCD::kMaxDigits);
  detail::packDigits(working, digits);
}

#endif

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

  // The first place worked lines the divisor's top digit up with the
  // dividend's; a dividend shorter than the divisor works no place at all.
  const int dividendLength = sigDigitsOf(working);
  const int places = dividendLength - divisorLength + 1;
  if (detail::allDecimal(detail::loadPlaces(divisor.digits)) &&
      detail::allDecimal(detail::loadPlaces(working))) {
    // With no place to work, the multiples would not be used.
    if (places > 0) {
      const DivisorDigits divisorDigits(divisor.digits, divisorLength);
#ifdef PENNARU_VECTOR_PATHS
      const detail::AdderPath path = detail::adderPath();
      if (path != detail::AdderPath::kScalar) {
        divideVector(path, working, quotient, dividendLength, places, divisorDigits);
        return selector == 'R' ? BCD(working, remainderSign, kCompleted)
                               : BCD(quotient, quotientSign, kCompleted);
      }
#endif
      DecimalTrials trials(working, dividendLength, divisorDigits);
      for (int place = places - 1; place >= 0; --place) {
        detail::setDigitAt(quotient, place, quotientDigit([&](int times, int digit) {
                             return trials.trial(times, digit, place);
                           }));
      }
      trials.remainder(working);
    }
  } else {
    Multiple twice;
    Multiple fourTimes;
    detail::formMultiples(divisor.digits, twice, fourTimes);
    for (int place = places - 1; place >= 0; --place) {
      detail::setDigitAt(quotient, place, quotientDigit([&](int times, int) {
                           const Multiple& m = times == 4 ? fourTimes : twice;
                           return times == 1 ? trialSubtract(working, divisor.digits, 0, place)
                                             : trialSubtract(working, m.digits, m.top, place);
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
