// Key sequences as the engine's tests write them (key_sequence.h).
#include "calculator/tests/key_sequence.h"

#include <gtest/gtest.h>

#include <vector>

#include "calculator/engine/commands.h"
#include "calculator/engine/control_ids.h"

namespace pennaru::test {
namespace {

using Ids = std::vector<unsigned short>;

TEST(KeySequence, ReadsDigitRunsLabelsAndRawIds) {
  EXPECT_EQ(keysOf("12 + 7 -"),
            (Ids{DID_DIGIT_1, DID_DIGIT_2, DID_ADD, DID_DIGIT_7, DID_SUBTRACT}));
  EXPECT_EQ(keysOf(">>n,Rnd 0 #9999"), (Ids{DID_SHIFT_RIGHT_ROUND, DID_DIGIT_0, 9999}));
  EXPECT_EQ(keysOf("  "), Ids{});
}

// A key whose label is a run of digits, as a "00" key would be: the runs of
// digits in sequences keep their meaning, one digit key per digit.
TEST(KeySequence, ADigitRunStaysDigitsWhenAKeyIsLabelledWithDigits) {
  constexpr unsigned short kDoubleZero = 999;
  std::vector<Command> commands(kCommands.begin(), kCommands.end());
  commands.push_back({kDoubleZero, CommandKind::Button, "00", "double zero", "Appends 00"});
  EXPECT_EQ(keysOf("00", commands), (Ids{DID_DIGIT_0, DID_DIGIT_0}));
  EXPECT_EQ(keysOf("100 +", commands), (Ids{DID_DIGIT_1, DID_DIGIT_0, DID_DIGIT_0, DID_ADD}));
  EXPECT_EQ(idOfLabel("00", commands), kDoubleZero);
}

}  // namespace
}  // namespace pennaru::test
