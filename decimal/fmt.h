/// @file
/// Formatting BCD with fmt: fmt::format("{}", value) gives the text of
/// pennaru::to_chars ("-42", "0", "-0"), and the integer format options
/// apply: fill and alignment, sign, '0' padding and width, as in
/// fmt::format("{:+>12}", 42_bcd). See decimal/format_options.h for every
/// character of them.
///
/// The library itself does not need fmt: only code that includes this header
/// does (CMake: find_package(Pennaru COMPONENTS fmt) and the target
/// pennaru::fmt; pkg-config: pennaru-fmt). Format options that the formatter
/// refuses are a compile-time error where fmt checks format strings at
/// compile time, and fmt's format_error otherwise.
#ifndef PENNARU_DECIMAL_FMT_H_
#define PENNARU_DECIMAL_FMT_H_

#include <fmt/format.h>

#include "decimal/bcd.h"
#include "decimal/format_options.h"

/// fmt's names for BCD.
namespace fmt {

/// Formats a pennaru::BCD: `{}` gives the text of pennaru::to_chars, and
/// fill, alignment, sign, '0' and width work as for an integer.
template <>
struct formatter<pennaru::BCD> {
  /// Reads the format options up to their closing '}' and returns where it
  /// ended; refuses what an integer's format options do not allow.
  constexpr auto parse(fmt::format_parse_context& context) -> decltype(context.begin()) {
    const auto begin = context.begin();
    const pennaru::detail::FormatOptionsEnd read =
        pennaru::detail::parseFormatOptions(begin, context.end(), options_);
    if (read.error != nullptr) {
#if FMT_VERSION >= 110000
      fmt::report_error(read.error);
#elif FMT_VERSION >= 100000
      fmt::detail::throw_format_error(read.error);
#else
      context.on_error(read.error);
#endif
    }
    return begin + (read.end - begin);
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

}  // namespace fmt

#endif  // PENNARU_DECIMAL_FMT_H_
