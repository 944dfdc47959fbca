// The number in a pasted text: what the calculator takes from the clipboard.
//
// A paste must never put a number in Entry that the text did not mean. The
// text is read from its start and refused at the first character that can
// never belong to a whole number of at most 32 digits, or at its 33rd
// significant digit, so any clipboard is answered at once, however large.
//
// Accepted, with white space around it:
//   an optional sign directly followed by decimal digits, at most 32 of them
//   significant ("-0" keeps its sign; leading zeros are allowed without
//   limit when the digits are not grouped). The sign is '+' or '-', or one
//   of the minus signs other programs copy: the minus sign U+2212 (GNOME
//   Calculator), the figure dash U+2012, the en dash U+2013, the small and
//   the full-width hyphen-minus U+FE63 and U+FF0D, and the full-width plus
//   U+FF0B; the digits are ASCII or full-width (U+FF10 to U+FF19);
//   the digits may be grouped in threes counted from the right, with one
//   kind of separator throughout: ',', '_', the blank, the no-break space
//   (U+00A0), the thin space (U+2009), the narrow no-break space (U+202F),
//   or the user's locale's own (PasteLocale: "." under de_DE and es_ES,
//   "1.234.567").
//   The first group holds one to three digits and does not start with 0:
//   "1,234,567", "-12 345", "1\u2009000";
//   a line copied from the tape: a signed number as above, a blank and the
//   label that follows it there (a key's label, "Paste", or the total marks
//   "*", "*M", "*E"): "   +13023 *", "  -5 +", "+7 >>n, Cpld".
// Refused: anything else, among it a '.' or a decimal comma ("12.5", "1,5",
// "12,50", "0,001"; where the locale groups with '.', a '.' that does not
// group in threes is its decimal point, "12.5"; where its decimal separator
// is ',', a number with a single ',' is read as that locale reads it, a
// decimal comma, "1,234"), a separator that does not stand between groups of
// three ("1,2345", "12_3"), mixed separators ("1,234 567"), letters, an
// exponent, a NUL, and a text with no digit at all. A refusal says why
// (refusal.h), by the first thing that cannot belong to the number.
#ifndef PENNARU_CALCULATOR_ENGINE_PASTED_NUMBER_H_
#define PENNARU_CALCULATOR_ENGINE_PASTED_NUMBER_H_

#include <optional>
#include <string_view>

#include "calculator/engine/refusal.h"
#include "decimal/bcd.h"

namespace pennaru {

// What a pasted text holds: the number, or why it is refused.
struct PastedNumber {
  // The number, with condition code 0; nullopt when the text is refused.
  std::optional<BCD> value;
  // RefusalReason::None when the number was taken; else one of the Paste
  // reasons.
  RefusalReason refusal = RefusalReason::None;
  // For PasteNotADigit: the whole UTF-8 character of the text found where a
  // digit must be; empty when the text ended there (a sign alone).
  std::string_view character;
};

// What the user's locale adds to the reading, handed over by the window as
// data (UTF-8).
struct PasteLocale {
  // The locale's digit-group separator, taken besides the usual ones; empty
  // or a digit or sign for none.
  std::string_view groupSeparator;
  // The locale's decimal separator ("," or ".").
  std::string_view decimalSeparator = ".";
};

// Reads the number `text` (UTF-8) holds, as a user of `locale` means it.
PastedNumber pastedNumber(std::string_view text, const PasteLocale& locale = {}) noexcept;

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_ENGINE_PASTED_NUMBER_H_
