// Formatting with the standard library's <format> (decimal/format.h): the
// cases of format_cases.h, the same that fmt_test.cpp runs through fmt, the
// messages of the refused format options word for word, widths from
// arguments, and the compile-time checks of std::format.
#include <gtest/gtest.h>

#include <format>
#include <iterator>
#include <string>
#include <variant>

#include "decimal/format.h"
#include "decimal/tests/format_cases.h"

#ifndef PENNARU_HAS_STD_FORMAT
#error "decimal/format.h declares no std::formatter with this standard library"
#endif

namespace pennaru {
namespace {

using namespace pennaru::literals;

// What std::vformat says to `format` with these arguments: the text, or the
// message of the format_error it throws.
template <typename... Arguments>
std::string formatted(const char* format, const Arguments&... arguments) {
  try {
    return std::vformat(format, std::make_format_args(arguments...));
  } catch (const std::format_error& error) {
    return std::string("format_error: ") + error.what();
  }
}

std::string refusal(const char* message) {
  return std::string("format_error: ") + message;
}

TEST(StdFormat, FormatCases) {
  for (const test::FormatCase& c : test::kFormatCases) {
    EXPECT_EQ(formatted(c.format, c.value, test::kWidthArgument), c.text) << c.format;
  }
}

TEST(StdFormat, RefusedFormatOptionsGiveTheirMessages) {
  for (const test::RefusedFormat& c : test::kRefusedFormats) {
    EXPECT_EQ(formatted(c.format, 42_bcd, test::kWidthArgument), refusal(c.message)) << c.format;
  }
}

TEST(StdFormat, WidthArguments) {
  for (const test::AcceptedWidth& c : test::kAcceptedWidths) {
    std::visit([&](auto width) { EXPECT_EQ(formatted("{:>{}}", -42_bcd, width), c.text); },
               c.width);
  }
  for (const test::RefusedWidth& c : test::kRefusedWidths) {
    std::visit(
        [&](auto width) {
          EXPECT_EQ(formatted("{:>{}}", -42_bcd, width), refusal(c.message)) << width;
        },
        c.width);
  }
  EXPECT_EQ(formatted(test::kMissingWidthFormat, 42_bcd, 6), refusal(test::kMissingWidthMessage));
}

TEST(StdFormat, CompileTimeCheckedFormatStrings) {
  // Read by the formatter's parse when compiled, as std::format checks them.
  EXPECT_EQ(std::format("{:>{}}|{:+06}|{}", -42_bcd, 6, 42_bcd, 7), "   -42|+00042|7");
  EXPECT_EQ(std::format("{:😀^{}}", 0_bcd, 3), "😀0😀");
  EXPECT_EQ(std::format("{:005}", -42_bcd), "-0042");
}

TEST(StdFormat, NoNamedWidthArguments) {
  EXPECT_EQ(formatted("{:{w}}", 42_bcd, 6),
            refusal("std::format has no named arguments: the width argument of a BCD format is "
                    "written {} or {index}"));
}

TEST(StdFormat, ArgumentNumberingIsTheStandardsOwn) {
  // Automatic and manual numbering do not mix, for the width as for values.
  EXPECT_THROW((void)std::vformat("{:{1}}", std::make_format_args(42_bcd, 6)), std::format_error);
  EXPECT_THROW((void)std::vformat("{0:{}}", std::make_format_args(42_bcd, 6)), std::format_error);
  // The width argument takes its number before the next field's value.
  EXPECT_EQ(formatted("{:{}}{}", 1_bcd, 3, 2_bcd), "  12");
}

TEST(StdFormat, WorksWithEveryOutput) {
  std::string out;
  std::format_to(std::back_inserter(out), "[{:>5}]", -7_bcd);
  EXPECT_EQ(out, "[   -7]");
  char buffer[4];
  const auto result = std::format_to_n(buffer, sizeof buffer, "{:+}", 123456_bcd);
  EXPECT_EQ(result.size, 7);
  EXPECT_EQ(std::string(buffer, sizeof buffer), "+123");
  EXPECT_EQ(std::formatted_size("{:08}", -1_bcd), 8u);
  EXPECT_EQ(std::formatted_size("{:{}}", -1_bcd, 100000), 100000u);
}

}  // namespace
}  // namespace pennaru
