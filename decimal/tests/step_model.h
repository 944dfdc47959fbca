// The digit adder, multiplication and division written the plain way: every
// step of every mode walked one digit at a time through the table, every
// trial saved and restored in full. The library takes shorter ways to the
// same results (it leaves out steps that cannot change anything); the tests
// hold it to this model for any bytes, nibbles above 9 included.
#ifndef PENNARU_DECIMAL_TESTS_STEP_MODEL_H_
#define PENNARU_DECIMAL_TESTS_STEP_MODEL_H_

#include <cstring>
#include <random>

#include "decimal/bcd.h"
#include "decimal/internal/adder_table.h"

namespace pennaru::model {

// The adder: one table read a digit, the carry the lowest bit of the entry's
// high nibble (for decimal digits that is the whole nibble).
inline int adder(unsigned char* target, const unsigned char* operand, int nibbleOffset,
                 int lastByte, int reverse, int op) {
  const bool flagsValid =
      (nibbleOffset == 0 || nibbleOffset == 1) && (reverse == 0 || reverse == 1);
  if (!flagsValid || lastByte < 0 || lastByte > 15 || (op != 0 && op != 2)) return 14;
  const bool reversed = reverse != 0;
  int carry = 0;
  auto step = [&](int f, int s) {
    const unsigned char entry = adderTable[static_cast<unsigned>(f * 16 + s) * 4 + (op | carry)];
    carry = (entry >> 4) & 1;
    return entry & 0x0F;
  };
  // f is the target's digit in the plain modes, the operand's in the
  // reversed ones.
  auto stepPair = [&](int targetDigit, int operandDigit) {
    return reversed ? step(operandDigit, targetDigit) : step(targetDigit, operandDigit);
  };
  auto setLow = [](unsigned char& b, int d) { b = static_cast<unsigned char>((b & 0xF0) | d); };
  auto setHigh = [](unsigned char& b, int d) {
    b = static_cast<unsigned char>((b & 0x0F) | d << 4);
  };

  if (reversed) {
    for (int j = 15; j > lastByte; --j) {
      setLow(target[j], step(0, target[j] & 0x0F));
      setHigh(target[j], step(0, target[j] >> 4));
    }
    if (nibbleOffset) setLow(target[lastByte], step(0, target[lastByte] & 0x0F));
  }
  int i = lastByte;
  int p = 15;
  if (!nibbleOffset) {
    for (;;) {
      setLow(target[i], stepPair(target[i] & 0x0F, operand[p] & 0x0F));
      setHigh(target[i], stepPair(target[i] >> 4, operand[p] >> 4));
      if (i == 0) break;
      --i;
      --p;
    }
  } else {
    for (;;) {
      setHigh(target[i], stepPair(target[i] >> 4, operand[p] & 0x0F));
      if (i == 0) break;
      setLow(target[i - 1], stepPair(target[i - 1] & 0x0F, operand[p] >> 4));
      --i;
      --p;
    }
    if ((operand[p] >> 4) != 0) return 15;
  }
  for (int q = p - 1; q >= 0; --q) {
    if (operand[q] != 0) return 15;
  }
  return carry;
}

inline int digitAt(const unsigned char* digits, int place) {
  const unsigned char byte = digits[15 - place / 2];
  return place % 2 == 0 ? byte & 0x0F : byte >> 4;
}

// The double and the quadruple, each with its 33rd digit.
struct Multiples {
  unsigned char twice[16];
  unsigned char fourTimes[16];
  int twiceTop;
  int fourTimesTop;
};

inline Multiples multiples(const unsigned char* value) {
  Multiples m;
  std::memcpy(m.twice, value, 16);
  m.twiceTop = adder(m.twice, value, 0, 15, 0, 0);
  std::memcpy(m.fourTimes, m.twice, 16);
  m.fourTimesTop = 2 * m.twiceTop + adder(m.fourTimes, m.twice, 0, 15, 0, 0);
  return m;
}

inline BCD multiply(const BCD& left, const BCD& right) {
  const int l = BCD::sigDigitsOf(left.digits);
  const int r = BCD::sigDigitsOf(right.digits);
  const unsigned char zero[16] = {};
  if (l == 0 || r == 0) return BCD(zero, '+', 0);
  if (l + r > 33) return BCD(left.digits, left.sign, 16);
  const bool leftMultiplies = l <= r;
  const unsigned char* multiplier = leftMultiplies ? left.digits : right.digits;
  const unsigned char* multiplicand = leftMultiplies ? right.digits : left.digits;
  const int length = leftMultiplies ? l : r;
  const Multiples m = multiples(multiplicand);
  unsigned char product[16] = {};
  // Per digit: the multiples added, 1, 2 or 4 times the multiplicand.
  static constexpr int kAdded[10][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {4, 0, 0},
                                        {4, 1, 0}, {4, 2, 0}, {4, 2, 1}, {4, 4, 0}, {4, 4, 1}};
  for (int place = 0; place < length; ++place) {
    const int digit = digitAt(multiplier, place);
    if (digit > 9) return BCD(left.digits, left.sign, 12);
    int sum = 0;
    for (const int times : kAdded[digit]) {
      if (times == 0) continue;
      const unsigned char* operand = times == 4 ? m.fourTimes : times == 2 ? m.twice : multiplicand;
      const int top = times == 4 ? m.fourTimesTop : times == 2 ? m.twiceTop : 0;
      const int result = adder(product, operand, place % 2, 15 - place / 2, 0, 0);
      sum += top != 0 ? 15 : result;
    }
    if (sum != 0) return BCD(left.digits, left.sign, sum);
  }
  const char sign = left.sign == right.sign ? '+' : '-';
  return BCD(product, BCD::sigDigitsOf(product) == 0 ? '+' : sign, 0);
}

// Restoring division; the quadruple is tried at most twice a place. The
// quotient's sign: '+' for equal sign characters; the remainder's: the
// dividend's ('-' or '+').
inline BCD divide(const BCD& dividend, const BCD& divisor, char selector) {
  unsigned char working[16];
  std::memcpy(working, dividend.digits, 16);
  unsigned char quotient[16] = {};
  const int d = BCD::sigDigitsOf(divisor.digits);
  if (d == 0) return BCD(working, dividend.sign, 16);
  const Multiples m = multiples(divisor.digits);
  auto trial = [&](const unsigned char* multiple, int top, int place) {
    const int lastByte = 15 - place / 2;
    unsigned char save[16];
    std::memcpy(save, working, static_cast<size_t>(lastByte + 1));
    int result = adder(working, multiple, place % 2, lastByte, 0, 2);
    if (top != 0) result = 15;
    if (result == 0) return true;
    std::memcpy(working, save, static_cast<size_t>(lastByte + 1));
    return false;
  };
  for (int place = BCD::sigDigitsOf(working) - d; place >= 0; --place) {
    int digit = 0;
    for (int goes = 0; goes < 2 && trial(m.fourTimes, m.fourTimesTop, place); ++goes) digit += 4;
    if (trial(m.twice, m.twiceTop, place)) digit += 2;
    if (trial(divisor.digits, 0, place)) digit += 1;
    quotient[15 - place / 2] |= static_cast<unsigned char>(place % 2 ? digit << 4 : digit);
  }
  if (selector == 'R') return BCD(working, dividend.sign == '-' ? '-' : '+', 0);
  return BCD(quotient, dividend.sign == divisor.sign ? '+' : '-', 0);
}

// 16 digit bytes of one of several kinds: any bytes; decimal digits of a
// random length with one nibble above 9 somewhere; runs of nines; a single
// digit at a random place; decimal digits of a random length.
inline void randomDigitBytes(std::mt19937& engine, unsigned char* bytes) {
  auto below = [&](unsigned n) { return static_cast<int>(engine() % n); };
  std::memset(bytes, 0, 16);
  auto put = [&](int place, int nibble) {
    unsigned char& b = bytes[15 - place / 2];
    b = static_cast<unsigned char>(place % 2 ? (b & 0x0F) | nibble << 4 : (b & 0xF0) | nibble);
  };
  const int length = below(33);
  switch (below(6)) {
    case 0:
      for (int i = 0; i < 16; ++i) bytes[i] = static_cast<unsigned char>(engine());
      break;
    case 1:
      for (int place = 0; place < length; ++place) put(place, below(10));
      put(below(32), 10 + below(6));
      break;
    case 2:
      for (int place = 0; place < length; ++place) put(place, 9);
      break;
    case 3:
      put(below(32), 1 + below(9));
      break;
    default:
      for (int place = 0; place < length; ++place) put(place, below(10));
  }
}

}  // namespace pennaru::model

#endif  // PENNARU_DECIMAL_TESTS_STEP_MODEL_H_
