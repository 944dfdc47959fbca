// The calculator object: the engine and its tape together. What a key
// records, what it leaves off the tape, the words the lines are rendered in,
// the bound on the tape's lines and what the listeners hear.
#include "calculator/tape/calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/engine/control_ids.h"
#include "calculator/tests/key_sequence.h"
#include "decimal/bcd.h"

namespace pennaru {
namespace {

using test::keysOf;

struct Fresh {
  BCD entry, accum, memory;
  Calculator calculator{entry, accum, memory};

  void press(const std::string& keys) {
    for (unsigned short id : keysOf(keys)) calculator.press(id);
  }

  // The tape's lines without their leading blanks.
  std::vector<std::string> lines() const {
    std::vector<std::string> trimmed;
    for (const std::string& line : calculator.tape().lines()) {
      trimmed.push_back(line.substr(line.find_first_not_of(' ')));
    }
    return trimmed;
  }
};

// Which keys become entries: every key that changes something or writes a
// line; a key that does neither leaves no entry.
TEST(CalculatorTest, RecordsEveryKeyThatChangesSomethingOrWritesALine) {
  struct Case {
    const char* keys;
    std::size_t entries;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"100 - 7 +=", 6, {"+100 -", "-100 *", "+7 +=", "-93 *"}},
      {"Exit #999", 0, {}},                               // no command changes anything
      {"C", 1, {"--------------------------------- C"}},  // a separator, though nothing changed
      {"5 Del Del", 2, {}},                               // the second Del changes nothing
      {"0 /", 1, {"+0 /", "Divide by zero error "}},      // 0 on a fresh Entry changes nothing
      {"MC", 1, {"+0 MC"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Fresh fresh;
    fresh.press(c.keys);
    EXPECT_EQ(fresh.calculator.tape().entries().size(), c.entries);
    EXPECT_EQ(fresh.lines(), c.lines);
  }
}

// An entry holds the key, the registers before and after it and the
// engine's message.
TEST(CalculatorTest, AnEntryHoldsTheRegistersBeforeAndAfter) {
  Fresh fresh;
  fresh.press("12 + 3 /");
  fresh.calculator.press(DID_DIGIT_0);
  fresh.calculator.press(DID_DIVIDE);
  const TapeEntry& divide = fresh.calculator.tape().entries().back();
  EXPECT_EQ(divide.kind, EntryKind::Key);
  EXPECT_EQ(divide.id, DID_DIVIDE);
  EXPECT_EQ(divide.before.accum, BCD(4));
  EXPECT_EQ(divide.before.entry, BCD(0));
  EXPECT_FALSE(divide.before.newEntry);
  EXPECT_EQ(divide.after.accum, BCD(4));
  EXPECT_EQ(divide.message, "Divide by zero error ");
  EXPECT_EQ(divide.lineCount, 2u);
}

TEST(CalculatorTest, APasteIsAnEntryWithItsText) {
  Fresh fresh;
  fresh.calculator.paste("1 234");
  fresh.calculator.paste("1.5");
  const auto& entries = fresh.calculator.tape().entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].kind, EntryKind::Paste);
  EXPECT_EQ(entries[0].input, "1 234");
  EXPECT_EQ(entries[0].after.entry, BCD(1234));
  EXPECT_EQ(fresh.lines(),
            (std::vector<std::string>{
                "+1234 Paste", "Clipboard does not hold a whole number of at most 32 digits"}));
}

// The renderer takes the window's words; the entries stay as the engine
// wrote them.
TEST(CalculatorTest, LinesAreRenderedInTheWordsGiven) {
  Fresh fresh;
  fresh.calculator.paste("0");
  fresh.press("/");
  TapeWords words;
  words.paste = "Coller";
  words.message = [](const std::string& message) { return "[" + message + "]"; };
  fresh.calculator.setWords(words);
  EXPECT_EQ(fresh.lines(),
            (std::vector<std::string>{"+0 Coller", "+0 /", "[Divide by zero error ]"}));
  EXPECT_EQ(fresh.calculator.tape().entries().back().message, "Divide by zero error ");
}

// Past kTapeMaxLines lines whole entries drop off the top, and the tape
// counts the lines that went.
TEST(CalculatorTest, OldestEntriesDropWholeAndAreCounted) {
  Fresh fresh;
  fresh.calculator.appendLines(std::vector<std::string>(kTapeMaxLines - 1, "old"));
  fresh.press("1 +");  // two lines: one "old" line must go
  EXPECT_EQ(fresh.calculator.tape().lines().size(), kTapeMaxLines);
  EXPECT_EQ(fresh.calculator.tape().droppedLines(), 1u);
  fresh.press("0 -");  // two more; the first "+" entry is still whole
  EXPECT_EQ(fresh.calculator.tape().droppedLines(), 3u);
  EXPECT_EQ(fresh.lines().back(), "+1 *");
  fresh.calculator.clearTape();
  EXPECT_EQ(fresh.calculator.tape().droppedLines(), 0u);
}

// Keys that write no line still count against the entries' bound.
TEST(CalculatorTest, EntriesWithoutLinesAreBounded) {
  Fresh fresh;
  for (std::size_t i = 0; i < Tape::kMaxEntries + 10; ++i) {
    fresh.calculator.press(i % 2 == 0 ? DID_DIGIT_1 : DID_DELETE);
  }
  EXPECT_EQ(fresh.calculator.tape().entries().size(), Tape::kMaxEntries);
}

// Listeners hear each change once, with the lines added and dropped.
TEST(CalculatorTest, ListenersHearEachChange) {
  Fresh fresh;
  std::vector<CalculatorChange> heard;
  const int id = fresh.calculator.addListener(
      [&heard](const CalculatorChange& change) { heard.push_back(change); });
  fresh.press("5 +");
  fresh.calculator.press(DID_EXIT);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].tape, CalculatorChange::TapeChange::Appended);
  EXPECT_EQ(heard[0].appended, 0u);
  EXPECT_EQ(heard[1].appended, 2u);
  EXPECT_FALSE(heard[1].registers);
  EXPECT_TRUE(fresh.calculator.restoreMemory("+42"));
  EXPECT_TRUE(heard.back().registers);
  EXPECT_FALSE(fresh.calculator.restoreMemory("42"));
  fresh.calculator.clearTape();
  EXPECT_EQ(heard.back().tape, CalculatorChange::TapeChange::Rewritten);
  EXPECT_EQ(heard.size(), 4u);
  fresh.calculator.removeListener(id);
  fresh.press("1");
  EXPECT_EQ(heard.size(), 4u);
}

}  // namespace
}  // namespace pennaru

namespace pennaru {
namespace {

// A calculator after a column of numbers, with its tape's lines and their
// annotations as the user reads them, leading blanks taken off.
struct Column : Fresh {
  explicit Column(const std::string& keys) { press(keys); }

  std::vector<std::string> annotated() const {
    std::vector<std::string> shown;
    const Tape& tape = calculator.tape();
    for (std::size_t i = 0; i < tape.lines().size(); ++i) {
      std::string line = tape.annotatedLine(i);
      line = line.substr(line.find_first_not_of(' '));
      // One blank for the column of blanks before an annotation.
      const std::size_t gap = line.find("  ");
      if (gap != std::string::npos) {
        line = line.substr(0, gap) + " | " + line.substr(line.find_first_not_of(' ', gap));
      }
      shown.push_back(line);
    }
    return shown;
  }

  std::string accum() const { return calculator.engine().displayText(RegisterId::Accum); }
};

// A correction runs the entry and every later one again from the registers
// the entry ran from; the later lines that changed are marked, the corrected
// one says what it held.
TEST(CorrectionTest, ReplaysEveryLaterEntry) {
  struct Case {
    const char* name;
    const char* keys;
    std::size_t line;  // the item line corrected
    const char* number;
    std::vector<std::string> tape;
    const char* accum;
  };
  const Case cases[] = {
      {"in the middle",
       "100 + 20 + 3 +",
       2,
       "50",
       {"+100 +", "+100 *", "+50 + | was +20", "+150 * | changed by a correction", "+3 +",
        "+153 * | changed by a correction"},
       "+153"},
      {"the first entry",
       "100 + 20 -",
       0,
       "-5",
       {"-5 + | was +100", "-5 * | changed by a correction", "+20 -",
        "-25 * | changed by a correction"},
       "-25"},
      {"the last entry",
       "100 + 20 -",
       2,
       "1 000",
       {"+100 +", "+100 *", "+1000 - | was +20", "-900 * | changed by a correction"},
       "-900"},
      {"a later division now fails",
       "8 + 2 - 12 /",
       2,
       "8",
       {"+8 +", "+8 *", "+8 - | was +2", "+0 * | changed by a correction", "+12 /", "+0 *"},
       "+0"},
      {"a later key uses Entry again",
       "5 + +",
       0,
       "7",
       {"+7 + | was +5", "+7 * | changed by a correction", "+7 + | changed by a correction",
        "+14 * | changed by a correction"},
       "+14"},
      {"a paste",
       "",
       0,
       "42",
       {"+42 Paste | was +9", "+42 + | changed by a correction", "+42 * | changed by a correction"},
       "+42"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Column column(c.keys);
    if (std::string(c.name) == "a paste") {
      column.calculator.paste("9");
      column.press("+");
    }
    ASSERT_TRUE(column.calculator.isCorrectable(c.line));
    const CommandOutcome outcome = column.calculator.correct(c.line, c.number);
    EXPECT_TRUE(outcome.message.empty());
    EXPECT_EQ(column.annotated(), c.tape);
    EXPECT_EQ(column.accum(), c.accum);
  }
}

// A division the correction makes fail shows the key's message on its line.
TEST(CorrectionTest, ALaterDivisionByZeroShowsItsMessage) {
  Column column("6 + 3 - 2 - 3 /");
  // Accum 6 - 3 - 2 = 1; "3 /" divides it. A correction that leaves a zero
  // before the division is still no division by zero: Entry is the divisor.
  column.calculator.correct(4, "0");  // "+2 -" becomes "+0 -"
  EXPECT_EQ(column.accum(), "+1");
  Column divisor("10 + 5 / 2 -");
  divisor.calculator.correct(2, "0");  // the divisor itself
  EXPECT_EQ(divisor.annotated(),
            (std::vector<std::string>{"+10 +", "+10 *", "+0 / | was +5",
                                      "Divide by zero error | changed by a correction", "+2 -",
                                      "+8 * | changed by a correction"}));
  EXPECT_EQ(divisor.accum(), "+8");
}

TEST(CorrectionTest, WhatCannotBeCorrectedChangesNothing) {
  Column column("100 + M+ C");
  const std::vector<std::string> before = column.annotated();
  EXPECT_FALSE(column.calculator.isCorrectable(1));  // a total
  EXPECT_FALSE(column.calculator.isCorrectable(2));  // M+ shows Accum
  EXPECT_FALSE(column.calculator.isCorrectable(4));  // the separator
  EXPECT_FALSE(column.calculator.isCorrectable(9));  // past the end
  EXPECT_TRUE(column.calculator.correct(1, "5").message.empty());
  // A text the paste refuses is refused with the paste's reason.
  const CommandOutcome refused = column.calculator.correct(0, "12.5");
  EXPECT_EQ(refused.message, CalculatorEngine::kPasteRefused);
  EXPECT_EQ(refused.refusal.reason, RefusalReason::PasteDecimalPoint);
  EXPECT_EQ(column.annotated(), before);
  EXPECT_FALSE(column.calculator.canUndo() && column.calculator.tape().entries().empty());
}

// Removing an entry takes the digit keys that keyed its number with it, and
// replays the rest.
TEST(RemovalTest, RemovesTheEntryAndItsDigitsAndReplays) {
  struct Case {
    const char* keys;
    std::size_t line;
    std::vector<std::string> tape;
    const char* accum;
  };
  const Case cases[] = {
      {"100 + 20 + 3 +",
       2,
       {"+100 +", "+100 *", "+3 +", "+103 * | changed by a correction"},
       "+103"},
      {"100 + 20 -", 0, {"+20 -", "-20 * | changed by a correction"}, "-20"},
      {"100 + 20 -", 3, {"+100 +", "+100 *"}, "+100"},  // a total line removes its entry
      {"100 + C 5 +", 2, {"+100 +", "+100 *", "+5 +", "+105 * | changed by a correction"}, "+105"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Column column(c.keys);
    ASSERT_TRUE(column.calculator.remove(c.line));
    EXPECT_EQ(column.annotated(), c.tape);
    EXPECT_EQ(column.accum(), c.accum);
  }
  Column column("5 +");
  column.calculator.appendLines({"a notice"});
  EXPECT_FALSE(column.calculator.remove(2));
}

// Undo takes back keys one at a time, the registers exactly as they were;
// redo puts back what was taken back; both across C, "Clear tape", a
// correction, a removal and a note.
TEST(UndoTest, TakesBackEachStepAndRedoesIt) {
  Column column("12 + C");
  const auto state = [&column] {
    const CalculatorEngine& engine = column.calculator.engine();
    return engine.displayText(RegisterId::Entry) + " " + engine.displayText(RegisterId::Accum) +
           " " + engine.displayText(RegisterId::Memory) + (engine.isNewEntry() ? " new" : "");
  };
  EXPECT_EQ(state(), "+0 +0 +0 new");
  ASSERT_TRUE(column.calculator.undo());  // C
  EXPECT_EQ(state(), "+12 +12 +0 new");
  EXPECT_EQ(column.calculator.tape().lines().size(), 2u);
  ASSERT_TRUE(column.calculator.undo());  // +
  EXPECT_EQ(state(), "+12 +0 +0");
  ASSERT_TRUE(column.calculator.undo());  // 2
  EXPECT_EQ(state(), "+1 +0 +0");
  ASSERT_TRUE(column.calculator.redo());
  ASSERT_TRUE(column.calculator.redo());
  ASSERT_TRUE(column.calculator.redo());
  EXPECT_FALSE(column.calculator.redo());
  EXPECT_EQ(state(), "+0 +0 +0 new");
  EXPECT_EQ(column.calculator.tape().lines().size(), 3u);

  column.calculator.clearTape();
  EXPECT_TRUE(column.calculator.tape().lines().empty());
  EXPECT_EQ(state(), "+0 +0 +0 new");
  ASSERT_TRUE(column.calculator.undo());  // Clear tape
  EXPECT_EQ(column.calculator.tape().lines().size(), 3u);
  ASSERT_TRUE(column.calculator.redo());
  EXPECT_TRUE(column.calculator.tape().lines().empty());
  ASSERT_TRUE(column.calculator.undo());

  // A new key after an undo leaves nothing to redo.
  ASSERT_TRUE(column.calculator.undo());  // C
  column.press("M+");
  EXPECT_FALSE(column.calculator.canRedo());
  EXPECT_EQ(column.calculator.engine().displayText(RegisterId::Memory), "+12");
}

TEST(UndoTest, TakesBackACorrectionARemovalAndANote) {
  Column column("100 + 20 +");
  const std::vector<std::string> keyed = column.annotated();
  column.calculator.correct(2, "30");
  column.calculator.setNote(3, "Rent");
  EXPECT_EQ(column.annotated().back(), "+130 * | changed by a correction; Rent");
  ASSERT_TRUE(column.calculator.undo());  // the note
  EXPECT_EQ(column.annotated().back(), "+130 * | changed by a correction");
  ASSERT_TRUE(column.calculator.undo());  // the correction: the lines it changed are marked back
  EXPECT_EQ(column.accum(), "+120");
  EXPECT_EQ(column.calculator.tape().lines(), Column("100 + 20 +").calculator.tape().lines());
  ASSERT_TRUE(column.calculator.redo());
  EXPECT_EQ(column.accum(), "+130");
  column.calculator.remove(0);
  EXPECT_EQ(column.accum(), "+30");
  ASSERT_TRUE(column.calculator.undo());
  EXPECT_EQ(column.accum(), "+130");
  EXPECT_EQ(column.calculator.tape().lines().size(), 4u);
  (void)keyed;
}

TEST(UndoTest, KeepsAtLeastAHundredSteps) {
  Fresh fresh;
  for (int i = 0; i < 150; ++i) fresh.press("1 +");
  int undone = 0;
  while (fresh.calculator.undo()) ++undone;
  EXPECT_EQ(undone, static_cast<int>(Calculator::kUndoSteps));
  EXPECT_GE(Calculator::kUndoSteps, 100u);
  // 150 "1 +" less the last 50 of them.
  EXPECT_EQ(fresh.calculator.engine().displayText(RegisterId::Accum), "+100");
}

// Undoing a key on a full tape puts back the lines that dropped for it.
TEST(UndoTest, PutsBackTheLinesThatDropped) {
  Fresh fresh;
  fresh.calculator.appendLines(std::vector<std::string>(kTapeMaxLines, "old"));
  fresh.press("1 +");
  EXPECT_EQ(fresh.calculator.tape().droppedLines(), 2u);
  fresh.calculator.undo();
  EXPECT_EQ(fresh.calculator.tape().droppedLines(), 0u);
  EXPECT_EQ(fresh.calculator.tape().lines().size(), kTapeMaxLines);
  EXPECT_EQ(fresh.calculator.tape().lines().back(), "old");
}

// A kept tape is run again from the registers it started with; a new run
// starts a new sum with Memory where the tape left it.
TEST(RestoreTest, AKeptTapeRunsAgainAndANewRunStarts) {
  Column first("100 + M+ 5 -");
  first.calculator.correct(0, "200");
  std::vector<TapeEntry> kept(first.calculator.tape().entries().begin(),
                              first.calculator.tape().entries().end());
  Fresh second;
  second.calculator.restoreTape(kept, RegisterSnapshot{}, 0);
  EXPECT_EQ(second.calculator.tape().lines(), first.calculator.tape().lines());
  EXPECT_EQ(second.calculator.engine().displayText(RegisterId::Memory), "+200");
  EXPECT_EQ(second.calculator.engine().displayText(RegisterId::Accum), "+0");
  EXPECT_FALSE(second.calculator.canUndo());
  // A correction of the earlier run reaches Memory through the new run.
  second.press("MR +");
  second.calculator.correct(0, "300");
  EXPECT_EQ(second.calculator.engine().displayText(RegisterId::Memory), "+300");
  EXPECT_EQ(second.calculator.engine().displayText(RegisterId::Accum), "+300");
}

}  // namespace
}  // namespace pennaru

namespace pennaru {
namespace {

// What the keeper keeps: each line with its annotation.
TEST(TapeTest, AnnotatedLinesCarryTheNotes) {
  Fresh fresh;
  fresh.press("100 + 5 -");
  fresh.calculator.setNote(1, "Rent");
  const std::vector<std::string> lines = fresh.calculator.tape().annotatedLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], fresh.calculator.tape().lines()[0]);
  EXPECT_EQ(lines[1], std::string(29, ' ') + "+100 *" + std::string(8, ' ') + "  Rent");
}

}  // namespace
}  // namespace pennaru
