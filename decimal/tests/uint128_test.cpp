// The portable 128-bit stand-in (decimal/internal/uint128.h), which the
// library and the tests' references use where the compiler has no unsigned
// __int128: every operation on values at its edges and on random ones gives
// what unsigned __int128 gives where it exists, and literal results where it
// does not.
#include "decimal/internal/uint128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace pennaru::detail {
namespace {

using P = PortableU128;

constexpr P fromHalves(std::uint64_t high, std::uint64_t low) {
  return P(high) << 64 | P(low);
}

// The value as decimal text, by the stand-in's own division.
std::string decimal(P value) {
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  return text;
}

constexpr P kMax = ~P(0);

// Results pinned as numbers, where no built-in type can check them.
TEST(PortableU128, KnownResults) {
  EXPECT_EQ(decimal(kMax), "340282366920938463463374607431768211455");
  EXPECT_EQ(decimal(P(1) << 127), "170141183460469231731687303715884105728");
  P ten32 = 1;
  for (int i = 0; i < 32; ++i) ten32 *= 10;
  EXPECT_EQ(decimal(ten32), "100000000000000000000000000000000");
  EXPECT_EQ(decimal(ten32 - 1), std::string(32, '9'));
  EXPECT_EQ(decimal(kMax / 3), "113427455640312821154458202477256070485");
  EXPECT_EQ(decimal(kMax % 1000000007), "279632276");
  EXPECT_EQ(decimal(kMax / ((P(1) << 127) + 1)), "1");
  EXPECT_EQ(decimal(kMax % ((P(1) << 127) + 1)), "170141183460469231731687303715884105726");
  // A negative integer converts modulo 2^128, as to the built-in type.
  EXPECT_EQ(P(-1), kMax);
  EXPECT_EQ(P(-2) + 3, P(1));
  EXPECT_EQ(decimal(P(std::int64_t{-5}) * P(-7)), "35");
  EXPECT_EQ(static_cast<std::uint64_t>(fromHalves(1, 2) >> 64), 1u);
  EXPECT_EQ(static_cast<std::uint32_t>(fromHalves(0, 0x1234567890ABCDEFu)), 0x90ABCDEFu);
  EXPECT_TRUE(static_cast<bool>(P(1) << 100));
  EXPECT_FALSE(static_cast<bool>(P(0)));
  EXPECT_LT(P(5), fromHalves(1, 0));
  EXPECT_GT(fromHalves(1, 0), fromHalves(0, ~std::uint64_t{0}));
}

#if defined(__SIZEOF_INT128__)

__extension__ typedef unsigned __int128 B;

P toPortable(B value) {
  return fromHalves(static_cast<std::uint64_t>(value >> 64), static_cast<std::uint64_t>(value));
}

// Values at the edges of the halves and of the whole, and random ones of
// every length.
std::vector<B> operands() {
  std::vector<B> values;
  for (const int bits : {0, 1, 31, 32, 33, 63, 64, 65, 96, 127}) {
    const B power = static_cast<B>(1) << bits;
    values.push_back(power);
    values.push_back(power - 1);
    values.push_back(power + 1);
  }
  values.push_back(~static_cast<B>(0));
  values.push_back(~static_cast<B>(0) - 1);
  std::mt19937_64 random(128);
  for (int i = 0; i < 200; ++i) {
    const B value = static_cast<B>(random()) << 64 | random();
    values.push_back(value >> (random() % 128));
  }
  return values;
}

TEST(PortableU128, EveryOperationAsTheBuiltInType) {
  const std::vector<B> values = operands();
  for (const B a : values) {
    const P pa = toPortable(a);
    ASSERT_EQ(toPortable(~a), ~pa);
    for (int bits = 0; bits < 128; bits += 7) {
      ASSERT_EQ(toPortable(a << bits), pa << bits) << bits;
      ASSERT_EQ(toPortable(a >> bits), pa >> bits) << bits;
    }
    ASSERT_EQ(toPortable(a << 64), pa << 64);
    ASSERT_EQ(toPortable(a >> 64), pa >> 64);
    ASSERT_EQ(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(pa));
    for (const B b : values) {
      const P pb = toPortable(b);
      ASSERT_EQ(toPortable(a + b), pa + pb);
      ASSERT_EQ(toPortable(a - b), pa - pb);
      ASSERT_EQ(toPortable(a * b), pa * pb);
      ASSERT_EQ(toPortable(a & b), pa & pb);
      ASSERT_EQ(toPortable(a | b), pa | pb);
      ASSERT_EQ(toPortable(a ^ b), pa ^ pb);
      ASSERT_EQ(a < b, pa < pb);
      ASSERT_EQ(a == b, pa == pb);
      if (b != 0) {
        ASSERT_EQ(toPortable(a / b), pa / pb);
        ASSERT_EQ(toPortable(a % b), pa % pb);
      }
    }
  }
}

#endif  // __SIZEOF_INT128__

}  // namespace
}  // namespace pennaru::detail
