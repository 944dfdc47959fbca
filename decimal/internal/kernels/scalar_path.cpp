// The scalar path's kernels, the reference: multiplication's additions and
// division's trials in the order of reference_schedule.h, one read of
// adderTable a digit step, on digits kept one a byte (unpacked_steps.h).
#include <cassert>

#include "decimal/bcd.h"
#include "decimal/internal/adder_counters.h"
#include "decimal/internal/digit_places.h"
#include "decimal/internal/kernels/adder_path.h"
#include "decimal/internal/kernels/reference_schedule.h"
#include "decimal/internal/multiples.h"
#include "decimal/internal/unpacked_steps.h"

namespace pennaru::detail {
namespace {

// What one multiplier digit adds, prepared once for every place: its
// multiples' addends and extents, the lowest of their lowest non-zero
// places and the highest of their lengths, and whether one of them has a
// 33rd digit.
struct DigitPlan {
  int count;
  const Addend* addends[3];
  const MultipleDigits* multiples[3];
  int low;
  int length;
  bool lost;
};

// The additions of one multiplier digit at the place, made in lockstep (see
// addDigits) on the product; returns the sum of their results. Each steps
// from the lowest non-zero digit of any of the lined-up multiples through
// place `end` - 1.
template <int N>
int addTogether(UnpackedDigits& product, const DigitPlan& plan, int place, int end) {
  const unsigned char* const* rows[N];
  for (int k = 0; k < N; ++k) {
    countAdderCall();
    rows[k] = plan.addends[k]->rows(place);
  }
  assert(place + plan.length <= end || end == BCD::kMaxDigits);
  const int begin = place + plan.low;
  unsigned carries[N];
  addDigits<N>(product, rows, begin, end, carries);

  unsigned anyCarry = 0;
  int sum = 0;
  for (int k = 0; k < N; ++k) {
    anyCarry |= carries[k];
    sum += static_cast<int>(carries[k]);
  }
  // Mostly nothing is lost and every carry ended inside the steps; else each
  // addition's result on its own.
  if (!plan.lost && place + plan.length <= BCD::kMaxDigits &&
      (anyCarry == 0 || end == BCD::kMaxDigits)) {
    return sum;
  }
  sum = 0;
  for (int k = 0; k < N; ++k) {
    // A carry left above the steps goes on, in the order of the additions.
    if (carries[k] != 0 && end < BCD::kMaxDigits) carries[k] = carryOnDigits(product, end, 0);
    // A multiple with a 33rd digit, or with a digit beyond place 31 here,
    // counts as 15: that digit falls outside the product.
    const MultipleDigits& multiple = *plan.multiples[k];
    const bool lost = multiple.top != 0 || place + multiple.length > BCD::kMaxDigits;
    sum += lost ? BCD::kAdderLeftOver : static_cast<int>(carries[k]);
  }
  return sum;
}

// The accumulation with the multiples prepared once as addends, for the
// digits the multiplier holds only. Every addition at place p steps through
// place p + length, past which no carry goes (docs/decimal-design.md,
// "Multiplication").
int multiplyScalar(ProductWork& work, UnpackedDigits& product, AdderCounts&) noexcept {
  formDoubleAndQuadruple(work.formed, work.multiples);
  const unsigned present = work.present;
  Addend addends[kMultiples];
  for (int m = 0; m < kMultiples; ++m) {
    if (work.formed & (1u << m)) addends[m].set(work.multiples[m].digits);
  }
  DigitPlan plans[10];
  for (int digit = 0; digit < 10; ++digit) {
    if ((present & (1u << digit)) == 0) continue;
    const DigitMultiples& list = kMultiplesOfDigit[digit];
    DigitPlan& plan = plans[digit];
    plan = {list.count, {}, {}, BCD::kMaxDigits, 0, false};
    for (int k = 0; k < list.count; ++k) {
      const int m = list.multiple[k];
      const MultipleDigits& multiple = work.multiples[m];
      plan.addends[k] = &addends[m];
      plan.multiples[k] = &multiple;
      if (multiple.low < plan.low) plan.low = multiple.low;
      if (multiple.length > plan.length) plan.length = multiple.length;
      plan.lost = plan.lost || multiple.top != 0;
    }
  }

  product = UnpackedDigits{};
  return accumulate(work.multiplier.digit, work.multiplierLength, [&](int digit, int place) {
    const DigitPlan& plan = plans[digit];
    // Through place p + length, or 31: no multiple reaches higher, as none
    // has more than length + 1 digits.
    const int end =
        place + work.length < BCD::kMaxDigits ? place + work.length + 1 : BCD::kMaxDigits;
    switch (plan.count) {
      case 1:
        return addTogether<1>(product, plan, place, end);
      case 2:
        return addTogether<2>(product, plan, place, end);
      default:
        return addTogether<3>(product, plan, place, end);
    }
  });
}

// The trials' reading on the scalar path: each multiple prepared once as a
// subtrahend, every step one read.
class ScalarTrials {
 public:
  ScalarTrials(QuotientWork& work)
      : working_(work.working),
        multiples_{Subtrahend(work.multiples[0].digits), Subtrahend(work.multiples[1].digits),
                   Subtrahend(work.multiples[2].digits)} {}

  bool borrows(int m, int place, int begin, int end) const {
    return borrowsInTurn<ScalarTrials>(working_.digit, multiples_[m].digits(place), begin, end);
  }

  int subtract(int m, int place, int begin, int end) {
    [[maybe_unused]] const unsigned borrow =
        subtractDigits(working_, multiples_[m].columns(place), begin, end);
    assert(borrow == 0);
    int top = end - 1;
    while (top >= 0 && working_.digit[top] == 0) --top;
    return top;
  }

 private:
  UnpackedDigits& working_;
  Subtrahend multiples_[kMultiples];
};

void divideScalar(QuotientWork& work, AdderCounts&) noexcept {
  formDoubleAndQuadruple(~0u, work.multiples);
  ScalarTrials reading(work);
  AdderCounts counts;
  DecimalTrials trials(reading, work.multiples, work.dividendLength, counts);
  trials.divide(work.places, work.quotient.digit);
  countWork(counts);
}

}  // namespace

// Addition, subtraction and comparison on the scalar path are the
// reference's own steps (signed_arithmetic.cpp).
const AdderKernels kScalarKernels = {AdderPath::kScalar, &multiplyScalar, &divideScalar, nullptr,
                                     nullptr};

}  // namespace pennaru::detail
