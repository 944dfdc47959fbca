// Multiplication's additions and division's trial subtractions with the
// table read for all 32 places at once, from adderTable's own bytes held in
// vector registers (docs/decimal-design.md, "Vector reads"). Not part of the
// public interface.
//
// The algorithms here are templates on a `Lanes` type that each instruction
// set's source file (vector_ssse3.cpp, vector_avx2.cpp, vector_avx512.cpp)
// defines in an anonymous namespace and compiles with its own instruction
// set: every instantiation is then local to that file, and no code built for
// a wider instruction set can stand in for code that other files share.
// For the same reason nothing here is a non-template inline function, and the
// kernels count nothing themselves: they hand their counts back.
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
#ifndef PENNARU_DECIMAL_VECTOR_STEPS_H_
#define PENNARU_DECIMAL_VECTOR_STEPS_H_

#include <cstdint>

namespace pennaru::detail {

// A value one digit a byte after 32 zero bytes, so that the value lined up
// at place p is `digit + 32 - p`: 32 bytes from there hold its digits at
// target places 0 to 31, those below p being zero.
struct LinedDigits {
  unsigned char digit[64];
};

// What a digit step counted: additions or subtractions, and table entries
// read (the places from the lowest non-zero digit of the value added or
// taken away through the highest place the scalar steps reach).
struct VectorCounts {
  std::uint64_t adderCalls = 0;
  std::uint64_t tableReads = 0;
};

// The accumulation of a multiplication, for a multiplicand of decimal
// digits, as multiply.cpp prepares it.
struct VectorProduct {
  const unsigned char* table;       // adderTable
  const unsigned char* multiplier;  // 32 digits one a byte, place order
  int multiplierLength;
  int length;  // of the multiplicand
  // The multiplicand, its double and its quadruple (by times / 2): digits,
  // lowest non-zero place, length, and whether a 33rd digit was lost.
  LinedDigits multiples[3];
  int low[3];
  int lengths[3];
  bool lost[3];
  // For each digit 0 to 9: how many multiples it adds and which, by times / 2,
  // in the order they are added.
  const unsigned char* count;
  const unsigned char (*which)[3];
};

// The trials of a division of decimal digits, as divide.cpp prepares them.
struct VectorQuotient {
  const unsigned char* table;  // adderTable
  unsigned char working[32];   // the dividend one digit a byte; the remainder after
  int dividendLength;
  int places;  // places worked: places - 1 down to 0
  // The divisor, its double and its quadruple (by times / 2), as for the
  // product, and whether the double and the quadruple can go at all.
  LinedDigits multiples[3];
  int low[3];
  int lengths[3];
  bool goes[3];
  unsigned char quotient[32];  // the quotient one digit a byte, place order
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
  return static_cast<unsigned>(carryIn >> 32) & 1;
}

// The multiplication's accumulation (multiply.cpp, accumulateDecimal): the
// same additions in the same order, each over all 32 places. Returns 0 with
// the product in `product` (32 digits one a byte), or the code that ends
// the operation.
template <class Lanes>
int accumulateProduct(const VectorProduct& in, unsigned char* product, VectorCounts& counts) {
  using V = decltype(Lanes::zero());
  const typename Lanes::Columns columns = Lanes::columns(in.table, 0);
  V sum = Lanes::zero();
  for (int place = 0; place < in.multiplierLength; ++place) {
    const int digit = in.multiplier[place];
    if (digit > 9) return 12;
    const int count = in.count[digit];
    if (count == 0) continue;
    int code = 0;
    int low = 32;
    for (int k = 0; k < count; ++k) {
      const int m = in.which[digit][k];
      // The addend's digit comes first: for decimal digits the add columns
      // are symmetric, and the addend is known before the sum is.
      const unsigned carry =
          stepAllPlaces<Lanes>(columns, Lanes::load(in.multiples[m].digit + 32 - place), sum, sum);
      const bool lost = in.lost[m] || place + in.lengths[m] > 32;
      code += lost ? 15 : static_cast<int>(carry);
      if (in.low[m] < low) low = in.low[m];
    }
    const int end = place + in.length < 32 ? place + in.length + 1 : 32;
    const int begin = place + low < end ? place + low : end;
    counts.adderCalls += static_cast<std::uint64_t>(count);
    counts.tableReads += static_cast<std::uint64_t>(count * (end - begin));
    if (code != 0) return code;
  }
  Lanes::store(product, sum);
  return 0;
}

// The division's trials (divide.cpp, DecimalTrials and quotientDigit): a trial
// that cannot go is decided before any step, from the top digits down, and
// one that goes subtracts over all 32 places.
template <class Lanes>
void divideDigits(VectorQuotient& in, VectorCounts& counts) {
  using V = decltype(Lanes::zero());
  const typename Lanes::Columns columns = Lanes::columns(in.table, 2);
  unsigned char* working = in.working;
  int top = in.dividendLength - 1;
  // Bits 0 to end - 1 of a place mask, and the highest set bit of one.
  auto below = [](int end) { return static_cast<std::uint32_t>((std::uint64_t{1} << end) - 1); };
  auto highest = [](std::uint32_t mask) { return 31 - __builtin_clz(mask); };

  // One trial of the multiple (by times / 2) at the place: whether it went.
  // Short runs of places (a short divisor) step in turn, one scalar read a
  // place, where the vector's fixed work would cost more.
  auto trial = [&](int m, int place) {
    if (!in.goes[m]) return false;
    const int end = top + 1;
    if (place + in.lengths[m] > end) return false;
    const int begin = place + in.low[m];
    if (begin >= end) return true;  // nothing to take away
    const unsigned char* lined = in.multiples[m].digit + 32 - place;
    const bool inTurn = end - begin <= Lanes::kShortestRun;
    // The subtraction would borrow when the first place from the top where
    // the two differ holds the smaller working digit; below begin the
    // multiple's digits are zero.
    if (inTurn) {
      int j = end - 1;
      while (j > begin && working[j] == lined[j]) --j;
      if (working[j] < lined[j]) return false;
    } else {
      const std::uint32_t differ =
          ~Lanes::equalMask(Lanes::load(working), Lanes::load(lined)) & below(end) & ~below(begin);
      if (differ != 0 &&
          (Lanes::lessMask(Lanes::load(working), Lanes::load(lined)) >> highest(differ) & 1) != 0) {
        return false;
      }
    }
    ++counts.adderCalls;
    counts.tableReads += static_cast<std::uint64_t>(end - begin);
    if (inTurn) {
      unsigned borrow = 0;
      for (int j = begin; j < end; ++j) {
        const unsigned entry = in.table[(working[j] * 16u + lined[j]) * 4u + 2u + borrow];
        borrow = entry >> 4;
        working[j] = static_cast<unsigned char>(entry & 0x0F);
      }
      int t = end - 1;
      while (t >= 0 && working[t] == 0) --t;
      top = t;
      return true;
    }
    V digits = Lanes::load(working);
    stepAllPlaces<Lanes>(columns, digits, Lanes::load(lined), digits);
    Lanes::store(working, digits);
    const std::uint32_t nonZero = ~Lanes::equalMask(digits, Lanes::zero()) & below(end);
    top = nonZero != 0 ? highest(nonZero) : -1;
    return true;
  };

  for (int place = 0; place < 32; ++place) in.quotient[place] = 0;
  for (int place = in.places - 1; place >= 0; --place) {
    int digit = 0;
    for (int goes = 0; goes < 2; ++goes) {
      if (!trial(2, place)) break;
      digit += 4;
    }
    // After two quadruples what is left is below twice the divisor.
    if (digit != 8 && trial(1, place)) digit += 2;
    if (trial(0, place)) digit += 1;
    in.quotient[place] = static_cast<unsigned char>(digit);
  }
}

// The kernels of each instruction set, defined in its own source file.
int accumulateProductSsse3(const VectorProduct& in, unsigned char* product,
                           VectorCounts& counts) noexcept;
int accumulateProductAvx2(const VectorProduct& in, unsigned char* product,
                          VectorCounts& counts) noexcept;
int accumulateProductAvx512(const VectorProduct& in, unsigned char* product,
                            VectorCounts& counts) noexcept;
void divideDigitsSsse3(VectorQuotient& in, VectorCounts& counts) noexcept;
void divideDigitsAvx2(VectorQuotient& in, VectorCounts& counts) noexcept;
void divideDigitsAvx512(VectorQuotient& in, VectorCounts& counts) noexcept;

}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_VECTOR_STEPS_H_
