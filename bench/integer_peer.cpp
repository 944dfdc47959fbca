#include "bench/integer_peer.h"

namespace pennaru::bench {

std::string describe(i128 value) {
  char text[48];
  return canonical(formatInteger(value, text));
}

std::string describe(u128 value) {
  return describe(static_cast<i128>(value));
}

}  // namespace pennaru::bench
