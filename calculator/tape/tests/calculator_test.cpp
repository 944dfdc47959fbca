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
