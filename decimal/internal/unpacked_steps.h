// The adder's steps on digits kept one digit a byte (UnpackedDigits), for the
// operations that add into or subtract from one string many times:
// multiplication and division. A step there takes no nibble apart, and a
// string lines up at any place by an offset. Every step is one read of
// adderTable. Not part of the public interface.
#ifndef PENNARU_DECIMAL_INTERNAL_UNPACKED_STEPS_H_
#define PENNARU_DECIMAL_INTERNAL_UNPACKED_STEPS_H_

#include <cassert>
#include <cstddef>
#include <utility>

#include "decimal/internal/adder_counters.h"
#include "decimal/internal/adder_table.h"
#include "decimal/internal/digit_places.h"

namespace pennaru::detail {

// out := in + in at places 0 to count - 1, the value added to a copy of
// itself; places count to 31 of out become 0. Returns the carry out of
// place count - 1.
inline unsigned addToItself(const UnpackedDigits& in, UnpackedDigits& out, int count) noexcept {
  assert(count >= 0 && count <= BCD::kMaxDigits);
  // The entry for t and t lies t rows and t entries in.
  constexpr auto kDiagonalStep = static_cast<unsigned>(kAdderRowBytes + kAdderEntryBytes);
  unsigned carry = 0;
  for (int j = 0; j < count; ++j) {
    const unsigned entry = adderTable[in.digit[j] * kDiagonalStep + carry];
    carry = entry >> 4;
    out.digit[j] = static_cast<unsigned char>(entry & 0x0F);
  }
  for (int j = count; j < BCD::kMaxDigits; ++j) out.digit[j] = 0;
  countTableReads(count);
  return carry;
}

// A decimal value prepared as the subtrahend of many subtractions at any
// place: for each digit s its part of the table offset, its entry in a row
// and the subtract column, after room for 32 more, so that the value lined up at
// place p is a pointer 32 - p into them; the steps never reach below the
// subtrahend's place.
class Subtrahend {
 public:
  explicit Subtrahend(const UnpackedDigits& digits) noexcept {
    for (int j = 0; j < BCD::kMaxDigits; ++j) {
      digits_[BCD::kMaxDigits + j] = digits.digit[j];
      columns_[BCD::kMaxDigits + j] =
          static_cast<unsigned char>(adderEntryOffset(digits.digit[j]) + adderColumn(2, 0));
    }
  }

  // The digits lined up at the place: digits(place)[j] for target place j.
  const unsigned char* digits(int place) const noexcept {
    assert(place >= 0 && place < BCD::kMaxDigits);
    return digits_ + BCD::kMaxDigits - place;
  }

  // The parts lined up at the place: columns(place)[j] for target place j.
  const unsigned char* columns(int place) const noexcept {
    assert(place >= 0 && place < BCD::kMaxDigits);
    return columns_ + BCD::kMaxDigits - place;
  }

 private:
  unsigned char digits_[2 * BCD::kMaxDigits];
  unsigned char columns_[2 * BCD::kMaxDigits];
};

// digits := digits - the lined-up subtrahend (columns from
// Subtrahend::columns) at places begin to end - 1, starting with no borrow;
// returns the borrow out of place end - 1. The target digit comes first in
// every step, as in the plain mode. The caller counts the reads.
inline unsigned subtractDigits(UnpackedDigits& digits, const unsigned char* columns, int begin,
                               int end) noexcept {
  assert(begin >= 0 && end <= BCD::kMaxDigits);
  unsigned borrow = 0;
  for (int j = begin; j < end; ++j) {
    const unsigned entry =
        (adderTable.data() + adderRowOffset(digits.digit[j]) + columns[j])[borrow];
    borrow = entry >> 4;
    digits.digit[j] = static_cast<unsigned char>(entry & 0x0F);
  }
  return borrow;
}

// A decimal value prepared as the addend of many additions at any place:
// each of its digits f stands for its row of the table (adderRowOffset),
// which the target digit then indexes (docs/decimal-design.md, "Working one
// digit a byte"). The rows stand after room for 32 more, so that the addend
// lined up at place p is a pointer 32 - p into them; the steps never reach
// below the addend's place.
class Addend {
 public:
  Addend() noexcept = default;

  void set(const UnpackedDigits& digits) noexcept {
    for (int j = 0; j < BCD::kMaxDigits; ++j) {
      rows_[BCD::kMaxDigits + j] = adderTable.data() + adderRowOffset(digits.digit[j]);
    }
  }

  // The rows lined up at the place: rows(place)[j] for target place j.
  const unsigned char* const* rows(int place) const noexcept {
    assert(place >= 0 && place < BCD::kMaxDigits);
    return rows_ + BCD::kMaxDigits - place;
  }

 private:
  const unsigned char* rows_[2 * BCD::kMaxDigits];
};

// N additions of lined-up addends (rows from Addend::rows) into the target,
// in the order given, made in lockstep over target places begin to end - 1:
// each place takes the N addends one after the other, each addition with a
// carry of its own, so that the carry chains do not wait for each other
// (docs/decimal-design.md, "Working one digit a byte"). carries[k] receives
// addition k's carry out of place end - 1.
template <int N>
inline void addDigits(UnpackedDigits& digits, const unsigned char* const* const* rows, int begin,
                      int end, unsigned* carries) noexcept {
  assert(begin >= 0 && end <= BCD::kMaxDigits);
  unsigned carry[N] = {};
  for (int j = begin; j < end; ++j) {
    unsigned t = digits.digit[j];
    // The N steps written out, not looped over: each keeps its carry in a
    // register of its own.
    [&]<std::size_t... k>(std::index_sequence<k...>) {
      ((t =
            [&] {
              const unsigned entry = (rows[k][j] + adderEntryOffset(t))[carry[k]];
              carry[k] = entry >> 4;
              return entry & 0x0F;
            }()),
       ...);
    }
    (std::make_index_sequence<N>{});
    digits.digit[j] = static_cast<unsigned char>(t);
  }
  countTableReads(N * (end > begin ? end - begin : 0));
  for (int k = 0; k < N; ++k) carries[k] = carry[k];
}

// Carries a carry of 1 on from target place j upwards, where the operand
// has no digits left, until it is absorbed or has left place 31; returns
// the carry out of the last step.
inline unsigned carryOnDigits(UnpackedDigits& digits, int j, unsigned op) noexcept {
  unsigned carry = 1;
  int reads = 0;
  for (; carry != 0 && j < BCD::kMaxDigits; ++j) {
    const unsigned entry = adderTable[adderRowOffset(digits.digit[j]) + adderColumn(op, carry)];
    carry = entry >> 4;
    digits.digit[j] = static_cast<unsigned char>(entry & 0x0F);
    ++reads;
  }
  countTableReads(reads);
  return carry;
}

}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_INTERNAL_UNPACKED_STEPS_H_
