// decimal/fmt.h in a program built without exceptions (-fno-exceptions): the
// accepted formats give the texts fmt_test expects, and a refused format ends
// the program through fmt's own error path, with the refusal's message, as
// fmt ends such a program for a bad format of its own.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <variant>

#include "decimal/fmt.h"
#include "decimal/tests/format_cases.h"

#if defined(__cpp_exceptions)
#error "this test is meant to be built with -fno-exceptions"
#endif

namespace pennaru {
namespace {

using namespace pennaru::literals;
using ::testing::HasSubstr;

TEST(FmtWithoutExceptions, FormatCases) {
  for (const test::FormatCase& c : test::kFormatCases) {
    EXPECT_EQ(fmt::format(fmt::runtime(c.format), c.value, test::kWidthArgument), c.text)
        << c.format;
  }
  EXPECT_EQ(fmt::format("{:>{}}|{:+06}", -42_bcd, 6, 42_bcd), "   -42|+00042");
}

TEST(FmtWithoutExceptionsDeathTest, ARefusedFormatEndsTheProgramWithItsMessage) {
  for (const test::RefusedFormat& c : test::kRefusedFormats) {
    EXPECT_DEATH((void)fmt::format(fmt::runtime(c.format), 42_bcd, test::kWidthArgument),
                 HasSubstr(c.message))
        << c.format;
  }
  // Refused when formatting, not when reading the options.
  EXPECT_DEATH((void)fmt::format(fmt::runtime(test::kMissingWidthFormat), 42_bcd, 6),
               HasSubstr(test::kMissingWidthMessage));
  for (const test::RefusedWidth& c : test::kRefusedWidths) {
    std::visit(
        [&](auto width) {
          EXPECT_DEATH((void)fmt::format(fmt::runtime("{:>{}}"), -42_bcd, width),
                       HasSubstr(c.message))
              << width;
        },
        c.width);
  }
}

}  // namespace
}  // namespace pennaru

// GoogleTest itself is built with exceptions and would catch fmt's
// format_error around each test; a program built without exceptions has no
// such frame, so here nothing catches it either. (This main is taken in
// place of gtest_main's.)
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(catch_exceptions, false);
  return RUN_ALL_TESTS();
}
