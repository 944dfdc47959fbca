#include "bench/intel_peer.h"

namespace pennaru::bench {
namespace {

// An operand read exactly, or the program ends.
IntelDecimal128 parse(std::string text) {
  IntelFlags flags = 0;
  const IntelDecimal128 value =
      intel_bid128_from_string(text.data(), kIntelRoundNearestEven, &flags);
  if (flags != 0 || describe(value) != canonical(text.c_str())) {
    fail("Intel's decimal128 did not read the operand " + text + " exactly");
  }
  return value;
}

}  // namespace

std::string describe(IntelDecimal128 value) {
  char text[128];
  IntelFlags flags = 0;
  intel_bid128_to_string(text, value, &flags);
  return canonical(text);
}

IntelPeer::IntelPeer(const Pools& pools) : pool_(pools, parse) {}

}  // namespace pennaru::bench
