/// @file
/// The format options of an integer, as fmt and `<format>` write them
/// after the ':' of a replacement field, read and applied for BCD. Shared by
/// decimal/fmt.h and decimal/format.h, which differ only in how they report
/// format options they refuse and how they find a width argument; include
/// one of those, not this header.
///
/// ~~~
///   [[fill]align][sign][#][0][width][d]
///
///   fill   any one character (a UTF-8 sequence of up to four bytes) but '{'
///          and '}'; a blank when not given
///   align  '<' left, '>' right, '^' centred (the left side takes the smaller
///          half of an odd padding); without it the number is right-aligned
///   sign   '-' a sign only for negative values (the default), '+' also '+'
///          for the others, ' ' a blank for the others
///   #      accepted; a decimal number has no alternate form
///   0      pads with zeros between the sign and the digits up to the width;
///          ignored when an alignment is given
///   width  the least number of characters: decimal digits (leading zeros
///          allowed after the '0' flag, so {:005} is the flag and width 5) up
///          to 2147483647, or taken from an argument of an integer type:
///          {} the next argument, {n} argument n, {name} a named argument
///          (fmt only)
///   d      decimal, the only presentation
/// ~~~
///
/// These are fmt's rules for an integer with the type d, with two
/// differences: the locale form 'L' is refused, and so is '}' as a fill. The
/// standard's rules for an integer are narrower, and std::format takes the
/// same options for BCD as fmt does: {:005} included.
///
/// A value is negative when its sign is '-'; a negative zero shows as "-0".
/// The digits are those of pennaru::to_chars. Refused, each with its own
/// message (the k... constants below): a fill of '{' or '}', a width beyond
/// an int, a width argument written otherwise than above, a precision, the
/// locale form 'L', any other presentation type, and anything else before
/// the closing '}'; when formatting, a width argument that is missing, not
/// of an integer type (bool and the character types are not), negative, or
/// beyond an int.
#ifndef PENNARU_DECIMAL_FORMAT_SPEC_H_
#define PENNARU_DECIMAL_FORMAT_SPEC_H_

#include <charconv>
#include <climits>
#include <cstddef>
#include <type_traits>

#include "decimal/bcd.h"

namespace pennaru::detail {

// The messages of the format options refused, as the formatters report them.
inline constexpr const char kFormatFillBrace[] = "the fill of a BCD format may not be '{' or '}'";
inline constexpr const char kFormatWidthTooLarge[] = "the width of a BCD format is too large";
inline constexpr const char kFormatWidthArgumentSyntax[] =
    "a width argument of a BCD format is written {}, {index} or {name}";
inline constexpr const char kFormatWidthIndexTooLarge[] =
    "the width argument index of a BCD format is too large";
inline constexpr const char kFormatNoPrecision[] = "a BCD format has no precision";
inline constexpr const char kFormatNoLocale[] = "a BCD format has no locale-specific form";
inline constexpr const char kFormatOnlyTypeD[] = "a BCD format has only the presentation type d";
// ... and those of a width argument found wanting when formatting.
inline constexpr const char kFormatWidthArgumentMissing[] =
    "the width argument of a BCD format is missing";
inline constexpr const char kFormatWidthArgumentNotInteger[] =
    "the width argument of a BCD format is not an integer";
inline constexpr const char kFormatWidthArgumentNegative[] =
    "the width argument of a BCD format is negative";
inline constexpr const char kFormatWidthArgumentTooLarge[] =
    "the width argument of a BCD format is too large";

// Where the width comes from.
enum class WidthFrom : unsigned char {
  kOptions,        // the digits in the options, or none
  kNextArgument,   // {}: the next argument, numbered by the formatter
  kArgumentIndex,  // {n}
  kArgumentName,   // {name}
};

struct FormatOptions {
  char fill[4] = {' ', 0, 0, 0};  // one UTF-8 encoded character
  int fillSize = 1;               // its bytes, 1 to 4
  char align = '\0';              // '<', '>', '^', or '\0' when not given
  char sign = '-';                // '-', '+' or ' '
  bool zeroPad = false;
  int width = 0;
  WidthFrom widthFrom = WidthFrom::kOptions;
  int widthIndex = 0;               // the argument's index, once known
  const char* widthName = nullptr;  // a name inside the format string
  std::size_t widthNameSize = 0;
};

// Where reading format options ended, and why it stopped short (null when
// it did not).
struct FormatOptionsEnd {
  const char* end;
  const char* error;
};

// Bytes of the UTF-8 sequence that `lead` starts: 1 for ASCII and for a byte
// that starts no sequence (taken as one character on its own).
constexpr int utf8Length(unsigned char lead) noexcept {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  return 1;
}

constexpr bool isAlign(char c) noexcept {
  return c == '<' || c == '>' || c == '^';
}

constexpr bool isNameStart(char c) noexcept {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Reads decimal digits at `c` into `value` and moves `c` past them; false
// when the number exceeds INT_MAX (the digits are read to their end all the
// same). Leading zeros do not count.
constexpr bool readNonNegativeInt(const char*& c, const char* last, int& value) noexcept {
  long long number = 0;
  bool fits = true;
  for (; c != last && isDecimalDigit(*c); ++c) {
    number = number * 10 + (*c - '0');
    if (number > INT_MAX) {
      fits = false;
      number = INT_MAX;
    }
  }
  value = static_cast<int>(number);
  return fits;
}

// Reads a width argument at `c`, just after its '{': "}", digits and "}",
// or a name and "}". Moves `c` past the '}'; returns the message when the
// argument is written otherwise.
constexpr const char* readWidthArgument(const char*& c, const char* last,
                                        FormatOptions& options) noexcept {
  if (c != last && *c == '}') {
    options.widthFrom = WidthFrom::kNextArgument;
  } else if (c != last && isDecimalDigit(*c)) {
    // As fmt and <format> write an argument index: no leading zero.
    if (*c == '0' && last - c > 1 && isDecimalDigit(c[1])) return kFormatWidthArgumentSyntax;
    if (!readNonNegativeInt(c, last, options.widthIndex)) return kFormatWidthIndexTooLarge;
    options.widthFrom = WidthFrom::kArgumentIndex;
  } else if (c != last && isNameStart(*c)) {
    const char* name = c;
    while (c != last && (isNameStart(*c) || isDecimalDigit(*c))) ++c;
    options.widthFrom = WidthFrom::kArgumentName;
    options.widthName = name;
    options.widthNameSize = static_cast<std::size_t>(c - name);
  }
  if (c == last || *c != '}') return kFormatWidthArgumentSyntax;
  ++c;
  return nullptr;
}

// Reads the format options in [first, last), which fmt and <format> hand over
// from just after the ':' (or from the '}' when there is none) to the end of
// the format string. Stops at the '}' that ends them: `end` points there.
// A width argument is only noted: the formatter numbers it and finds it.
constexpr FormatOptionsEnd parseFormatOptions(const char* first, const char* last,
                                              FormatOptions& options) noexcept {
  const char* c = first;
  auto at = [&](const char* p) { return p != last ? *p : '\0'; };

  // fill and align: a character followed by an alignment, or an alignment.
  if (c != last && at(c) != '}') {
    const int length = utf8Length(static_cast<unsigned char>(*c));
    if (last - c > length && isAlign(c[length])) {
      if (*c == '{') return {c, kFormatFillBrace};
      for (int i = 0; i < length; ++i) options.fill[i] = c[i];
      options.fillSize = length;
      options.align = c[length];
      c += length + 1;
    } else if (isAlign(at(c))) {
      options.align = *c++;
    }
  }
  if (at(c) == '+' || at(c) == '-' || at(c) == ' ') options.sign = *c++;
  if (at(c) == '#') ++c;
  if (at(c) == '0') {
    options.zeroPad = true;
    ++c;
  }
  if (isDecimalDigit(at(c))) {
    if (!readNonNegativeInt(c, last, options.width)) return {c, kFormatWidthTooLarge};
  } else if (at(c) == '{') {
    ++c;
    if (const char* error = readWidthArgument(c, last, options)) return {c, error};
  }
  if (at(c) == '.') return {c, kFormatNoPrecision};
  if (at(c) == 'L') return {c, kFormatNoLocale};
  if (at(c) == 'd') ++c;
  if (c != last && *c != '}') return {c, kFormatOnlyTypeD};
  return {c, nullptr};
}

// A width read from a formatting argument, or why none was.
struct WidthArgument {
  int width;
  const char* error;
};

// The visitor that fmt's and <format>'s argument visits call with the width
// argument's value: the integer types give a width, every other type (bool
// and the character types included, as fmt and <format> have it) refuses.
struct ReadWidthArgument {
  template <typename T>
  constexpr WidthArgument operator()(T value) const noexcept {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                  !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> &&
                  !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>) {
      if constexpr (std::is_signed_v<T>) {
        if (value < 0) return {0, kFormatWidthArgumentNegative};
      }
      if (static_cast<unsigned long long>(value) > static_cast<unsigned long long>(INT_MAX)) {
        return {0, kFormatWidthArgumentTooLarge};
      }
      return {static_cast<int>(value), nullptr};
    } else {
      (void)value;
      return {0, kFormatWidthArgumentNotInteger};
    }
  }
};

// Writes `value` as `options` says through the output iterator `out` and
// returns the iterator after it. A width from an argument is already in
// `options.width`.
template <typename Out>
Out writeFormatted(Out out, const BCD& value, const FormatOptions& options) {
  char text[BCD::kMaxDigits + 2];
  const char* digits = text;
  const char* digitsEnd = to_chars(text, text + sizeof text, value).ptr;
  char sign = '\0';
  if (*digits == '-') {
    sign = '-';
    ++digits;
  } else if (options.sign != '-') {
    sign = options.sign;
  }
  const int length = static_cast<int>(digitsEnd - digits) + (sign != '\0' ? 1 : 0);
  const int padding = options.width > length ? options.width - length : 0;

  auto put = [&out](char c) { *out++ = c; };
  auto putFill = [&](int count) {
    for (int i = 0; i < count; ++i) {
      for (int b = 0; b < options.fillSize; ++b) put(options.fill[b]);
    }
  };
  auto putNumber = [&](int zeros) {
    if (sign != '\0') put(sign);
    for (int i = 0; i < zeros; ++i) put('0');
    for (const char* d = digits; d != digitsEnd; ++d) put(*d);
  };

  if (options.align == '\0' && options.zeroPad) {
    putNumber(padding);
  } else if (options.align == '<') {
    putNumber(0);
    putFill(padding);
  } else if (options.align == '^') {
    putFill(padding / 2);
    putNumber(0);
    putFill(padding - padding / 2);
  } else {
    putFill(padding);
    putNumber(0);
  }
  return out;
}

}  // namespace pennaru::detail

#endif  // PENNARU_DECIMAL_FORMAT_SPEC_H_
