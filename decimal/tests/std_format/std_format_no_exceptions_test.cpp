// decimal/format.h in a program built without exceptions (-fno-exceptions)
// on libc++: the accepted formats give the texts std_format_test expects, and
// a refused format ends the program as libc++ ends it for a format error of
// its own, by abort.
#include <gtest/gtest.h>

#include <csignal>
#include <format>
#include <string>
#include <variant>

#include "decimal/format.h"
#include "decimal/tests/format_cases.h"

#if defined(__cpp_exceptions)
#error "this test is meant to be built with -fno-exceptions"
#endif

namespace pennaru {
namespace {

using namespace pennaru::literals;

template <typename... Arguments>
std::string formatted(const char* format, const Arguments&... arguments) {
  return std::vformat(format, std::make_format_args(arguments...));
}

TEST(StdFormatWithoutExceptions, FormatCases) {
  for (const test::FormatCase& c : test::kFormatCases) {
    EXPECT_EQ(formatted(c.format, c.value, test::kWidthArgument), c.text) << c.format;
  }
  EXPECT_EQ(std::format("{:>{}}|{:+06}", -42_bcd, 6, 42_bcd), "   -42|+00042");
}

TEST(StdFormatWithoutExceptionsDeathTest, ARefusedFormatAborts) {
  for (const test::RefusedFormat& c : test::kRefusedFormats) {
    EXPECT_EXIT((void)formatted(c.format, 42_bcd, test::kWidthArgument),
                testing::KilledBySignal(SIGABRT), "")
        << c.format;
  }
  EXPECT_EXIT((void)formatted("{:{w}}", 42_bcd, 6), testing::KilledBySignal(SIGABRT), "");
  EXPECT_EXIT((void)formatted(test::kMissingWidthFormat, 42_bcd, 6),
              testing::KilledBySignal(SIGABRT), "");
  for (const test::RefusedWidth& c : test::kRefusedWidths) {
    std::visit(
        [&](auto width) {
          EXPECT_EXIT((void)formatted("{:>{}}", -42_bcd, width), testing::KilledBySignal(SIGABRT),
                      "")
              << width;
        },
        c.width);
  }
}

}  // namespace
}  // namespace pennaru
