// One _bcd literal, given by the build as LITERAL, made a compile-time
// constant. compile_literal.cmake compiles this file once per literal.
#include "decimal/bcd.h"

using namespace pennaru::literals;

constexpr pennaru::BCD kConstant = LITERAL;

int main() {
  return kConstant.getCondCode();
}
