/// @file
/// The format options of an integer, as fmt and `<format>` write them
/// after the ':' of a replacement field, read and applied for BCD. Shared by
/// decimal/fmt.h and decimal/format.h, which differ only in how they report
/// format options they refuse; include one of those, not this header.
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
///   width  the least number of characters, a decimal number of at most
///          9 digits
///   d      decimal, the only presentation
/// ~~~
///
/// A value is negative when its sign is '-'; a negative zero shows as "-0".
/// The digits are those of pennaru::to_chars. Refused, each with its own
/// message: a precision, the locale form 'L', a width or precision taken from
/// an argument ("{:{}}"), any other presentation type, and anything else
/// before the closing '}'.
#ifndef PENNARU_DECIMAL_FORMAT_SPEC_H_
#define PENNARU_DECIMAL_FORMAT_SPEC_H_

#include <charconv>
#include <cstddef>

#include "decimal/bcd.h"

namespace pennaru::detail {

struct FormatOptions {
  char fill[4] = {' ', 0, 0, 0};  // one UTF-8 encoded character
  int fillSize = 1;               // its bytes, 1 to 4
  char align = '\0';              // '<', '>', '^', or '\0' when not given
  char sign = '-';                // '-', '+' or ' '
  bool zeroPad = false;
  int width = 0;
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

// Reads the format options in [first, last), which fmt and <format> hand over
// from just after the ':' (or from the '}' when there is none) to the end of
// the format string. Stops at the '}' that ends them: `end` points there.
constexpr FormatOptionsEnd parseFormatOptions(const char* first, const char* last,
                                              FormatOptions& options) noexcept {
  const char* c = first;
  auto at = [&](const char* p) { return p != last ? *p : '\0'; };

  // fill and align: a character followed by an alignment, or an alignment.
  if (c != last && at(c) != '}') {
    const int length = utf8Length(static_cast<unsigned char>(*c));
    if (last - c > length && isAlign(c[length])) {
      if (*c == '{') return {c, "the fill of a BCD format may not be '{' or '}'"};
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
  if (at(c) >= '1' && at(c) <= '9') {
    int width = 0;
    int digits = 0;
    for (; at(c) >= '0' && at(c) <= '9'; ++c) {
      if (++digits > 9) return {c, "the width of a BCD format is too large"};
      width = width * 10 + (*c - '0');
    }
    options.width = width;
  }
  if (at(c) == '{') return {c, "a BCD format takes no width or precision from an argument"};
  if (at(c) == '.') return {c, "a BCD format has no precision"};
  if (at(c) == 'L') return {c, "a BCD format has no locale-specific form"};
  if (at(c) == 'd') ++c;
  if (c != last && *c != '}') return {c, "a BCD format has only the presentation type d"};
  return {c, nullptr};
}

// Writes `value` as `options` says through the output iterator `out` and
// returns the iterator after it.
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
