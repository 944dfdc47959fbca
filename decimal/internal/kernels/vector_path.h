// The vector paths' kernels: multiplication and division with 1 to 9 times
// the multiplicand or divisor formed once, each addition or subtraction
// reading the table for all 32 places at once from adderTable's own bytes
// held in vector registers (docs/decimal-design.md, "Vector reads" and
// "Vector schedules"). Not part of the public interface.
//
// The kernels are templates on a `Lanes` type that each instruction set's
// source file (vector_ssse3.cpp, vector_avx2.cpp, vector_avx512.cpp)
// defines in an anonymous namespace and compiles with its own instruction
// set, from the helpers of vector_lanes.h: every instantiation is then
// local to that file, and no code built for a wider instruction set can
// stand in for code that other files share. For the same reason the
// kernels call no non-template inline function of the library, read the
// table through the work's pointer to it, and count nothing themselves:
// they hand their counts back.
//
// `Lanes` provides, for V the 32 digits one a byte in vector registers:
//   static V load(const unsigned char* p)      32 bytes, unaligned
//   static void store(unsigned char* p, V v)
//   static V zero()
//   struct Columns; static Columns columns(const unsigned char* table, unsigned op)
//                                              the table's columns op and op + 1,
//                                              loaded from adderTable's bytes
//   static void lookUp(const Columns&, V first, V second, V& none, V& with)
//                                              both bytes of each place's entry,
//                                              first and second digit 0 to 9
//   static std::uint64_t carryMask(V bytes)    bit j: the carry nibble of byte j
//   static V select(std::uint64_t carryIn, V none, V with)
//                                              place j's byte by bit j, digit only
//   static std::uint32_t equalMask(V a, V b), lessMask(V a, V b)
//   Carries; noCarries(); carriesOf(V entries)  for carry-save steps: the carry
//                                              nibbles of a step's entries, moved
//                                              one place up
//   static V pick(Carries, V none, V with)     place j's byte by its carry in
//   static V carryDigits(Carries)              the carries as digits 0 and 1
//   static V digitsOf(V entries), either(V a, V b)
//   static constexpr int kShortDivisor        divisors of at most this many digits
//                                              take the window in general
//                                              registers (short_division.h;
//                                              measured per path)
#ifndef PENNARU_DECIMAL_INTERNAL_KERNELS_VECTOR_PATH_H_
#define PENNARU_DECIMAL_INTERNAL_KERNELS_VECTOR_PATH_H_

#include <array>
#include <cstdint>
#include <cstring>

#include "decimal/bcd.h"
#include "decimal/internal/kernels/adder_path.h"
#include "decimal/internal/kernels/reference_schedule.h"
#include "decimal/internal/kernels/short_division.h"

namespace pennaru::detail {

inline constexpr int kPlaces = BCD::kMaxDigits;

// A value one digit a byte after kPlaces zero bytes, so that the value
// lined up at place p is `digit + kPlaces - p`: kPlaces bytes from there
// hold its digits at target places 0 to 31, those below p being zero.
// A template only so that each path has its own.
template <class Lanes>
struct LinedDigits {
  unsigned char digit[2 * kPlaces];

  void set(const UnpackedDigits& digits) {
    std::memset(digit, 0, kPlaces);
    std::memcpy(digit + kPlaces, digits.digit, kPlaces);
  }
  const unsigned char* at(int place) const { return digit + kPlaces - place; }
};

// target op= the lined-up value at all 32 places, every place's entry read
// once with both carry columns; the carries into the places come from one
// binary addition of the carry masks (as in carry_lookahead.h). Returns the
// carry or borrow out of place 31.
template <class Lanes, class V>
__attribute__((always_inline)) inline unsigned stepAllPlaces(const typename Lanes::Columns& columns,
                                                             V first, V second, V& target) {
  V none;
  V with;
  Lanes::lookUp(columns, first, second, none, with);
  const std::uint64_t generate = Lanes::carryMask(none);
  const std::uint64_t carries = Lanes::carryMask(with) | generate;
  const std::uint64_t carryIn = (carries + generate) ^ carries ^ generate;
  target = Lanes::select(carryIn, none, with);
  return static_cast<unsigned>(carryIn >> kPlaces) & 1;
}

// The table's columns op and op + 1 for a path, built from adderTable's
// bytes on the first use in the process and kept (the language makes that
// initialisation thread-safe): every operation after it starts from them.
template <class Lanes, unsigned op>
const typename Lanes::Columns& columnsOnce(const unsigned char* table) {
  static const typename Lanes::Columns columns = Lanes::columns(table, op);
  return columns;
}

// Bits 0 to end - 1 of a place mask, and the highest set bit of one.
inline std::uint32_t placesBelow(int end) {
  return static_cast<std::uint32_t>((std::uint64_t{1} << end) - 1);
}
inline int highestPlace(std::uint32_t mask) {
  return 31 - __builtin_clz(mask);
}

// k times the multiplicand or divisor, k = 1 to 9, one digit a byte and
// lined up at any place (LinedDigits), with its extent: its lowest non-zero
// place, its length in the 32 places, its 33rd digit, and the highest place
// at which it fits into 32 digits whole (-1 when it has a 33rd digit).
template <class Lanes>
struct TimesDigit {
  LinedDigits<Lanes> lined;
  int low;
  int length;
  int top;
  int lastPlace;

  auto digits() const { return Lanes::load(lined.at(0)); }

  template <class V>
  void set(V digits, int top33) {
    std::memset(lined.digit, 0, kPlaces);
    Lanes::store(lined.digit + kPlaces, digits);
    const std::uint32_t nonZero = ~Lanes::equalMask(digits, Lanes::zero());
    low = nonZero != 0 ? __builtin_ctz(nonZero) : kPlaces;
    length = nonZero != 0 ? highestPlace(nonZero) + 1 : 0;
    top = top33;
    lastPlace = top != 0 ? -1 : kPlaces - length;
  }
};

// 1 to 9 times a value, those `wanted` names (bit k for k times) and the ones
// they are formed from, each by one addition or subtraction, in three
// levels: 2 = 1 + 1 and 9 = 10 - 1; 3 = 2 + 1, 4 = 2 + 2, 7 = 9 - 2 and
// 8 = 10 - 2; 5 = 4 + 1 and 6 = 4 + 2.
template <class Lanes>
class DigitMultiplesOf {
 public:
  DigitMultiplesOf(const unsigned char* table, const MultipleDigits& single, AdderCounts& counts)
      : add_(columnsOnce<Lanes, 0>(table)),
        subtract_(columnsOnce<Lanes, 2>(table)),
        counts_(counts) {
    times_[1].set(Lanes::load(single.digits.digit), 0);
    formed_ = 1u << 1;
  }

  void form(unsigned wanted) {
    wanted = kWithParts[wanted >> 2 & 0xFFu];
    if (formed_ == 1u << 1 && wanted >> 2 == 0xFFu) {
      formAll();
      return;
    }
    for (const int k : kOrder) {
      if ((wanted & ~formed_ & 1u << k) == 0) continue;
      const Recipe& recipe = kRecipes[k];
      const V part = times_[recipe.second].digits();
      if (recipe.kind == kSum) {
        formFrom(k, times_[recipe.first].digits(), recipe.first, part, recipe.second);
      } else if (recipe.kind == kTenLess) {
        formTenLess(k, part, recipe.second);
      } else {
        formLess(k, times_[recipe.first].digits(), recipe.first, part, recipe.second);
      }
      formed_ |= 1u << k;
    }
  }

  const TimesDigit<Lanes>& operator[](int k) const { return times_[k]; }

 private:
  using V = decltype(Lanes::zero());

  // times_[k] := times_[i] + times_[j], whose digits are a and b; returns
  // its digits, so that the next sums start from the register.
  V formFrom(int k, V a, int i, V b, int j) {
    V sum;
    const unsigned carry = stepAllPlaces<Lanes>(add_, a, b, sum);
    times_[k].set(sum, times_[i].top + times_[j].top + static_cast<int>(carry));
    const int longer = times_[i].length > times_[j].length ? times_[i].length : times_[j].length;
    counts_.adderCalls += 1;
    counts_.tableReads += static_cast<std::uint64_t>(longer < kPlaces ? longer + 1 : kPlaces);
    return sum;
  }

  // times_[k] := ten times times_[1] less times_[j], whose digits are b:
  // ten times is the value lined up one place higher, its digit at place 31
  // becoming its 33rd. Returns the digits.
  V formTenLess(int k, V b, int j) {
    V difference;
    const unsigned borrow =
        stepAllPlaces<Lanes>(subtract_, Lanes::load(times_[1].lined.at(1)), b, difference);
    const int tenTop = times_[1].lined.at(0)[kPlaces - 1];
    times_[k].set(difference, tenTop - times_[j].top - static_cast<int>(borrow));
    const int length = times_[1].length + 1;
    counts_.adderCalls += 1;
    counts_.tableReads +=
        static_cast<std::uint64_t>((length < kPlaces ? length : kPlaces) - times_[j].low);
    return difference;
  }

  // times_[k] := times_[i] - times_[j] (the larger first), digits a and b.
  void formLess(int k, V a, int i, V b, int j) {
    V difference;
    const unsigned borrow = stepAllPlaces<Lanes>(subtract_, a, b, difference);
    times_[k].set(difference, times_[i].top - times_[j].top - static_cast<int>(borrow));
    const int length = times_[i].length;
    counts_.adderCalls += 1;
    counts_.tableReads += static_cast<std::uint64_t>(length - times_[j].low);
  }

  // All of 2 to 9 times, in three levels whose sums do not wait for each
  // other: 2 = 1 + 1 and 9 = 10 - 1; 3 = 2 + 1, 4 = 2 + 2, 7 = 9 - 2 and
  // 8 = 10 - 2; 5 = 4 + 1 and 6 = 4 + 2.
  void formAll() {
    const V one = times_[1].digits();
    const V two = formFrom(2, one, 1, one, 1);
    const V nine = formTenLess(9, one, 1);
    const V four = formFrom(4, two, 2, two, 2);
    formFrom(3, two, 2, one, 1);
    formTenLess(8, two, 2);
    formLess(7, nine, 9, two, 2);
    formFrom(6, four, 4, two, 2);
    formFrom(5, four, 4, one, 1);
    formed_ = (1u << 10) - 2;
  }

  // How k times is formed, in three levels (formAll): the sum of `first`
  // and `second` times, ten times less `second` times, or `first` less
  // `second` times; and the order that forms the parts first.
  enum Kind { kSum, kTenLess, kLess };
  struct Recipe {
    Kind kind;
    int first;
    int second;
  };
  static constexpr Recipe kRecipes[10] = {
      {kSum, 0, 0}, {kSum, 0, 0}, {kSum, 1, 1},  {kSum, 2, 1},     {kSum, 2, 2},
      {kSum, 4, 1}, {kSum, 4, 2}, {kLess, 9, 2}, {kTenLess, 1, 2}, {kTenLess, 1, 1}};
  static constexpr int kOrder[8] = {2, 9, 3, 4, 8, 7, 5, 6};

  // For the multiples 2 to 9 wanted (bits 0 to 7 of the index for 2 to 9
  // times), the mask of them and of the ones they are formed from, bit k
  // for k times.
  static constexpr auto kWithParts = [] {
    std::array<unsigned short, 256> parts{};
    for (unsigned index = 0; index < 256; ++index) {
      unsigned wanted = index << 2;
      for (int n = 7; n >= 0; --n) {
        const int k = kOrder[n];
        if ((wanted & 1u << k) != 0) {
          wanted |= 1u << kRecipes[k].first | 1u << kRecipes[k].second;
        }
      }
      parts[index] = static_cast<unsigned short>(wanted & ~3u);
    }
    return parts;
  }();

  const typename Lanes::Columns& add_;
  const typename Lanes::Columns& subtract_;
  AdderCounts& counts_;
  unsigned formed_;
  TimesDigit<Lanes> times_[10];
};

// The multiplication in the reference's order, each addition over all 32
// places: taken where the code depends on the sums of the adder's results
// (the product does not fit, or a multiplier digit is above 9).
template <class Lanes>
int multiplyInOrder(const ProductWork& work, const DigitMultiplesOf<Lanes>& times,
                    UnpackedDigits& product, AdderCounts& counts) {
  using V = decltype(Lanes::zero());
  const typename Lanes::Columns& columns = columnsOnce<Lanes, 0>(work.table);
  // The reference's single, double and quadruple.
  const TimesDigit<Lanes>* byIndex[kMultiples] = {&times[1], &times[2], &times[4]};

  V sum = Lanes::zero();
  const int code =
      accumulate(work.multiplier.digit, work.multiplierLength, [&](int digit, int place) {
        const DigitMultiples& list = kMultiplesOfDigit[digit];
        int result = 0;
        int low = kPlaces;
        for (int k = 0; k < list.count; ++k) {
          const TimesDigit<Lanes>& multiple = *byIndex[list.multiple[k]];
          // The addend's digit comes first: for decimal digits the add columns
          // are symmetric, and the addend is known before the sum is.
          const unsigned carry =
              stepAllPlaces<Lanes>(columns, Lanes::load(multiple.lined.at(place)), sum, sum);
          const bool lost = place > multiple.lastPlace;
          result += lost ? BCD::kAdderLeftOver : static_cast<int>(carry);
          if (multiple.low < low) low = multiple.low;
        }
        // The places the scalar steps read: from the lowest non-zero digit of
        // the multiples through place + length, or 31.
        const int end = place + work.length < kPlaces ? place + work.length + 1 : kPlaces;
        const int begin = place + low < end ? place + low : end;
        counts.adderCalls += static_cast<std::uint64_t>(list.count);
        counts.tableReads += static_cast<std::uint64_t>(list.count * (end - begin));
        return result;
      });
  if (code == BCD::kCompleted) Lanes::store(product.digit, sum);
  return code;
}

// The multiplication's kernel (docs/decimal-design.md, "Vector schedules"):
// 1 to 9 times the multiplicand formed once, then one carry-save addition a
// non-zero multiplier digit of the multiple it names, and the carries left
// added in at the end. When a step carries out of the 32 places or a
// multiple does not fit, the product does not fit, and the code is the
// reference's: the additions are made again in its order.
template <class Lanes>
int multiplyVector(ProductWork& work, UnpackedDigits& product, AdderCounts& counts) noexcept {
  using V = decltype(Lanes::zero());
  DigitMultiplesOf<Lanes> times(work.table, work.multiples[kSingle], counts);
  constexpr unsigned kDecimal = (1u << 10) - 1;
  if ((work.present & ~kDecimal) != 0) {
    times.form(1u << 2 | 1u << 4);
    return multiplyInOrder<Lanes>(work, times, product, counts);
  }
  times.form(work.present & ~1u);

  const typename Lanes::Columns& columns = columnsOnce<Lanes, 0>(work.table);
  // Carry-save: each addition reads every place's entry with both carry
  // columns and takes the column of the carry that the place below gave in
  // the addition before; its own carries wait for the next one. The sum
  // is the digits plus the carries, one place up.
  V digits = Lanes::zero();
  typename Lanes::Carries carries = Lanes::noCarries();
  V entries = Lanes::zero();  // every entry taken, for the carries out of place 31
  unsigned overflow = 0;
  auto addAt = [&](const TimesDigit<Lanes>& multiple, int place) {
    V none;
    V with;
    Lanes::lookUp(columns, Lanes::load(multiple.lined.at(place)), digits, none, with);
    const V taken = Lanes::pick(carries, none, with);
    carries = Lanes::carriesOf(taken);
    entries = Lanes::either(entries, taken);
    digits = Lanes::digitsOf(taken);
    overflow |= place > multiple.lastPlace ? 1u : 0u;
    const int end = place + work.length < kPlaces ? place + work.length + 1 : kPlaces;
    counts.adderCalls += 1;
    counts.tableReads += static_cast<std::uint64_t>(end - (place + multiple.low));
  };
  for (int place = 0; place < work.multiplierLength; ++place) {
    const int digit = work.multiplier.digit[place];
    if (digit != 0) addAt(times[digit], place);
  }
  overflow |= static_cast<unsigned>(Lanes::carryMask(entries) >> (kPlaces - 1)) & 1u;
  // The carries left added in, resolved by lookahead: from the lowest place
  // a carry goes into through the top of the sum.
  V total = digits;
  const V carryDigits = Lanes::carryDigits(carries);
  const std::uint32_t carried = ~Lanes::equalMask(carryDigits, Lanes::zero());
  if (carried != 0) {
    overflow |= stepAllPlaces<Lanes>(columns, carryDigits, digits, total);
    const std::uint32_t nonZero = ~Lanes::equalMask(total, Lanes::zero());
    counts.adderCalls += 1;
    counts.tableReads += static_cast<std::uint64_t>(
        (nonZero != 0 ? highestPlace(nonZero) + 1 : kPlaces) - __builtin_ctz(carried));
  }
  if (overflow != 0) {
    times.form(1u << 2 | 1u << 4);
    return multiplyInOrder<Lanes>(work, times, product, counts);
  }
  Lanes::store(product.digit, total);
  return BCD::kCompleted;
}

// The division's kernel (docs/decimal-design.md, "Vector schedules"): 1 to
// 9 times the divisor formed once; at each place the quotient digit is the
// number of them, lined up there, that are not above the working digits
// (compares only), and that one multiple is subtracted once.
template <class Lanes>
void divideByMultiples(QuotientWork& work, AdderCounts& counts) noexcept {
  DigitMultiplesOf<Lanes> times(work.table, work.multiples[kSingle], counts);
  times.form((1u << 10) - 4);
  const typename Lanes::Columns& columns = columnsOnce<Lanes, 2>(work.table);

  auto working = Lanes::load(work.working.digit);
  int top = work.dividendLength - 1;  // for the counts
  for (int place = work.places - 1; place >= 0; --place) {
    // The multiples that fit whole at the place: 1 to `fitting` times.
    int fitting = 9;
    while (fitting > 0 && place > times[fitting].lastPlace) --fitting;
    // Counted without a branch, as the outcome is anybody's guess. With
    // disjoint masks of the places where each is the larger, the higher mask
    // holds the highest place where they differ: the multiple is not above
    // the working digits when the working digits' mask is not the lower.
    std::int64_t digit = 0;
    for (int k = 1; k <= 9; ++k) {
      const auto lined = Lanes::load(times[k].lined.at(place));
      const std::int64_t below = Lanes::lessMask(working, lined);
      const std::int64_t above = Lanes::lessMask(lined, working);
      digit += ((below - above - 1) >> 63) & (k <= fitting ? 1 : 0);
    }
    work.quotient.digit[place] = static_cast<unsigned char>(digit);
    if (digit == 0) continue;
    const TimesDigit<Lanes>& multiple = times[digit];
    stepAllPlaces<Lanes>(columns, working, Lanes::load(multiple.lined.at(place)), working);
    counts.adderCalls += 1;
    counts.tableReads += static_cast<std::uint64_t>(top + 1 - (place + multiple.low));
    if constexpr (kCountingAdder) {
      const std::uint32_t nonZero = ~Lanes::equalMask(working, Lanes::zero());
      top = nonZero != 0 ? highestPlace(nonZero) : -1;
    }
  }
  Lanes::store(work.working.digit, working);
}

// The division's kernel: a divisor of at most kShortDivisor digits takes
// the window in general registers, which steps only the places the
// quotient digit depends on where the vector's work over all 32 places
// would cost more (measured).
template <class Lanes>
void divideVector(QuotientWork& work, AdderCounts& counts) noexcept {
  static_assert(Lanes::kShortDivisor <= kWindowDivisorDigits);
  if (work.multiples[kSingle].length > Lanes::kShortDivisor) {
    divideByMultiples<Lanes>(work, counts);
  } else if constexpr (requires { Lanes::divideShortDivisor(work, counts); }) {
    Lanes::divideShortDivisor(work, counts);
  } else {
    divideShort<Lanes>(work, counts);
  }
}

// Addition or subtraction of two magnitudes (docs/decimal-design.md,
// "Vector addition and comparison"): both unpacked at once, compared first
// when they are subtracted, one pass of the table over all 32 places, and
// packed once.
template <class Lanes>
int addMagnitudesVector(const unsigned char* table, const unsigned char* left,
                        const unsigned char* right, int op, unsigned char* out,
                        AdderCounts& counts) noexcept {
  using V = decltype(Lanes::zero());
  V l;
  V r;
  if (!Lanes::unpackDecimal(left, l) || !Lanes::unpackDecimal(right, r)) return -1;
  V result;
  int answer;
  if (op == 0) {
    answer = static_cast<int>(stepAllPlaces<Lanes>(columnsOnce<Lanes, 0>(table), r, l, result));
  } else {
    // The right magnitude is not the smaller unless the highest place where
    // they differ holds the larger digit on the left.
    const bool rightFirst = Lanes::lessMask(l, r) >= Lanes::lessMask(r, l);
    answer = rightFirst ? 0 : 1;
    stepAllPlaces<Lanes>(columnsOnce<Lanes, 2>(table), rightFirst ? r : l, rightFirst ? l : r,
                         result);
  }
  Lanes::packDigits(result, out);
  // The places the scalar steps read: from the lowest non-zero digit of
  // either through the highest, and the one above it for a carry.
  const std::uint32_t either = ~Lanes::equalMask(Lanes::either(l, r), Lanes::zero());
  if (either != 0) {
    const int top = highestPlace(either);
    counts.adderCalls += 1;
    counts.tableReads += static_cast<std::uint64_t>(top + 1 - __builtin_ctz(either) +
                                                    (op == 0 && top < kPlaces - 1 ? 1 : 0));
  }
  return answer;
}

// The order of two magnitudes by the highest place where they differ.
template <class Lanes>
int compareMagnitudesVector(const unsigned char* left, const unsigned char* right) noexcept {
  using V = decltype(Lanes::zero());
  V l;
  V r;
  if (!Lanes::unpackDecimal(left, l) || !Lanes::unpackDecimal(right, r)) return -1;
  const std::uint32_t leftLarger = Lanes::lessMask(r, l);
  const std::uint32_t rightLarger = Lanes::lessMask(l, r);
  if (leftLarger == rightLarger) return BCD::kEqual;  // both empty
  return leftLarger > rightLarger ? BCD::kGreater : BCD::kLess;
}

// The row of the table of kernels for a path. Paths whose lanes hold all
// 32 places in one register also add, subtract and compare.
template <class Lanes>
constexpr AdderKernels vectorKernels(AdderPath path) {
  if constexpr (requires(const unsigned char* p, decltype(Lanes::zero()) v) {
                  Lanes::unpackDecimal(p, v);
                }) {
    return {path, &multiplyVector<Lanes>, &divideVector<Lanes>, &addMagnitudesVector<Lanes>,
            &compareMagnitudesVector<Lanes>};
  } else {
    return {path, &multiplyVector<Lanes>, &divideVector<Lanes>, nullptr, nullptr};
  }
}

}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_INTERNAL_KERNELS_VECTOR_PATH_H_
