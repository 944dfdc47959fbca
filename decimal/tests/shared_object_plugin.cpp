// A plugin built on the decimal library: a shared object into which the
// static library is linked, as a program's plugin or a language binding links
// it. Only its one entry point is visible.
#include <cstring>

#include "decimal/bcd.h"

// Writes `left op right` ('*' or '/', else '+'), read from integer texts,
// into `out` as format writes it with 0 decimals (34 bytes), and returns the
// result's condition code.
extern "C" __attribute__((visibility("default"))) int pennaru_plugin_calculate(const char* left,
                                                                               char op,
                                                                               const char* right,
                                                                               char* out) {
  const pennaru::BCD a(left);
  const pennaru::BCD b(right);
  const pennaru::BCD result = op == '*' ? a * b : op == '/' ? a / b : a + b;
  result.format(out, 0);
  return result.getCondCode();
}
