// The digit adder: one table read per digit gives the result digit and the
// next carry, for addition and subtraction alike.
//
// Two ways through the same steps. Strings whose nibbles are all decimal
// digits take the fast path (packed_steps.h), which steps only the digits
// that can change; anything else, nibbles above 9 or strings that overlap in
// memory, walks every step of the mode one digit at a time.
#include <cstdint>

#include "decimal/bcd.h"
#include "decimal/internal/adder_table.h"
#include "decimal/internal/digit_places.h"
#include "decimal/internal/packed_steps.h"

namespace pennaru {
namespace {

using detail::addAligned;
using detail::alignAt;
using detail::Aligned;
using detail::allDecimal;
using detail::loadPlaces;
using detail::placeOf;
using detail::subtractFromAligned;
using detail::u128;

int low(unsigned char byte) {
  return byte & 0x0F;
}
int high(unsigned char byte) {
  return byte >> 4;
}
void setLow(unsigned char& byte, int digit) {
  byte = static_cast<unsigned char>((byte & 0xF0) | digit);
}
void setHigh(unsigned char& byte, int digit) {
  byte = static_cast<unsigned char>((byte & 0x0F) | (digit << 4));
}

// One digit step at a time, carrying between steps. For decimal digits the
// carry read from the table is 0 or 1; for a pair holding a nibble above 9 the
// table answers with the index byte, whose high nibble may exceed 1, so only
// its lowest bit is kept: the column op | carry then always lies inside the
// four bytes of an entry.
class DigitSteps {
 public:
  explicit DigitSteps(int op) : op_(op) {}

  // f is the first digit, s the second; returns the result digit.
  int step(int f, int s) {
    countTableReads(1);
    const unsigned char entry =
        adderTable[static_cast<unsigned>((f << 4) | s) * 4 + (op_ | carry_)];
    carry_ = high(entry) & 1;
    return low(entry);
  }

  // A step whose first digit is the target's own (plain modes), or the
  // operand's (reversed modes).
  int step(int targetDigit, int operandDigit, bool reversed) {
    return reversed ? step(operandDigit, targetDigit) : step(targetDigit, operandDigit);
  }

  int carry() const { return carry_; }

 private:
  int op_;
  int carry_ = 0;
};

// Every step of the mode, one digit at a time, for any nibbles.
int walkEveryStep(unsigned char* target, const unsigned char* operand, int lastByte, bool halfByte,
                  bool reversed, int op) noexcept {
  DigitSteps steps(op);

  // Reversed modes: the target digits right of the operand's units digit are
  // combined with zero (0 - t for subtraction, 0 + t for addition).
  if (reversed) {
    for (int j = 15; j > lastByte; --j) {
      setLow(target[j], steps.step(0, low(target[j])));
      setHigh(target[j], steps.step(0, high(target[j])));
    }
    if (halfByte) setLow(target[lastByte], steps.step(0, low(target[lastByte])));
  }

  int i = lastByte;
  int p = 15;
  if (!halfByte) {
    // Operand byte p lines up with target byte i.
    for (;;) {
      setLow(target[i], steps.step(low(target[i]), low(operand[p]), reversed));
      setHigh(target[i], steps.step(high(target[i]), high(operand[p]), reversed));
      if (i == 0) break;
      --i;
      --p;
    }
  } else {
    // The operand sits one digit to the left: its low digit meets the
    // target's high digit of byte i, its high digit the low digit of i - 1.
    for (;;) {
      setHigh(target[i], steps.step(high(target[i]), low(operand[p]), reversed));
      if (i == 0) break;
      setLow(target[i - 1], steps.step(low(target[i - 1]), high(operand[p]), reversed));
      --i;
      --p;
    }
    if (high(operand[p]) != 0) return BCD::kAdderLeftOver;
  }

  // Operand digits that found no target digit.
  for (int q = p - 1; q >= 0; --q) {
    if (operand[q] != 0) return BCD::kAdderLeftOver;
  }
  return steps.carry();
}

bool overlap(const unsigned char* a, const unsigned char* b) {
  const auto x = reinterpret_cast<std::uintptr_t>(a);
  const auto y = reinterpret_cast<std::uintptr_t>(b);
  return x < y + BCD::kDigitBytes && y < x + BCD::kDigitBytes;
}

}  // namespace

int BCD::bcdAdder(unsigned char* target, const unsigned char* operand, int nibbleOffset,
                  int lastByte, int reverse, int op) noexcept {
  // Each argument is checked on its own before any digit is touched: the mode
  // number alone would let through flags that are not 0 or 1 but whose
  // bit-or still lands in 0 to 3 (nibbleOffset 2 or 3, reverse 0x80000001).
  const bool flagsValid =
      (nibbleOffset == 0 || nibbleOffset == 1) && (reverse == 0 || reverse == 1);
  if (!flagsValid || lastByte < 0 || lastByte > 15 || (op != 0 && op != 2)) return kAdderBadMode;
  const int mode = nibbleOffset | (reverse << 1);
  countAdderCall();
  // The flags act only through the mode number they form.
  const bool halfByte = (mode & 1) != 0;
  const bool reversed = (mode & 2) != 0;

  if (overlap(target, operand))
    return walkEveryStep(target, operand, lastByte, halfByte, reversed, op);
  const u128 targetPlaces = loadPlaces(target);
  const u128 operandPlaces = loadPlaces(operand);
  if (!allDecimal(targetPlaces) || !allDecimal(operandPlaces)) {
    return walkEveryStep(target, operand, lastByte, halfByte, reversed, op);
  }

  // With decimal digits a reversed addition is the plain one: f + s = s + f,
  // and 0 + t with no carry leaves the digits right of the operand alone.
  const Aligned aligned = alignAt(operandPlaces, placeOf(lastByte, halfByte ? 1 : 0));
  const unsigned carry =
      reversed && op == 2
          ? subtractFromAligned(target, aligned.places, targetPlaces)
          : addAligned(target, targetPlaces, aligned.places, static_cast<unsigned>(op));
  return aligned.leftOver ? kAdderLeftOver : static_cast<int>(carry);
}

}  // namespace pennaru
