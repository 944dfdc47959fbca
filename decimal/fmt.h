/// @file
/// Formatting BCD with fmt: fmt::format("{}", value) gives the text of
/// pennaru::to_chars ("-42", "0", "-0"), and the integer format options
/// apply: fill and alignment, sign, '0' padding and width, the width also
/// from an argument, as in fmt::format("{:+>12}", 42_bcd) or
/// fmt::format("{:>{}}", 42_bcd, width). See decimal/format_options.h for
/// every character of them.
///
/// The library itself does not need fmt: only code that includes this header
/// does (CMake: find_package(Pennaru COMPONENTS fmt) and the target
/// pennaru::fmt; pkg-config: pennaru-fmt). Format options that the formatter
/// refuses are a compile-time error where fmt checks format strings at
/// compile time, and fmt::format_error otherwise, with the messages of
/// decimal/format_options.h; so is a width argument that is not an integer
/// where fmt knows the arguments' types at compile time. The formatter
/// reports a refusal through fmt's own error path, as fmt reports a bad
/// format of its own, so the header also builds with -fno-exceptions; there
/// a refusal ends the program the way fmt's own errors do, with the message.
#ifndef PENNARU_DECIMAL_FMT_H_
#define PENNARU_DECIMAL_FMT_H_

#include <fmt/format.h>

#include <cstdlib>

#include "decimal/bcd.h"
#include "decimal/format_options.h"

namespace pennaru::detail {

// Refuses a format through fmt's own error path, the one fmt takes for its
// own format errors (fmt::report_error from fmt 11, the context's on_error
// before): it throws fmt::format_error with the message, and in a program
// built without exceptions does what fmt does then. Not constexpr, so that
// reaching it in a format string checked at compile time is a compile error.
// Never returns: should fmt's path return (a header-only fmt built without
// exceptions and without assertions), the program stops here rather than
// write a refused format.
template <typename Context>
[[noreturn]] void refuseFormat([[maybe_unused]] Context& context, const char* message) {
#if FMT_VERSION >= 110000
  fmt::report_error(message);
#else
  context.on_error(message);
#endif
  std::abort();
}

}  // namespace pennaru::detail

/// fmt's names for BCD.
namespace fmt {

/// Formats a pennaru::BCD: `{}` gives the text of pennaru::to_chars, and
/// fill, alignment, sign, '0' and width work as for an integer.
template <>
struct formatter<pennaru::BCD> {
  /// Reads the format options up to their closing '}' and returns where it
  /// ended; refuses what an integer's format options do not allow, and
  /// numbers a width argument.
  constexpr auto parse(fmt::format_parse_context& context) -> decltype(context.begin()) {
    using pennaru::detail::WidthFrom;
    const auto begin = context.begin();
    const pennaru::detail::FormatOptionsEnd read =
        pennaru::detail::parseFormatOptions(begin, context.end(), options_);
    if (read.error != nullptr) pennaru::detail::refuseFormat(context, read.error);
    if (options_.widthFrom == WidthFrom::kNextArgument) {
      options_.widthIndex = context.next_arg_id();
      context.check_dynamic_spec(options_.widthIndex);
    } else if (options_.widthFrom == WidthFrom::kArgumentIndex) {
      context.check_arg_id(options_.widthIndex);
      context.check_dynamic_spec(options_.widthIndex);
    } else if (options_.widthFrom == WidthFrom::kArgumentName) {
      context.check_arg_id(fmt::string_view(options_.widthName, options_.widthNameSize));
    }
    return begin + (read.end - begin);
  }

  /// Writes `value` as the format options say and returns the output
  /// iterator after it.
  template <typename FormatContext>
  auto format(const pennaru::BCD& value, FormatContext& context) const -> decltype(context.out()) {
    using pennaru::detail::WidthFrom;
    if (options_.widthFrom == WidthFrom::kOptions) {
      return pennaru::detail::writeFormatted(context.out(), value, options_);
    }
    const auto argument =
        options_.widthFrom == WidthFrom::kArgumentName
            ? context.arg(fmt::string_view(options_.widthName, options_.widthNameSize))
            : context.arg(options_.widthIndex);
    if (!argument) {
      pennaru::detail::refuseFormat(context, pennaru::detail::kFormatWidthArgumentMissing);
    }
#if FMT_VERSION >= 110000
    const pennaru::detail::WidthArgument width =
        argument.visit(pennaru::detail::ReadWidthArgument{});
#else
    const pennaru::detail::WidthArgument width =
        fmt::visit_format_arg(pennaru::detail::ReadWidthArgument{}, argument);
#endif
    if (width.error != nullptr) pennaru::detail::refuseFormat(context, width.error);
    pennaru::detail::FormatOptions options = options_;
    options.width = width.width;
    return pennaru::detail::writeFormatted(context.out(), value, options);
  }

 private:
  pennaru::detail::FormatOptions options_;
};

}  // namespace fmt

#endif  // PENNARU_DECIMAL_FMT_H_
