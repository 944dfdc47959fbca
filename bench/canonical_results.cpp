#include "bench/canonical_results.h"

#include <cstddef>

namespace pennaru::bench {

std::string canonical(const char* text) {
  const std::string raw(text);
  std::size_t k = 0;
  bool negative = false;
  if (k < raw.size() && (raw[k] == '+' || raw[k] == '-')) negative = raw[k++] == '-';
  std::string digits;
  while (k < raw.size() && raw[k] >= '0' && raw[k] <= '9') digits += raw[k++];
  long exponent = 0;
  if (k < raw.size() && raw[k] == 'E') {
    ++k;
    bool negativeExponent = false;
    if (k < raw.size() && (raw[k] == '+' || raw[k] == '-')) negativeExponent = raw[k++] == '-';
    if (k == raw.size()) return "unreadable " + raw;
    for (; k < raw.size() && raw[k] >= '0' && raw[k] <= '9'; ++k) {
      exponent = exponent * 10 + (raw[k] - '0');
      if (exponent > 100000) return "unreadable " + raw;
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (digits.empty() || k != raw.size()) return "unreadable " + raw;
  if (exponent > 0) digits.append(static_cast<std::size_t>(exponent), '0');
  for (; exponent < 0; ++exponent) {
    if (digits.back() != '0') return "not an integer " + raw;
    digits.pop_back();
    if (digits.empty()) digits.push_back('0');
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return "0";
  std::string result(negative ? "-" : "");
  result.append(digits, first);
  return result;
}

std::string describe(int result) {
  return std::to_string(result);
}
std::string describe(const char* text) {
  return canonical(text);
}
std::string describe(const BCD& value) {
  if (value.getCondCode() != BCD::kCompleted) {
    return "condition code " + std::to_string(value.getCondCode());
  }
  char text[BCD::kFormatSize];
  value.format(text, 0);
  return canonical(text);
}

}  // namespace pennaru::bench
