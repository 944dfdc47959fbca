// The kept-state file's text: what is written, and that only a whole file is
// read back.
#include "calculator/keeping/kept_state.h"

#include <gtest/gtest.h>

#include <string>

#include "calculator/engine/calculator_engine.h"
#include "decimal/bcd.h"

namespace pennaru {
namespace {

KeptState sample() {
  KeptState state;
  state.memory = "-42";
  state.tape = {"                             +100 -", "                             +100 *",
                "--------------------------------- C", "Divide by zero error "};
  return state;
}

TEST(KeptState, WritesTheDocumentedText) {
  EXPECT_EQ(writeKeptState(sample()),
            "pennaru-state 1\n"
            "memory -42\n"
            "tape 4\n"
            "                             +100 -\n"
            "                             +100 *\n"
            "--------------------------------- C\n"
            "Divide by zero error \n"
            "end\n");
  EXPECT_EQ(writeKeptState(KeptState{}), "pennaru-state 1\nmemory +0\ntape 0\nend\n");
}

TEST(KeptState, ReadsBackWhatItWrote) {
  for (const KeptState& state : {sample(), KeptState{}}) {
    EXPECT_EQ(readKeptState(writeKeptState(state)), state);
  }
  // A tape line cannot break the file's lines.
  KeptState broken;
  broken.tape = {"one\ntwo", "three\r"};
  const std::optional<KeptState> read = readKeptState(writeKeptState(broken));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->tape, (std::vector<std::string>{"one", "three"}));
}

// The writer never writes a file its reader refuses, whatever it is given:
// the newest lines the tape keeps, each as the tape holds it.
TEST(KeptState, WritesOnlyWhatItReadsBack) {
  KeptState state;
  for (int i = 0; i < 10002; ++i) state.tape.push_back("line " + std::to_string(i));
  state.tape.back() = std::string(300, 'y');
  state.tape[10000] = "one\u2029two";
  state.memory = "+1\u20282";
  const std::optional<KeptState> read = readKeptState(writeKeptState(state));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->memory, "+1");
  ASSERT_EQ(read->tape.size(), 10000u);
  EXPECT_EQ(read->tape.front(), "line 2");
  EXPECT_EQ(read->tape[9998], "one");
  EXPECT_EQ(read->tape.back(), std::string(256, 'y'));
}

// A file the tape could not hold as it stands is refused whole, and so
// moved aside by the store: more lines than the tape keeps, a line longer
// than it holds, a character that would show one line as two. The largest
// file the tape can hold is read.
TEST(KeptState, RefusesWhatTheTapeCannotHold) {
  const auto file = [](const std::string& memory, std::size_t count, const std::string& line) {
    std::string text =
        "pennaru-state 1\nmemory " + memory + "\ntape " + std::to_string(count) + "\n";
    for (std::size_t i = 0; i < count; ++i) text += line + "\n";
    return text + "end\n";
  };
  const std::string longest(256, 'x');
  const std::optional<KeptState> largest = readKeptState(file("+1", 10000, longest));
  ASSERT_TRUE(largest);
  EXPECT_EQ(largest->tape.size(), 10000u);
  EXPECT_EQ(largest->tape.back(), longest);
  EXPECT_LE(file(std::string(256, '0'), 10000, longest).size(), kMaxKeptStateBytes);

  EXPECT_FALSE(readKeptState(file("+1", 10001, "x")));
  EXPECT_FALSE(readKeptState(file("+1", 400000, "x")));
  EXPECT_FALSE(readKeptState(file("+1", 1, longest + "x")));
  EXPECT_FALSE(readKeptState(file("+1", 1, std::string(1024 * 1024, 'x'))));
  EXPECT_FALSE(readKeptState(file("+" + std::string(256, '0'), 0, "")));
  for (const char* breaks :
       {"\r", "\v", "\f", "\x1c", "\x1d", "\x1e", "\u0085", "\u2028", "\u2029", "\ufdd0"}) {
    const std::string line = std::string("+1 ") + breaks + "*";
    EXPECT_FALSE(readKeptState(file("+1", 1, line))) << line;
    EXPECT_FALSE(readKeptState(file(std::string("+1") + breaks, 0, ""))) << line;
  }
}

// Every cut of a written file short of its whole is refused: a file is taken
// whole or not at all.
TEST(KeptState, RefusesEveryTruncation) {
  const std::string whole = writeKeptState(sample());
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(readKeptState(whole.substr(0, size))) << size;
  }
}

TEST(KeptState, RefusesDamagedFiles) {
  const char* damaged[] = {
      "pennaru-state 2\nmemory +0\ntape 0\nend\n",     // another version
      "PENNARU-STATE 1\nmemory +0\ntape 0\nend\n",     //
      "pennaru-state 1\nmemory\ntape 0\nend\n",        // no memory value
      "pennaru-state 1\nmemory \ntape 0\nend\n",       //
      "pennaru-state 1\ntape 0\nmemory +0\nend\n",     // out of order
      "pennaru-state 1\nmemory +0\ntape 2\nx\nend\n",  // fewer lines than counted
      "pennaru-state 1\nmemory +0\ntape 0\nx\nend\n",  // more lines than counted
      "pennaru-state 1\nmemory +0\ntape -1\nend\n",    // no count
      "pennaru-state 1\nmemory +0\ntape 1x\nx\nend\n",
      "pennaru-state 1\nmemory +0\ntape 99999999999999999999999\nend\n",
      "pennaru-state 1\nmemory +0\ntape 0\nend\nend\n",  // something after the end
      "pennaru-state 1\r\nmemory +0\r\ntape 0\r\nend\r\n",
      "pennaru-state 1\nmemory +0\ntape 1\nx\r\nend\n",
  };
  for (const char* text : damaged) EXPECT_FALSE(readKeptState(text)) << text;
  // Stray bytes after the end, or a file of zeros as a power cut can leave on
  // some file systems, are refused.
  EXPECT_FALSE(readKeptState(writeKeptState(KeptState{}) + '\0'));
  EXPECT_FALSE(readKeptState(std::string(64, '\0')));
}

// The memory text is checked by the engine, through the library's text
// constructor: only what displayText writes is taken.
TEST(KeptState, MemoryIsRestoredThroughTheEngine) {
  const struct {
    const char* text;
    const char* shown;  // nullptr when refused
  } cases[] = {
      {"+42", "+42"},
      {"-0", "-0"},
      {"+0", "+0"},
      {"-98765432109876543210987654321098", "-98765432109876543210987654321098"},
      {"+00000000000000000000000000000000012", "+12"},
      {"+123456789012345678901234567890123", nullptr},  // 33 digits
      {"42", nullptr},
      {"+", nullptr},
      {"", nullptr},
      {"+4 2", nullptr},
      {"+1\u2009234", nullptr},
      {"+4.5", nullptr},
      {" +42", nullptr},
      {"+42 ", nullptr},
      {"--42", nullptr},
      {"+0x1F", nullptr},
  };
  for (const auto& c : cases) {
    BCD entry, accum, memory(7);
    CalculatorEngine engine(entry, accum, memory);
    EXPECT_EQ(engine.restoreMemory(c.text), c.shown != nullptr) << c.text;
    EXPECT_EQ(engine.displayText(RegisterId::Memory), c.shown != nullptr ? c.shown : "+7")
        << c.text;
    EXPECT_EQ(engine.memory().getCondCode(), BCD::kCompleted);
    EXPECT_EQ(engine.displayText(RegisterId::Entry), "+0");
    EXPECT_EQ(engine.displayText(RegisterId::Accum), "+0");
    EXPECT_FALSE(engine.isNewEntry());
  }
}

}  // namespace
}  // namespace pennaru
