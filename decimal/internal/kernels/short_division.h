// The division's kernel for short divisors, in general registers
// (docs/decimal-design.md, "Short divisors"): the working digits the
// quotient digit depends on, the divisor's length plus one, are a window of
// packed nibbles in one 64-bit word, which orders like the integer when
// every nibble is a digit; the quotient digit is the count of the
// divisor's multiples 1 to 9 not above the window, and the one it names is
// taken off by the adder's table, one read of an entry for each of the
// window's places, the borrows resolved by lookahead. Not part of the
// public interface.
//
// Everything here is a template on the path's `Lanes`, so that each vector
// path has its own copy, compiled for its own instruction set (see
// vector_path.h).
#ifndef PENNARU_DECIMAL_INTERNAL_KERNELS_SHORT_DIVISION_H_
#define PENNARU_DECIMAL_INTERNAL_KERNELS_SHORT_DIVISION_H_

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "decimal/bcd.h"
#include "decimal/internal/adder_table.h"
#include "decimal/internal/kernels/adder_path.h"

namespace pennaru::detail {

// Divisors of up to this many digits fit the window: their length plus one
// nibbles in 64 bits.
inline constexpr int kWindowDivisorDigits = 15;

// Digits packed a nibble each, the digit at place j in bits 4j to 4j + 3.
using PackedWindow = std::uint64_t;

// a op b at places 0 to kPlaces - 1 of two packed values (op 0: a + b; op
// 2: a - b, a not the smaller): each place reads its entry for a's digit
// and b's once, both carry columns of it, and the carry into each place
// comes from one binary addition of the carry masks (as carry_lookahead.h
// does). The carry or borrow out of the top place is in `out`.
template <class Lanes, unsigned op, int kPlaces>
__attribute__((always_inline)) inline PackedWindow packedStep(const unsigned char* table,
                                                              PackedWindow a, PackedWindow b,
                                                              unsigned& out) {
  PackedWindow none = 0;
  PackedWindow with = 0;
  std::uint32_t generate = 0;
  std::uint32_t carries = 0;
  for (int j = 0; j < kPlaces; ++j) {
    const auto index = static_cast<std::size_t>((a >> 4 * j & 15) << 4 | (b >> 4 * j & 15));
    std::uint32_t entry;
    std::memcpy(&entry, table + adderIndexOffset(index), sizeof entry);
    const std::uint32_t noCarry = entry >> 8 * op;
    const std::uint32_t withCarry = entry >> (8 * op + 8);
    none |= static_cast<PackedWindow>(noCarry & 15) << 4 * j;
    with |= static_cast<PackedWindow>(withCarry & 15) << 4 * j;
    generate |= (noCarry >> 4 & 1) << j;
    carries |= (withCarry >> 4 & 1) << j;
  }
  carries |= generate;
  const std::uint32_t carryIn = (carries + generate) ^ carries ^ generate;
  out = carryIn >> kPlaces & 1;
  // No carry comes into place 0.
  PackedWindow take = 0;
  for (int j = 1; j < kPlaces; ++j) {
    take |= (PackedWindow{0} - (carryIn >> j & 1)) & PackedWindow{15} << 4 * j;
  }
  // Place 0's digit taken apart, so that what waits for it alone does not
  // wait for the lookahead.
  return (none & 15) | ((none ^ ((none ^ with) & take)) & ~PackedWindow{15});
}

// `a` when `a` is not above `window`, else `b`; the same with the test made
// on `test` and the move of `a` that passes it. A conditional move, never a
// branch: the outcome is the operands' and cannot be learnt.
template <class Lanes>
__attribute__((always_inline)) inline PackedWindow notAboveOr(PackedWindow window,
                                                              PackedWindow test, PackedWindow a,
                                                              PackedWindow b) {
  asm("cmpq %[test], %[window]\n\tcmovaeq %[a], %[b]"
      : [b] "+r"(b)
      : [test] "rm"(test), [a] "rm"(a), [window] "r"(window)
      : "cc");
  return b;
}
template <class Lanes>
__attribute__((always_inline)) inline PackedWindow notAboveOr(PackedWindow window, PackedWindow a,
                                                              PackedWindow b) {
  return notAboveOr<Lanes>(window, a, a, b);
}

// The quotient and remainder by a divisor of kLength digits, decimal
// digits throughout. 2 to 9 times the divisor are formed once, in four
// levels: 2 = 1 + 1; 3 = 2 + 1 and 4 = 2 + 2; 5 = 4 + 1, 6 = 4 + 2,
// 7 = 4 + 3 and 8 = 4 + 4; 9 = 8 + 1. None has more than kLength + 1
// digits. At each place the window is the working digits from the place
// up kLength + 1 places; what is left after its digit is below the
// divisor, so the window of the next place is that rest one place up with
// the next working digit below it.
template <class Lanes, int kLength>
void divideInWindow(QuotientWork& work, AdderCounts& counts) noexcept {
  constexpr int kWindow = kLength + 1;
  const unsigned char* table = work.table;
  const unsigned char* working = work.working.digit;

  PackedWindow times[10];
  times[0] = 0;
  times[1] = 0;
  for (int j = 0; j < kLength; ++j) {
    times[1] |= static_cast<PackedWindow>(work.multiples[kSingle].digits.digit[j]) << 4 * j;
  }
  unsigned carry;
  times[2] = packedStep<Lanes, 0, kWindow>(table, times[1], times[1], carry);
  times[3] = packedStep<Lanes, 0, kWindow>(table, times[2], times[1], carry);
  times[4] = packedStep<Lanes, 0, kWindow>(table, times[2], times[2], carry);
  times[5] = packedStep<Lanes, 0, kWindow>(table, times[4], times[1], carry);
  times[6] = packedStep<Lanes, 0, kWindow>(table, times[4], times[2], carry);
  times[7] = packedStep<Lanes, 0, kWindow>(table, times[4], times[3], carry);
  times[8] = packedStep<Lanes, 0, kWindow>(table, times[4], times[4], carry);
  times[9] = packedStep<Lanes, 0, kWindow>(table, times[8], times[1], carry);

  int place = work.places - 1;
  PackedWindow window = 0;
  for (int j = 0; j < kWindow && place + j < BCD::kMaxDigits; ++j) {
    window |= static_cast<PackedWindow>(working[place + j]) << 4 * j;
  }
  // The rest's digit at place kLength is 0 at every place (the rest is below
  // the divisor): it is gathered apart, into the remainder's digit there,
  // so that its reads stand while the next window waits for the places
  // below it only.
  constexpr PackedWindow kBelowTop = (PackedWindow{1} << 4 * kLength) - 1;
  PackedWindow rest;
  PackedWindow top = 0;
  for (;;) {
    // The multiples grow with k, so the largest not above the window is the
    // one the quotient digit names: picked in a tree of conditional moves on
    // compares that all wait for the window only, so that the table's reads
    // wait four moves; the digit is the count of them, apart.
    const PackedWindow pairs[4] = {notAboveOr<Lanes>(window, times[1], 0),
                                   notAboveOr<Lanes>(window, times[3], times[2]),
                                   notAboveOr<Lanes>(window, times[6], times[5]),
                                   notAboveOr<Lanes>(window, times[9], times[8])};
    const PackedWindow low = notAboveOr<Lanes>(window, times[2], pairs[1], pairs[0]);
    const PackedWindow middle = notAboveOr<Lanes>(window, times[5], pairs[2], times[4]);
    const PackedWindow high = notAboveOr<Lanes>(window, times[8], pairs[3], times[7]);
    const PackedWindow lower = notAboveOr<Lanes>(window, times[4], middle, low);
    const PackedWindow multiple = notAboveOr<Lanes>(window, times[7], high, lower);
    unsigned digit = 0;
    for (int k = 1; k <= 9; ++k) digit += times[k] <= window ? 1u : 0u;
    work.quotient.digit[place] = static_cast<unsigned char>(digit);
    unsigned borrow;
    rest = packedStep<Lanes, 2, kWindow>(table, window, multiple, borrow);
    top |= rest;
    if (place == 0) break;
    --place;
    window = (rest & kBelowTop) << 4 | working[place];
  }

  std::memset(work.working.digit, 0, sizeof work.working.digit);
  for (int j = 0; j < kLength; ++j) {
    work.working.digit[j] = static_cast<unsigned char>(rest >> 4 * j & 15);
  }
  work.working.digit[kLength] = static_cast<unsigned char>(top >> 4 * kLength & 15);
  counts.adderCalls += static_cast<std::uint64_t>(8 + work.places);
  counts.tableReads += static_cast<std::uint64_t>((8 + work.places) * kWindow);
}

// divideInWindow for each divisor length 1 to kWindowDivisorDigits, by
// length - 1.
template <class Lanes, int... kLengthLess1>
constexpr auto windowDivisions(std::integer_sequence<int, kLengthLess1...>) {
  using Kernel = void (*)(QuotientWork&, AdderCounts&) noexcept;
  return std::array<Kernel, sizeof...(kLengthLess1)>{&divideInWindow<Lanes, kLengthLess1 + 1>...};
}

template <class Lanes>
void divideShort(QuotientWork& work, AdderCounts& counts) noexcept {
  static constexpr auto kernels =
      windowDivisions<Lanes>(std::make_integer_sequence<int, kWindowDivisorDigits>());
  kernels[static_cast<std::size_t>(work.multiples[kSingle].length - 1)](work, counts);
}

}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_INTERNAL_KERNELS_SHORT_DIVISION_H_
