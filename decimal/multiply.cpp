// Multiplication by doubling and quadrupling: the double and the quadruple of
// the multiplicand are formed once, and every multiplier digit then adds a
// fixed combination of the single, double and quadruple multiplicand into the
// product at that digit's place, at most three additions a digit.
#include <array>
#include <cassert>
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
using detail::UnpackedDigits;

constexpr int kBytes = BCD::kDigitBytes;

// Which multiples one multiplier digit adds, in the order they are added
// (1: the multiplicand, 2: its double, 4: its quadruple), and how many.
struct DigitMultiples {
  int count;
  int times[3];
};

constexpr DigitMultiples kMultiplesOfDigit[10] = {
    {0, {0, 0, 0}},  // 0
    {1, {1, 0, 0}},  // 1
    {1, {2, 0, 0}},  // 2
    {2, {2, 1, 0}},  // 3
    {1, {4, 0, 0}},  // 4
    {2, {4, 1, 0}},  // 5
    {2, {4, 2, 0}},  // 6
    {3, {4, 2, 1}},  // 7
    {2, {4, 4, 0}},  // 8
    {3, {4, 4, 1}},  // 9
};

// Which multiples besides the multiplicand each digit adds: bit 0 the
// double, bit 1 the quadruple.
constexpr std::array<unsigned char, 10> kFormedMultiples = [] {
  std::array<unsigned char, 10> formed{};
  for (int digit = 0; digit < 10; ++digit) {
    const DigitMultiples& list = kMultiplesOfDigit[digit];
    for (int k = 0; k < list.count; ++k) {
      if (list.times[k] == 2) formed[digit] |= 1;
      if (list.times[k] == 4) formed[digit] |= 2;
    }
  }
  return formed;
}();

// Adds the multiplier's digits' multiples into the product, from the units
// digit upwards; returns 0, or the code that ends the operation: 12 for a
// digit above 9, else the sum of the adder's results for the first digit
// whose additions overflowed. `addAll(multiples, place)` makes the digit's
// additions and returns the sum of their results, each 15 for a multiple
// with a 33rd digit. Every addition of a digit is made before the sum is
// looked at, so the code tells how many carries (1) and lost digits (15)
// the digit caused.
template <class AddAll>
int accumulate(const unsigned char* multiplier, int multiplierLength, AddAll addAll) {
  for (int place = 0; place < multiplierLength; ++place) {
    const int digit = detail::digitAt(multiplier, place);
    if (digit > 9) return BCD::kBadMultiplierDigit;
    if (digit == 0) continue;
    const int sum = addAll(kMultiplesOfDigit[digit], place);
    if (sum != 0) return sum;
  }
  return BCD::kCompleted;
}

// The accumulation as the design describes it, on the packed strings, for
// any nibbles.
int accumulatePlain(unsigned char* product, const unsigned char* multiplier, int multiplierLength,
                    const unsigned char* multiplicand) {
  detail::Multiple twice;
  detail::Multiple fourTimes;
  detail::formMultiples(multiplicand, twice, fourTimes);
  return accumulate(multiplier, multiplierLength, [&](const DigitMultiples& list, int place) {
    int sum = 0;
    for (int k = 0; k < list.count; ++k) {
      const int times = list.times[k];
      const detail::Multiple* multiple = times == 4 ? &fourTimes : times == 2 ? &twice : nullptr;
      const int result = detail::adderAtPlace(product, multiple ? multiple->digits : multiplicand,
                                              place, AdderOp::kAdd);
      // A multiple with a 33rd digit counts as 15: that digit falls outside
      // the product.
      sum += multiple && multiple->top != 0 ? BCD::kAdderLeftOver : result;
    }
    return sum;
  });
}

// The multiplicand and those of its double and quadruple that some
// multiplier digit adds, one digit a byte, prepared as addends: a multiple
// that no digit adds cannot change the product or the code.
class Multiples {
 public:
  // `present`: bit d set for each digit d the multiplier holds.
  Multiples(const unsigned char* multiplicand, int length, unsigned present) {
    UnpackedDigits single;
    detail::unpackDigits(single, multiplicand);
    addends_[0].set(single);
    lost_[0] = false;
    unsigned used = 0;
    for (int digit = 0; digit < 10; ++digit) {
      if (present & (1u << digit)) used |= kFormedMultiples[digit];
    }
    // The quadruple is formed from the double.
    if (used == 0) return;
    detail::MultipleDigits twice;
    detail::doubleDigits(single, length, 0, twice);
    addends_[1].set(twice.digits);
    lost_[1] = twice.top != 0;
    if ((used & 2) == 0) return;
    detail::MultipleDigits fourTimes;
    detail::doubleDigits(twice.digits, twice.length, twice.top, fourTimes);
    addends_[2].set(fourTimes.digits);
    lost_[2] = fourTimes.top != 0;
  }

  // The addend for `times` 1, 2 or 4, and whether it has a 33rd digit.
  const detail::Addend& addend(int times) const { return addends_[times / 2]; }
  bool lost(int times) const { return lost_[times / 2]; }

 private:
  detail::Addend addends_[3];  // by times / 2
  bool lost_[3] = {};
};

// What one multiplier digit adds, prepared once for every place: its
// multiples' addends, the lowest of their lowest non-zero places and the
// highest of their lengths, and whether one of them has a 33rd digit.
struct DigitPlan {
  int count;
  const detail::Addend* addends[3];
  int low;
  int length;
  bool lost;
};

// The additions of one multiplier digit at the place, made in lockstep (see
// addDigits) on the product one digit a byte; returns the sum of their
// results. Each steps from the lowest non-zero digit of any of the
// lined-up multiples through place `end` - 1.
template <int N>
int addTogether(UnpackedDigits& product, const DigitPlan& plan, const Multiples& multiples,
                const int* times, int place, int end) {
  const unsigned char* const* rows[N];
  for (int k = 0; k < N; ++k) {
    countAdderCall();
    rows[k] = plan.addends[k]->rows(place);
  }
  assert(place + plan.length <= end || end == BCD::kMaxDigits);
  const int begin = place + plan.low;
  unsigned carries[N];
  detail::addDigits<N>(product, rows, begin, end, carries);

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
    if (carries[k] != 0 && end < BCD::kMaxDigits)
      carries[k] = detail::carryOnDigits(product, end, 0);
    // A multiple with a 33rd digit, or with a digit beyond place 31 here,
    // counts as 15: that digit falls outside the product.
    const bool lost =
        multiples.lost(times[k]) || place + plan.addends[k]->length() > BCD::kMaxDigits;
    sum += lost ? BCD::kAdderLeftOver : static_cast<int>(carries[k]);
  }
  return sum;
}

// The accumulation on the adder's fast path, for a multiplicand of decimal
// digits: the multiples and the product are then decimal too. They are kept
// one digit a byte, the multiples prepared once as addends. Every addition
// at place p steps through place p + length, past which no carry goes
// (docs/decimal-design.md, "Multiplication").
int accumulateDecimal(unsigned char* product, const unsigned char* multiplier, int multiplierLength,
                      const unsigned char* multiplicand, int length) {
  // Which digits the multiplier holds, looked up, not branched on: the
  // digits are anybody's guess to the branch predictor. Multiples and plans
  // are prepared for those only.
  UnpackedDigits multiplierDigits;
  detail::unpackDigits(multiplierDigits, multiplier);
  unsigned present = 0;
  for (int place = 0; place < multiplierLength; ++place) {
    present |= 1u << multiplierDigits.digit[place];
  }
  const Multiples multiples(multiplicand, length, present);
  DigitPlan plans[10];
  for (int digit = 0; digit < 10; ++digit) {
    if ((present & (1u << digit)) == 0) continue;
    const DigitMultiples& list = kMultiplesOfDigit[digit];
    DigitPlan& plan = plans[digit];
    plan = {list.count, {}, BCD::kMaxDigits, 0, false};
    for (int k = 0; k < list.count; ++k) {
      const detail::Addend& addend = multiples.addend(list.times[k]);
      plan.addends[k] = &addend;
      if (addend.low() < plan.low) plan.low = addend.low();
      if (addend.length() > plan.length) plan.length = addend.length();
      plan.lost = plan.lost || multiples.lost(list.times[k]);
    }
  }

  UnpackedDigits digits{};
  for (int place = 0; place < multiplierLength; ++place) {
    const int digit = multiplierDigits.digit[place];
    if (digit > 9) return BCD::kBadMultiplierDigit;
    const DigitPlan& plan = plans[digit];
    const int* times = kMultiplesOfDigit[digit].times;
    // Through place p + length, or 31: no multiple reaches higher, as none
    // has more than length + 1 digits.
    const int end = place + length < BCD::kMaxDigits ? place + length + 1 : BCD::kMaxDigits;
    int sum = 0;
    switch (plan.count) {
      case 0:
        break;
      case 1:
        sum = addTogether<1>(digits, plan, multiples, times, place, end);
        break;
      case 2:
        sum = addTogether<2>(digits, plan, multiples, times, place, end);
        break;
      default:
        sum = addTogether<3>(digits, plan, multiples, times, place, end);
        break;
    }
    // Every addition of the digit is made before the sum is looked at, so
    // the code tells how many carries (1) and lost digits (15) it caused.
    if (sum != 0) return sum;
  }
  detail::packDigits(product, digits);
  return BCD::kCompleted;
}

#ifdef PENNARU_VECTOR_PATHS

// kMultiplesOfDigit for the vector kernels: how many multiples each digit
// adds, and which, by times / 2 (0 the multiplicand, 1 the double, 2 the
// quadruple).
struct VectorLists {
  unsigned char count[10];
  unsigned char which[10][3];
};
constexpr VectorLists kVectorLists = [] {
  VectorLists lists{};
  for (int digit = 0; digit < 10; ++digit) {
    lists.count[digit] = static_cast<unsigned char>(kMultiplesOfDigit[digit].count);
    for (int k = 0; k < kMultiplesOfDigit[digit].count; ++k) {
      lists.which[digit][k] = static_cast<unsigned char>(kMultiplesOfDigit[digit].times[k] / 2);
    }
  }
  return lists;
}();

void lineUp(detail::VectorProduct& in, int m, const UnpackedDigits& digits, bool lost) {
  std::memset(in.multiples[m].digit, 0, BCD::kMaxDigits);
  std::memcpy(in.multiples[m].digit + BCD::kMaxDigits, digits.digit, BCD::kMaxDigits);
  in.low[m] = detail::digitsLow(digits);
  in.lengths[m] = detail::digitsLength(digits);
  in.lost[m] = lost;
}

// The accumulation on a vector path, for a multiplicand of decimal digits:
// the same multiples as accumulateDecimal forms, and the same additions in
// the same order, each reading the table for all 32 places at once.
int accumulateVector(detail::AdderPath path, unsigned char* product,
                     const unsigned char* multiplier, int multiplierLength,
                     const unsigned char* multiplicand, int length) {
  detail::VectorProduct in;
  in.table = adderTable.data();
  UnpackedDigits multiplierDigits;
  detail::unpackDigits(multiplierDigits, multiplier);
  in.multiplier = multiplierDigits.digit;
  in.multiplierLength = multiplierLength;
  in.length = length;
  in.count = kVectorLists.count;
  in.which = kVectorLists.which;

  unsigned used = 0;
  for (int place = 0; place < multiplierLength; ++place) {
    const int digit = multiplierDigits.digit[place];
    if (digit <= 9) used |= kFormedMultiples[digit];
  }
  UnpackedDigits single;
  detail::unpackDigits(single, multiplicand);
  lineUp(in, 0, single, false);
  if (used != 0) {
    detail::MultipleDigits twice;
    detail::doubleDigits(single, length, 0, twice);
    lineUp(in, 1, twice.digits, twice.top != 0);
    if ((used & 2) != 0) {
      detail::MultipleDigits fourTimes;
      detail::doubleDigits(twice.digits, twice.length, twice.top, fourTimes);
      lineUp(in, 2, fourTimes.digits, fourTimes.top != 0);
    }
  }

  UnpackedDigits digits;
  detail::VectorCounts counts;
  int code;
  switch (path) {
    case detail::AdderPath::kSsse3:
      code = detail::accumulateProductSsse3(in, digits.digit, counts);
      break;
    case detail::AdderPath::kAvx2:
      code = detail::accumulateProductAvx2(in, digits.digit, counts);
      break;
    default:
      code = detail::accumulateProductAvx512(in, digits.digit, counts);
      break;
  }
  for (std::uint64_t k = 0; k < counts.adderCalls; ++k) countAdderCall();
  countTableReads(static_cast<int>(counts.tableReads));
  if (code == BCD::kCompleted) detail::packDigits(product, digits);
  return code;
}

#endif

int accumulateFast(unsigned char* product, const unsigned char* multiplier, int multiplierLength,
                   const unsigned char* multiplicand, int length) {
#ifdef PENNARU_VECTOR_PATHS
  const detail::AdderPath path = detail::adderPath();
  if (path != detail::AdderPath::kScalar) {
    return accumulateVector(path, product, multiplier, multiplierLength, multiplicand, length);
  }
#endif
  return accumulateDecimal(product, multiplier, multiplierLength, multiplicand, length);
}

}  // namespace

BCD BCD::operator*(const BCD& right) const noexcept {
  const int leftLength = sigDigitsOf(digits);
  const int rightLength = sigDigitsOf(right.digits);

  if (leftLength == 0 || rightLength == 0) {
    const unsigned char zero[kBytes] = {};
    return BCD(zero, '+', kCompleted);
  }
  // Two lengths totalling 33 give a product of 32 or 33 digits; the additions
  // find out which. More than 33 cannot fit at all.
  if (leftLength + rightLength > kMaxDigits + 1) return BCD(digits, sign, kRefused);

  // The shorter operand is the multiplier, the left one when both are equally
  // long, so that the fewest digits are visited.
  const bool leftMultiplies = leftLength <= rightLength;
  const unsigned char* multiplier = leftMultiplies ? digits : right.digits;
  const unsigned char* multiplicand = leftMultiplies ? right.digits : digits;
  const int multiplierLength = leftMultiplies ? leftLength : rightLength;
  const int multiplicandLength = leftMultiplies ? rightLength : leftLength;
  const char productSign = sign == right.sign ? '+' : '-';

  unsigned char product[kBytes] = {};
  const int code =
      detail::allDecimal(detail::loadPlaces(multiplicand))
          ? accumulateFast(product, multiplier, multiplierLength, multiplicand, multiplicandLength)
          : accumulatePlain(product, multiplier, multiplierLength, multiplicand);
  if (code != kCompleted) return BCD(digits, sign, code);

  // A product of decimal digits is zero only when a factor is, which is
  // handled above; the rule keeps a zero '+' even for nibbles above 9.
  return BCD(product, sigDigitsOf(product) == 0 ? '+' : productSign, kCompleted);
}

}  // namespace pennaru
