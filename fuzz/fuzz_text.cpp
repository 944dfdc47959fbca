// Any bytes given to the text constructor, and any 8 bytes to the double
// constructor. Checks the accepted/refused split and the exact value against
// an independent reading of the input.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "decimal/bcd.h"

namespace {

using pennaru::BCD;

[[noreturn]] void fail(const char* what, const std::string& input, const std::string& got) {
  std::fprintf(stderr, "%s\ninput: \"%s\"\ngot:   \"%s\"\n", what, input.c_str(), got.c_str());
  std::abort();
}

std::string formatted(const BCD& v) {
  char out[BCD::kFormatSize];
  v.format(out, 0);
  return out;
}

bool allZero(const BCD& v) {
  for (unsigned char b : v.digits) {
    if (b != 0) return false;
  }
  return true;
}

// The canonical text of an accepted input, or "" when the input must be
// refused. Written as a plain scan over the grammar
//   blanks [sign] digits ['.' digits] blanks   (at least one digit)
// independent of the constructor's own code.
std::string expectedText(const std::string& text, bool& blankOnly) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  blankOnly = i == n;
  if (blankOnly) return "+0";
  std::string sign = "+";
  if (text[i] == '+' || text[i] == '-') sign = std::string(1, text[i++]);
  std::string integer;
  size_t digitCount = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') {
    if (!(integer.empty() && text[i] == '0')) integer += text[i];
    ++i;
    ++digitCount;
  }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
      ++i;
      ++digitCount;
    }
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n || digitCount == 0 || integer.size() > 32) return "";
  return sign + (integer.empty() ? "0" : integer);
}

void checkText(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  text = text.substr(0, text.find('\0'));
  const BCD v(text.c_str());
  bool blankOnly = false;
  const std::string expected = expectedText(text, blankOnly);
  if (expected.empty()) {
    if (v.getCondCode() != 16 || v.sign != '+' || !allZero(v))
      fail("refused text not reported", text, formatted(v));
  } else {
    if (v.getCondCode() != 0) fail("accepted text reported as refused", text, formatted(v));
    if (formatted(v) != expected) fail("wrong value", text, formatted(v));
  }
}

// The double's integer part after rounding to 16 significant digits, read
// from the C library's own conversion.
void checkDouble(const uint8_t* data, size_t size) {
  if (size < 8) return;
  double d;
  std::memcpy(&d, data, 8);
  const BCD v(d);
  const char sign = std::signbit(d) ? '-' : '+';
  std::string got = formatted(v);
  if (v.sign != sign) fail("double: wrong sign", std::to_string(d), got);
  if (!std::isfinite(d)) {
    if (v.getCondCode() != 16 || !allZero(v)) fail("double: non-finite accepted", "nan/inf", got);
    return;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15e", std::fabs(d));  // d.ddddddddddddddde+XX
  const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  if (exponent >= 32) {
    if (v.getCondCode() != 16 || !allZero(v)) fail("double: 10^32 or more accepted", buf, got);
    return;
  }
  std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 15);
  std::string integer;
  if (exponent >= 0) {
    integer = digits.substr(0, static_cast<size_t>(std::min(exponent + 1, 16)));
    while (static_cast<int>(integer.size()) < exponent + 1) integer += '0';
  }
  if (integer.empty()) integer = "0";
  const std::string expected = std::string(1, sign) + integer;
  if (v.getCondCode() != 0 || got != expected) fail("double: wrong value", buf, got);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  checkText(data, size);
  checkDouble(data, size);
  return 0;
}
