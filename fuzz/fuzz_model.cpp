// Two arbitrary 16-byte digit strings (nibbles 10 to 15 included) with any
// signs, through the digit adder at every alignment, multiplication and
// division, checked against the plain step-by-step model of the tests
// (decimal/tests/step_model.h): the library's shortcuts must give the same
// digits, signs, codes and adder results for every input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "decimal/bcd.h"
#include "decimal/tests/step_model.h"

namespace {

using pennaru::BCD;

[[noreturn]] void fail(const char* what, const unsigned char* a, const unsigned char* b) {
  std::fprintf(stderr, "%s\n a =", what);
  for (int i = 0; i < 16; ++i) std::fprintf(stderr, " %02x", a[i]);
  std::fprintf(stderr, "\n b =");
  for (int i = 0; i < 16; ++i) std::fprintf(stderr, " %02x", b[i]);
  std::fprintf(stderr, "\n");
  std::abort();
}

bool same(const BCD& x, const BCD& y) {
  return std::memcmp(x.digits, y.digits, 16) == 0 && x.sign == y.sign && x.condCode == y.condCode;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  unsigned char a[16] = {};
  unsigned char b[16] = {};
  std::memcpy(a, data, size < 16 ? size : 16);
  if (size > 16) std::memcpy(b, data + 16, size - 16 < 16 ? size - 16 : 16);
  const char signs[] = {'+', '-', '*', '-'};
  const uint8_t flags = size > 32 ? data[32] : 0;

  for (int op : {0, 2}) {
    for (int mode = 0; mode < 4; ++mode) {
      for (int lastByte = 0; lastByte < 16; ++lastByte) {
        unsigned char got[16], expected[16];
        std::memcpy(got, a, 16);
        std::memcpy(expected, a, 16);
        if (BCD::bcdAdder(got, b, mode & 1, lastByte, mode >> 1, op) !=
                pennaru::model::adder(expected, b, mode & 1, lastByte, mode >> 1, op) ||
            std::memcmp(got, expected, 16) != 0)
          fail("bcdAdder", a, b);
      }
    }
  }

  const BCD x(a, signs[flags & 3], 1);
  const BCD y(b, signs[(flags >> 2) & 3], 0);
  if (!same(x * y, pennaru::model::multiply(x, y)) || !same(y * x, pennaru::model::multiply(y, x)))
    fail("multiply", a, b);
  for (const char selector : {'Q', 'R'}) {
    if (!same(BCD::divide(x, y, selector), pennaru::model::divide(x, y, selector)) ||
        !same(BCD::divide(y, x, selector), pennaru::model::divide(y, x, selector)))
      fail("divide", a, b);
  }
  return 0;
}
