// The adder table and the digit adder, on the described cases and against
// unsigned __int128 arithmetic modulo 10^32.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "decimal/internal/adder_counters.h"
#include "decimal/internal/adder_table.h"
#include "decimal/tests/step_model.h"
#include "decimal/tests/test_support.h"

namespace pennaru {
namespace {

using test::allDigits;
using test::digitString;
using test::DigitString;
using test::fromU128;
using test::kTen32;
using test::pow10;
using test::rep;
using test::toU128;
using test::u128;

// Checks the four bytes that belong to one pair of digits. The index is first digit * 16 + second
// digit, and each pair takes 4 bytes of the table, so index 0x79 starts at byte 484. b0 and b1 are
// the sum without and with a carry in, b2 and b3 the first digit minus the second without and with
// a borrow in.
constexpr bool entryIs(int index, unsigned b0, unsigned b1, unsigned b2, unsigned b3) {
  return adderTable[index * 4] == b0 && adderTable[index * 4 + 1] == b1 &&
         adderTable[index * 4 + 2] == b2 && adderTable[index * 4 + 3] == b3;
}
// These run at compile time, so a wrong entry stops the build before a test can run. In a decimal
// entry the high nibble is the carry or borrow out and the low nibble the digit. For 0x79, 7 + 9 =
// 16 gives 0x16 and 7 - 9 = -2 gives 0x18, a borrow with digit 8; one more borrowed gives 0x17.
static_assert(entryIs(0x00, 0x00, 0x01, 0x00, 0x19));
static_assert(entryIs(0x01, 0x01, 0x02, 0x19, 0x18));
static_assert(entryIs(0x79, 0x16, 0x17, 0x18, 0x17));
static_assert(entryIs(0x97, 0x16, 0x17, 0x02, 0x01));
static_assert(entryIs(0x99, 0x18, 0x19, 0x00, 0x19));
// A pair with a nibble above 9 holds its own index byte in all four columns, whichever of the two
// nibbles is the non-decimal one.
static_assert(entryIs(0xA0, 0xA0, 0xA0, 0xA0, 0xA0));
static_assert(entryIs(0x3B, 0x3B, 0x3B, 0x3B, 0x3B));

TEST(AdderTable, EntriesForNonDecimalPairsRepeatTheIndexByte) {
  int invalid = 0;
  for (int index = 0; index < 256; ++index) {
    if ((index >> 4) <= 9 && (index & 0x0F) <= 9) continue;
    ++invalid;
    for (int column = 0; column < 4; ++column) EXPECT_EQ(adderTable[index * 4 + column], index);
  }
  // 256 index bytes less the 10 * 10 decimal pairs leaves 156. The count shows that the skip above
  // passed over the decimal pairs and nothing else.
  EXPECT_EQ(invalid, 156);
}

TEST(AdderTable, DecimalEntriesHoldSumAndDifferenceAsTwoDigits) {
  for (int f = 0; f <= 9; ++f) {
    for (int s = 0; s <= 9; ++s) {
      const unsigned char* e = &adderTable[(f * 16 + s) * 4];
      for (int c = 0; c < 2; ++c) {
        // The carry nibble counts as the tens digit: 9 + 9 + 1 = 19 is stored as 0x19, so the
        // largest sum still fits in one carry and one digit.
        EXPECT_EQ((e[c] >> 4) * 10 + (e[c] & 0xF), f + s + c);
        const int diff = f - s - c;
        EXPECT_EQ(e[2 + c] >> 4, diff < 0 ? 1 : 0);
        // The difference goes down to 0 - 9 - 1 = -10. Adding 10 first keeps the left side of %
        // from being negative, and the % brings 10 to 19 back to one digit.
        EXPECT_EQ(e[2 + c] & 0xF, (diff + 10) % 10);
      }
    }
  }
}

struct AdderCase {
  std::string target;
  std::string operand;
  // These are passed to bcdAdder in this order. The operand is moved up by 2 * (15 - lastByte) +
  // nibbleOffset places before the step. Op 0 adds and op 2 subtracts; reverse 1 turns target -
  // operand into operand - target and makes no difference to a sum.
  int nibbleOffset, lastByte, reverse, op;
  // 0 or 1 is the carry or borrow out of the top digit; 15 means that a non-zero operand digit
  // fell beyond the 32 places, whatever the carry was.
  int result;
  std::string after;  // the target afterwards, as significant digits
};

TEST(BcdAdder, DescribedCases) {
  // With lastByte 0 the operand moves up 30 places, so "13" just fits, while "113" loses its
  // leading 1 and returns 15 with the 13 still written. With nibbleOffset 1 as well it moves 31
  // places, and only one digit fits. A negative difference wraps modulo 10^32: 450 - 500 leaves
  // 10^32 - 50, thirty nines and then 50, with result 1.
  const AdderCase cases[] = {
      {"0", "1", 0, 15, 0, 2, 1, rep('9', 32)},
      {rep('9', 32), "1", 0, 15, 0, 0, 1, "0"},
      {pow10(31), "1", 0, 15, 1, 2, 1, "9" + rep('0', 30) + "1"},
      {"12345", "12345", 0, 15, 0, 2, 0, "0"},
      {"0", pow10(31), 1, 15, 0, 0, 15, "0"},
      {"0", "7" + rep('0', 30), 0, 14, 0, 0, 15, "0"},
      {"5", "3", 0, 15, 1, 0, 0, "8"},
      {"0", "3", 0, 0, 0, 0, 0, "3" + rep('0', 30)},
      {"0", "13", 0, 0, 0, 0, 0, "13" + rep('0', 30)},
      {"0", "113", 0, 0, 0, 0, 15, "13" + rep('0', 30)},
      {"0", "3", 1, 0, 0, 0, 0, "3" + rep('0', 31)},
      {"0", "13", 1, 0, 0, 0, 15, "3" + rep('0', 31)},
      {"123", "45", 1, 15, 0, 0, 0, "573"},                // 123 + 450
      {"123", "45", 1, 15, 1, 2, 0, "327"},                // 450 - 123
      {"7", "45", 1, 15, 1, 2, 0, "443"},                  // the units digit is subtracted from 0
      {"500", "45", 1, 15, 1, 2, 1, rep('9', 30) + "50"},  // 450 - 500 as ten's complement
      {"9", "1", 0, 14, 0, 0, 0, "109"},
  };
  for (const auto& c : cases) {
    auto target = digitString(c.target);
    const auto operand = digitString(c.operand);
    const int result =
        BCD::bcdAdder(target.bytes, operand.bytes, c.nibbleOffset, c.lastByte, c.reverse, c.op);
    EXPECT_EQ(result, c.result) << c.target << " op" << c.op << " " << c.operand;
    // The adder works on bare digits. The '+' and the code 0 are there just to form a BCD that can
    // be printed, which is why the expected text gets a "+" in front.
    EXPECT_EQ(test::str(BCD(target.bytes, '+', 0)), "+" + c.after) << c.target << " " << c.operand;
  }
}

// Long operands, where the carries of the fast path are found all at once:
// chains of carries and borrows through many places, at every alignment
// parity, into and out of the top digit.
TEST(BcdAdder, LongCarryAndBorrowChains) {
  // The row with lastByte 8 and nibbleOffset 1 moves its operand 15 places: 10^31 - 10^28 - 10^15
  // is 998, thirteen nines and fifteen zeros. In the last two rows each pair of digits adds to 9,
  // so nothing carries until the units become 5 + 5; that single carry then runs through the other
  // 31 places and out of the top.
  const AdderCase cases[] = {
      {rep('9', 31), "1" + rep('0', 30) + "1", 0, 15, 0, 0, 0, "2" + rep('0', 31)},
      {"2" + rep('0', 31), "1" + rep('0', 30) + "1", 0, 15, 0, 2, 0, rep('9', 31)},
      {rep('9', 32), rep('9', 32), 0, 15, 0, 0, 1, rep('9', 31) + "8"},
      {rep('0', 32), rep('9', 32), 0, 15, 0, 2, 1, "1"},
      {"1", "5" + rep('0', 31), 0, 15, 1, 2, 0, "4" + rep('9', 31)},
      {rep('9', 31), "1" + rep('0', 29) + "1", 1, 15, 0, 0, 0, "2" + rep('0', 30) + "9"},
      {pow10(31), "1" + rep('0', 12) + "1", 1, 8, 0, 2, 0, "998" + rep('9', 13) + rep('0', 15)},
      {rep('4', 16) + rep('5', 16), rep('5', 16) + rep('4', 16), 0, 15, 0, 0, 0, rep('9', 32)},
      {rep('4', 16) + rep('5', 16), rep('5', 16) + rep('4', 15) + "5", 0, 15, 0, 0, 1, "0"},
  };
  for (const auto& c : cases) {
    auto target = digitString(c.target);
    const auto operand = digitString(c.operand);
    const int result =
        BCD::bcdAdder(target.bytes, operand.bytes, c.nibbleOffset, c.lastByte, c.reverse, c.op);
    EXPECT_EQ(result, c.result) << c.target << " op" << c.op << " " << c.operand;
    EXPECT_EQ(test::str(BCD(target.bytes, '+', 0)), "+" + c.after) << c.target << " " << c.operand;
  }
}

TEST(BcdAdder, InvalidModeOrArgumentsReturn14AndChangeNothing) {
  // Flags whose bit-or still forms a mode number of 0 to 3 are refused too:
  // nibbleOffset 2 or 3, and a reverse whose shift by one bit drops its top
  // bit (0x80000001 would read as mode 2, INT_MIN as mode 0).
  const int bad[][4] = {// nibbleOffset, lastByte, reverse, op
                        {0, 15, 2, 0},
                        {4, 15, 0, 0},
                        {1, 15, 2, 2},
                        {-1, 15, 0, 0},
                        {0, 16, 0, 0},
                        {0, -1, 0, 0},
                        {0, 15, 0, 1},
                        {0, 15, 0, 4},
                        {2, 15, 0, 0},
                        {3, 15, 0, 2},
                        {2, 14, 1, 0},
                        {0, 15, static_cast<int>(0x80000001u), 2},
                        {1, 15, static_cast<int>(0x80000001u), 0},
                        {0, 15, INT_MIN, 2},
                        {0, 15, -1, 0},
                        {0, 15, 1, -2},
                        {0, INT_MIN, 0, 0}};
  // 14 differs from the 0, 1 and 15 of a call that goes ahead, so a caller can tell a refusal from
  // a result. The digits are compared too, because a refusal has to come before the first write to
  // the target.
  for (const auto& b : bad) {
    auto target = digitString("123456789");
    const auto before = allDigits(target.bytes);
    const auto operand = digitString("1");
    EXPECT_EQ(BCD::bcdAdder(target.bytes, operand.bytes, b[0], b[1], b[2], b[3]), 14);
    EXPECT_EQ(allDigits(target.bytes), before);
  }
}

// What the adder must compute, from its arithmetic definition.
struct Expected {
  // The target modulo 10^32, which is filled in even when the result is 15.
  u128 target;
  int result;
};

// Computes the expected outcome with whole numbers instead of table steps, so it shares no digit
// logic with the adder. It relies on both inputs being below 10^32 and on flags that have been
// accepted, which keep k within 0 to 31.
Expected reference(u128 t, u128 o, int nibbleOffset, int lastByte, int reverse, int op) {
  const int k = 2 * (15 - lastByte) + nibbleOffset;
  const u128 scale = test::pow10u(k);
  // 10^32 / scale is 10^(32 - k), the first operand value that no longer fits. With k = 31 that is
  // 10, so an operand of 13 gives whole = 1 and fitted = 3 * 10^31. Taking the remainder before
  // multiplying keeps the product below 10^32.
  const u128 whole = o / (kTen32 / scale);  // operand digits beyond the target
  const u128 fitted = (o % (kTen32 / scale)) * scale;
  u128 value;
  int carry;
  if (op == 0) {
    value = t + fitted;
    carry = value >= kTen32;
    value %= kTen32;
  } else if (reverse == 0) {
    carry = t < fitted;
    // 10^32 is added before the subtraction because u128 is unsigned: t - fitted would otherwise
    // wrap modulo 2^128 when t is the smaller.
    value = (t + kTen32 - fitted) % kTen32;
  } else {
    carry = fitted < t;
    value = (fitted + kTen32 - t) % kTen32;
  }
  // Lost digits take precedence over the carry in the result, yet the value still includes the
  // digits that did fit.
  return {value, whole != 0 ? 15 : carry};
}

TEST(BcdAdder, MatchesArithmeticOnRandomDigitStringsInEveryMode) {
  test::RandomDigits random(20261216);
  for (int round = 0; round < 400; ++round) {
    const auto t = digitString(random.ofLength(random.length()));
    const auto o = digitString(random.ofLength(random.length()));
    for (int nibbleOffset = 0; nibbleOffset <= 1; ++nibbleOffset) {
      for (int reverse = 0; reverse <= 1; ++reverse) {
        for (int op : {0, 2}) {
          for (int lastByte = 0; lastByte <= 15; ++lastByte) {
            // The adder writes its result into the target, so each mode needs a fresh copy of t; o
            // can be shared because the adder leaves it alone.
            DigitString target = t;
            const int result =
                BCD::bcdAdder(target.bytes, o.bytes, nibbleOffset, lastByte, reverse, op);
            const Expected e =
                reference(toU128(t.bytes), toU128(o.bytes), nibbleOffset, lastByte, reverse, op);
            ASSERT_EQ(result, e.result)
                << allDigits(t.bytes) << (op ? " - " : " + ") << allDigits(o.bytes) << " offset "
                << nibbleOffset << " lastByte " << lastByte << " reverse " << reverse;
            ASSERT_EQ(toU128(target.bytes), toU128(fromU128(e.target).bytes))
                << allDigits(t.bytes) << (op ? " - " : " + ") << allDigits(o.bytes) << " offset "
                << nibbleOffset << " lastByte " << lastByte << " reverse " << reverse;
          }
        }
      }
    }
  }
}

TEST(BcdAdder, OperandIsNeverChanged) {
  auto target = digitString(rep('9', 32));
  const auto operand = digitString(rep('9', 32));
  const auto before = allDigits(operand.bytes);
  // Nibble offset 1 with lastByte 7 moves the operand 17 places, so this one call combines an odd
  // shift, digits lost beyond the top and the reversed subtraction.
  BCD::bcdAdder(target.bytes, operand.bytes, 1, 7, 1, 2);
  EXPECT_EQ(allDigits(operand.bytes), before);
}

TEST(BcdAdder, NibblesAboveNineStayInsideAndGiveOnlyDefinedResults) {
  std::mt19937 engine(7);
  for (int round = 0; round < 2000; ++round) {
    DigitString t, o;
    for (int i = 0; i < 16; ++i) {
      t.bytes[i] = static_cast<unsigned char>(engine());
      // 0xAA sets the top bit and bit 1 of both nibbles, making each at least 10. Odd rounds
      // therefore have no decimal digit in the operand, while even rounds mix both kinds.
      o.bytes[i] = static_cast<unsigned char>(round % 2 ? engine() | 0xAA : engine());
    }
    for (int mode = 0; mode < 4; ++mode) {
      DigitString target = t;
      // The two bits of mode are nibbleOffset and reverse. Every 32 rounds go through the 16
      // values of lastByte once with op 0 and once with op 2. Only the result code is checked
      // here; the digits for such bytes are compared with the step model in the next test.
      const int result = BCD::bcdAdder(target.bytes, o.bytes, mode & 1, round % 16, mode >> 1,
                                       (round / 16) % 2 ? 2 : 0);
      EXPECT_TRUE(result == 0 || result == 1 || result == 15) << result;
    }
  }
}

// The adder leaves out steps that cannot change anything; on any bytes it
// must still give what walking every step gives, in every mode, also when
// the operand is the target itself.
TEST(BcdAdder, AgreesWithEveryStepWalkedForAnyBytes) {
  std::mt19937 engine(20261217);
  for (int round = 0; round < 3000; ++round) {
    unsigned char t[16], o[16];
    model::randomDigitBytes(engine, t);
    model::randomDigitBytes(engine, o);
    for (int op : {0, 2}) {
      for (int mode = 0; mode < 4; ++mode) {
        for (int lastByte = 0; lastByte < 16; ++lastByte) {
          unsigned char got[16], expected[16];
          // Both buffers start from the same t, so after the calls a difference can come only from
          // the steps taken.
          std::memcpy(got, t, 16);
          std::memcpy(expected, t, 16);
          const int result = BCD::bcdAdder(got, o, mode & 1, lastByte, mode >> 1, op);
          const int expectedResult = model::adder(expected, o, mode & 1, lastByte, mode >> 1, op);
          ASSERT_EQ(result, expectedResult) << allDigits(t) << " op " << op << " " << allDigits(o)
                                            << " mode " << mode << " lastByte " << lastByte;
          ASSERT_EQ(allDigits(got), allDigits(expected))
              << allDigits(t) << " op " << op << " " << allDigits(o) << " mode " << mode
              << " lastByte " << lastByte;

          std::memcpy(got, t, 16);
          std::memcpy(expected, t, 16);
          // Target and operand are the same buffer here, so with a shift a digit written by one
          // step may be an operand digit of a later one. The model is given its own buffer twice
          // in the same way, so it meets the same overlap. These calls also fill the buffers
          // compared just below.
          ASSERT_EQ(BCD::bcdAdder(got, got, mode & 1, lastByte, mode >> 1, op),
                    model::adder(expected, expected, mode & 1, lastByte, mode >> 1, op));
          ASSERT_EQ(allDigits(got), allDigits(expected)) << allDigits(t) << " onto itself";
        }
      }
    }
  }
}

// Counting build only: the counts the adder keeps, and that it steps only
// the digits that can change.
TEST(AdderCounts, CountCallsAndTableReads) {
  if (!kCountingAdder) GTEST_SKIP() << "a counting build (PENNARU_COUNT_ADDER) counts";
  // Taking the counts sets them back to zero, which drops what earlier tests in the same process
  // have added.
  takeAdderCounts();

  // Every digit of a 32-digit sum takes one read.
  auto target = digitString(rep('1', 32));
  auto operand = digitString(rep('2', 32));
  EXPECT_EQ(BCD::bcdAdder(target.bytes, operand.bytes, 0, 15, 0, 0), 0);
  AdderCounts counts = takeAdderCounts();
  EXPECT_EQ(counts.adderCalls, 1u);
  EXPECT_EQ(counts.tableReads, 32u);
  EXPECT_EQ(takeAdderCounts().tableReads, 0u) << "taking the counts resets them";

  // A one-digit operand and no carry: the digits above it are left alone.
  target = digitString(rep('1', 32));
  operand = digitString("3");
  BCD::bcdAdder(target.bytes, operand.bytes, 0, 15, 0, 0);
  // An upper bound, since steps may go by whole bytes: the operand's 3 shares its byte with a
  // zero, which makes two reads.
  EXPECT_LE(takeAdderCounts().tableReads, 2u);

  // A carry runs on through the nines up to the first other digit.
  target = digitString("1" + rep('9', 20));
  operand = digitString("1");
  BCD::bcdAdder(target.bytes, operand.bytes, 0, 15, 0, 0);
  EXPECT_EQ(test::str(BCD(target.bytes, '+', 0)), "+2" + rep('0', 20));
  counts = takeAdderCounts();
  // The carry passes the twenty nines and stops at the leading 1, which makes 21 digits. Going by
  // whole bytes, these take 11 bytes and so 22 reads; both counts are accepted.
  EXPECT_GE(counts.tableReads, 21u);
  EXPECT_LE(counts.tableReads, 22u);

  // A nibble above 9 walks every step of the mode.
  target = digitString("A");
  operand = digitString("1");
  BCD::bcdAdder(target.bytes, operand.bytes, 0, 15, 0, 0);
  EXPECT_EQ(takeAdderCounts().tableReads, 32u);

  // A refused mode counts nothing.
  BCD::bcdAdder(target.bytes, operand.bytes, 0, 15, 2, 0);
  // The counts were taken just before this call, so a zero here speaks for the refused call alone.
  EXPECT_EQ(takeAdderCounts().adderCalls, 0u);
}

}  // namespace
}  // namespace pennaru
