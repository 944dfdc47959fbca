// The library as a C++ programmer uses it: a checked literal, limits, a hash
// key, <charconv> text and, with fmt, formatting. Prints the same lines with
// or without fmt (built with PENNARU_EXAMPLE_FMT, decimal/fmt.h formats them).
#include <charconv>
#include <cstdio>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "decimal/bcd.h"
#ifdef PENNARU_EXAMPLE_FMT
#include "decimal/fmt.h"
#endif

using pennaru::BCD;
using namespace pennaru::literals;

namespace {

// The width of the number column: the widest value and its sign.
constexpr int kColumn = 34;

// One value on a line: its text, right-aligned in the number column.
void show(const char* label, const BCD& value) {
#ifdef PENNARU_EXAMPLE_FMT
  fmt::print("{:<8}{:>{}}\n", label, value, kColumn);
#else
  char text[kColumn];
  const auto end = pennaru::to_chars(text, text + sizeof text, value).ptr;
  std::printf("%-8s%*.*s\n", label, kColumn, static_cast<int>(end - text), text);
#endif
}

}  // namespace

int main() {
  constexpr BCD price = 1'999_bcd;                       // checked when compiled
  constexpr BCD most = std::numeric_limits<BCD>::max();  // 32 nines

  const std::string_view input = "-12345678901234567890";
  BCD amount;
  if (pennaru::from_chars(input.data(), input.data() + input.size(), amount).ec != std::errc{}) {
    return 1;
  }

  std::unordered_map<BCD, const char*> names{{price, "price"}, {amount, "amount"}};
  show(names.at(price), price);
  show(names.at(amount), amount);
  show("negated", amount.negated());  // amount itself keeps its sign
  show("product", price * amount);
  show("most", most);
  const BCD sum = most + 1_bcd;
  std::printf("most + 1 has condition code %d\n", sum.getCondCode());
  return 0;
}
