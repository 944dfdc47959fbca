// Digit groups of a register's text, and their way back into Entry by paste.
#include "calculator/engine/digit_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calculator/engine/calculator_engine.h"
#include "decimal/bcd.h"

namespace pennaru {
namespace {

// The blank is shown as '_' in the expectations below for legibility.
std::string grouped(std::string_view text) {
  std::string result = groupDigits(text, "_");
  return result;
}

TEST(DigitGroups, GroupsOfThreeCountedFromTheRight) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"+0", "+0"},
      {"-0", "-0"},
      {"+999", "+999"},
      {"+1000", "+1_000"},
      {"-12345", "-12_345"},
      {"+123456", "+123_456"},
      {"+1234567", "+1_234_567"},
      {"-98765432109876543210987654321098", "-98_765_432_109_876_543_210_987_654_321_098"},
      {"+99999999999999999999999999999999", "+99_999_999_999_999_999_999_999_999_999_999"},
      {"1234", "1_234"},
      // Not a register's text: left alone.
      {"", ""},
      {"+", "+"},
      {"+12a4", "+12a4"},
      {"Divide by zero error ", "Divide by zero error "},
  };
  for (const auto& c : cases) EXPECT_EQ(grouped(c.text), c.expected) << c.text;
}

TEST(DigitGroups, ThirtyTwoDigitsTakeTenSeparators) {
  EXPECT_EQ(groupSeparatorCount(32), kMaxGroupSeparators);
  EXPECT_EQ(groupSeparatorCount(0), 0u);
  EXPECT_EQ(groupSeparatorCount(3), 0u);
  EXPECT_EQ(groupSeparatorCount(4), 1u);
  // A multi-byte separator is inserted whole.
  EXPECT_EQ(groupDigits("+1234567", kThinSpace), "+1\u2009234\u2009567");
}

TEST(DigitGroups, SeparatorFromTheLocaleOnlyWhenItIsABlank) {
  EXPECT_EQ(groupSeparatorFor(U'\u202F'), kNarrowNoBreakSpace);  // French
  EXPECT_EQ(groupSeparatorFor(U'\u00A0'), kNoBreakSpace);        // Russian, Swedish
  EXPECT_EQ(groupSeparatorFor(U'\u2009'), kThinSpace);
  EXPECT_EQ(groupSeparatorFor(U','), kThinSpace);   // English
  EXPECT_EQ(groupSeparatorFor(U'.'), kThinSpace);   // German
  EXPECT_EQ(groupSeparatorFor(U'\''), kThinSpace);  // Swiss
}

// What the displays show and copy with groups on must paste back into Entry
// as the same number, with every separator the window may choose.
TEST(DigitGroups, GroupedTextPastesBackAsTheSameNumber) {
  const char* values[] = {"+0",
                          "-0",
                          "+7",
                          "-1000",
                          "+123456",
                          "-1234567",
                          "+1000000000",
                          "-98765432109876543210987654321098",
                          "+99999999999999999999999999999999"};
  for (const std::string_view separator : {kThinSpace, kNarrowNoBreakSpace, kNoBreakSpace}) {
    for (const char* value : values) {
      BCD entry, accum, memory;
      CalculatorEngine engine(entry, accum, memory);
      const std::string shown = groupDigits(value, separator);
      const CommandOutcome outcome = engine.pasteEntry(shown);
      EXPECT_TRUE(outcome.message.empty()) << value;
      EXPECT_EQ(engine.displayText(RegisterId::Entry), value) << shown;
    }
  }
}

}  // namespace
}  // namespace pennaru
