// Formatting with fmt: the plain text, the integer format options, and the
// format options refused.
#include "decimal/fmt.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <charconv>
#include <iterator>
#include <string>

#include "decimal/tests/test_support.h"

namespace pennaru {
namespace {

using namespace pennaru::literals;
using test::val;

TEST(Fmt, PlainFieldGivesTheTextOfToChars) {
  const BCD values[] = {BCD(),
                        val("-0"),
                        42_bcd,
                        -42_bcd,
                        std::numeric_limits<BCD>::max(),
                        std::numeric_limits<BCD>::lowest(),
                        test::withSign('*', "7", 16)};
  for (const BCD& v : values) {
    char text[40];
    const auto end = to_chars(text, text + sizeof text, v).ptr;
    EXPECT_EQ(fmt::format("{}", v), std::string(text, end));
  }
  EXPECT_EQ(fmt::format("{} and {}", -0_bcd, 12345678901234567890123456789012_bcd),
            "-0 and 12345678901234567890123456789012");
}

TEST(Fmt, IntegerFormatOptions) {
  struct Case {
    const char* options;
    BCD value;
    std::string text;
  } cases[] = {
      // sign
      {"{:+}", 42_bcd, "+42"},
      {"{:+}", -42_bcd, "-42"},
      {"{:+}", 0_bcd, "+0"},
      {"{:+}", -0_bcd, "-0"},
      {"{:-}", 42_bcd, "42"},
      {"{: }", 42_bcd, " 42"},
      {"{: }", -42_bcd, "-42"},
      // width and alignment: numbers go right by default
      {"{:6}", -42_bcd, "   -42"},
      {"{:2}", -42_bcd, "-42"},
      {"{:<6}", -42_bcd, "-42   "},
      {"{:>6}", -42_bcd, "   -42"},
      {"{:^6}", -42_bcd, " -42  "},
      {"{:^7}", -42_bcd, "  -42  "},
      // fill
      {"{:*<6}", 42_bcd, "42****"},
      {"{:0>6}", -42_bcd, "000-42"},
      {"{:.^8}", 42_bcd, "...42..."},
      {"{:→>5}", 7_bcd, "→→→→7"},
      // zero padding goes between the sign and the digits
      {"{:06}", -42_bcd, "-00042"},
      {"{:+06}", 42_bcd, "+00042"},
      {"{: 06}", 42_bcd, " 00042"},
      {"{:06}", -0_bcd, "-00000"},
      {"{:<06}", -42_bcd, "-42   "},  // an alignment overrides it
      // the alternate form and the type d change nothing
      {"{:#}", 42_bcd, "42"},
      {"{:d}", -42_bcd, "-42"},
      {"{:+#08d}", 42_bcd, "+0000042"},
      // the widest value
      {"{:+35}", std::numeric_limits<BCD>::max(), "  +" + std::string(32, '9')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fmt::format(fmt::runtime(c.options), c.value), c.text) << c.options;
  }
}

TEST(Fmt, RefusedFormatOptionsThrowFormatError) {
  const char* refused[] = {
      "{:x}",          "{:b}",   "{:o}", "{:c}", "{:s}", "{:e}",  // other presentations
      "{:.2}",         "{:6.2}",                                  // a precision
      "{:L}",                                                     // the locale form
      "{:{}}",                                                    // a width from an argument
      "{:{<6}",                                                   // '{' as the fill
      "{:9999999999}",                                            // a width beyond an int
      "{:+-}",         "{:6x}",
  };
  for (const char* options : refused) {
    EXPECT_THROW((void)fmt::format(fmt::runtime(options), 42_bcd, 6), fmt::format_error) << options;
  }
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
}

}  // namespace
}  // namespace pennaru
