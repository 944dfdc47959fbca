#include "bench/cobol_peer.h"

#include <algorithm>
#include <cstring>

#include "bench/canonical_results.h"
#include "decimal/bcd.h"

namespace pennaru::bench {
std::vector<unsigned char> packFields(const std::vector<std::string>& texts, int digits) {
  const std::size_t bytes = elementBytes(digits);
  std::vector<unsigned char> fields(texts.size() * bytes);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (BCD(texts[i].c_str()).toPacked(fields.data() + i * bytes, static_cast<int>(bytes)) != 0) {
      fail("the operand " + texts[i] + " does not fit PIC S9(" + std::to_string(digits) +
           ") COMP-3");
    }
  }
  return fields;
}

std::string describeField(const unsigned char* element, int digits) {
  if (digits == 0) {
    int order;
    std::memcpy(&order, element, sizeof order);
    if (order < -1 || order > 1) return "order " + std::to_string(order);
    return describe(order < 0 ? BCD::kLess : (order > 0 ? BCD::kGreater : BCD::kEqual));
  }
  return describe(BCD::fromPacked(element, static_cast<int>(elementBytes(digits))));
}

CobolPeer::CobolPeer(const Pools& pools) {
  cob_init(0, nullptr);
  for (std::size_t e = 0; e < kCobolCount; ++e) {
    const CobolEntry& entry = kCobolEntries[e];
    const Operands& operands = pools[slot(entry.op)];
    a_[e] = packFields(operands.a, entry.aDigits);
    b_[e] = packFields(operands.b, entry.bDigits);
    r_[e].resize(kPoolSize * elementBytes(entry.resultDigits));
  }
}

CobolPeer::~CobolPeer() {
  cob_tidy();
}

void CobolPeer::clearResults(std::size_t e) {
  std::fill(r_[e].begin(), r_[e].end(), 0x7F);
}

std::string CobolPeer::describeResult(std::size_t e, std::size_t i) const {
  const int digits = kCobolEntries[e].resultDigits;
  return describeField(r_[e].data() + i * elementBytes(digits), digits);
}

}  // namespace pennaru::bench
