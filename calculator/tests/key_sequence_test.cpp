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

// How a run of digits is read: one digit key per digit, whatever else the
// command table holds, so that a key labelled with digits (a "00" key) never
// changes what a sequence written before it means. Such a key is reached by
// its id ("#n").
TEST(KeySequence, ADigitRunIsOneDigitKeyPerDigit) {
  EXPECT_EQ(keysOf("00"), (Ids{DID_DIGIT_0, DID_DIGIT_0}));
  EXPECT_EQ(keysOf("100 +"), (Ids{DID_DIGIT_1, DID_DIGIT_0, DID_DIGIT_0, DID_ADD}));
  EXPECT_EQ(keysOf("9876543210"),
            (Ids{DID_DIGIT_9, DID_DIGIT_8, DID_DIGIT_7, DID_DIGIT_6, DID_DIGIT_5, DID_DIGIT_4,
                 DID_DIGIT_3, DID_DIGIT_2, DID_DIGIT_1, DID_DIGIT_0}));
  for (const Command& command : kCommands) {
    const std::string label = sequenceLabel(command);
    if (label.size() < 2 || label.find_first_not_of("0123456789") != std::string::npos) continue;
    const Ids ids = keysOf(label);
    EXPECT_EQ(ids.size(), label.size()) << label;
    for (const unsigned short id : ids) EXPECT_NE(id, command.id) << label;
    EXPECT_EQ(keysOf("#" + std::to_string(command.id)), Ids{command.id}) << label;
  }
}

}  // namespace
}  // namespace pennaru::test
