// The order of the table's additions in a multiplication and of the trials
// in a division, written once: the accumulation over the multiplier's digits
// and the quotient-digit rule, each taking how a place is read (the plain
// adder, the scalar steps, or a vector path's lookups) as its parameter.
// Every path follows this order, so every path gives the reference's digits
// and codes (docs/decimal-design.md, "Multiplication", "Division").
// Not part of the public interface.
//
// Everything the kernels use here is a template or constant data: the vector paths
// instantiate it with types local to their own source files, compiled for
// their own instruction sets, so no code built for a wider instruction set
// can stand in for code other files share.
#ifndef PENNARU_DECIMAL_INTERNAL_KERNELS_REFERENCE_SCHEDULE_H_
#define PENNARU_DECIMAL_INTERNAL_KERNELS_REFERENCE_SCHEDULE_H_

#include "decimal/bcd.h"
#include "decimal/internal/multiples.h"

namespace pennaru::detail {

// Which multiples one multiplier digit adds, in the order they are added,
// and how many.
struct DigitMultiples {
  int count;
  int multiple[3];
};

inline constexpr DigitMultiples kMultiplesOfDigit[10] = {
    {0, {}},                                // 0
    {1, {kSingle}},                         // 1
    {1, {kDouble}},                         // 2
    {2, {kDouble, kSingle}},                // 3
    {1, {kQuadruple}},                      // 4
    {2, {kQuadruple, kSingle}},             // 5
    {2, {kQuadruple, kDouble}},             // 6
    {3, {kQuadruple, kDouble, kSingle}},    // 7
    {2, {kQuadruple, kQuadruple}},          // 8
    {3, {kQuadruple, kQuadruple, kSingle}}  // 9
};

// Which multiples the digits of a multiplier add, from the mask of the
// digits it holds (bit d for digit d, bits 10 to 15 for nibbles above 9,
// which add nothing): bit m for multiple m, the multiplicand always.
// Bit d set for each digit d whose list adds multiple m.
constexpr unsigned digitsAdding(int m) noexcept {
  unsigned digits = 0;
  for (int digit = 0; digit < 10; ++digit) {
    const DigitMultiples& list = kMultiplesOfDigit[digit];
    for (int k = 0; k < list.count; ++k) digits |= list.multiple[k] == m ? 1u << digit : 0u;
  }
  return digits;
}
inline constexpr unsigned kDigitsAddingDouble = digitsAdding(kDouble);
inline constexpr unsigned kDigitsAddingQuadruple = digitsAdding(kQuadruple);

constexpr unsigned formedMultiples(unsigned present) noexcept {
  return 1u | ((present & kDigitsAddingDouble) != 0 ? 2u : 0u) |
         ((present & kDigitsAddingQuadruple) != 0 ? 4u : 0u);
}
static_assert(formedMultiples(1u << 3) == 3u && formedMultiples(1u << 8) == 5u);

// Adds the multiplier's digits' multiples into the product, from the units
// digit upwards; `multiplier` holds the digits one a byte. Returns 0, or
// the code that ends the operation: 12 for a digit above 9, else the sum of
// the adder's results for the first digit whose additions overflowed.
// `addAll(digit, place)` makes the additions kMultiplesOfDigit[digit] lists
// and returns the sum of their results, each 15 for a multiple with a 33rd
// digit. Every addition of a digit is made before the sum is looked at, so
// the code tells how many carries (1) and lost digits (15) the digit caused.
template <class AddAll>
int accumulate(const unsigned char* multiplier, int multiplierLength, AddAll addAll) {
  for (int place = 0; place < multiplierLength; ++place) {
    const int digit = multiplier[place];
    if (digit > 9) return BCD::kBadMultiplierDigit;
    if (digit == 0) continue;  // adds nothing
    const int sum = addAll(digit, place);
    if (sum != 0) return sum;
  }
  return BCD::kCompleted;
}

// The quotient digit at one place: the quadruple as long as it goes, but
// twice at most (a decimal quotient digit is at most 9, and with nibbles
// above 9 in the operands a third try could go on succeeding without end),
// then the double once and the divisor once. `trial(m, digit)` tries
// multiple m, `digit` the part of the quotient digit found so far. The
// digit is at most 4 + 4 + 2 + 1 = 11, which fits its nibble.
template <class Trial>
int quotientDigit(Trial trial) {
  int digit = 0;
  for (int goes = 0; goes < 2; ++goes) {
    if (!trial(kQuadruple, digit)) break;
    digit += 4;
  }
  if (trial(kDouble, digit)) digit += 2;
  if (trial(kSingle, digit)) digit += 1;
  return digit;
}

// The trials of a division of decimal digits, on every path: a trial whose
// outcome is certain fails before any step (docs/decimal-design.md,
// "Division"), and only a trial that goes steps. `Reading` holds the
// working digits one a byte and reads the table for them:
//   bool borrows(int m, int place, int begin, int end)
//       whether taking multiple m, lined up at the place,
//       from working places begin to end - 1 would borrow out of the top
//   int subtract(int m, int place, int begin, int end)
//       takes it away there (it does not borrow); returns the place of the
//       highest non-zero working digit, -1 for zero
// `Multiples` is the multiples' extents: low, length, top, by index.
// The trials count their additions and reads into `counts`.
template <class Reading, class Multiples, class Counts>
class DecimalTrials {
 public:
  DecimalTrials(Reading& reading, const Multiples& multiples, int dividendLength, Counts& counts)
      : reading_(reading), multiples_(multiples), top_(dividendLength - 1), counts_(counts) {}

  // One trial of multiple m at the place, `digit` the part of the quotient
  // digit found so far: true, with the multiple taken away, when it goes;
  // false, with the working digits as they were, when it would borrow.
  // After two quadruples what is left is below twice the divisor, so the
  // double does not go then.
  bool trial(int m, int digit, int place) {
    if (multiples_[m].top != 0 || (m == kDouble && digit == 8)) return false;
    const int end = top_ + 1;
    if (place + multiples_[m].length > end) return false;
    const int begin = place + multiples_[m].low;
    if (begin >= end) return true;  // nothing to take away
    if (reading_.borrows(m, place, begin, end)) return false;
    counts_.adderCalls += 1;
    counts_.tableReads += static_cast<unsigned>(end - begin);
    top_ = reading_.subtract(m, place, begin, end);
    return true;
  }

  // The quotient's digits, places - 1 down to 0, into `quotient` (one a
  // byte, all zero before).
  void divide(int places, unsigned char* quotient) {
    for (int place = places - 1; place >= 0; --place) {
      quotient[place] = static_cast<unsigned char>(
          quotientDigit([&](int m, int digit) { return trial(m, digit, place); }));
    }
  }

 private:
  Reading& reading_;
  const Multiples& multiples_;
  int top_;  // place of the highest non-zero working digit, -1 for zero
  Counts& counts_;
};

// Whether taking the lined-up digits from the working digits at places
// begin to end - 1 would borrow out of place end - 1: the first place from
// the top where the two differ tells which is the larger (the lined-up
// digits below begin are zero). `Path` only keeps each path's copy its own.
template <class Path>
bool borrowsInTurn(const unsigned char* working, const unsigned char* lined, int begin, int end) {
  for (int j = end - 1; j >= begin; --j) {
    if (working[j] != lined[j]) return working[j] < lined[j];
  }
  return false;
}

}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_INTERNAL_KERNELS_REFERENCE_SCHEDULE_H_
