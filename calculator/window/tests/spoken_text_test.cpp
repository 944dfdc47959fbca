// What the register displays say to a screen reader.
#include "calculator/window/spoken_text.h"

#include <gtest/gtest.h>

#include <string>

#include "calculator/engine/control_ids.h"

namespace {

TEST(SpokenText, RegisterNameThenTheValueWithItsSignInWords) {
  const std::string nines(32, '9');
  const struct {
    unsigned short field;
    std::string shown;
    std::string spoken;
  } cases[] = {
      {DID_ACCUM_FIELD, "+123", "Accumulator, plus 123"},
      {DID_ENTRY_FIELD, "-5", "Entry, minus 5"},
      {DID_MEMORY_FIELD, "+0", "Memory, plus 0"},
      {DID_ENTRY_FIELD, "-0", "Entry, minus 0"},
      {DID_ACCUM_FIELD, "-" + nines, "Accumulator, minus " + nines},
      // Only a leading sign is spoken as a word.
      {DID_ENTRY_FIELD, "12-3", "Entry, 12-3"},
      {DID_ENTRY_FIELD, "", "Entry, "},
      // An id that is no display has no register name.
      {DID_ENTRY_LABEL, "+7", "plus 7"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pennaru::spokenDisplay(c.field, c.shown), c.spoken) << c.shown;
  }
}

}  // namespace
