// The cases of formatting a BCD, one table for both formatters: fmt_test.cpp
// runs them through fmt (decimal/fmt.h), std_format/std_format_test.cpp
// through <format> (decimal/format.h). Plain data: no fmt, no <format>, no
// GoogleTest, so that it builds with any standard library.
#ifndef PENNARU_DECIMAL_TESTS_FORMAT_CASES_H_
#define PENNARU_DECIMAL_TESTS_FORMAT_CASES_H_

#include <limits>
#include <string>
#include <variant>

#include "decimal/bcd.h"

namespace pennaru::test {

using namespace pennaru::literals;

// A 7 whose sign is '*': only '-' is negative.
inline BCD starSeven() {
  const unsigned char digits[BCD::kDigitBytes] = {0, 0, 0, 0, 0, 0, 0, 0,
                                                  0, 0, 0, 0, 0, 0, 0, 0x07};
  return BCD(digits, '*', 0);
}

// Format options and the text they give. Each case formats `value` with 6
// as the next argument, for the widths taken from an argument.
struct FormatCase {
  const char* format;
  BCD value;
  std::string text;
};

inline constexpr int kWidthArgument = 6;

inline const FormatCase kFormatCases[] = {
    // the plain field: the text of to_chars
    {"{}", 42_bcd, "42"},
    {"{}", -42_bcd, "-42"},
    {"{}", 0_bcd, "0"},
    {"{}", -0_bcd, "-0"},
    {"{}", starSeven(), "7"},
    {"{}", std::numeric_limits<BCD>::lowest(), "-" + std::string(32, '9')},
    // sign
    {"{:+}", 42_bcd, "+42"},
    {"{:+}", -42_bcd, "-42"},
    {"{:+}", 0_bcd, "+0"},
    {"{:+}", -0_bcd, "-0"},
    {"{:+}", starSeven(), "+7"},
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
    {"{:<}", -42_bcd, "-42"},
    // fill: a character of one to four UTF-8 bytes, alignment characters too
    {"{:*<6}", 42_bcd, "42****"},
    {"{:0>6}", -42_bcd, "000-42"},
    {"{:.^8}", 42_bcd, "...42..."},
    {"{:<<5}", 42_bcd, "42<<<"},
    {"{:+>5}", 42_bcd, "+++42"},
    {"{:é>5}", 7_bcd, "éééé7"},
    {"{:→>5}", 7_bcd, "→→→→7"},
    {"{:😀>5}", 7_bcd, "😀😀😀😀7"},
    {"{:😀^6}", -42_bcd, "😀-42😀😀"},
    {"{:😀<3}", 0_bcd, "0😀😀"},
    // zero padding goes between the sign and the digits
    {"{:06}", -42_bcd, "-00042"},
    {"{:+06}", 42_bcd, "+00042"},
    {"{: 06}", 42_bcd, " 00042"},
    {"{:06}", -0_bcd, "-00000"},
    {"{:<06}", -42_bcd, "-42   "},  // an alignment overrides it
    {"{:*^07}", -42_bcd, "**-42**"},
    // the '0' flag followed by a width with leading zeros, as fmt reads it
    {"{:005}", -42_bcd, "-0042"},
    {"{:+005}", 42_bcd, "+0042"},
    {"{:0005}", 7_bcd, "00007"},
    {"{:0}", -42_bcd, "-42"},
    {"{:00}", -42_bcd, "-42"},
    {"{:00000000000000000005}", 7_bcd, "00007"},
    // the alternate form and the type d change nothing
    {"{:#}", 42_bcd, "42"},
    {"{:d}", -42_bcd, "-42"},
    {"{:#d}", -42_bcd, "-42"},
    {"{:+#08d}", 42_bcd, "+0000042"},
    {"{:#005}", -42_bcd, "-0042"},
    // the width from an argument (6)
    {"{:{}}", -42_bcd, "   -42"},
    {"{:>{}}", 42_bcd, "    42"},
    {"{:<{}}", -42_bcd, "-42   "},
    {"{:*^{}}", 42_bcd, "**42**"},
    {"{:0{}}", -42_bcd, "-00042"},
    {"{:+0{}d}", 42_bcd, "+00042"},
    {"{0:{1}}", -42_bcd, "   -42"},
    {"{0:😀>{1}} {0}", 7_bcd, "😀😀😀😀😀7 7"},
    {"{1}{0:{1}}", 42_bcd, "6    42"},
    // the widest value
    {"{:+35}", std::numeric_limits<BCD>::max(), "  +" + std::string(32, '9')},
    {"{:^36}", std::numeric_limits<BCD>::lowest(), " -" + std::string(32, '9') + "  "},
};

// Format options refused when they are read, with the message, word for
// word. Each is formatted with a value and 6 as the next argument.
struct RefusedFormat {
  const char* format;
  const char* message;
};

inline constexpr const char kOnlyTypeD[] = "a BCD format has only the presentation type d";
inline constexpr const char kNoPrecision[] = "a BCD format has no precision";
inline constexpr const char kWidthArgumentSyntax[] =
    "a width argument of a BCD format is written {}, {index} or {name}";

inline const RefusedFormat kRefusedFormats[] = {
    // other presentations
    {"{:x}", kOnlyTypeD},
    {"{:X}", kOnlyTypeD},
    {"{:b}", kOnlyTypeD},
    {"{:o}", kOnlyTypeD},
    {"{:c}", kOnlyTypeD},
    {"{:s}", kOnlyTypeD},
    {"{:e}", kOnlyTypeD},
    {"{:6x}", kOnlyTypeD},
    {"{:dd}", kOnlyTypeD},
    {"{:+-}", kOnlyTypeD},
    {"{:^<>6}", kOnlyTypeD},
    {"{:\xF0\x9F\x98>5}", kOnlyTypeD},  // a fill of a 4-byte lead and two bytes
    // a precision, also from an argument
    {"{:.2}", kNoPrecision},
    {"{:6.2}", kNoPrecision},
    {"{:.{}}", kNoPrecision},
    {"{:{}.2}", kNoPrecision},
    // the locale form
    {"{:L}", "a BCD format has no locale-specific form"},
    {"{:6Ld}", "a BCD format has no locale-specific form"},
    // '{' as the fill
    {"{:{<6}", "the fill of a BCD format may not be '{' or '}'"},
    // widths beyond an int
    {"{:2147483648}", "the width of a BCD format is too large"},
    {"{:99999999999999999999}", "the width of a BCD format is too large"},
    {"{:02147483648}", "the width of a BCD format is too large"},
    // a width argument written otherwise than {}, {index} or {name}
    {"{:{-1}}", kWidthArgumentSyntax},
    {"{:{ }}", kWidthArgumentSyntax},
    {"{:{01}}", kWidthArgumentSyntax},
    {"{:{1x}}", kWidthArgumentSyntax},
    {"{:{", kWidthArgumentSyntax},
    {"{0:{2147483648}}", "the width argument index of a BCD format is too large"},
};

// A width argument of some type, for the cases below.
using WidthValue =
    std::variant<int, unsigned, long long, unsigned long long, bool, char, double, const char*>;

// Widths from arguments of the integer types, and what they give for -42
// with "{:>{}}".
struct AcceptedWidth {
  WidthValue width;
  std::string text;
};

inline const AcceptedWidth kAcceptedWidths[] = {
    {0, "-42"}, {2, "-42"}, {5, "  -42"}, {7u, "    -42"}, {6LL, "   -42"}, {4ULL, " -42"},
};

// Width arguments refused when formatting "{:>{}}", with the message.
struct RefusedWidth {
  WidthValue width;
  const char* message;
};

inline constexpr const char kWidthNotInteger[] =
    "the width argument of a BCD format is not an integer";
inline constexpr const char kWidthTooLarge[] = "the width argument of a BCD format is too large";

inline const RefusedWidth kRefusedWidths[] = {
    {-1, "the width argument of a BCD format is negative"},
    {-9223372036854775807LL, "the width argument of a BCD format is negative"},
    {2147483648LL, kWidthTooLarge},
    {2147483648u, kWidthTooLarge},
    {18446744073709551615ULL, kWidthTooLarge},
    {true, kWidthNotInteger},
    {'6', kWidthNotInteger},
    {6.0, kWidthNotInteger},
    {"6", kWidthNotInteger},
};

// A width argument that is not there: "{0:{2}}" formatted with two arguments.
inline constexpr const char kMissingWidthFormat[] = "{0:{2}}";
inline constexpr const char kMissingWidthMessage[] =
    "the width argument of a BCD format is missing";

}  // namespace pennaru::test

#endif  // PENNARU_DECIMAL_TESTS_FORMAT_CASES_H_
