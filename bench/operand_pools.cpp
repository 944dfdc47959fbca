#include "bench/operand_pools.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>

namespace pennaru::bench {
namespace {

class TextSource {
 public:
  explicit TextSource(std::uint32_t seed) : engine_(seed) {}

  // A whole number below n; the engine's own output keeps the sequence the
  // same on every standard library.
  int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }

  // "-" or "".
  std::string sign() { return below(2) ? "-" : ""; }

  // `length` random digits after `prefix`, the first random one not zero.
  std::string digits(int length, std::string prefix = "") {
    std::string s = std::move(prefix);
    const bool leading = s.empty();
    while (static_cast<int>(s.size()) < length) {
      s += static_cast<char>('0' + (leading && s.empty() ? 1 + below(9) : below(10)));
    }
    return s;
  }

  // 31 or 32 digits with a random sign. A 32-digit value stays below
  // 5 * 10^31, so that sums and differences of two of them keep 32 digits
  // and every type computes them exactly.
  std::string wide() {
    if (below(2)) return sign() + digits(31);
    return sign() + digits(32, std::string(1, static_cast<char>('1' + below(4))));
  }

 private:
  std::mt19937 engine_;
};

}  // namespace

Pools makePools(std::uint32_t seed) {
  TextSource source(seed);
  Pools pools;
  auto fill = [&](Op op, auto&& makeA, auto&& makeB) {
    Operands& operands = pools[slot(op)];
    for (std::size_t i = 0; i < kPoolSize; ++i) {
      operands.a.push_back(makeA());
      std::string b = makeB();
      if (!b.empty()) operands.b.push_back(std::move(b));
    }
  };
  auto none = [] { return std::string(); };
  auto wide = [&] { return source.wide(); };
  auto ofLength = [&](int length) {
    return [&source, length] { return source.sign() + source.digits(length); };
  };

  fill(Op::kAdd, wide, wide);
  pools[slot(Op::kSubtract)] = pools[slot(Op::kAdd)];
  pools[slot(Op::kCompare)] = pools[slot(Op::kAdd)];

  fill(Op::kShiftRightRound, ofLength(32), none);
  for (std::size_t i = 0; i < kPoolSize; ++i) {
    pools[slot(Op::kShiftRightRound)].count.push_back(1 + static_cast<int>(i % 31));
  }

  fill(Op::kMultiply16x16, ofLength(16), ofLength(16));
  // The 32-digit factor lies in [10^31, 1.1 * 10^31), so nine times it still
  // has 32 digits.
  fill(Op::kMultiply1x32, ofLength(1), [&] { return source.sign() + source.digits(32, "10"); });

  fill(Op::kQuotient32by16, ofLength(32), ofLength(16));
  pools[slot(Op::kRemainder32by16)] = pools[slot(Op::kQuotient32by16)];
  fill(Op::kQuotient32by1, ofLength(32), ofLength(1));
  pools[slot(Op::kRemainder32by1)] = pools[slot(Op::kQuotient32by1)];

  fill(Op::kFromText, ofLength(32), none);
  pools[slot(Op::kFormat)] = pools[slot(Op::kFromText)];
  return pools;
}

Operands makeLengthPool(std::uint32_t seed, int aLength, int bLength) {
  TextSource source(seed);
  Operands operands;
  for (std::size_t i = 0; i < kPoolSize; ++i) {
    operands.a.push_back(source.sign() + source.digits(aLength));
    operands.b.push_back(source.sign() + source.digits(bLength));
  }
  return operands;
}

Pools withoutSigns(Pools pools) {
  for (Operands& operands : pools) {
    for (auto* texts : {&operands.a, &operands.b}) {
      for (std::string& text : *texts) {
        if (!text.empty() && text[0] == '-') text.erase(0, 1);
      }
    }
  }
  return pools;
}

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "bcd_bench: %s\n", message.c_str());
  std::exit(1);
}

}  // namespace pennaru::bench
