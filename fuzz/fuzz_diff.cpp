// Two decimal operands of any length and either sign through every
// arithmetic operation, checked against GMP's integers: exact digits and sign
// whenever the true result fits in 32 digits, and the described failure
// otherwise.
#include <gmp.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "decimal/bcd.h"

namespace {

using pennaru::BCD;

// GMP integers with just what the checks need.
struct Z {
  mpz_t z;
  Z() { mpz_init(z); }
  Z(const Z&) = delete;
  ~Z() { mpz_clear(z); }
};

std::string allDigits(const BCD& v) {
  std::string s;
  for (unsigned char b : v.digits) {
    s += static_cast<char>('0' + (b >> 4));
    s += static_cast<char>('0' + (b & 15));
  }
  return s;
}

void toZ(const BCD& v, Z& out) {
  mpz_set_str(out.z, allDigits(v).c_str(), 10);
  if (v.sign == '-') mpz_neg(out.z, out.z);
}

std::string show(const BCD& v) {
  return std::string(1, v.sign) + allDigits(v);
}

[[noreturn]] void fail(const char* what, const BCD& a, const BCD& b, const BCD& got,
                       const std::string& expected) {
  std::fprintf(stderr, "%s\n a = %s\n b = %s\n got      %s cc %d\n expected %s\n", what,
               show(a).c_str(), show(b).c_str(), show(got).c_str(), got.condCode, expected.c_str());
  std::abort();
}

// The magnitude of x as 32 digits, when it fits.
bool fits(const Z& x) {
  Z limit;
  mpz_ui_pow_ui(limit.z, 10, 32);
  Z m;
  mpz_abs(m.z, x.z);
  return mpz_cmp(m.z, limit.z) < 0;
}

std::string digits32(const Z& x) {
  Z m, limit;
  mpz_abs(m.z, x.z);
  mpz_ui_pow_ui(limit.z, 10, 32);
  mpz_mod(m.z, m.z, limit.z);
  char buf[40];
  mpz_get_str(buf, 10, m.z);
  std::string s(buf);
  return std::string(32 - s.size(), '0') + s;
}

void expectValue(const char* what, const BCD& a, const BCD& b, const BCD& got, char sign,
                 const Z& x, int code) {
  const std::string expected = std::string(1, sign) + digits32(x);
  if (show(got) != expected || got.condCode != code) fail(what, a, b, got, expected);
}

void expectLeft(const char* what, const BCD& a, const BCD& b, const BCD& got) {
  if (got.condCode == 0 || show(got) != show(a)) fail(what, a, b, got, show(a) + " failed");
}

BCD readOperand(const uint8_t*& data, size_t& size) {
  auto next = [&]() -> uint8_t {
    if (size == 0) return 0;
    --size;
    return *data++;
  };
  const uint8_t head = next();
  const int length = head % 33;
  std::string digits;
  for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + next() % 10);
  unsigned char bytes[16] = {};
  for (int place = 0; place < length; ++place) {
    const int d = digits[static_cast<size_t>(length - 1 - place)] - '0';
    bytes[15 - place / 2] |= static_cast<unsigned char>(place % 2 ? d << 4 : d);
  }
  return BCD(bytes, (head & 0x80) ? '-' : '+', 0);
}

char signOf(const Z& x) {
  return mpz_sgn(x.z) < 0 ? '-' : '+';
}

void checkAddSubtract(const BCD& a, const BCD& b, const Z& za, const Z& zb) {
  for (int subtract = 0; subtract < 2; ++subtract) {
    const BCD got = subtract ? a - b : a + b;
    Z x;
    if (subtract) {
      mpz_sub(x.z, za.z, zb.z);
    } else {
      mpz_add(x.z, za.z, zb.z);
    }
    if (fits(x)) {
      expectValue(subtract ? "subtract" : "add", a, b, got, signOf(x), x, 0);
    } else {
      // Only a sum of two magnitudes of the same sign can overflow: the low
      // 32 digits, the left operand's sign ('+' when they are all zero).
      const char sign = digits32(x) == std::string(32, '0') ? '+' : a.sign;
      expectValue(subtract ? "subtract overflow" : "add overflow", a, b, got, sign, x, 1);
    }
  }
}

void checkCompare(const BCD& a, const BCD& b, const Z& za, const Z& zb) {
  int expected;
  if (a.sign == '-' && b.sign != '-') {
    expected = 4;
  } else if (b.sign == '-' && a.sign != '-') {
    expected = 8;
  } else {
    const int c = mpz_cmp(za.z, zb.z);
    expected = c > 0 ? 8 : c < 0 ? 4 : 2;
  }
  if (BCD::compare(a, b) != expected) fail("compare", a, b, a, std::to_string(expected));
  if ((a == b) != (expected == 2) || (a != b) != (expected != 2) || (a > b) != (expected == 8) ||
      (a < b) != (expected == 4))
    fail("comparison operators", a, b, a, std::to_string(expected));
}

void checkMultiply(const BCD& a, const BCD& b, const Z& za, const Z& zb) {
  const BCD got = a * b;
  Z x;
  mpz_mul(x.z, za.z, zb.z);
  if (!fits(x)) {
    expectLeft("multiply overflow", a, b, got);
  } else if (mpz_sgn(x.z) == 0) {
    expectValue("multiply by zero", a, b, got, '+', x, 0);
  } else {
    expectValue("multiply", a, b, got, a.sign == b.sign ? '+' : '-', x, 0);
  }
}

void checkDivide(const BCD& a, const BCD& b, const Z& za, const Z& zb) {
  const BCD q = a / b, r = a % b;
  if (mpz_sgn(zb.z) == 0) {
    expectValue("divide by zero", a, b, q, a.sign, za, 16);
    expectValue("remainder by zero", a, b, r, a.sign, za, 16);
    return;
  }
  Z zq, zr;
  mpz_tdiv_qr(zq.z, zr.z, za.z, zb.z);
  expectValue("quotient", a, b, q, a.sign == b.sign ? '+' : '-', zq, 0);
  expectValue("remainder", a, b, r, a.sign, zr, 0);
}

void checkShifts(const BCD& a, const Z& za, unsigned count) {
  const BCD none;
  Z m, p, q, rem;
  mpz_abs(m.z, za.z);
  mpz_ui_pow_ui(p.z, 10, count);
  const int length = a.sigDigits();

  BCD v = a;
  int r = v.shiftLeft(static_cast<unsigned short>(count));
  if (count + static_cast<unsigned>(length) > 32) {
    if (r != 16 || v.condCode != 16 || allDigits(v) != allDigits(a))
      fail("shiftLeft refused", a, none, v, "16");
  } else {
    mpz_mul(q.z, m.z, p.z);
    if (r != 0) fail("shiftLeft", a, none, v, "0");
    expectValue("shiftLeft", a, none, v, a.sign, q, 0);
  }
  if (count > 32) return;  // the right shifts' refusals are covered by fuzz_raw

  v = a;
  r = v.shiftRight(static_cast<unsigned short>(count));
  mpz_tdiv_q(q.z, m.z, p.z);
  if (r != 0) fail("shiftRight", a, none, v, "0");
  expectValue("shiftRight", a, none, v, a.sign, q, 0);

  v = a;
  r = v.shiftRightRound(static_cast<unsigned short>(count));
  if (count == 0) {
    mpz_set(q.z, m.z);
  } else {
    Z half;
    mpz_ui_pow_ui(half.z, 10, count - 1);
    mpz_mul_ui(half.z, half.z, 5);
    mpz_add(q.z, m.z, half.z);
    mpz_tdiv_q(q.z, q.z, p.z);
  }
  if (r != 0) fail("shiftRightRound", a, none, v, "0");
  expectValue("shiftRightRound", a, none, v, a.sign, q, 0);

  v = a;
  BCD out(7);
  r = v.shiftRightCoupled(out, static_cast<unsigned short>(count));
  if (r != 0) fail("shiftRightCoupled", a, none, v, "0");
  if (count == 0) {
    if (show(v) != show(a) || v.condCode != a.condCode || show(out) != show(BCD(7)))
      fail("shiftRightCoupled by 0", a, none, v, "unchanged");
    return;
  }
  mpz_tdiv_qr(q.z, rem.z, m.z, p.z);
  expectValue("shiftRightCoupled kept", a, none, v, a.sign, q, 0);
  expectValue("shiftRightCoupled out", a, none, out, a.sign, rem, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const BCD a = readOperand(data, size);
  const BCD b = readOperand(data, size);
  const unsigned count = size > 0 ? data[0] % 40 : 1;
  Z za, zb;
  toZ(a, za);
  toZ(b, zb);
  checkAddSubtract(a, b, za, zb);
  checkCompare(a, b, za, zb);
  checkMultiply(a, b, za, zb);
  checkDivide(a, b, za, zb);
  checkShifts(a, za, count);
  return 0;
}
