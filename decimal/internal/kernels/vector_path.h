// The vector paths' kernels: multiplication's additions and division's
// trials in the order of reference_schedule.h, with the table read for all
// 32 places at once from adderTable's own bytes held in vector registers
// (docs/decimal-design.md, "Vector reads"). Not part of the public
// interface.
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
//   static constexpr int kShortestRun         runs of at most this many places
//                                              step in turn, one read a place
//                                              (measured per path: below it the
//                                              lookups and the carries' resolution
//                                              cost more than the reads they save)
#ifndef PENNARU_DECIMAL_INTERNAL_KERNELS_VECTOR_PATH_H_
#define PENNARU_DECIMAL_INTERNAL_KERNELS_VECTOR_PATH_H_

#include <cstdint>
#include <cstring>

#include "decimal/bcd.h"
#include "decimal/internal/kernels/adder_path.h"
#include "decimal/internal/kernels/reference_schedule.h"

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
unsigned stepAllPlaces(const typename Lanes::Columns& columns, V first, V second, V& target) {
  V none;
  V with;
  Lanes::lookUp(columns, first, second, none, with);
  const std::uint64_t generate = Lanes::carryMask(none);
  const std::uint64_t carries = Lanes::carryMask(with) | generate;
  const std::uint64_t carryIn = (carries + generate) ^ carries ^ generate;
  target = Lanes::select(carryIn, none, with);
  return static_cast<unsigned>(carryIn >> kPlaces) & 1;
}

// The multiplication's kernel: the additions of the reference, each over
// all 32 places.
template <class Lanes>
int multiplyVector(const ProductWork& work, UnpackedDigits& product, AdderCounts& counts) noexcept {
  using V = decltype(Lanes::zero());
  const typename Lanes::Columns columns = Lanes::columns(work.table, 0);
  LinedDigits<Lanes> lined[kMultiples];
  for (int m = 0; m < kMultiples; ++m) {
    if (work.formed & (1u << m)) lined[m].set(work.multiples[m].digits);
  }

  V sum = Lanes::zero();
  const int code =
      accumulate(work.multiplier.digit, work.multiplierLength, [&](int digit, int place) {
        const DigitMultiples& list = kMultiplesOfDigit[digit];
        int result = 0;
        int low = kPlaces;
        for (int k = 0; k < list.count; ++k) {
          const int m = list.multiple[k];
          const MultipleDigits& multiple = work.multiples[m];
          // The addend's digit comes first: for decimal digits the add columns
          // are symmetric, and the addend is known before the sum is.
          const unsigned carry =
              stepAllPlaces<Lanes>(columns, Lanes::load(lined[m].at(place)), sum, sum);
          const bool lost = multiple.top != 0 || place + multiple.length > kPlaces;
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

// The trials' reading on a vector path: the borrow decided by a vector
// compare (the highest place where the two differ), a subtraction over all
// 32 places in one lookup. Short runs of places (a short divisor) step in
// turn, one read a place, where the vector's fixed work would cost more.
template <class Lanes>
class VectorTrials {
 public:
  explicit VectorTrials(QuotientWork& work)
      : table_(work.table), working_(work.working.digit), columns_(Lanes::columns(work.table, 2)) {
    for (int m = 0; m < kMultiples; ++m) lined_[m].set(work.multiples[m].digits);
  }

  bool borrows(int m, int place, int begin, int end) const {
    const unsigned char* lined = lined_[m].at(place);
    if (end - begin <= Lanes::kShortestRun) {
      return borrowsInTurn<Lanes>(working_, lined, begin, end);
    }
    const auto working = Lanes::load(working_);
    const auto other = Lanes::load(lined);
    const std::uint32_t differ = ~Lanes::equalMask(working, other) & below(end) & ~below(begin);
    return differ != 0 && (Lanes::lessMask(working, other) >> highest(differ) & 1) != 0;
  }

  int subtract(int m, int place, int begin, int end) {
    const unsigned char* lined = lined_[m].at(place);
    if (end - begin <= Lanes::kShortestRun) {
      unsigned borrow = 0;
      for (int j = begin; j < end; ++j) {
        const unsigned entry = table_[(working_[j] * 16u + lined[j]) * 4u + 2u + borrow];
        borrow = entry >> 4;
        working_[j] = static_cast<unsigned char>(entry & 0x0F);
      }
      int top = end - 1;
      while (top >= 0 && working_[top] == 0) --top;
      return top;
    }
    auto digits = Lanes::load(working_);
    stepAllPlaces<Lanes>(columns_, digits, Lanes::load(lined), digits);
    Lanes::store(working_, digits);
    const std::uint32_t nonZero = ~Lanes::equalMask(digits, Lanes::zero()) & below(end);
    return nonZero != 0 ? highest(nonZero) : -1;
  }

 private:
  // Bits 0 to end - 1 of a place mask, and the highest set bit of one.
  static std::uint32_t below(int end) {
    return static_cast<std::uint32_t>((std::uint64_t{1} << end) - 1);
  }
  static int highest(std::uint32_t mask) { return 31 - __builtin_clz(mask); }

  const unsigned char* table_;
  unsigned char* working_;
  typename Lanes::Columns columns_;
  LinedDigits<Lanes> lined_[kMultiples];
};

// The division's kernel: the trials of the reference.
template <class Lanes>
void divideVector(QuotientWork& work, AdderCounts& counts) noexcept {
  VectorTrials<Lanes> reading(work);
  DecimalTrials trials(reading, work.multiples, work.dividendLength, counts);
  trials.divide(work.places, work.quotient.digit);
}

// The row of the table of kernels for a path.
template <class Lanes>
constexpr AdderKernels vectorKernels(AdderPath path) {
  return {path, &multiplyVector<Lanes>, &divideVector<Lanes>};
}

}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_INTERNAL_KERNELS_VECTOR_PATH_H_
