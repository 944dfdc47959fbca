// The tape recorder driven by key sequences through the engine, on a fresh
// set of registers for every case.
#include "calculator/tape/tape_recorder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calculator/engine/calculator_engine.h"
#include "calculator/engine/commands.h"
#include "calculator/tests/key_sequence.h"
#include "decimal/bcd.h"

namespace pennaru {
namespace {

using test::keysOf;

// A calculator on fresh registers that keeps the tape of every key.
class Taped {
 public:
  // Presses the keys; "paste:TEXT" pastes TEXT into Entry.
  void press(const std::string& keys) {
    for (unsigned short id : keysOf(keys)) {
      const RegisterSnapshot before = RegisterSnapshot::of(engine_);
      const CommandOutcome outcome = engine_.execute(id);
      append(tapeLines(id, before, RegisterSnapshot::of(engine_), outcome));
    }
  }

  void paste(const std::string& text) {
    const CommandOutcome outcome = engine_.pasteEntry(text);
    append(pasteTapeLines(RegisterSnapshot::of(engine_), outcome));
  }

  const std::vector<std::string>& tape() const { return tape_; }

  // The tape with each line's leading blanks taken off.
  std::vector<std::string> trimmedTape() const {
    std::vector<std::string> lines;
    for (const std::string& line : tape_) {
      const auto first = line.find_first_not_of(' ');
      lines.push_back(first == std::string::npos ? std::string() : line.substr(first));
    }
    return lines;
  }

 private:
  void append(const std::vector<std::string>& lines) {
    tape_.insert(tape_.end(), lines.begin(), lines.end());
  }

  BCD entry_, accum_, memory_;
  CalculatorEngine engine_{entry_, accum_, memory_};
  std::vector<std::string> tape_;
};

const std::string k32Nines(32, '9');
const std::string k33Dashes(33, '-');

// ---------------------------------------------------------------------------
// The exact columns: numbers right-aligned in 33 characters, a blank, the
// label or total marker.

TEST(TapeRecorderTest, NumbersEndInColumn33AndTheLabelFollowsABlank) {
  Taped calculator;
  calculator.press("100 + 7 -");
  EXPECT_EQ(calculator.tape(), (std::vector<std::string>{
                                   "                             +100 +",
                                   "                             +100 *",
                                   "                               +7 -",
                                   "                              +93 *",
                               }));
}

TEST(TapeRecorderTest, ANegative32DigitNumberFillsTheColumn) {
  Taped calculator;
  calculator.press(k32Nines + " +/- + CE 1 >>n,Cpld");
  EXPECT_EQ(calculator.tape(), (std::vector<std::string>{
                                   "-99999999999999999999999999999999 +",
                                   "-99999999999999999999999999999999 *",
                                   "--------------------------------- CE",
                                   "                               +1 >>n, Cpld",
                                   " -9999999999999999999999999999999 *",
                                   "                               -9 *E",
                               }));
}

// The tape window is made as wide as the widest item line.
TEST(TapeRecorderTest, EveryKeyLabelFitsTheItemWidth) {
  EXPECT_EQ(kTapeItemWidth, 43u);
  for (const Command& command : kCommands) {
    if (command.kind != CommandKind::Button) continue;
    EXPECT_LE(kTapeNumberWidth + 1 + std::string(command.label).size(), kTapeItemWidth)
        << command.label;
  }
}

TEST(TapeRecorderTest, ClearKeysDrawASeparatorAcrossTheNumberColumn) {
  Taped calculator;
  calculator.press("5 + C 7 CE");
  EXPECT_EQ(calculator.tape(), (std::vector<std::string>{
                                   "                               +5 +",
                                   "                               +5 *",
                                   "--------------------------------- C",
                                   "--------------------------------- CE",
                               }));
}

// ---------------------------------------------------------------------------
// Key sequences and the tape they leave, leading blanks taken off.

struct TapeCase {
  const char* name;
  std::string keys;
  std::vector<std::string> tape;
};

// A case shows as its keys in test output.
void PrintTo(const TapeCase& c, std::ostream* os) {
  *os << '"' << c.keys << '"';
}

class TapeSequenceTest : public ::testing::TestWithParam<TapeCase> {};

TEST_P(TapeSequenceTest, WritesTheLinesOfEachKey) {
  Taped calculator;
  calculator.press(GetParam().keys);
  EXPECT_EQ(calculator.trimmedTape(), GetParam().tape) << GetParam().keys;
}

const TapeCase kTapeCases[] = {
    // The adding-machine order, and what the habits of other calculators give.
    {"AddThenSubtract", "100 + 7 -", {"+100 +", "+100 *", "+7 -", "+93 *"}},
    {"HundredMinusSevenEquals", "100 - 7 +=", {"+100 -", "-100 *", "+7 +=", "-93 *"}},
    {"TimesNineEquals", "12345679 x 9 +=", {"+12345679 x", "+0 *", "+9 +=", "+9 *"}},
    {"TimesNineTheAddingMachineWay",
     "12345679 + 9 x",
     {"+12345679 +", "+12345679 *", "+9 x", "+111111111 *"}},
    {"DivideDropsTheRemainder", "100 + 7 /", {"+100 +", "+100 *", "+7 /", "+14 *"}},
    {"AccumulateAfterANewEntry", "5 += 6 +=", {"+5 +=", "+5 *", "+6 +=", "+11 *"}},

    // Failures write the message instead of the total.
    {"DivideByZero", "12 + 0 /", {"+12 +", "+12 *", "+0 /", "Divide by zero error "}},
    {"AdderCarry",
     k32Nines + " + CE 1 +",
     {"+" + k32Nines + " +", "+" + k32Nines + " *", k33Dashes + " CE", "+1 +",
      "non-zero condition code from BCD Adder"}},
    {"MultiplyOverflow",
     "123456789012345678901 + 1234567890123 x",
     {"+123456789012345678901 +", "+123456789012345678901 *", "+1234567890123 x",
      "Multiply overflow error"}},
    {"MemoryCarry",
     k32Nines + " + M+ M+",
     {"+" + k32Nines + " +", "+" + k32Nines + " *", "+" + k32Nines + " M+", "+" + k32Nines + " *M",
      "+" + k32Nines + " M+", "non-zero condition code from BCD Adder"}},

    // Shifts: the count and the key, then the shifted Accum.
    {"ShiftRightCoupled",
     "123 + 2 >>n,Cpld",
     {"+123 +", "+123 *", "+2 >>n, Cpld", "+1 *", "+23 *E"}},
    {"ShiftRightCoupledNegative",
     "123 +/- + 1 >>n,Cpld",
     {"-123 +", "-123 *", "+1 >>n, Cpld", "-12 *", "-3 *E"}},
    {"ShiftRightRound", "125 + 1 >>n,Rnd", {"+125 +", "+125 *", "+1 >>n, Rnd", "+13 *"}},
    {"ShiftRightNegativeCount", "12345 + 3 +/- >>n", {"+12345 +", "+12345 *", "-3 >>n", "+12 *"}},
    {"ShiftLeft", "5 + 2 <<n", {"+5 +", "+5 *", "+2 <<n", "+500 *"}},
    {"ShiftByZero", "5 + 0 >>n", {"+5 +", "+5 *", "+0 >>n", "+5 *"}},
    {"ShiftRefused",
     "5 + 33 >>n",
     {"+5 +", "+5 *", "+33 >>n", "Shift Amount in Entry Register is > 32"}},
    {"ShiftLeftRefused",
     "5 + 32 <<n",
     {"+5 +", "+5 *", "+32 <<n", "Shft Amt + Sig Digits is > 32"}},

    // Memory keys: the operand is Accum, the total is Memory.
    {"MemoryPlusTwice", "5 + M+ M+", {"+5 +", "+5 *", "+5 M+", "+5 *M", "+5 M+", "+10 *M"}},
    {"MemoryMinus", "5 + M-", {"+5 +", "+5 *", "+5 M-", "-5 *M"}},
    {"MemoryRecallAndClear",
     "5 + M+ MR MC MR",
     {"+5 +", "+5 *", "+5 M+", "+5 *M", "+5 MR", "+5 MC", "+0 MR"}},

    // Keys that write nothing.
    {"DigitsDeleteAndSignWriteNothing", "123 Del +/- 4", {}},
    {"FullEntryToneWritesNothing", k32Nines + " 9", {}},
    {"ExitAndNoCommandWriteNothing", "Exit #2 #124 #999", {}},
    {"ClearEntryAfterDigits", "12 CE", {k33Dashes + " CE"}},
};

INSTANTIATE_TEST_SUITE_P(Sequences, TapeSequenceTest, ::testing::ValuesIn(kTapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Paste: the number as it landed in Entry, or the refusal.

TEST(TapeRecorderTest, PasteWritesTheNumberAsEntryTakesIt) {
  Taped calculator;
  calculator.paste("  -1,234 ");
  calculator.press("+");
  calculator.paste("12 000");
  calculator.press("-");
  EXPECT_EQ(calculator.trimmedTape(),
            (std::vector<std::string>{"-1234 Paste", "-1234 +", "-1234 *", "+12000 Paste",
                                      "+12000 -", "-13234 *"}));
}

TEST(TapeRecorderTest, RefusedPasteWritesTheMessage) {
  Taped calculator;
  calculator.paste("1.5");
  EXPECT_EQ(calculator.tape(), (std::vector<std::string>{CalculatorEngine::kPasteRefused}));
}

// Every tape line pastes back: a line with a number gives that number, with
// its sign, whatever its label or mark; a separator line or a message is
// refused like any other text.
TEST(TapeRecorderTest, EveryTapeLinePastesBackItsNumber) {
  Taped calculator;
  calculator.press("100 + 7 - 3 x 2 / 9 += M+ M- 5 +/- + M+ MR MC");
  calculator.press("C 5 + 2 <<n CE 1 >>n CE 1 >>n,Rnd CE 12 >>n,Cpld 0 / 40 <<n");
  calculator.paste("-12");
  int numbers = 0;
  int refusals = 0;
  for (const std::string& line : calculator.tape()) {
    BCD entry, accum, memory;
    CalculatorEngine pasting(entry, accum, memory);
    const CommandOutcome outcome = pasting.pasteEntry(line);
    const auto start = line.find_first_of("+-");
    const bool hasNumber = start != std::string::npos && start + 1 < line.size() &&
                           line[start + 1] >= '0' && line[start + 1] <= '9';
    if (hasNumber) {
      ++numbers;
      EXPECT_EQ(outcome.message, "") << line;
      EXPECT_EQ(pasting.displayText(RegisterId::Entry),
                line.substr(start, line.find(' ', start) - start))
          << line;
    } else {
      ++refusals;
      EXPECT_EQ(outcome.message, CalculatorEngine::kPasteRefused) << line;
    }
  }
  // Item lines of every label, total lines of every mark, four separators
  // and two messages.
  EXPECT_EQ(numbers, 34);
  EXPECT_EQ(refusals, 6);
}

// ---------------------------------------------------------------------------
// Lines as shown with digit groups: the number column ten characters wider,
// the label column level on every line ('_' stands for the separator).

TEST(TapeRecorderTest, GroupedLinesKeepTheLabelColumnLevel) {
  const std::string pad33(kTapeNumberWidth, ' ');
  const struct {
    std::string line;
    std::string shown;
  } cases[] = {
      {pad33.substr(4) + "+100 -", std::string(39, ' ') + "+100 -"},
      {pad33.substr(5) + "-1234 *M", std::string(37, ' ') + "-1_234 *M"},
      {pad33.substr(2) + "+7 >>n, Cpld", std::string(41, ' ') + "+7 >>n, Cpld"},
      {"-98765432109876543210987654321098 +=", "-98_765_432_109_876_543_210_987_654_321_098 +="},
      {std::string(kTapeNumberWidth, '-') + " CE", std::string(43, '-') + " CE"},
      // Messages stay as they are, numbers in them included.
      {"Shift Amount in Entry Register is > 32", "Shift Amount in Entry Register is > 32"},
      {"Divide by zero error ", "Divide by zero error "},
      {std::string(40, ' '), std::string(40, ' ')},
      {"", ""},
  };
  for (const auto& c : cases) {
    const std::string shown = groupedTapeLine(c.line, "_");
    EXPECT_EQ(shown, c.shown) << c.line;
    if (shown != c.line && shown.size() > kTapeGroupedNumberWidth) {
      EXPECT_EQ(shown[kTapeGroupedNumberWidth], ' ') << shown;
    }
  }
  // A separator of several bytes counts as one character of the column.
  EXPECT_EQ(groupedTapeLine(pad33.substr(5) + "+1234 *", "\u2009"),
            std::string(37, ' ') + "+1\u2009234 *");
}

// What the recorder writes is always one whole tape line: no line is cut
// where it is shown or kept.
TEST(TapeRecorderTest, EveryLineItWritesIsOneTapeLine) {
  std::vector<std::string> lines(CalculatorEngine::executeMessages().begin(),
                                 CalculatorEngine::executeMessages().end());
  lines.emplace_back(CalculatorEngine::kPasteRefused);
  Taped calculator;
  calculator.press("100 + 7 - M+ M- 5 / 0 / C 12 >>n,Cpld 40 <<n CE MR MC");
  calculator.paste("-" + k32Nines);
  lines.insert(lines.end(), calculator.tape().begin(), calculator.tape().end());
  for (const std::string& line : lines) {
    EXPECT_EQ(oneTapeLine(line), line);
    EXPECT_LE(line.size(), 80u) << line;  // far below the limit: room for notices
  }
}

// The part of a line the tape holds: up to the first character that would
// show as a second line, and at most 256 bytes, never half a character.
TEST(TapeRecorderTest, OneTapeLineStopsAtALineBreakOrTheLimit) {
  const std::string full(256, 'x');
  const struct {
    std::string line;
    std::string kept;
  } cases[] = {
      {"", ""},
      {"plain line", "plain line"},
      {"one\ntwo", "one"},
      {"one\rtwo", "one"},
      {"one\vtwo", "one"},
      {"one\ftwo", "one"},
      {"one\x1ctwo", "one"},
      {"one\x1dtwo", "one"},
      {"one\x1etwo", "one"},
      {"one\u0085two", "one"},
      {"one\u2028two", "one"},
      {"one\u2029two", "one"},
      {"one\ufdd0two", "one"},
      {"one\ufdd1two", "one"},
      {"\u2029", ""},
      // Characters near the separators that break nothing.
      {"a\tb\x1f c\u00a0d\u2027e\u202af\u0084g\ufdcfh\ufdd2i",
       "a\tb\x1f c\u00a0d\u2027e\u202af\u0084g\ufdcfh\ufdd2i"},
      {"+1\u2009234 *", "+1\u2009234 *"},
      {full, full},
      {full + "y", full},
      {std::string(10 * 1024 * 1024, 'z'), std::string(256, 'z')},
      // A character across the limit is left out whole.
      {std::string(255, 'x') + "\u00e9", std::string(255, 'x')},
      {std::string(254, 'x') + "\u20ac", std::string(254, 'x')},
      {std::string(253, 'x') + "\u20ac", std::string(253, 'x') + "\u20ac"},
      {std::string(253, 'x') + "\U0001F600", std::string(253, 'x')},
      // A separator across the limit still ends the line before it.
      {std::string(254, 'x') + "\u2029", std::string(254, 'x')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(oneTapeLine(c.line), c.kept) << c.line.substr(0, 300);
  }
}

}  // namespace
}  // namespace pennaru
