// The calculator engine driven by key ids alone, on a fresh set of registers
// for every test.
#include "calculator/engine/calculator_engine.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calculator/engine/commands.h"
#include "calculator/engine/control_ids.h"
#include "calculator/tests/key_sequence.h"
#include "decimal/tests/test_support.h"

namespace pennaru {
namespace {

using test::Big;
using test::keysOf;
using test::rep;
using test::str;
using test::val;

// The refresh list as letters, "EA" for Entry then Accum.
std::string refreshLetters(const CommandOutcome& outcome) {
  std::string letters;
  for (RegisterId id : outcome.refresh) {
    letters += id == RegisterId::Entry ? 'E' : id == RegisterId::Accum ? 'A' : 'M';
  }
  return letters;
}

class EngineTest : public ::testing::Test {
 protected:
  // Presses every key and returns the outcome of the last one.
  CommandOutcome press(const std::string& keys) {
    CommandOutcome last;
    for (unsigned short id : keysOf(keys)) last = engine->execute(id);
    return last;
  }

  // Fresh registers and a fresh engine, as at the start of the process.
  void restart() {
    entry = BCD();
    accum = BCD();
    memory = BCD();
    engine.emplace(entry, accum, memory);
  }

  BCD entry;
  BCD accum;
  BCD memory;
  std::optional<CalculatorEngine> engine{std::in_place, entry, accum, memory};
};

// ---------------------------------------------------------------------------
// Key sequences: the outcome of the last key, the three displays and newEntry

const std::string k32Nines = rep('9', 32);
const std::string k32Digits = "12345678901234567890123456789012";
const std::string k30Digits = "123456789012345678901234567890";

struct KeyCase {
  std::string name;
  std::string keys;
  // Outcome of the last key.
  std::string message;
  bool beep;
  std::string refresh;  // letters E, A, M in order
  bool dismiss;
  // State afterwards.
  std::string entry;
  std::string accum;
  std::string memory;
  bool newEntry;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name << ": " << c.keys;
}

class KeySequenceTest : public EngineTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeySequenceTest, LastOutcomeAndRegisters) {
  const KeyCase& c = GetParam();
  const CommandOutcome outcome = press(c.keys);
  EXPECT_EQ(outcome.message, c.message);
  EXPECT_EQ(outcome.beep, c.beep);
  EXPECT_EQ(refreshLetters(outcome), c.refresh);
  EXPECT_EQ(outcome.dismiss, c.dismiss);
  EXPECT_EQ(engine->displayText(RegisterId::Entry), c.entry);
  EXPECT_EQ(engine->displayText(RegisterId::Accum), c.accum);
  EXPECT_EQ(engine->displayText(RegisterId::Memory), c.memory);
  EXPECT_EQ(engine->isNewEntry(), c.newEntry);
}

const char* const kAdder = "non-zero condition code from BCD Adder";
const char* const kTooFar = "Shift Amount in Entry Register is > 32";

// clang-format off
const KeyCase kDigitCases[] = {
    {"digits append", "1 2 3", "", false, "E", false, "+123", "+0", "+0", false},
    {"zeros into zero stay zero", rep('0', 40), "", false, "E", false, "+0", "+0", "+0", false},
    {"leading zeros dropped", "0 0 7 0", "", false, "E", false, "+70", "+0", "+0", false},
    {"32 digits fill entry", k32Digits, "", false, "E", false, "+" + k32Digits, "+0", "+0", false},
    {"33rd digit sounds the tone", k32Digits + " 5", "", true, "", false, "+" + k32Digits, "+0", "+0", false},
    {"tone also after an operation", k32Digits + " + 5", "", true, "", false,
     "+" + k32Digits, "+" + k32Digits, "+0", true},
    {"tone for a full negative entry", k32Digits + " +/- 0", "", true, "", false,
     "-" + k32Digits, "+0", "+0", false},
    {"digit after operation starts a new number", "5 + 7", "", false, "E", false, "+7", "+5", "+0", false},
    {"digit after += appends to the cleared entry", "5 += 3", "", false, "E", false, "+3", "+5", "+0", false},
    // Negative entry: the digit is appended to the magnitude, the sign kept.
    {"append to negative entry", "1 2 +/- 3", "", false, "E", false, "-123", "+0", "+0", false},
    {"append to minus zero", "+/- 3", "", false, "E", false, "-3", "+0", "+0", false},
    {"minus zero keeps its sign through 0", "+/- 0", "", false, "E", false, "-0", "+0", "+0", false},
    {"minus zero then 0 then 4", "+/- 0 4", "", false, "E", false, "-4", "+0", "+0", false},
    {"negative entry up to 32 digits", "1 +/- " + k32Digits.substr(1), "", false, "E", false,
     "-" + k32Digits, "+0", "+0", false},
    {"new number after an operation is positive", "5 +/- + 7", "", false, "E", false, "+7", "-5", "+0", false},
};

const KeyCase kArithmeticCases[] = {
    {"add", "5 + 7 +", "", false, "EA", false, "+7", "+12", "+0", true},
    {"add sets newEntry", "5 +", "", false, "EA", false, "+5", "+5", "+0", true},
    {"subtract", "5 + 7 -", "", false, "EA", false, "+7", "-2", "+0", true},
    {"subtract to zero gives plus zero", "5 + 5 - ", "", false, "EA", false, "+5", "+0", "+0", true},
    {"multiply", "12 + 34 x", "", false, "EA", false, "+34", "+408", "+0", true},
    {"multiply by negative", "12 + 34 +/- x", "", false, "EA", false, "-34", "-408", "+0", true},
    {"divide truncates", "85 + 4 /", "", false, "EA", false, "+4", "+21", "+0", true},
    {"divide by negative", "85 + 4 +/- /", "", false, "EA", false, "-4", "-21", "+0", true},
    {"accumulate clears entry", "5 + 7 +=", "", false, "EA", false, "+0", "+12", "+0", false},
    {"accumulate keeps newEntry true", "5 + 7 + +=", "", false, "EA", false, "+0", "+19", "+0", true},
    // Failures: the message, Accum keeps its value, newEntry as it was.
    {"divide by zero", "84 + 5 CE /", "Divide by zero error ", false, "EA", false, "+0", "+84", "+0", false},
    {"divide by zero keeps newEntry true", "84 + CE /", "Divide by zero error ", false, "EA", false,
     "+0", "+84", "+0", true},
    {"divide by minus zero", "84 + 5 CE +/- /", "Divide by zero error ", false, "EA", false,
     "-0", "+84", "+0", false},
    {"multiply overflow by length", rep('7', 21) + " + " + rep('3', 13) + " x", "Multiply overflow error",
     false, "EA", false, "+" + rep('3', 13), "+" + rep('7', 21), "+0", false},
    {"multiply overflow within 33 digits", rep('9', 17) + " + " + rep('9', 16) + " x",
     "Multiply overflow error", false, "EA", false, "+" + rep('9', 16), "+" + rep('9', 17), "+0", false},
    {"add overflow keeps the total", k32Nines + " + CE 1 +", kAdder, false, "EA", false,
     "+1", "+" + k32Nines, "+0", false},
    {"subtract overflow keeps the total", k32Nines + " +/- + CE 1 -", kAdder, false, "EA", false,
     "+1", "-" + k32Nines, "+0", false},
    {"accumulate overflow keeps entry", k32Nines + " + CE 1 +=", kAdder, false, "EA", false,
     "+1", "+" + k32Nines, "+0", false},
    {"accumulate overflow keeps newEntry true", k32Nines + " + +=", kAdder, false, "EA", false,
     "+" + k32Nines, "+" + k32Nines, "+0", true},
    {"failed add then subtract works on the kept total", k32Nines + " + CE 1 + -", "", false, "EA",
     false, "+1", "+" + rep('9', 31) + "8", "+0", true},
};

const KeyCase kMemoryCases[] = {
    {"M+ adds Accum, not Entry", "5 + 9 M+", "", false, "EM", false, "+9", "+5", "+5", true},
    {"M- subtracts Accum", "5 + 9 M-", "", false, "EM", false, "+9", "+5", "-5", true},
    {"M+ twice", "5 + M+ M+", "", false, "EM", false, "+5", "+5", "+10", true},
    {"M+ overflow keeps Memory", k32Nines + " + M+ CE 1 M+", kAdder, false, "EM", false,
     "+1", "+" + k32Nines, "+" + k32Nines, false},
    {"M- overflow keeps Memory", k32Nines + " + M+ C 1 - M-", kAdder, false, "EM", false,
     "+1", "-1", "+" + k32Nines, true},
    {"MR copies Memory and clears newEntry", "5 + M+ 9 + MR", "", false, "EA", false,
     "+5", "+14", "+5", false},
    {"digits append to the recalled value", "5 + M+ MR 7", "", false, "E", false, "+57", "+5", "+5", false},
    {"MR of a negative memory", "5 + M- MR", "", false, "EA", false, "-5", "+5", "-5", false},
    {"MC clears Memory only", "5 + M+ MC", "", false, "M", false, "+5", "+5", "+0", true},
};

const KeyCase kShiftCases[] = {
    // ">>n"
    {">>n by negative count uses the magnitude", "123456 + 3 +/- >>n", "", false, "A", false,
     "-3", "+123", "+0", true},
    {">>n by 0 leaves Accum", "123 + 0 >>n", "", false, "A", false, "+0", "+123", "+0", true},
    {">>n by 32 clears Accum", k32Digits + " + CE 32 >>n", "", false, "A", false, "+32", "+0", "+0", true},
    {">>n of negative to minus zero", "5 +/- + 1 >>n", "", false, "A", false, "+1", "-0", "+0", true},
    {">>n by 33 refused", "123 + 33 >>n", kTooFar, false, "", false, "+33", "+123", "+0", false},
    {">>n by -33 refused", "123 + 33 +/- >>n", kTooFar, false, "", false, "-33", "+123", "+0", false},
    {">>n by 99 refused", "123 + 99 >>n", kTooFar, false, "", false, "+99", "+123", "+0", false},
    {">>n by 1000 refused", "123 + 1000 >>n", kTooFar, false, "", false, "+1000", "+123", "+0", false},
    {">>n by 32 digits refused", "123 + " + k32Digits + " >>n", kTooFar, false, "", false,
     "+" + k32Digits, "+123", "+0", false},
    {">>n by 1 followed by 31 zeros refused", "123 + 1" + rep('0', 31) + " >>n", kTooFar, false, "",
     false, "+1" + rep('0', 31), "+123", "+0", false},
    // ">>n, Rnd"
    {">>n,Rnd rounds half up", "125 + 1 >>n,Rnd", "", false, "A", false, "+1", "+13", "+0", true},
    {">>n,Rnd rounds down", "124 + 1 >>n,Rnd", "", false, "A", false, "+1", "+12", "+0", true},
    {">>n,Rnd negative rounds away", "125 +/- + 1 >>n,Rnd", "", false, "A", false, "+1", "-13", "+0", true},
    {">>n,Rnd refused", "125 + 33 >>n,Rnd", kTooFar, false, "", false, "+33", "+125", "+0", false},
    // ">>n, Cpld"
    {">>n,Cpld hands dropped digits to Entry", "123 + 2 >>n,Cpld", "", false, "EA", false, "+23", "+1", "+0", true},
    {">>n,Cpld negative", "123 +/- + 1 >>n,Cpld", "", false, "EA", false, "-3", "-12", "+0", true},
    {">>n,Cpld by 0 leaves both", "123 + 0 >>n,Cpld", "", false, "EA", false, "+0", "+123", "+0", true},
    {">>n,Cpld refused", "123 + 33 >>n,Cpld", kTooFar, false, "", false, "+33", "+123", "+0", false},
    // "<<n"
    {"<<n fits", k30Digits + " + 2 <<n", "", false, "A", false, "+2", "+" + k30Digits + "00", "+0", true},
    {"<<n by negative count", "5 + 2 +/- <<n", "", false, "A", false, "-2", "+500", "+0", true},
    {"<<n refused by length", k30Digits + " + 3 <<n", "Shft Amt + Sig Digits is > 32", false, "",
     false, "+3", "+" + k30Digits, "+0", false},
    {"<<n of zero by 32", "32 <<n", "", false, "A", false, "+32", "+0", "+0", true},
    {"<<n of zero by 33 refused", "33 <<n", "Shft Amt + Sig Digits is > 32", false, "", false,
     "+33", "+0", "+0", false},
    {"<<n by 32 digits refused", k32Digits + " <<n", "Shft Amt + Sig Digits is > 32", false, "",
     false, "+" + k32Digits, "+0", "+0", false},
};

const KeyCase kOtherCases[] = {
    {"+/- of zero gives minus zero", "+/-", "", false, "EA", false, "-0", "+0", "+0", false},
    {"+/- twice", "12 +/- +/-", "", false, "EA", false, "+12", "+0", "+0", false},
    {"+/- keeps newEntry", "5 + +/-", "", false, "EA", false, "-5", "+5", "+0", true},
    {"Del drops the units digit", "123 Del", "", false, "E", false, "+12", "+0", "+0", false},
    {"Del on zero", "Del", "", false, "E", false, "+0", "+0", "+0", false},
    {"Del of a negative single digit", "7 +/- Del", "", false, "E", false, "-0", "+0", "+0", false},
    {"Del keeps newEntry", "123 + Del", "", false, "E", false, "+12", "+123", "+0", true},
    {"Del of 32 digits", k32Digits + " Del", "", false, "E", false,
     "+" + k32Digits.substr(0, 31), "+0", "+0", false},
    {"C clears Entry and Accum", "5 + M+ 7 C", "", false, "EA", false, "+0", "+0", "+5", false},
    {"C keeps newEntry", "5 + C", "", false, "EA", false, "+0", "+0", "+0", true},
    {"CE clears Entry", "5 + 7 CE", "", false, "E", false, "+0", "+5", "+0", false},
    {"Exit asks only for the dismissal", "5 + 7 Exit", "", false, "", true, "+7", "+5", "+0", false},
    {"id 2 is no command", "5 + 7 #2", "", false, "", false, "+7", "+5", "+0", false},
    {"id 0 is no command", "5 #0", "", false, "", false, "+5", "+0", "+0", false},
    {"display field id is no command", "5 #124", "", false, "", false, "+5", "+0", "+0", false},
    {"label id is no command", "5 #129", "", false, "", false, "+5", "+0", "+0", false},
    {"message box id is no command", "5 #201", "", false, "", false, "+5", "+0", "+0", false},
    {"dialog id is no command", "5 #100", "", false, "", false, "+5", "+0", "+0", false},
    {"largest id is no command", "5 #65535", "", false, "", false, "+5", "+0", "+0", false},
};
// clang-format on

// A test name from a case name: letters and digits kept, symbols spelt out.
std::string testName(const std::string& text) {
  std::string name;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
    } else {
      name += c == '+' ? "Plus" : c == '-' ? "Minus" : c == '>' ? "Gt" : c == '<' ? "Lt" : "_";
    }
  }
  return name;
}

std::string caseName(const ::testing::TestParamInfo<KeyCase>& info) {
  return testName(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(Digits, KeySequenceTest, ::testing::ValuesIn(kDigitCases), caseName);
INSTANTIATE_TEST_SUITE_P(Arithmetic, KeySequenceTest, ::testing::ValuesIn(kArithmeticCases),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Memory, KeySequenceTest, ::testing::ValuesIn(kMemoryCases), caseName);
INSTANTIATE_TEST_SUITE_P(Shifts, KeySequenceTest, ::testing::ValuesIn(kShiftCases), caseName);
INSTANTIATE_TEST_SUITE_P(OtherKeys, KeySequenceTest, ::testing::ValuesIn(kOtherCases), caseName);

// ---------------------------------------------------------------------------
// State, condition codes and the outcome's shape

// Every button of the command table has a meaning in the engine: from a
// state where every key can act (Memory +5, Accum +5, Entry +7 keyed in),
// each asks the window for something, a refresh, a message, the tone or the
// end of the dialog.
TEST_F(EngineTest, EveryButtonOfTheTableAsksSomethingOfTheWindow) {
  for (const Command& command : kCommands) {
    if (command.kind != CommandKind::Button) continue;
    restart();
    press("5 + M+ 7");
    const CommandOutcome outcome = engine->execute(command.id);
    EXPECT_TRUE(!outcome.refresh.empty() || !outcome.message.empty() || outcome.beep ||
                outcome.dismiss)
        << command.label << " does nothing";
  }
}

// Every id that is no button of the command table (the displays, labels,
// gaps between the ids, the window's own commands, 0 and 65535) leaves the
// registers and newEntry as they were and asks nothing of the window.
TEST_F(EngineTest, EveryIdThatIsNoButtonChangesNothing) {
  press("5 + M+ 7");
  const BCD before[] = {entry, accum, memory};
  int noCommands = 0;
  for (unsigned id = 0; id <= 0xFFFF; ++id) {
    if (isButtonCommand(static_cast<unsigned short>(id))) continue;
    ++noCommands;
    const CommandOutcome outcome = engine->execute(static_cast<unsigned short>(id));
    ASSERT_TRUE(outcome.message.empty()) << id;
    ASSERT_FALSE(outcome.beep) << id;
    ASSERT_TRUE(outcome.refresh.empty()) << id;
    ASSERT_FALSE(outcome.dismiss) << id;
    ASSERT_EQ(str(entry), str(before[0])) << id;
    ASSERT_EQ(str(accum), str(before[1])) << id;
    ASSERT_EQ(str(memory), str(before[2])) << id;
    ASSERT_FALSE(engine->isNewEntry()) << id;
  }
  EXPECT_EQ(noCommands, 0x10000 - static_cast<int>(kButtonCount));
}

TEST_F(EngineTest, StartsWithZerosAndNoNewEntry) {
  for (RegisterId id : {RegisterId::Entry, RegisterId::Accum, RegisterId::Memory}) {
    EXPECT_EQ(engine->displayText(id), "+0");
  }
  EXPECT_FALSE(engine->isNewEntry());
}

TEST_F(EngineTest, WorksOnTheRegistersItIsGiven) {
  entry = val("-42");
  accum = val("+8");
  memory = val("+3");
  press("+");
  EXPECT_EQ(str(accum), "-34");
  EXPECT_EQ(&engine->entry(), &entry);
  EXPECT_EQ(&engine->accum(), &accum);
  EXPECT_EQ(&engine->memory(), &memory);
  EXPECT_EQ(engine->displayText(RegisterId::Memory), "+3");
}

TEST_F(EngineTest, DisplayShowsAFull32DigitNegativeValue) {
  accum = val("-" + k32Nines);
  const std::string text = engine->displayText(RegisterId::Accum);
  EXPECT_EQ(text, "-" + k32Nines);
  EXPECT_EQ(text.size(), 33u);
}

TEST_F(EngineTest, FailedArithmeticLeavesItsCodeInTheTarget) {
  press(k32Nines + " + CE 1 +");
  EXPECT_EQ(str(accum), "+" + k32Nines);
  EXPECT_EQ(accum.getCondCode(), BCD::kCarry);

  press("CE /");
  EXPECT_EQ(str(accum), "+" + k32Nines);
  EXPECT_EQ(accum.getCondCode(), BCD::kRefused);

  // The next assignment that completes clears the code again.
  press("1 -");
  EXPECT_EQ(str(accum), "+" + rep('9', 31) + "8");
  EXPECT_EQ(accum.getCondCode(), BCD::kCompleted);
}

TEST_F(EngineTest, FailedMultiplyKeepsAccumWithItsCode) {
  press(rep('7', 21) + " + " + rep('3', 13) + " x");
  EXPECT_EQ(str(accum), "+" + rep('7', 21));
  EXPECT_NE(accum.getCondCode(), BCD::kCompleted);
}

TEST_F(EngineTest, MemoryRecallCarriesTheConditionCode) {
  press(k32Nines + " + M+ M+");
  ASSERT_EQ(memory.getCondCode(), BCD::kCarry);
  const CommandOutcome outcome = press("MR");
  EXPECT_TRUE(outcome.message.empty());
  EXPECT_EQ(str(entry), "+" + k32Nines);
  EXPECT_EQ(entry.getCondCode(), BCD::kCarry);
}

TEST_F(EngineTest, CompletedOperationsStoreCodeZero) {
  press("5 + 7 x 3 / M+ 2 <<n 1 >>n,Rnd 1 >>n,Cpld");
  EXPECT_EQ(accum.getCondCode(), BCD::kCompleted);
  EXPECT_EQ(entry.getCondCode(), BCD::kCompleted);
  EXPECT_EQ(memory.getCondCode(), BCD::kCompleted);
  EXPECT_EQ(str(accum), "+11");  // 5 * 7 / 3 = 11, then 1100, 110 and 11, dropping a 0
  EXPECT_EQ(str(entry), "+0");
}

TEST_F(EngineTest, ClearCommandsStoreAFreshZero) {
  press(k32Nines + " + M+ M+ +");  // Accum and Memory carry code 1
  press("C MC");
  EXPECT_EQ(accum.getCondCode(), BCD::kCompleted);
  EXPECT_EQ(memory.getCondCode(), BCD::kCompleted);
  EXPECT_EQ(accum.sign, '+');
  EXPECT_EQ(memory.sign, '+');
}

// Counts of three digits are above 32 whatever their last two digits say:
// 100 (ends in 00), 132 (ends in a count that would be accepted) and 999,
// with either sign. Every shift refuses them and changes nothing.
TEST_F(EngineTest, ThreeDigitShiftCountsAreRefused) {
  const struct {
    const char* key;
    const char* message;
  } shifts[] = {
      {">>n", "Shift Amount in Entry Register is > 32"},
      {">>n,Rnd", "Shift Amount in Entry Register is > 32"},
      {">>n,Cpld", "Shift Amount in Entry Register is > 32"},
      {"<<n", "Shft Amt + Sig Digits is > 32"},
  };
  for (const char* count : {"100", "132", "999", "132 +/-"}) {
    for (const auto& shift : shifts) {
      restart();
      const CommandOutcome outcome = press("123 + " + std::string(count) + " " + shift.key);
      const std::string where = std::string(shift.key) + " by " + count;
      EXPECT_EQ(outcome.message, shift.message) << where;
      EXPECT_TRUE(outcome.refresh.empty()) << where;
      EXPECT_EQ(str(accum), "+123") << where;
      EXPECT_EQ(str(entry), std::string(count) == "132 +/-" ? "-132" : "+" + std::string(count))
          << where;
      EXPECT_FALSE(engine->isNewEntry()) << where;
    }
  }
}

// A failed key changes only what it must: a refusal nothing at all, an
// arithmetic failure only the condition code of its target.
struct FailureCase {
  const char* name;
  std::string setup;  // keys before the failing one
  std::string key;    // the failing key
  char target;        // 'A' or 'M' for an arithmetic failure, 0 for a refusal
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name << ": " << c.setup << " then " << c.key;
}

class FailureTest : public EngineTest, public ::testing::WithParamInterface<FailureCase> {};

struct Snapshot {
  explicit Snapshot(const BCD& v) : sign(v.sign), code(v.condCode) {
    std::memcpy(digits.data(), v.digits, digits.size());
  }
  bool sameValue(const BCD& v) const {
    return std::memcmp(digits.data(), v.digits, digits.size()) == 0 && sign == v.sign;
  }
  std::array<unsigned char, BCD::kDigitBytes> digits;
  char sign;
  int code;
};

TEST_P(FailureTest, ChangesNothingItShouldNot) {
  const FailureCase& c = GetParam();
  press(c.setup);
  const bool newEntryBefore = engine->isNewEntry();
  const Snapshot e(entry), a(accum), m(memory);

  const CommandOutcome outcome = press(c.key);

  EXPECT_NE(!outcome.message.empty(), outcome.beep);  // exactly one of them
  EXPECT_EQ(engine->isNewEntry(), newEntryBefore);
  EXPECT_TRUE(e.sameValue(entry));
  EXPECT_TRUE(a.sameValue(accum));
  EXPECT_TRUE(m.sameValue(memory));
  EXPECT_EQ(entry.condCode, e.code);
  if (c.target == 'A') {
    EXPECT_NE(accum.condCode, BCD::kCompleted);
  } else {
    EXPECT_EQ(accum.condCode, a.code);
  }
  if (c.target == 'M') {
    EXPECT_NE(memory.condCode, BCD::kCompleted);
  } else {
    EXPECT_EQ(memory.condCode, m.code);
  }
  if (c.target == 0) {
    EXPECT_TRUE(outcome.refresh.empty());
  }
}

// Each setup leaves 9 in Memory, so that a change to it would show.
const std::string kMemory9 = "9 + M+ C ";

// clang-format off
const FailureCase kFailureCases[] = {
    {"tone", kMemory9 + k32Digits + " +", "7", 0},
    {"shift right refused", kMemory9 + "123 + 4" + k30Digits, ">>n", 0},
    {"shift right round refused", kMemory9 + "123 + 33", ">>n,Rnd", 0},
    {"shift right coupled refused", kMemory9 + "123 + 33", ">>n,Cpld", 0},
    {"shift left refused", kMemory9 + k30Digits + " + 3", "<<n", 0},
    {"divide by zero", kMemory9 + "123 + CE", "/", 'A'},
    {"multiply overflow", kMemory9 + rep('7', 21) + " + " + rep('3', 13), "x", 'A'},
    {"add overflow", kMemory9 + k32Nines + " + CE 1", "+", 'A'},
    {"subtract overflow", kMemory9 + k32Nines + " + CE 1 +/-", "-", 'A'},
    {"accumulate overflow", kMemory9 + k32Nines + " +", "+=", 'A'},
    {"memory plus overflow", k32Nines + " + M+ CE 4", "M+", 'M'},
    {"memory minus overflow", k32Nines + " + M+ C 1 - 4", "M-", 'M'},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Failures, FailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                           return testName(info.param.name);
                         });

// ---------------------------------------------------------------------------
// Why a key was refused: the reason rides on the outcome of the tone

const std::string k32From1 = "10000000000000000000000000000000";

struct ReasonCase {
  const char* name;
  std::string keys;  // the outcome of the last key is looked at
  RefusalReason reason;
};

void PrintTo(const ReasonCase& c, std::ostream* os) {
  *os << c.name << ": " << c.keys;
}

class RefusalReasonTest : public EngineTest, public ::testing::WithParamInterface<ReasonCase> {};

TEST_P(RefusalReasonTest, OnlyTheToneOfAFullEntrySaysEntryFull) {
  const ReasonCase& c = GetParam();
  const CommandOutcome outcome = press(c.keys);
  EXPECT_EQ(outcome.refusal.reason, c.reason);
  EXPECT_EQ(outcome.beep, c.reason == RefusalReason::EntryFull);
  EXPECT_TRUE(outcome.refusal.character.empty());
}

// clang-format off
const ReasonCase kReasonCases[] = {
    {"33rd digit", k32Digits + " 5", RefusalReason::EntryFull},
    {"digit after an operation on a full entry", k32From1 + " + 1", RefusalReason::EntryFull},
    {"zero into a full negative entry", k32Digits + " +/- 0", RefusalReason::EntryFull},
    {"digit after a recalled full memory", k32Digits + " + M+ C MR 4", RefusalReason::EntryFull},
    {"every further digit alike", k32Digits + " 5 6 7", RefusalReason::EntryFull},
    // Accepted keys and refusals by message carry no reason.
    {"32nd digit", k32Digits.substr(1) + " 5", RefusalReason::None},
    {"digit after CE on a full entry", k32Digits + " CE 5", RefusalReason::None},
    {"digit after Del on a full entry", k32Digits + " Del 5", RefusalReason::None},
    {"add of a full entry", k32Digits + " 5 +", RefusalReason::None},
    {"shift refused with a message", k32Digits + " >>n", RefusalReason::None},
    {"divide by zero", "5 + CE /", RefusalReason::None},
    {"overflow", k32Nines + " + 1 +", RefusalReason::None},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalReasonTest, ::testing::ValuesIn(kReasonCases),
                         [](const ::testing::TestParamInfo<ReasonCase>& info) {
                           return testName(info.param.name);
                         });

// The refused 1 of "10000000000000000000000000000000 + 1 +" leaves Entry
// full, so the second + adds the 32 digits again.
TEST_F(EngineTest, RefusedDigitAfterAnOperationLeavesTheFullEntryToAddAgain) {
  press(k32From1 + " +");
  const CommandOutcome refused = press("1");
  EXPECT_TRUE(refused.beep);
  EXPECT_EQ(refused.refusal.reason, RefusalReason::EntryFull);
  EXPECT_TRUE(refused.refresh.empty());
  EXPECT_TRUE(engine->isNewEntry());
  press("+");
  EXPECT_EQ(engine->displayText(RegisterId::Accum), "+20000000000000000000000000000000");
  EXPECT_EQ(engine->displayText(RegisterId::Entry), "+" + k32From1);
}

// What a refused key does, for every id on a fresh engine and on a full
// Entry (just keyed in, and after an operation): the tone comes exactly with
// the reason EntryFull, and a key refused so changes nothing: no register,
// no redraw, no message, newEntry as it was. On a fresh engine no key sounds
// the tone; on a full Entry every digit key does.
TEST_F(EngineTest, AKeyRefusedWithTheToneChangesNothing) {
  unsigned lastId = 0;
  for (const Command& command : kCommands) lastId = std::max<unsigned>(lastId, command.id);
  for (const std::string& setup : {std::string(), k32From1 + " +", k32Digits}) {
    for (unsigned id = 0; id <= lastId + 1; ++id) {
      restart();
      press(setup);
      const std::string before[] = {engine->displayText(RegisterId::Entry),
                                    engine->displayText(RegisterId::Accum),
                                    engine->displayText(RegisterId::Memory)};
      const bool newEntry = engine->isNewEntry();
      const CommandOutcome outcome = engine->execute(static_cast<unsigned short>(id));
      SCOPED_TRACE("setup \"" + setup + "\", id " + std::to_string(id));
      EXPECT_EQ(outcome.refusal.reason == RefusalReason::EntryFull, outcome.beep);
      if (setup.empty()) {
        EXPECT_FALSE(outcome.beep);
      }
      if (!outcome.beep) {
        EXPECT_EQ(outcome.refusal.reason, RefusalReason::None);
        continue;
      }
      EXPECT_EQ(outcome.message, "");
      EXPECT_TRUE(outcome.refresh.empty());
      EXPECT_FALSE(outcome.dismiss);
      EXPECT_EQ(engine->displayText(RegisterId::Entry), before[0]);
      EXPECT_EQ(engine->displayText(RegisterId::Accum), before[1]);
      EXPECT_EQ(engine->displayText(RegisterId::Memory), before[2]);
      EXPECT_EQ(engine->isNewEntry(), newEntry);
    }
    if (setup.empty()) continue;
    for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
      restart();
      press(setup);
      EXPECT_TRUE(press(digit).beep) << "digit " << digit << " after \"" << setup << "\"";
    }
  }
}

// ---------------------------------------------------------------------------
// Pasting a number into Entry

using R = RefusalReason;

struct PasteCase {
  PasteCase(const char* name, std::string text, std::string entry,
            RefusalReason reason = RefusalReason::None, std::string character = {})
      : name(name),
        text(std::move(text)),
        entry(std::move(entry)),
        reason(reason),
        character(std::move(character)) {}

  const char* name;
  std::string text;
  std::string entry;  // Entry as shown afterwards; empty when the text is refused
  // Why a refused text is refused, and the character named for PasteNotADigit.
  RefusalReason reason;
  std::string character;
};

void PrintTo(const PasteCase& c, std::ostream* os) {
  *os << c.name << ": \"" << c.text << "\"";
}

class PasteTest : public EngineTest, public ::testing::WithParamInterface<PasteCase> {};

// Every case starts from Memory 5, Accum 8, Entry 3 and newEntry true.
TEST_P(PasteTest, TakesAWholeNumberLikeMemoryRecallOrChangesNothing) {
  const PasteCase& c = GetParam();
  press("5 + M+ C 5 + 3 +");
  ASSERT_EQ(engine->displayText(RegisterId::Accum), "+8");
  ASSERT_TRUE(engine->isNewEntry());
  const Snapshot e(entry), a(accum), m(memory);

  const CommandOutcome outcome = engine->pasteEntry(c.text);

  EXPECT_FALSE(outcome.beep);
  EXPECT_FALSE(outcome.dismiss);
  EXPECT_TRUE(a.sameValue(accum));
  EXPECT_TRUE(m.sameValue(memory));
  if (c.entry.empty()) {
    EXPECT_EQ(outcome.message, CalculatorEngine::kPasteRefused);
    EXPECT_EQ(outcome.refusal.reason, c.reason);
    EXPECT_EQ(outcome.refusal.character, c.character);
    EXPECT_EQ(refreshLetters(outcome), "");
    EXPECT_TRUE(e.sameValue(entry));
    EXPECT_TRUE(engine->isNewEntry());
  } else {
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(outcome.refusal.reason, RefusalReason::None);
    EXPECT_EQ(refreshLetters(outcome), "E");
    EXPECT_EQ(engine->displayText(RegisterId::Entry), c.entry);
    EXPECT_EQ(entry.getCondCode(), BCD::kCompleted);
    EXPECT_FALSE(engine->isNewEntry());
  }
}

// clang-format off
const PasteCase kPasteCases[] = {
    {"plain", "123", "+123"},
    {"signs", "-45", "-45"},
    {"plus sign", "+45", "+45"},
    {"minus zero keeps its sign", "-0", "-0"},
    {"plus zero", "+0", "+0"},
    {"zero", "0", "+0"},
    {"leading zeros", "000000000000000000000000000000000000042", "+42"},
    {"white space around", " \t\r\n 77 \n", "+77"},
    {"32 digits", k32Digits, "+" + k32Digits},
    // Digits grouped in threes from the right, one kind of separator
    {"commas", "-1,234,567", "-1234567"},
    {"underscores", "1_000_000", "+1000000"},
    {"blanks", "12 345 678", "+12345678"},
    {"no-break spaces", "1\u00A0234", "+1234"},
    {"thin spaces", "1\u2009234\u2009567", "+1234567"},
    {"narrow no-break spaces", "-9\u202F999", "-9999"},
    {"three-digit first group", "999,000", "+999000"},
    {"groups of zeros", "1,000,000", "+1000000"},
    {"32 nines negative with groups", "-99,999,999,999,999,999,999,999,999,999,999", "-" + k32Nines},
    // Lines copied from the tape: the number, a blank, the key label or mark
    {"tape total", "                           +13023 *", "+13023"},
    {"tape item", "  -5 +", "-5"},
    {"tape memory total", "   -42 *M", "-42"},
    {"tape entry total", "   +7 *E", "+7"},
    {"tape label with a blank", "  +3 >>n, Cpld", "+3"},
    {"tape label that starts like another", "  +12 +=", "+12"},
    {"tape paste", "  -0 Paste", "-0"},
    {"tape line with its line end", "   +8 MR\n", "+8"},
    {"tape line with grouped digits", "  -1\u2009234 *", "-1234"},
    // The signs and digits other programs copy
    {"minus sign (GNOME Calculator)", "\u22123", "-3"},
    {"minus sign and groups", "\u22121,234", "-1234"},
    {"minus sign zero", "\u22120", "-0"},
    {"figure dash", "\u201242", "-42"},
    {"en dash", "\u201342", "-42"},
    {"small hyphen-minus", "\uFE6342", "-42"},
    {"full-width hyphen-minus", "\uFF0D42", "-42"},
    {"full-width plus", "\uFF0B42", "+42"},
    {"full-width digits", "\uFF11\uFF12", "+12"},
    {"full-width and ASCII digits grouped", "\uFF11,234,\uFF15\uFF16\uFF17", "+1234567"},
    {"full-width zero", "\uFF10", "+0"},
    // Refused
    {"empty", "", "", R::PasteEmpty},
    {"white space only", " \t\n", "", R::PasteEmpty},
    {"separators only", " , _ ", "", R::PasteNotADigit, ","},
    {"sign only", "-", "", R::PasteNotADigit, ""},
    {"sign and blanks", " + \n", "", R::PasteNotADigit, ""},
    {"33 digits", "1" + k32Digits, "", R::PasteTooManyDigits},
    {"33 digits with groups", "1,234,567,890,123,456,789,012,345,678,901,234", "", R::PasteTooManyDigits},
    {"fraction", "12.5", "", R::PasteDecimalPoint},
    {"point at the end", "12.", "", R::PasteDecimalPoint},
    {"fraction only", ".5", "", R::PasteDecimalPoint},
    {"zero fraction", "7.0", "", R::PasteDecimalPoint},
    {"point as group separator", "1.234.567", "", R::PasteDecimalPoint},
    {"letters", "abc", "", R::PasteNotADigit, "a"},
    {"digits and letters", "12a", "", R::PasteNotADigit, "a"},
    {"a word after a blank", "12 abc", "", R::PasteNotADigit, "a"},
    {"a point after 33 digits", "1" + k32Digits + ".5", "", R::PasteTooManyDigits},
    {"exponent", "1e3", "", R::PasteNotADigit, "e"},
    {"hexadecimal", "0x1F", "", R::PasteNotADigit, "x"},
    {"two signs", "--5", "", R::PasteNotADigit, "-"},
    {"sign at the end", "5-", "", R::PasteNotADigit, "-"},
    {"sum", "5+3", "", R::PasteNotADigit, "+"},
    {"tab inside", "1\t2", "", R::PasteNotADigit, "\t"},
    {"newline inside", "1\n2", "", R::PasteNotADigit, "\n"},
    {"NUL inside", std::string("5\0" "6", 3), "", R::PasteNotADigit, std::string(1, '\0')},
    {"two minus signs", "\u2212\u22125", "", R::PasteNotADigit, "\u2212"},
    {"minus sign at the end", "5\u2212", "", R::PasteNotADigit, "\u2212"},
    {"minus sign alone", "\u2212", "", R::PasteNotADigit, ""},
    {"full-width digit after a letter", "a\uFF11", "", R::PasteNotADigit, "a"},
    {"full-width digit after 32 digits", k32Digits + "\uFF11", "", R::PasteTooManyDigits},
    {"other digits", "\u0661\u0662", "", R::PasteNotADigit, "\u0661"},
    // Separators anywhere but between groups of three
    {"decimal comma", "1,5", "", R::PasteDecimalComma},
    {"decimal comma with cents", "12,50", "", R::PasteDecimalComma},
    {"decimal comma before zeros", "0,001", "", R::PasteDecimalComma},
    {"leading zero group", "000,001", "", R::PasteDecimalComma},
    {"zero first group", "0,123", "", R::PasteDecimalComma},
    {"first group of four", "1234,567", "", R::PasteDecimalComma},
    {"last group of four", "1,2345", "", R::PasteDecimalComma},
    {"last group of two", "1,234,56", "", R::PasteBadGrouping},
    {"middle group of two", "1,23,456", "", R::PasteBadGrouping},
    {"Indian grouping", "12,34,567", "", R::PasteBadGrouping},
    {"mixed separators", "1,234 567", "", R::PasteBadGrouping},
    {"blank and no-break space", "1 234\u00A0567", "", R::PasteBadGrouping},
    {"two separators in a row", "1,,234", "", R::PasteBadGrouping},
    {"separator at the end", "1,234,", "", R::PasteBadGrouping},
    {"separator at the start", ",123", "", R::PasteDecimalComma},
    {"separators around", ",_12_,", "", R::PasteNotADigit, ","},
    {"blank after the sign", "- 5", "", R::PasteNotADigit, " "},
    {"separator after the sign", "-,123", "", R::PasteDecimalComma},
    // Tape lines that are no numbers, or labels that are not the tape's
    {"tape separator line", "--------------------------------- C", "", R::PasteNotADigit, "-"},
    {"tape message", "Divide by zero error ", "", R::PasteNotADigit, "D"},
    {"tape label without a sign", "  5 +", "", R::PasteNotADigit, "+"},
    {"unknown label", "  +5 apples", "", R::PasteNotADigit, "a"},
    {"tape label without the blank", "  +5*", "", R::PasteNotADigit, "*"},
    {"tape label after two blanks", "  +5  *", "", R::PasteNotADigit, "*"},
    {"two tape lines", "  +5 +\n  +5 *", "", R::PasteNotADigit, "+"},
    {"tape mark cut short", "  +5 *X", "", R::PasteNotADigit, "*"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Texts, PasteTest, ::testing::ValuesIn(kPasteCases),
                         [](const ::testing::TestParamInfo<PasteCase>& info) {
                           return testName(info.param.name);
                         });

// A paste is read as the user's locale writes numbers: its own group
// separator besides the usual ones, and where its decimal separator is ',',
// a lone comma is its decimal comma. The window hands both over.
TEST_F(EngineTest, PastesAreReadAsTheUsersLocaleWritesNumbers) {
  const struct {
    const char* locale;
    const char* group;
    const char* decimal;
    const char* text;
    const char* entry;  // empty when refused
    RefusalReason reason;
  } cases[] = {
      {"de_DE", ".", ",", "1.234.567", "+1234567", R::None},
      {"de_DE", ".", ",", "-1.234", "-1234", R::None},
      {"de_DE", ".", ",", "\u22121.234.567", "-1234567", R::None},
      {"de_DE", ".", ",", "12.5", "", R::PasteDecimalPoint},
      {"de_DE", ".", ",", "1.2345", "", R::PasteDecimalPoint},
      {"de_DE", ".", ",", "0.123", "", R::PasteDecimalPoint},
      {"de_DE", ".", ",", "1.23.456", "", R::PasteBadGrouping},
      {"de_DE", ".", ",", "1.234,5", "", R::PasteDecimalComma},
      {"de_DE", ".", ",", "1,234", "", R::PasteDecimalComma},
      {"de_DE", ".", ",", "1,234,567", "+1234567", R::None},
      {"de_DE", ".", ",", "1 234 567", "+1234567", R::None},
      {"de_DE", ".", ",", "1.234 567", "", R::PasteBadGrouping},
      {"es_ES", ".", ",", "1.234.567", "+1234567", R::None},
      {"fr_FR", "\u202F", ",", "1\u202F234\u202F567", "+1234567", R::None},
      {"fr_FR", "\u202F", ",", "-1\u00A0234\u00A0567", "-1234567", R::None},
      {"fr_FR", "\u202F", ",", "12,5", "", R::PasteDecimalComma},
      {"de_CH", "\u2019", ".", "1\u2019234\u2019567", "+1234567", R::None},
      {"de_CH", "\u2019", ".", "1,234", "+1234", R::None},
      {"en_US", ",", ".", "1,234", "+1234", R::None},
      {"en_US", ",", ".", "1.234.567", "", R::PasteDecimalPoint},
      {"a digit as separator: none", "5", ",", "15", "+15", R::None},
      {"a sign as separator: none", "-", ",", "1-234", "", R::PasteNotADigit},
  };
  for (const auto& c : cases) {
    engine->setPasteLocale(c.group, c.decimal);
    const std::string where = std::string(c.locale) + ": " + c.text;
    const CommandOutcome outcome = engine->pasteEntry(c.text);
    EXPECT_EQ(outcome.refusal.reason, c.reason) << where;
    if (c.reason == R::None) {
      EXPECT_EQ(outcome.message, "") << where;
      EXPECT_EQ(engine->displayText(RegisterId::Entry), c.entry) << where;
    } else {
      EXPECT_EQ(outcome.message, CalculatorEngine::kPasteRefused) << where;
    }
  }
}

// Whatever a display shows pastes back to the same value: both signs, every
// length, and the zero with sign '-'.
TEST_F(EngineTest, EveryDisplayTextPastesBackToTheSameValue) {
  std::vector<std::string> texts = {"+0", "-0"};
  for (int length = 1; length <= BCD::kMaxDigits; ++length) {
    const std::string digits = "7" + k32Digits.substr(static_cast<std::size_t>(33 - length));
    texts.push_back("+" + digits);
    texts.push_back("-" + digits);
    texts.push_back("-" + rep('9', length));
  }
  for (const std::string& text : texts) {
    memory = val(text);
    ASSERT_EQ(engine->displayText(RegisterId::Memory), text);
    const CommandOutcome outcome = engine->pasteEntry(engine->displayText(RegisterId::Memory));
    EXPECT_EQ(outcome.message, "") << text;
    EXPECT_EQ(str(entry), text);
    EXPECT_EQ(entry.sign, text[0]) << text;
  }
}

// A clipboard of 10 MB is answered like a short one: refused at its 33rd
// significant digit or its first character that belongs to no number, taken
// when all the rest is leading zeros or white space.
TEST_F(EngineTest, TenMegabyteClipboardsAreAnswered) {
  constexpr int kSize = 10 * 1024 * 1024;
  std::string grouped = "1";
  while (grouped.size() < static_cast<std::size_t>(kSize)) grouped += ",234";
  const struct {
    const char* name;
    std::string text;
    std::string entry;  // empty when refused
  } cases[] = {
      {"digits", rep('7', kSize), ""},
      {"grouped digits", grouped, ""},
      {"letters after a digit", "5" + rep('x', kSize), ""},
      {"stars after a tape line", "  +5 " + rep('*', kSize), ""},
      {"leading zeros", rep('0', kSize) + "7", "+7"},
      {"white space after the number", "-5" + rep(' ', kSize), "-5"},
  };
  for (const auto& c : cases) {
    const CommandOutcome outcome = engine->pasteEntry(c.text);
    if (c.entry.empty()) {
      EXPECT_EQ(outcome.message, CalculatorEngine::kPasteRefused) << c.name;
    } else {
      EXPECT_EQ(outcome.message, "") << c.name;
      EXPECT_EQ(engine->displayText(RegisterId::Entry), c.entry) << c.name;
    }
  }
}

TEST_F(EngineTest, DigitsAppendToAPastedNumber) {
  press("5 +");
  engine->pasteEntry("1,234");
  press("5");
  EXPECT_EQ(engine->displayText(RegisterId::Entry), "+12345");
  EXPECT_EQ(engine->displayText(RegisterId::Accum), "+5");
}

TEST_F(EngineTest, PasteClearsTheConditionCodeMemoryRecallWouldCarry) {
  press(k32Nines + " + M+ M+ MR");
  ASSERT_EQ(entry.getCondCode(), BCD::kCarry);
  engine->pasteEntry(engine->displayText(RegisterId::Entry));
  EXPECT_EQ(str(entry), "+" + k32Nines);
  EXPECT_EQ(entry.getCondCode(), BCD::kCompleted);
}

// ---------------------------------------------------------------------------
// Property: random key sequences against exact integer arithmetic

// The keys of the command table, the digits once more so that values grow,
// and a few ids that are no commands: 0, the first display field's id and
// the first id above every command.
std::vector<unsigned short> randomKeys() {
  std::vector<unsigned short> keys;
  unsigned short highest = 0;
  for (const Command& command : kCommands) {
    highest = std::max(highest, command.id);
    if (command.kind != CommandKind::Button) continue;
    keys.push_back(command.id);
    if (command.id >= DID_DIGIT_1 && command.id <= DID_DIGIT_0) keys.push_back(command.id);
  }
  const unsigned short noCommands[] = {0, kFieldHelp[0].id,
                                       static_cast<unsigned short>(highest + 1)};
  for (unsigned short id : noCommands) {
    EXPECT_FALSE(isButtonCommand(id)) << id;
    keys.push_back(id);
  }
  return keys;
}

bool isWellFormed(const BCD& v) {
  for (unsigned char byte : v.digits) {
    if ((byte >> 4) > 9 || (byte & 0x0F) > 9) return false;
  }
  return v.sign == '+' || v.sign == '-';
}

// The exact result of an arithmetic key on the old values, and whether it
// is defined (false for a zero divisor).
bool exactResult(unsigned short id, const Big& accum, const Big& entry, const Big& memory,
                 Big& out) {
  switch (id) {
    case DID_ADD:
    case DID_ACCUMULATE:
      mpz_add(out.z(), accum.z(), entry.z());
      return true;
    case DID_SUBTRACT:
      mpz_sub(out.z(), accum.z(), entry.z());
      return true;
    case DID_MULTIPLY:
      mpz_mul(out.z(), accum.z(), entry.z());
      return true;
    case DID_DIVIDE:
      if (entry.sgn() == 0) return false;
      mpz_tdiv_q(out.z(), accum.z(), entry.z());
      return true;
    case DID_MEMORY_PLUS:
      mpz_add(out.z(), memory.z(), accum.z());
      return true;
    default:  // DID_MEMORY_MINUS
      mpz_sub(out.z(), memory.z(), accum.z());
      return true;
  }
}

TEST_F(EngineTest, RandomKeySequencesStayWithin32DigitsAndMatchExactArithmetic) {
  test::RandomDigits random(20240607);
  constexpr int kSequences = 40;
  constexpr int kKeysPerSequence = 250;
  int arithmeticChecked = 0;
  int failuresChecked = 0;
  const std::vector<unsigned short> keys = randomKeys();

  for (int sequence = 0; sequence < kSequences; ++sequence) {
    restart();
    std::string history;

    for (int step = 0; step < kKeysPerSequence; ++step) {
      const unsigned short id = keys[random.pick(0, static_cast<int>(keys.size()) - 1)];
      history += std::to_string(id) + ' ';
      const Big oldEntry(entry), oldAccum(accum), oldMemory(memory);
      const BCD oldEntryValue = entry;
      const bool oldNewEntry = engine->isNewEntry();

      const CommandOutcome outcome = engine->execute(id);
      SCOPED_TRACE("keys: " + history);

      // Every register keeps 32 decimal digits and a '+' or '-' sign, and
      // shows as its sign and significant digits.
      for (const BCD* reg : {&entry, &accum, &memory}) {
        ASSERT_TRUE(isWellFormed(*reg));
      }
      ASSERT_EQ(engine->displayText(RegisterId::Entry), str(entry));
      ASSERT_EQ(engine->displayText(RegisterId::Accum), str(accum));
      ASSERT_EQ(engine->displayText(RegisterId::Memory), str(memory));

      // The outcome: at most one of message and tone, at most two distinct
      // refreshes, the dismissal only for "Exit".
      ASSERT_FALSE(!outcome.message.empty() && outcome.beep);
      ASSERT_LE(outcome.refresh.size(), 2u);
      if (outcome.refresh.size() == 2) {
        ASSERT_NE(outcome.refresh[0], outcome.refresh[1]);
      }
      ASSERT_EQ(outcome.dismiss, id == DID_EXIT);

      const bool isDigit = id >= DID_DIGIT_1 && id <= DID_DIGIT_0;
      if (isDigit) {
        if (oldEntryValue.sigDigits() == BCD::kMaxDigits) {
          ASSERT_TRUE(outcome.beep);
          ASSERT_EQ(str(entry), str(oldEntryValue));
        } else if (!oldNewEntry) {
          // The digit is appended to the magnitude; the sign stays.
          Big expected;
          mpz_abs(expected.z(), oldEntry.z());
          mpz_mul_ui(expected.z(), expected.z(), 10);
          mpz_add_ui(expected.z(), expected.z(), id % 10);
          ASSERT_EQ(mpz_cmpabs(Big(entry).z(), expected.z()), 0);
          ASSERT_EQ(entry.sign, oldEntryValue.sign);
        }
      }

      const bool intoMemory = id == DID_MEMORY_PLUS || id == DID_MEMORY_MINUS;
      const bool isArithmetic = intoMemory || id == DID_ADD || id == DID_SUBTRACT ||
                                id == DID_MULTIPLY || id == DID_DIVIDE || id == DID_ACCUMULATE;
      if (isArithmetic) {
        const Big& oldTarget = intoMemory ? oldMemory : oldAccum;
        const BCD& target = intoMemory ? memory : accum;
        Big exact;
        const bool defined = exactResult(id, oldAccum, oldEntry, oldMemory, exact);
        if (defined && exact.digitCount() <= BCD::kMaxDigits) {
          ASSERT_TRUE(outcome.message.empty());
          ASSERT_EQ(mpz_cmp(Big(target).z(), exact.z()), 0);
          ++arithmeticChecked;
        } else {
          ASSERT_FALSE(outcome.message.empty());
          ASSERT_EQ(mpz_cmp(Big(target).z(), oldTarget.z()), 0);
          ASSERT_NE(target.getCondCode(), BCD::kCompleted);
          ++failuresChecked;
        }
      }
    }
  }
  // The sequences reach both sides of every arithmetic check.
  EXPECT_GT(arithmeticChecked, 100);
  EXPECT_GT(failuresChecked, 20);
}

}  // namespace
}  // namespace pennaru
