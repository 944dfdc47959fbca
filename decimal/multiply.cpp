// Multiplication by doubling and quadrupling: the double and the quadruple of
// the multiplicand are formed once, and every multiplier digit then adds a
// fixed combination of the single, double and quadruple multiplicand into the
// product at that digit's place, at most three additions a digit.
#include "decimal/adder_internal.h"
#include "decimal/bcd.h"
#include "decimal/multiples.h"

namespace pennaru {
namespace {

using detail::Multiple;
using detail::u128;

constexpr int kBytes = BCD::kDigitBytes;

// Which multiples one multiplier digit adds, in the order they are added.
enum class Times : unsigned char { kNone, kOne, kTwo, kFour };

constexpr Times kMultiplesOfDigit[10][3] = {
    {Times::kNone, Times::kNone, Times::kNone},  // 0
    {Times::kOne, Times::kNone, Times::kNone},   // 1
    {Times::kTwo, Times::kNone, Times::kNone},   // 2
    {Times::kTwo, Times::kOne, Times::kNone},    // 3
    {Times::kFour, Times::kNone, Times::kNone},  // 4
    {Times::kFour, Times::kOne, Times::kNone},   // 5
    {Times::kFour, Times::kTwo, Times::kNone},   // 6
    {Times::kFour, Times::kTwo, Times::kOne},    // 7
    {Times::kFour, Times::kFour, Times::kNone},  // 8
    {Times::kFour, Times::kFour, Times::kOne},   // 9
};

// Digit place p (0 for units) lies in byte 15 - p/2, low nibble for even p.
int byteOfPlace(int place) {
  return 15 - place / 2;
}
int nibbleOfPlace(int place) {
  return place % 2;
}
int digitAt(const unsigned char* digitString, int place) {
  const unsigned char byte = digitString[byteOfPlace(place)];
  return nibbleOfPlace(place) == 0 ? byte & 0x0F : byte >> 4;
}

// The three multiples the accumulation adds, each with its 33rd digit.
struct Multiples {
  const unsigned char* single;
  const Multiple& twice;
  const Multiple& fourTimes;

  const unsigned char* digitsOf(Times times) const {
    return times == Times::kTwo ? twice.digits : times == Times::kFour ? fourTimes.digits : single;
  }
  int topOf(Times times) const {
    return times == Times::kTwo ? twice.top : times == Times::kFour ? fourTimes.top : 0;
  }
};

// Adds the multiplier's digits' multiples into the product, from the units
// digit upwards; returns 0, or the code that ends the operation: 12 for a
// digit above 9, else the sum of the adder's results for the first digit
// whose additions overflowed. `addAll(list, count, place)` makes the digit's
// `count` additions, of the multiples `list` names in order, and returns the
// sum of their results, each 15 for a multiple with a 33rd digit.
template <class AddAll>
int accumulate(const unsigned char* multiplier, int multiplierLength, AddAll addAll) {
  for (int place = 0; place < multiplierLength; ++place) {
    const int digit = digitAt(multiplier, place);
    if (digit > 9) return BCD::kBadMultiplierDigit;
    const Times* list = kMultiplesOfDigit[digit];
    const int count = list[0] == Times::kNone   ? 0
                      : list[1] == Times::kNone ? 1
                      : list[2] == Times::kNone ? 2
                                                : 3;
    // Every addition of the digit is made before the sum is looked at, so the
    // code tells how many carries (1) and lost digits (15) the digit caused.
    if (count == 0) continue;
    const int sum = addAll(list, count, place);
    if (sum != 0) return sum;
  }
  return BCD::kCompleted;
}

// The digit's additions on the adder's fast path, on the product one digit
// a byte, made in lockstep (see stepDigits). Every addition steps from the
// lowest non-zero digit of any of the lined-up multiples through place
// `last`.
template <int N>
int addTogether(unsigned char* product, const detail::Operand* const* multiples, const int* tops,
                int place, int last) {
  const unsigned char* columns[N];
  int begin = 32;
  int end = last + 1;
  detail::Operand::At at[N];
  for (int k = 0; k < N; ++k) {
    countAdderCall();
    at[k] = multiples[k]->at(place);
    columns[k] = at[k].columns;
    if (at[k].begin < begin) begin = at[k].begin;
    if (at[k].end > end) end = at[k].end;
  }
  unsigned carries[N];
  detail::stepDigits<N>(product, product, columns, begin, end, carries);
  int sum = 0;
  for (int k = 0; k < N; ++k) {
    // A carry left above the steps, in the order of the additions.
    if (carries[k] != 0 && end < 32) carries[k] = detail::carryOnDigits(product, end, 0);
    // A multiple with a 33rd digit counts as 15: that digit falls outside
    // the product.
    sum += tops[k] != 0 || at[k].leftOver ? BCD::kAdderLeftOver : static_cast<int>(carries[k]);
  }
  return sum;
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

  Multiple twice;
  Multiple fourTimes;
  detail::formMultiples(multiplicand, twice, fourTimes);
  const Multiples multiples{multiplicand, twice, fourTimes};

  unsigned char product[kBytes] = {};
  int code;
  if (detail::allDecimal(detail::loadPlaces(multiplicand))) {
    // Decimal digits: the multiples and the product stay decimal, and the
    // adder's fast path applies. Before the additions at place p the product
    // is below multiplicand * 10^p, and adding up to nine times the
    // multiplicand there keeps it below 10^(length + p + 1): no carry goes
    // past place p + length. Stepping every addition of the place through
    // that digit makes the carry end inside the steps.
    const detail::Operand lined[3] = {detail::Operand(multiplicand, 0),
                                      detail::Operand(twice.digits, 0),
                                      detail::Operand(fourTimes.digits, 0)};
    unsigned char productDigits[32] = {};
    code = accumulate(multiplier, multiplierLength, [&](const Times* list, int count, int place) {
      const detail::Operand* chosen[3];
      int tops[3];
      for (int k = 0; k < count; ++k) {
        chosen[k] = &lined[static_cast<int>(list[k]) - 1];
        tops[k] = multiples.topOf(list[k]);
      }
      const int last = place + multiplicandLength < kMaxDigits ? place + multiplicandLength : 31;
      switch (count) {
        case 1:
          return addTogether<1>(productDigits, chosen, tops, place, last);
        case 2:
          return addTogether<2>(productDigits, chosen, tops, place, last);
        default:
          return addTogether<3>(productDigits, chosen, tops, place, last);
      }
    });
    detail::packDigits(product, productDigits);
  } else {
    code = accumulate(multiplier, multiplierLength, [&](const Times* list, int count, int place) {
      int sum = 0;
      for (int k = 0; k < count; ++k) {
        const int result = bcdAdder(product, multiples.digitsOf(list[k]), nibbleOfPlace(place),
                                    byteOfPlace(place), 0, 0);
        // A multiple with a 33rd digit counts as 15: that digit falls outside
        // the product.
        sum += multiples.topOf(list[k]) != 0 ? kAdderLeftOver : result;
      }
      return sum;
    });
  }
  if (code != kCompleted) return BCD(digits, sign, code);

  // A product of decimal digits is zero only when a factor is, which is
  // handled above; the rule keeps a zero '+' even for nibbles above 9.
  return BCD(product, sigDigitsOf(product) == 0 ? '+' : productSign, kCompleted);
}

}  // namespace pennaru
