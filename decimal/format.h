/// @file
/// Formatting BCD with the standard library's `<format>`: std::format("{}",
/// value) and the integer format options, exactly as decimal/fmt.h does for
/// fmt (see decimal/format_options.h for every character of them), the width
/// also from an argument by number (`{}` or `{n}`; `<format>` has no named
/// arguments).
///
/// Only where the standard library has `<format>`: where it announces it by
/// __cpp_lib_format, and in libc++ 16 and later where `<format>` is enabled
/// without being announced (libc++ 16 enables it with
/// -fexperimental-library). GCC 12's libstdc++ has none, and there this
/// header declares nothing; use decimal/fmt.h there. Format options that the
/// formatter refuses are a compile-time error where the format string is
/// checked at compile time, and std::format_error otherwise, with the
/// messages of decimal/format_options.h. Built without exceptions
/// (-fno-exceptions), the header reports a refusal as the standard library
/// then reports its own format errors: the program ends (libc++ and
/// libstdc++ abort, their newer versions with the message).
#ifndef PENNARU_DECIMAL_FORMAT_H_
#define PENNARU_DECIMAL_FORMAT_H_

#include <version>

#if defined(__cpp_lib_format) || (defined(_LIBCPP_VERSION) && _LIBCPP_VERSION >= 160000 && \
                                  !defined(_LIBCPP_HAS_NO_INCOMPLETE_FORMAT))
/// Defined where decimal/format.h declares std::formatter<pennaru::BCD>.
#define PENNARU_HAS_STD_FORMAT 1

#include <cstdlib>
#include <format>
#include <string_view>

#include "decimal/bcd.h"
#include "decimal/format_options.h"

namespace pennaru::detail {
inline constexpr const char kFormatNoNamedArguments[] =
    "std::format has no named arguments: the width argument of a BCD format is written {} or "
    "{index}";

// Refuses a format as the standard library refuses its own: std::format_error
// with the message, and without exceptions the library's own way for that
// case (libc++ and libstdc++ abort; elsewhere the program aborts here). Not
// constexpr, so that reaching it in a format string checked at compile time
// is a compile error.
[[noreturn]] inline void refuseStdFormat(const char* message) {
#if defined(__cpp_exceptions)
  throw std::format_error(message);
#elif defined(_LIBCPP_VERSION) || defined(__GLIBCXX__)
  std::__throw_format_error(message);
#else
  std::abort();
#endif
}
}  // namespace pennaru::detail

/// The standard library's names for BCD.
namespace std {

/// Formats a pennaru::BCD: `{}` gives the text of pennaru::to_chars, and
/// fill, alignment, sign, '0' and width work as for an integer.
template <>
struct formatter<pennaru::BCD, char> {
  /// Reads the format options up to their closing '}' and returns where it
  /// ended; refuses what an integer's format options do not allow, and
  /// numbers a width argument.
  constexpr auto parse(std::format_parse_context& context) -> decltype(context.begin()) {
    using pennaru::detail::WidthFrom;
    const std::string_view text(context.begin(), context.end());
    const pennaru::detail::FormatOptionsEnd read =
        pennaru::detail::parseFormatOptions(text.data(), text.data() + text.size(), options_);
    if (read.error != nullptr) pennaru::detail::refuseStdFormat(read.error);
    if (options_.widthFrom == WidthFrom::kNextArgument) {
      options_.widthIndex = static_cast<int>(context.next_arg_id());
    } else if (options_.widthFrom == WidthFrom::kArgumentIndex) {
      context.check_arg_id(static_cast<std::size_t>(options_.widthIndex));
    } else if (options_.widthFrom == WidthFrom::kArgumentName) {
      pennaru::detail::refuseStdFormat(pennaru::detail::kFormatNoNamedArguments);
    }
    return context.begin() + (read.end - text.data());
  }

  /// Writes `value` as the format options say and returns the output
  /// iterator after it.
  template <typename FormatContext>
  auto format(const pennaru::BCD& value, FormatContext& context) const -> decltype(context.out()) {
    using pennaru::detail::WidthFrom;
    if (options_.widthFrom == WidthFrom::kOptions) {
      return pennaru::detail::writeFormatted(context.out(), value, options_);
    }
    const auto argument = context.arg(static_cast<std::size_t>(options_.widthIndex));
    if (!argument) pennaru::detail::refuseStdFormat(pennaru::detail::kFormatWidthArgumentMissing);
#if defined(__cpp_lib_format) && __cpp_lib_format >= 202306L
    const pennaru::detail::WidthArgument width =
        argument.visit(pennaru::detail::ReadWidthArgument{});
#else
    const pennaru::detail::WidthArgument width =
        std::visit_format_arg(pennaru::detail::ReadWidthArgument{}, argument);
#endif
    if (width.error != nullptr) pennaru::detail::refuseStdFormat(width.error);
    pennaru::detail::FormatOptions options = options_;
    options.width = width.width;
    return pennaru::detail::writeFormatted(context.out(), value, options);
  }

 private:
  pennaru::detail::FormatOptions options_;
};

}  // namespace std

#endif  // <format> is there

#endif  // PENNARU_DECIMAL_FORMAT_H_
