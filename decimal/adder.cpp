// The digit adder: one table read per digit gives the result digit and the
// next carry, for addition and subtraction alike.
#include "decimal/adder_table.h"
#include "decimal/bcd.h"

namespace pennaru {
namespace {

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

}  // namespace

int BCD::bcdAdder(unsigned char* target, const unsigned char* operand, int nibbleOffset,
                  int lastByte, int reverse, int op) noexcept {
  const int mode = nibbleOffset | (reverse << 1);
  if (mode < 0 || mode > 3 || lastByte < 0 || lastByte > 15 || (op != 0 && op != 2)) {
    return kAdderBadMode;
  }
  // The flags act only through the mode number they form.
  const bool halfByte = (mode & 1) != 0;
  const bool reversed = (mode & 2) != 0;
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
    if (high(operand[p]) != 0) return kAdderLeftOver;
  }

  // Operand digits that found no target digit.
  for (int q = p - 1; q >= 0; --q) {
    if (operand[q] != 0) return kAdderLeftOver;
  }
  return steps.carry();
}

}  // namespace pennaru
