/// @file
/// Formatting BCD with the standard library's `<format>`: std::format("{}",
/// value) and the integer format options, exactly as decimal/fmt.h does for
/// fmt (see decimal/format_options.h for every character of them).
///
/// Only where the standard library has `<format>`, which it announces by
/// __cpp_lib_format: GCC 12's libstdc++ and Clang 14's libc++ do not, and
/// there this header declares nothing; use decimal/fmt.h there. Format
/// options that the formatter refuses are a compile-time error where the
/// format string is checked at compile time, and std::format_error otherwise.
#ifndef PENNARU_DECIMAL_FORMAT_H_
#define PENNARU_DECIMAL_FORMAT_H_

#include <version>

#if defined(__cpp_lib_format)

#include <format>
#include <string_view>

#include "decimal/bcd.h"
#include "decimal/format_options.h"

/// The standard library's names for BCD.
namespace std {

/// Formats a pennaru::BCD: `{}` gives the text of pennaru::to_chars, and
/// fill, alignment, sign, '0' and width work as for an integer.
template <>
struct formatter<pennaru::BCD, char> {
  /// Reads the format options up to their closing '}' and returns where it
  /// ended; refuses what an integer's format options do not allow.
  constexpr auto parse(std::format_parse_context& context) -> decltype(context.begin()) {
    const std::string_view text(context.begin(), context.end());
    const pennaru::detail::FormatOptionsEnd read =
        pennaru::detail::parseFormatOptions(text.data(), text.data() + text.size(), options_);
    if (read.error != nullptr) throw std::format_error(read.error);
    return context.begin() + (read.end - text.data());
  }

  /// Writes `value` as the format options say and returns the output
  /// iterator after it.
  template <typename FormatContext>
  auto format(const pennaru::BCD& value, FormatContext& context) const -> decltype(context.out()) {
    return pennaru::detail::writeFormatted(context.out(), value, options_);
  }

 private:
  pennaru::detail::FormatOptions options_;
};

}  // namespace std

#endif  // defined(__cpp_lib_format)

#endif  // PENNARU_DECIMAL_FORMAT_H_
