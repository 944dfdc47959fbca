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
