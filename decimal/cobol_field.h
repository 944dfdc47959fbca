/// @file
/// COBOL numeric fields, byte for byte: packed decimal (COMP-3), unsigned
/// packed without a sign nibble (COMP-6), and zoned decimal (DISPLAY) with
/// the sign overpunched in the last or first digit or standing apart before
/// or after the digits, with implied decimals (`V`).
///
/// A field is described as its COBOL picture describes it (cobol::Field);
/// cobol::read and cobol::write turn its bytes into a BCD and back exactly
/// as GnuCOBOL reads and writes them in ASCII, with or without its
/// `-fsign=EBCDIC` option, and as a mainframe does in EBCDIC (code page 037).
/// The BCD holds the field's digits as an integer: `PIC S9(5)V99` holding
/// -12345.67 reads as -1234567, and cobol::toText and cobol::fromText turn
/// that into the text "-12345.67" and back.
///
/// Which to use for COBOL data: these functions. BCD::toPacked and
/// BCD::fromPacked size a field in bytes, not digits, and write sign C for
/// every value, so they cannot tell `S9(4)` from `S9(5)` nor write an
/// unsigned field as COBOL does; they stay as they are for callers that use
/// them as raw packed-decimal conversions.
///
/// Nothing here allocates, throws or keeps state; every function may be
/// called from any thread.
#ifndef PENNARU_DECIMAL_COBOL_FIELD_H_
#define PENNARU_DECIMAL_COBOL_FIELD_H_

#include <charconv>
#include <cstdint>
#include <span>
#include <string_view>

#include "decimal/bcd.h"

/// COBOL numeric fields (decimal/cobol_field.h).
namespace pennaru::cobol {

/// How a field stores its digits: COBOL's USAGE clause.
enum class Usage : std::uint8_t {
  /// Zoned decimal, one digit a byte (USAGE DISPLAY, COBOL's default).
  display,
  /// Packed decimal, two digits a byte and a sign nibble last (COMP-3,
  /// PACKED-DECIMAL): n / 2 + 1 bytes for n digits.
  packed,
  /// Packed decimal without a sign nibble, always unsigned (COMP-6):
  /// (n + 1) / 2 bytes for n digits.
  packedUnsigned,
};

/// Where the sign of a signed DISPLAY field stands: COBOL's SIGN clause.
enum class SignPosition : std::uint8_t {
  trailing,  ///< with or after the last digit (COBOL's default)
  leading,   ///< with or before the first digit
};

/// The characters of DISPLAY fields: their digits, overpunched signs and
/// separate signs. Packed fields are the same in every character set.
enum class Charset : std::uint8_t {
  /// ASCII as GnuCOBOL writes it by default: digits '0' to '9'; an
  /// overpunched plus leaves the digit as it is, a minus makes it 'p' to 'y'
  /// (-12345 in `S9(5)` is "1234u"); separate signs '+' and '-'.
  ascii,
  /// ASCII as GnuCOBOL writes it with `-fsign=EBCDIC`: an overpunched plus
  /// makes the digit '{' or 'A' to 'I', a minus '}' or 'J' to 'R' (-12345 in
  /// `S9(5)` is "1234N", +12345 "1234E"); otherwise as ascii.
  asciiEbcdicSigns,
  /// EBCDIC, code page 037, as a mainframe writes it: digits F0 to F9; an
  /// overpunched plus makes the zone C, a minus D (-12345 in `S9(5)` is
  /// F1 F2 F3 F4 D5), an unsigned field keeps zone F; separate signs 4E ('+')
  /// and 60 ('-').
  ebcdic,
};

/// Which signs cobol::read accepts.
enum class Reading : std::uint8_t {
  /// Only what COBOL's NUMERIC test accepts: in a signed packed field C and
  /// D, in an unsigned one F; in a signed DISPLAY field the charset's plus
  /// and minus forms (with `-fsign=EBCDIC` and in EBCDIC also an unsigned
  /// digit, as plus), in an unsigned one digits only.
  strict,
  /// Also what the mainframe's decimal instructions accept: packed and
  /// EBCDIC sign nibbles A, C, E, F (plus) and B, D (minus), and in ASCII the
  /// plus and minus forms of both of GnuCOBOL's conventions. A minus sign in
  /// an unsigned field is refused all the same: the field cannot hold it.
  /// Digits are never read leniently.
  lenient,
};

/// A numeric field as COBOL describes it. `PIC S9(5)V99 COMP-3` is
/// `{.digits = 7, .isSigned = true, .scale = 2, .usage = Usage::packed}`;
/// `PIC S9(7) SIGN LEADING SEPARATE` is `{.digits = 7, .isSigned = true,
/// .signPosition = SignPosition::leading, .signSeparate = true}`. The
/// defaults are COBOL's: unsigned, no decimals, DISPLAY, sign trailing and
/// overpunched, ASCII.
struct Field {
  /// All the picture's digits, those after the `V` included: 1 to 32.
  int digits = 1;
  /// The picture starts with `S`. A COMP-6 field is never signed.
  bool isSigned = false;
  /// Implied decimals, the digits after the `V`: 0 to `digits`.
  int scale = 0;
  /// COMP-3, COMP-6 or DISPLAY.
  Usage usage = Usage::display;
  /// SIGN LEADING or TRAILING: only a signed DISPLAY field may lead.
  SignPosition signPosition = SignPosition::trailing;
  /// SIGN ... SEPARATE: only for a signed DISPLAY field.
  bool signSeparate = false;
  /// The character set of a DISPLAY field; packed fields ignore it.
  Charset charset = Charset::ascii;
};

/// Why a field, a value or a text was refused; `none` when it was not.
/// reasonText gives each in words.
enum class Reason : std::uint8_t {
  none = 0,          ///< read or written
  badField,          ///< the Field is not one COBOL can describe (see cobol::check)
  shortSpan,         ///< fewer bytes or less room than the field's length
  badDigit,          ///< a digit nibble above 9, or a byte that is not a digit
  badSign,           ///< a sign the reading does not accept, or a minus in an unsigned field
  padNotZero,        ///< the pad nibble is not 0: more digits than the picture holds
  tooManyDigits,     ///< the value or text has more digits than the picture holds
  negativeUnsigned,  ///< a negative value or text for an unsigned field
  failedValue,       ///< the value's condition code is not 0: its operation failed
  notDecimal,        ///< the value holds a nibble above 9
  tooManyDecimals,   ///< the text has more decimals than the field's scale
  badText,           ///< the text is not a decimal number
};

/// A few words in English for the reason, such as "the pad nibble is not
/// 0": for messages that name the field and the byte beside it.
const char* reasonText(Reason reason) noexcept;

/// Reason::none when `field` is one COBOL can describe, else
/// Reason::badField: digits outside 1 to 32, a scale outside 0 to digits, a
/// signed COMP-6 field, or a leading or separate sign on a field other than
/// a signed DISPLAY one.
constexpr Reason check(const Field& field) noexcept {
  if (field.digits < 1 || field.digits > BCD::kMaxDigits) return Reason::badField;
  if (field.scale < 0 || field.scale > field.digits) return Reason::badField;
  if (field.usage == Usage::packedUnsigned && field.isSigned) return Reason::badField;
  const bool signClause = field.signPosition != SignPosition::trailing || field.signSeparate;
  if (signClause && !(field.usage == Usage::display && field.isSigned)) return Reason::badField;
  return Reason::none;
}

/// The field's length in bytes, 0 when check refuses it: `S9(n) COMP-3`
/// n / 2 + 1, `9(n) COMP-6` (n + 1) / 2, DISPLAY n, and n + 1 with a
/// separate sign.
constexpr int byteLength(const Field& field) noexcept {
  if (check(field) != Reason::none) return 0;
  switch (field.usage) {
    case Usage::packed:
      return field.digits / 2 + 1;
    case Usage::packedUnsigned:
      return (field.digits + 1) / 2;
    case Usage::display:
      break;
  }
  return field.digits + (field.signSeparate ? 1 : 0);
}

/// The most bytes a field takes: `S9(32) SIGN SEPARATE`.
inline constexpr int kMaxFieldBytes = BCD::kMaxDigits + 1;

/// What cobol::read and cobol::fromText give.
struct ReadResult {
  /// The field's digits as an integer, condition code 0; a zero keeps the
  /// sign read. When refused: +0 with condition code 16 (BCD::kRefused).
  BCD value;
  /// Reason::none when read, else why not.
  Reason reason = Reason::none;
  /// Where: the offset of the refused byte in the field (of the refused
  /// character in the text), counted from 0; -1 when read, and when the
  /// reason names no byte (badField, shortSpan).
  int offset = -1;
};

/// Reads the first byteLength(field) bytes of `bytes`. Refused, with the
/// reason and the offset of the first refused byte from the left: a digit
/// nibble or digit byte that is not a digit (badDigit), a pad nibble that is
/// not 0 (padNotZero; an even digit count in COMP-3 and an odd one in COMP-6
/// leave one in the first byte), a sign that `reading` does not accept or a
/// minus in an unsigned field (badSign), a bad description (badField) and
/// fewer bytes than the field's length (shortSpan).
ReadResult read(const Field& field, std::span<const unsigned char> bytes,
                Reading reading = Reading::strict) noexcept;

/// Writes `value`, the field's digits as an integer (-1234567 for -12345.67
/// in `S9(5)V99`), into the first byteLength(field) bytes of `bytes`, as
/// COBOL writes it: digits right-aligned with leading zeros, the preferred
/// signs (C and D, F in an unsigned packed field, and the charset's forms
/// in DISPLAY fields; a zero keeps its sign, as a COBOL MOVE keeps that of
/// -0, except in an unsigned field), and a zero pad nibble. Returns Reason::none, or
/// writes nothing and returns why: a bad description (badField), less room
/// than the field's length (shortSpan), a condition code other than 0
/// (failedValue), a nibble above 9 (notDecimal), a negative value other
/// than a zero for an unsigned field (negativeUnsigned), or more significant
/// digits than the picture holds (tooManyDigits).
Reason write(const Field& field, const BCD& value, std::span<unsigned char> bytes) noexcept;

/// The most characters cobol::toText writes: '-', "0." and 32 digits.
inline constexpr int kMaxTextLength = BCD::kMaxDigits + 3;

/// Writes `value` as a plain decimal with exactly the field's decimals, the
/// digits as BCD::format renders them: "-12345.67" for -1234567 with scale
/// 2, "0.05" for 5, "0.00" for zero (and "-0.00" for a zero with sign '-'),
/// "42" with scale 0. A '-' for a negative value, no sign otherwise; no NUL.
/// Returns the end of the text and an empty error; std::errc::invalid_argument
/// for a bad description or a value with a nibble above 9, and
/// std::errc::value_too_large when the text does not fit into [first, last),
/// both with `last`, what lies in the range then being unspecified. At most
/// kMaxTextLength characters are written.
std::to_chars_result toText(char* first, char* last, const Field& field, const BCD& value) noexcept;

/// Reads a plain decimal for the field: an optional '-' or '+', digits, and
/// optionally a '.' and at most `scale` digits more, at least one digit in
/// all, nothing else ("-12345.67", "19.9", "0", ".5"). The value is the text
/// times 10^scale, so "19.9" reads as 1990 with scale 2; a '-' gives sign
/// '-', also for a zero. Refused, with the offset of the first refused
/// character: a text that is not such a number (badText), more decimals than
/// the scale (tooManyDecimals: never rounded), more integer digits than the
/// picture holds, leading zeros aside (tooManyDigits), a negative number
/// other than a zero for an unsigned field (negativeUnsigned); and a bad
/// description (badField). Any length of text is read to its end; an
/// offset beyond what an int holds is reported as INT_MAX.
ReadResult fromText(const Field& field, std::string_view text) noexcept;

}  // namespace pennaru::cobol

#endif  // PENNARU_DECIMAL_COBOL_FIELD_H_
