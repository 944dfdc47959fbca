// Two arbitrary 16-byte digit strings (nibbles 10 to 15 included) with any
// signs and codes, through every operation of the class and through the digit
// adder at every alignment. Every operation must end, stay inside its bytes
// (the sanitizers watch that), leave its operands alone and give only the
// codes the class defines.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "decimal/bcd.h"

namespace {

using pennaru::BCD;

[[noreturn]] void fail(const char* what, int value) {
  std::fprintf(stderr, "%s: %d\n", what, value);
  std::abort();
}

bool same(const BCD& a, const BCD& b) {
  return std::memcmp(a.digits, b.digits, 16) == 0 && a.sign == b.sign && a.condCode == b.condCode;
}

bool oneOf(int value, std::initializer_list<int> allowed) {
  for (int a : allowed) {
    if (value == a) return true;
  }
  return false;
}

// Reads the input as a little record; missing bytes are zero.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  int32_t word() {
    uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w = w << 8 | byte();
    return static_cast<int32_t>(w);
  }
  char sign() {
    const uint8_t b = byte();
    return b < 100 ? '+' : b < 200 ? '-' : static_cast<char>(b);
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

BCD readValue(Input& in) {
  unsigned char digits[16];
  for (auto& d : digits) d = in.byte();
  const char sign = in.sign();
  return BCD(digits, sign, in.word());
}

void checkFormat(const BCD& v) {
  for (unsigned short decimals : {0, 1, 31, 32, 33, 65535}) {
    char out[BCD::kFormatSize + 1];
    out[BCD::kFormatSize] = 'Z';
    if (v.format(out, decimals) != 0) fail("format result", 1);
    if (out[BCD::kFormatSize] != 'Z' || std::strlen(out) > 35) fail("format length", decimals);
  }
}

void checkAdder(const BCD& a, const BCD& b) {
  for (int op : {0, 2}) {
    for (int mode = 0; mode < 4; ++mode) {
      for (int lastByte = 0; lastByte < 16; ++lastByte) {
        unsigned char target[16];
        std::memcpy(target, a.digits, 16);
        const int r = BCD::bcdAdder(target, b.digits, mode & 1, lastByte, mode >> 1, op);
        if (!oneOf(r, {0, 1, 15})) fail("bcdAdder result", r);
      }
    }
  }
  unsigned char target[16];
  std::memcpy(target, a.digits, 16);
  if (BCD::bcdAdder(target, b.digits, 1, 15, 2, 0) != 14) fail("bcdAdder bad mode", 0);
  if (std::memcmp(target, a.digits, 16) != 0) fail("bcdAdder bad mode changed target", 0);
}

void checkShifts(const BCD& a, const BCD& b, unsigned short count) {
  for (unsigned short n : {count, static_cast<unsigned short>(count % 34)}) {
    BCD v = a;
    int r = v.shiftLeft(n);
    if (!oneOf(r, {0, 16}) || v.condCode != r) fail("shiftLeft", r);
    v = a;
    r = v.shiftRight(n);
    if (!oneOf(r, {0, 16}) || v.condCode != r) fail("shiftRight", r);
    v = a;
    r = v.shiftRightRound(n);
    if (!oneOf(r, {0, 16}) || v.condCode != r) fail("shiftRightRound", r);
    v = a;
    BCD out = b;
    r = v.shiftRightCoupled(out, n);
    if (!oneOf(r, {0, 16})) fail("shiftRightCoupled", r);
    if ((r == 16 || n == 0) && !(same(v, a) && same(out, b))) fail("shiftRightCoupled changed", n);
  }
}

void checkArithmetic(const BCD& a, const BCD& b) {
  const BCD a0 = a, b0 = b;
  for (const BCD& r : {a + b, a - b}) {
    if (!oneOf(r.condCode, {0, 1, 16})) fail("add/subtract code", r.condCode);
  }
  const BCD product = a * b;
  if (!oneOf(product.condCode, {0, 1, 2, 3, 12, 15, 16, 17, 30, 31, 45}))
    fail("multiply code", product.condCode);
  if (product.condCode != 0 &&
      !(std::memcmp(product.digits, a.digits, 16) == 0 && product.sign == a.sign))
    fail("failed multiply does not carry the left operand", product.condCode);
  for (const BCD& r : {a / b, a % b}) {
    if (!oneOf(r.condCode, {0, 16})) fail("divide code", r.condCode);
  }
  if (!oneOf(BCD::compare(a, b), {2, 4, 8})) fail("compare", BCD::compare(a, b));
  for (int r : {a > b, a < b, a == b, a != b}) {
    if (!oneOf(r, {0, 1})) fail("comparison operator", r);
  }
  if (!same(a, a0) || !same(b, b0)) fail("operands changed", 0);
  BCD negated = a;
  const BCD copy = -negated;
  if (!same(copy, negated) || negated.sign != (a.sign == '-' ? '+' : '-')) fail("negation", 0);
  if (a.sigDigits() < 0 || a.sigDigits() > 32) fail("sigDigits", a.sigDigits());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  const BCD a = readValue(in);
  const BCD b = readValue(in);
  const unsigned short count = static_cast<unsigned short>(in.byte() << 8 | in.byte());
  checkFormat(a);
  checkAdder(a, b);
  checkShifts(a, b, count);
  checkArithmetic(a, b);
  checkArithmetic(b, a);
  return 0;
}
