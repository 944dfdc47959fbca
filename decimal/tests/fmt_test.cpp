// Formatting with fmt: the cases of format_cases.h (shared with the
// <format> test), the messages of the refused format options word for word,
// widths from arguments, and what only fmt has: named arguments, its own
// argument numbering rules and its compile-time checks.
#include "decimal/fmt.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <variant>

#include "decimal/tests/format_cases.h"

namespace pennaru {
namespace {

using namespace pennaru::literals;

// What fmt says to `format` with these arguments: the text, or the message
// of the format_error it throws.
template <typename... Arguments>
std::string formatted(const char* format, const Arguments&... arguments) {
  try {
    return fmt::format(fmt::runtime(format), arguments...);
  } catch (const fmt::format_error& error) {
    return std::string("format_error: ") + error.what();
  }
}

std::string refusal(const char* message) {
  return std::string("format_error: ") + message;
}

TEST(Fmt, FormatCases) {
  for (const test::FormatCase& c : test::kFormatCases) {
    EXPECT_EQ(formatted(c.format, c.value, test::kWidthArgument), c.text) << c.format;
  }
}

TEST(Fmt, RefusedFormatOptionsGiveTheirMessages) {
  for (const test::RefusedFormat& c : test::kRefusedFormats) {
    EXPECT_EQ(formatted(c.format, 42_bcd, test::kWidthArgument), refusal(c.message)) << c.format;
  }
}

TEST(Fmt, WidthArguments) {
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

TEST(Fmt, CompileTimeCheckedFormatStrings) {
  // Read by the formatter's parse when compiled, as fmt checks them.
  EXPECT_EQ(fmt::format("{:>{}}|{:+06}|{}", -42_bcd, 6, 42_bcd, 7), "   -42|+00042|7");
  EXPECT_EQ(fmt::format("{:😀^{}}", 0_bcd, 3), "😀0😀");
  EXPECT_EQ(fmt::format(FMT_STRING("{:005}"), -42_bcd), "-0042");
}

TEST(Fmt, NamedWidthArguments) {
  EXPECT_EQ(fmt::format("{:>{w}}", -42_bcd, fmt::arg("w", 6)), "   -42");
  EXPECT_EQ(formatted("{:*<{width_2}}", 42_bcd, fmt::arg("width_2", 5)), "42***");
  EXPECT_EQ(formatted("{:{w}}", 42_bcd, fmt::arg("w", 'x')),
            refusal("the width argument of a BCD format is not an integer"));
  EXPECT_EQ(formatted("{:{v}}", 42_bcd, fmt::arg("w", 6)),
            refusal("the width argument of a BCD format is missing"));
}

TEST(Fmt, ArgumentNumberingIsFmtsOwn) {
  // Automatic and manual numbering do not mix, for the width as for values.
  EXPECT_EQ(formatted("{:{1}}", 42_bcd, 6),
            refusal("cannot switch from automatic to manual argument indexing"));
  EXPECT_EQ(formatted("{0:{}}", 42_bcd, 6),
            refusal("cannot switch from manual to automatic argument indexing"));
  // The width argument takes its number before the next field's value.
  EXPECT_EQ(formatted("{:{}}{}", 1_bcd, 3, 2_bcd), "  12");
}

TEST(Fmt, WorksWithEveryOutput) {
  std::string out;
  fmt::format_to(std::back_inserter(out), "[{:>5}]", -7_bcd);
  EXPECT_EQ(out, "[   -7]");
  char buffer[4];
  const auto result = fmt::format_to_n(buffer, sizeof buffer, "{:+}", 123456_bcd);
  EXPECT_EQ(result.size, 7u);
  EXPECT_EQ(std::string(buffer, sizeof buffer), "+123");
  EXPECT_EQ(fmt::formatted_size("{:08}", -1_bcd), 8u);
  EXPECT_EQ(fmt::formatted_size("{:{}}", -1_bcd, 100000), 100000u);
}

}  // namespace
}  // namespace pennaru
