/// @file
/// Pennaru decimal: exact signed integers of up to 32 decimal digits, kept in
/// packed decimal form (two digits a byte) together with a sign character and
/// a condition code that tells how the operation that produced the value ended.
///
/// Every arithmetic operation is built on one table-driven digit adder,
/// `BCD::bcdAdder`: each digit step is one read of its table. The operations
/// call it, or, for decimal digits, read its table directly on the path
/// chosen for the processor (multiplication and division on every path,
/// addition, subtraction and comparison on the vector paths), with the
/// digits, signs and codes its calls would give (docs/decimal-design.md).
/// Nothing in this library throws, allocates, logs or prints;
/// failures are reported only through condition codes and returned ints.
///
/// Why the interface looks as it does (a unary minus that changes its
/// operand, comparisons that return int, a char selector for quotient or
/// remainder, the adder's numeric modes), which parts callers rely on, and
/// what to write where the usual C++ semantics are wanted:
/// docs/decimal-interface.md. For C++ programmers there are also operator<=>
/// (BCD is std::regular and std::totally_ordered, so std::ranges::sort and
/// its kin take it), std::numeric_limits, std::hash, pennaru::to_chars and
/// from_chars, the _bcd literal (below), and formatting in decimal/fmt.h and
/// decimal/format.h.
///
/// Layout of a digit string (the `digits` field, and every 16-byte string the
/// static members take): two decimal digits a byte, most significant first.
/// The high nibble of byte 0 holds the digit for 10^31, the low nibble of
/// byte 15 the units digit. Digit place p (0 for units, up to 31) lies in
/// byte 15 - p/2, in the low nibble when p is even, the high nibble when odd.
///
/// Nibbles 10 to 15 are not decimal digits. They can only enter a value
/// through the raw digit-string constructor, which copies without checking.
/// Every operation stays inside its 16 bytes and ends for such values too, but
/// the digits it produces from them are not meaningful, and they have no
/// order among themselves (see compare).
///
/// Signs: a value is negative exactly when `sign == '-'`; any other character
/// counts as non-negative. A zero may carry either sign, and the two zeros
/// compare unequal ('-0' < '+0'). Comparison, negation, the remainder's sign,
/// to_chars and the packed fields go by that test. Where the signs of two
/// operands meet, in addSigned (so + and -), operator* and the quotient of
/// divide (/), the two sign characters are compared as they are: '+' and ' ' are
/// different signs, so '+' times a value whose sign is ' ' gives '-', and
/// +2 plus a 6 whose sign is ' ' subtracts the magnitudes (a 4 with sign ' ').
///
/// Threads: a BCD is a plain value with no shared state. Distinct objects may
/// be used from any number of threads at once, and one object may be read by
/// many threads at once; an object that one thread changes (assignment,
/// compound assignment, the shifts, the unary minus, bcdAdder's target) must
/// not be used by another thread meanwhile, as for any value type. What the
/// library keeps besides values is built once and then only read: the
/// adder's table is a constant computed at compile time; the first
/// arithmetic operation chooses the path by which the table is read on this
/// processor (reading PENNARU_ADDER_PATH from the environment then), and a
/// vector path builds its lookup columns at its first use, each as a
/// function-local static, which the language initializes exactly once even
/// when threads reach it together. The counting build (PENNARU_COUNT_ADDER)
/// keeps its counts per thread.
#ifndef PENNARU_DECIMAL_BCD_H_
#define PENNARU_DECIMAL_BCD_H_

#include <charconv>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <type_traits>

/// The library's namespace.
namespace pennaru {

/// A signed decimal integer of up to 32 digits in packed decimal form, with
/// a sign character and the condition code of the operation that produced
/// it. Its interface is described in full below; why it looks as it does,
/// and what to use where the usual C++ semantics are wanted, is in
/// docs/decimal-interface.md ("Why the interface looks like this").
class BCD {
 public:
  // Sizes.
  static constexpr int kDigitBytes = 16;  ///< bytes of a digit string
  static constexpr int kMaxDigits = 32;   ///< digits a value holds
  /// Room `format` needs: 33 characters and the NUL with 0 decimals, 35 and
  /// the NUL with 1 to 32 decimals.
  static constexpr int kFormatSize = 36;

  // Condition codes (`condCode`, `getCondCode`).
  static constexpr int kCompleted = 0;            ///< the operation completed
  static constexpr int kCarry = 1;                ///< a sum or difference needed a 33rd digit
  static constexpr int kBadMultiplierDigit = 12;  ///< multiplier nibble above 9
  static constexpr int kRefused = 16;             ///< refused or failed (see each operation)
  // A product that does not fit reports the sum of the adder's results for
  // the multiplier digit where it overflowed, which may also be 1 or 16; see
  // operator*.

  // Results of `bcdAdder` besides 0 and 1.
  static constexpr int kAdderLeftOver = 15;  ///< an operand digit fell outside the target
  static constexpr int kAdderBadMode = 14;   ///< an argument outside its range

  // Results of `compare`.
  static constexpr int kGreater = 8;  ///< the left value is the greater
  static constexpr int kLess = 4;     ///< the left value is the lesser
  static constexpr int kEqual = 2;    ///< the values are equal

  // ---------------------------------------------------------------------------
  // Construction and assignment

  /// +0, condition code 0.
  constexpr BCD() noexcept : digits{}, sign('+'), condCode(kCompleted) {}

  /// Copies digits, sign and condition code.
  BCD(const BCD& other) noexcept = default;

  /// Copies the 16 bytes at `digitString`, the sign and the code unchanged,
  /// without any check: nibbles above 9 and any sign character are kept.
  BCD(const unsigned char* digitString, char sign, int condCode) noexcept;

  ///@{
  /// The integer's value, condition code 0, sign '-' exactly when it is
  /// negative. Every integer type has its own exact constructor, so that
  /// `BCD(std::int64_t{1})`, `BCD(std::size_t{n})` and `BCD(5u)` choose one
  /// without ambiguity on every platform; the smaller types (char, short,
  /// bool) go through `int` as the language promotes them. Every value fits:
  /// the largest magnitude, 2^64 - 1, has 20 digits, and the smallest value of
  /// each signed type is exact.
  constexpr explicit BCD(int value) noexcept;
  constexpr explicit BCD(unsigned value) noexcept;
  constexpr explicit BCD(long value) noexcept;
  constexpr explicit BCD(unsigned long value) noexcept;
  constexpr explicit BCD(long long value) noexcept;
  constexpr explicit BCD(unsigned long long value) noexcept;
  ///@}

  /// Parses a decimal text. Accepted, with condition code 0:
  ///   optional blanks, an optional '+' or '-', digits with at most one '.',
  ///   optional blanks.
  /// There must be at least one digit (before or after the point); leading
  /// zeros are allowed without limit; the fraction is dropped without rounding
  /// ("-0.5" gives a zero with sign '-'). The integer part may have at most 32
  /// significant digits. The empty text, or one of blanks only, gives +0 with
  /// code 0. Every other text, and a null pointer, gives all-zero digits, sign
  /// '+' and condition code 16. Any length of text is read to its end; the
  /// count of significant digits stops at 33, so no length can wrap it.
  /// Usable in constant expressions (the _bcd literal is built with it).
  constexpr explicit BCD(const char* text) noexcept;

  /// Rounds the argument to 16 significant digits and keeps the integer part,
  /// truncated toward zero, exactly: 1e20 gives 10^20, -2.7 gives -2, 0.05
  /// gives +0, -0.05 a zero with sign '-'. The sign is '-' exactly when the
  /// argument's sign bit is set. A magnitude of 10^32 or more after rounding,
  /// a NaN or an infinity gives all-zero digits, the argument's sign and
  /// condition code 16.
  explicit BCD(double value) noexcept;

  ~BCD() = default;

  /// Copies digits, sign and condition code from `other` (an object assigned
  /// to itself stays as it is) and returns this object, as the assignment of
  /// a built-in type does: `(a = b).getCondCode()` reads a's new code, and
  /// `a = b = c` assigns c to both.
  constexpr BCD& operator=(const BCD& other) noexcept = default;

  ///@{
  /// Compound assignment: `a += b` is `a = a + b`, and so on for -, *, / and
  /// %, and returns this object, as for the built-in types. The object takes
  /// the operator's whole result, its condition code included: a sum that
  /// needs a 33rd digit keeps its low 32 digits with code 1, and a failed
  /// product, quotient or remainder leaves the object's digits and sign as
  /// they were, with the operator's non-zero code. `a op= a` works on the
  /// value as it was before.
  BCD& operator+=(const BCD& right) noexcept { return *this = *this + right; }
  BCD& operator-=(const BCD& right) noexcept { return *this = *this - right; }
  BCD& operator*=(const BCD& right) noexcept { return *this = *this * right; }
  BCD& operator/=(const BCD& right) noexcept { return *this = *this / right; }
  BCD& operator%=(const BCD& right) noexcept { return *this = *this % right; }
  ///@}

  // ---------------------------------------------------------------------------
  // Inspection and text

  /// The condition code of the operation that produced or last changed this
  /// value (`condCode`).
  constexpr int getCondCode() const noexcept { return condCode; }

  /// Number of significant digits of this value: 0 for zero, at most 32.
  int sigDigits() const noexcept;

  /// Number of significant digits of a 16-byte digit string: 0 when every
  /// byte is zero, else counted from the first non-zero nibble. Nibbles above
  /// 9 count like digits.
  static int sigDigitsOf(const unsigned char* digitString) noexcept;

  /// Writes the value as text into `out`, NUL-terminated, and returns 0: the
  /// sign character, then the significant digits with a '.' placed `decimals`
  /// digits from the right ('0' in front when the point would lead). Zero
  /// shows as "+0", or "+0.0" when `decimals` is above 0. Examples: 123 with
  /// 1 decimal "+12.3", with 4 "+0.0123"; -123 with 0 "-123".
  /// `out` must hold kFormatSize (36) bytes; with 0 decimals 34 suffice.
  /// `decimals` above 32 is taken as 32, so at most 36 bytes are written.
  /// Nibbles above 9 are written as '0' plus the nibble (':' to '?').
  int format(char* out, unsigned short decimals) const noexcept;

  /// The magnitude as a binary integer, for code that needs the value's size
  /// rather than its digits. When the value has at most `maxDigits`
  /// significant digits (`maxDigits` taken as 0 to 19; values outside are
  /// clamped) and every one of its 32 nibbles is 0 to 9, stores the magnitude
  /// in `out` and returns true; otherwise returns false and leaves `out`
  /// unchanged. The sign is ignored: -5 gives 5.
  bool magnitudeAsUnsigned(std::uint64_t& out, int maxDigits = 19) const noexcept;

  // ---------------------------------------------------------------------------
  // The digit adder

  /// Adds (`op` 0) or subtracts (`op` 2) the digit string `operand` into the
  /// digit string `target`, in place, one digit at a time through adderTable.
  /// With T and O the 32-digit values and k = 2 * (15 - lastByte) +
  /// nibbleOffset, the new target is, modulo 10^32:
  ///   op 0:             T + O * 10^k
  ///   op 2, reverse 0:  T - O * 10^k   (ten's complement when negative)
  ///   op 2, reverse 1:  O * 10^k - T   (ten's complement when negative)
  /// `reverse` 1 with `op` 0 gives the same as `reverse` 0.
  /// Returns:
  ///   0   completed;
  ///   1   carry (addition) or borrow (subtraction) out of the top digit;
  ///   15  a non-zero operand digit lay beyond the target's top digit at this
  ///       alignment (reported in place of the carry; the target holds the
  ///       result of the digits that fitted);
  ///   14  an argument outside its range: `nibbleOffset` or `reverse` not 0
  ///       or 1, `lastByte` not 0 to 15, or `op` not 0 or 2; nothing is
  ///       changed.
  /// With nibbles above 9 the lookups stay inside the table and only the
  /// lowest bit of a carry is kept.
  static int bcdAdder(unsigned char* target, const unsigned char* operand, int nibbleOffset,
                      int lastByte, int reverse, int op) noexcept;

  // ---------------------------------------------------------------------------
  // Signed addition, subtraction and comparison

  /// left + (magnitude of right with sign rightSign). Code 0; 1 when the sum
  /// needs a 33rd digit (the digits hold its low 32 digits); 16 when both
  /// orders of subtraction borrow, which needs a nibble above 9. A zero result
  /// of a completed operation never carries '-'. The magnitudes are added when
  /// rightSign and left.sign are the same character, else subtracted.
  static BCD addSigned(const BCD& left, const BCD& right, char rightSign) noexcept;

  /// The sum: addSigned(*this, right, right.sign).
  BCD operator+(const BCD& right) const noexcept;
  /// The difference: addSigned with right's sign turned ('-' when it is not
  /// '-', else '+').
  BCD operator-(const BCD& right) const noexcept;

  /// Negation flips this object's own sign ('-' becomes '+', anything else
  /// '-'), also of a zero, and returns a copy of the object as it now is:
  /// `BCD y = -x;` negates x too. On a temporary, as in `-5_bcd`, only the
  /// temporary changes.
  constexpr BCD operator-() noexcept {
    sign = sign == '-' ? '+' : '-';
    return *this;
  }

  /// The negation without changing this object: a copy with the sign flipped
  /// as the unary minus flips it, digits and condition code kept.
  constexpr BCD negated() const noexcept {
    BCD copy(*this);
    copy.sign = sign == '-' ? '+' : '-';
    return copy;
  }

  /// 8 when left is the greater value, 4 when the lesser, 2 when equal. Signs
  /// are looked at first, so -0 < +0; then the lengths (sigDigitsOf), the
  /// longer magnitude being the larger; then, for equal lengths, the adder's
  /// subtraction of the right digits from the left. Only whether the sign is
  /// '-' counts, and the condition code not at all: '+5', a 5 whose sign is
  /// ' ' and a 5 with code 16 are equal.
  ///
  /// Among values whose nibbles are all 0 to 9 this is a total order, the
  /// order of the integers with -0 just below +0. Nibbles above 9 still order
  /// by sign and length as above (a nibble above 9 counts as a digit), but
  /// between two values of the same sign and length of which either holds
  /// such a nibble the answer is the subtraction's and is no order: such a
  /// value need not equal itself, and a < b and b < a can both hold. Sort,
  /// search and hash only values whose nibbles are all 0 to 9.
  static int compare(const BCD& left, const BCD& right) noexcept;

  ///@{
  /// 1 when compare(*this, right) gives 8 / 4 / 2 / 4 or 8 / 4 or 2 / 8 or 2,
  /// else 0.
  int operator>(const BCD& right) const noexcept;
  int operator<(const BCD& right) const noexcept;
  int operator==(const BCD& right) const noexcept;
  int operator!=(const BCD& right) const noexcept;
  int operator<=(const BCD& right) const noexcept { return compare(*this, right) != kGreater; }
  int operator>=(const BCD& right) const noexcept { return compare(*this, right) != kLess; }
  ///@}

  /// compare as a three-way comparison: less for 4, greater for 8,
  /// equivalent for 2. A weak ordering, since values that compare equal may
  /// differ in their sign characters and condition codes.
  std::weak_ordering operator<=>(const BCD& right) const noexcept {
    const int order = compare(*this, right);
    if (order == kLess) return std::weak_ordering::less;
    if (order == kGreater) return std::weak_ordering::greater;
    return std::weak_ordering::equivalent;
  }

  // ---------------------------------------------------------------------------
  // Digit shifts: change this object in place and never its sign

  /// Multiplies the magnitude by 10^count. Returns, and stores in condCode,
  /// 16 when count plus sigDigits() exceeds 32 (digits unchanged), else 0.
  int shiftLeft(unsigned short count) noexcept;

  /// Divides the magnitude by 10^count, dropping the remainder. Returns, and
  /// stores in condCode, 16 when count exceeds 32 (digits unchanged), else 0.
  int shiftRight(unsigned short count) noexcept;

  /// As shiftRight, after rounding half up at digit place count - 1. A carry
  /// out of the top digit is kept: 32 nines shifted by 1 give 10^31.
  int shiftRightRound(unsigned short count) noexcept;

  /// As shiftRight, handing the dropped digits to `shiftedOut`: afterwards it
  /// holds the former magnitude modulo 10^count with this object's sign and
  /// code 0. Returns 16 when count exceeds 32 and 0 for a count of 0; in both
  /// cases neither object changes, condition codes included.
  int shiftRightCoupled(BCD& shiftedOut, unsigned short count) noexcept;

  // ---------------------------------------------------------------------------
  // Multiplication, division and remainder

  /// The product, code 0, with sign '+' when the two sign characters are the
  /// same character and '-' when they differ: the characters are compared as
  /// they are, not as negative or not, so '+' times a value whose sign is ' '
  /// is '-' (and ' ' times ' ' is '+'). Zero when either operand is zero
  /// (sign '+', code 0). On failure the result holds this (left) operand's digits and sign with a
  /// non-zero code: 16 when the two lengths total more than 33; 12 when a
  /// multiplier digit above 9 is reached; otherwise the sum of the adder's
  /// results for the multiplier digit where the product overflowed (1 for each
  /// carry, 15 for each lost digit: 1, 2, 15, 16, 17, 30, 31 ...).
  BCD operator*(const BCD& right) const noexcept;

  /// Quotient (any selector but 'R') or remainder (selector 'R') of restoring
  /// long division, code 0: the quotient truncated towards zero, '+' when the
  /// sign characters are the same character, else '-', also for a zero
  /// quotient (compared as they are, as for operator*: '+' divided by a value
  /// whose sign is ' ' gives '-'); the
  /// remainder '-' when the dividend is negative, else '+', also for a zero
  /// remainder, so that dividend = quotient * divisor + remainder. A zero
  /// divisor gives the dividend's digits and sign with code 16. Ends for any
  /// nibbles; with nibbles above 9 the digits are not meaningful.
  static BCD divide(const BCD& dividend, const BCD& divisor, char selector) noexcept;

  /// The quotient: divide(*this, right, 'Q').
  BCD operator/(const BCD& right) const noexcept;
  /// The remainder: divide(*this, right, 'R').
  BCD operator%(const BCD& right) const noexcept;

  // ---------------------------------------------------------------------------
  // Standard packed-decimal fields (COBOL COMP-3, the mainframe's decimal
  // instructions, decPacked): a field of 1 to 17 bytes holds 2 * bytes - 1
  // digits, two a byte, most significant first; the low nibble of the last
  // byte is the sign. PIC S9(n) COMP-3 is a field of n / 2 + 1 bytes.
  // Example: -123 in 3 bytes is 00 12 3D.
  // For COBOL data, fields described by their pictures: decimal/cobol_field.h.

  static constexpr int kMaxPackedBytes = 17;  ///< 33 digit places, 32 usable

  /// Writes this value into the `fieldBytes` bytes at `field`: the digits
  /// right-aligned with leading zeros, then the sign nibble, 0xC for '+' (and
  /// any sign other than '-') and 0xD for '-'. A zero keeps its sign, so -0
  /// gives 0xD. Returns 0, or 16 (kRefused) with nothing written when
  /// `fieldBytes` is outside 1 to 17, `field` is null, the value has more
  /// significant digits than 2 * fieldBytes - 1, or any of its 32 nibbles is
  /// above 9. The condition code of this value is not looked at.
  int toPacked(unsigned char* field, int fieldBytes) const noexcept;

  /// Reads the `fieldBytes` bytes at `field` into a value with condition code
  /// 0. Sign nibbles 0xA, 0xC, 0xE and 0xF read as '+', 0xB and 0xD as '-';
  /// a zero keeps the sign read. The result is all-zero digits, sign '+' and
  /// condition code 16 (kRefused) when `fieldBytes` is outside 1 to 17,
  /// `field` is null, the sign nibble is 0 to 9, a digit nibble is above 9, or
  /// the field holds more than 32 significant digits (a 17-byte field whose
  /// first nibble is not zero).
  static BCD fromPacked(const unsigned char* field, int fieldBytes) noexcept;

  // ---------------------------------------------------------------------------
  // Fields, in this order. Public so that the value can be driven and read
  // exactly; the operations above keep their contracts for any content.

  unsigned char digits[kDigitBytes];  ///< 32 packed digits, most significant first
  char sign;                          ///< '+' or '-'
  std::int32_t condCode;              ///< how the producing operation ended

 private:
  /// Moves `digitString` (always this object's digits) down by `count`
  /// places, 1 to 32, filling the top with zeros; sets condCode to 0 and
  /// returns 0.
  int shiftRightRaw(unsigned char* digitString, unsigned short count) noexcept;
};

/// Writes one line: the sign, all 32 digits (leading zeros included), " cc: ",
/// the condition code through the stream's int insertion, and std::endl.
std::ostream& operator<<(std::ostream& stream, const BCD& value);

// -----------------------------------------------------------------------------
// Text as <charconv> reads and writes integers

/// Writes the value as an integer text: '-' when the sign is '-' (a negative
/// zero gives "-0"), no sign otherwise, then the significant digits ("0" for
/// zero), with no NUL. Returns the end of the text and an empty error; when
/// the text does not fit into [first, last), returns `last` and
/// std::errc::value_too_large, and what lies in the range is unspecified. At
/// most 33 characters are written. Nibbles above 9 are written as `format`
/// writes them; such a text does not read back.
std::to_chars_result to_chars(char* first, char* last, const BCD& value) noexcept;

/// Reads an integer text at the start of [first, last): an optional '-', then
/// one or more decimal digits, leading zeros allowed; no blanks, no '+' and
/// no point, as std::from_chars reads integers. On success `value` becomes
/// the number read, with sign '-' exactly when the text starts with '-' ("-0"
/// gives a negative zero) and condition code 0; `ptr` is after the last
/// digit. When no digit starts the text (after the '-'), returns `first` and
/// std::errc::invalid_argument; when the number has more than 32 significant
/// digits, returns the end of its digits and std::errc::result_out_of_range.
/// In both cases `value` is left untouched.
constexpr std::from_chars_result from_chars(const char* first, const char* last,
                                            BCD& value) noexcept;

// -----------------------------------------------------------------------------
// Literals

inline namespace literals {

/// A constant written as a decimal integer literal: 42_bcd,
/// 12345678901234567890123456789012_bcd, 1'000'000_bcd. Checked at compile
/// time: a literal that is not a decimal integer (0x1F, 017, 0b1, 1.5, 1e3)
/// or has more than 32 significant digits does not compile. The value has
/// sign '+' and condition code 0; `-5_bcd` is the unary minus applied to the
/// temporary 5_bcd, which gives -5 and changes nothing else.
template <char... kChars>
consteval BCD operator""_bcd() noexcept;

}  // namespace literals

// -----------------------------------------------------------------------------
// Implementation of the constant-evaluable members and functions above. The
// reading of digit text lives here, once, for the text constructor,
// from_chars, the literal and the double constructor alike.

namespace detail {

// A run of decimal digits as the readers find it.
struct DigitRun {
  const char* begin;        // its first character
  const char* significant;  // its first digit that is not a leading zero
  const char* end;          // the first character after it
  // Digits from `significant` to `end`, counted up to 33 and no further: one
  // more than a value holds is enough to refuse the run, and a count that
  // stops cannot wrap however long the run is.
  int significantDigits;
};

constexpr bool isDecimalDigit(char c) noexcept {
  return c >= '0' && c <= '9';
}

// Reads the digits from `first` up to `last` or the first character that is
// not a digit. With `last` null the run ends only at a character that is not
// a digit, as the NUL of a NUL-terminated text is.
constexpr DigitRun scanDigitRun(const char* first, const char* last) noexcept {
  const char* c = first;
  while (c != last && *c == '0') ++c;
  const char* significant = c;
  int count = 0;
  for (; c != last && isDecimalDigit(*c); ++c) {
    if (count <= BCD::kMaxDigits) ++count;
  }
  return DigitRun{first, significant, c, count};
}

// Writes the digit `digit` (0 to 15) at digit place `place` (0 to 31) of a
// digit string, leaving the other nibble of its byte alone.
constexpr void setPlace(unsigned char* digitString, int place, unsigned digit) noexcept {
  unsigned char& byte = digitString[BCD::kDigitBytes - 1 - place / 2];
  byte = static_cast<unsigned char>(place % 2 == 0 ? (byte & 0xF0u) | digit
                                                   : (byte & 0x0Fu) | digit << 4);
}

// Writes the significant digits of `run`, at most 32 of them, right-aligned
// into an all-zero digit string.
constexpr void storeDigitRun(unsigned char* digitString, const DigitRun& run) noexcept {
  for (int place = 0; place < run.significantDigits; ++place) {
    setPlace(digitString, place, static_cast<unsigned>(run.end[-1 - place] - '0'));
  }
}

// Called only where a _bcd literal is refused; not being constexpr, a call
// reached during the literal's constant evaluation stops the compilation,
// and the compiler's message names the function.
inline void bcdLiteralIsNotADecimalInteger() noexcept {}
inline void bcdLiteralHasMoreThan32SignificantDigits() noexcept {}

}  // namespace detail

namespace detail {

// Writes the decimal digits of `magnitude` right-aligned into an all-zero
// digit string: at most 20 of them.
constexpr void storeMagnitude(unsigned char* digitString, unsigned long long magnitude) noexcept {
  for (int place = 0; magnitude != 0; ++place, magnitude /= 10) {
    setPlace(digitString, place, static_cast<unsigned>(magnitude % 10));
  }
}

// The magnitude of a signed value as the unsigned type of its width, exact
// for the smallest value too, whose magnitude the signed type cannot hold.
template <typename Signed>
constexpr std::make_unsigned_t<Signed> magnitudeOf(Signed value) noexcept {
  using Unsigned = std::make_unsigned_t<Signed>;
  return value < 0 ? static_cast<Unsigned>(Unsigned{0} - static_cast<Unsigned>(value))
                   : static_cast<Unsigned>(value);
}

}  // namespace detail

constexpr BCD::BCD(int value) noexcept : BCD() {
  if (value < 0) sign = '-';
  detail::storeMagnitude(digits, detail::magnitudeOf(value));
}
constexpr BCD::BCD(unsigned value) noexcept : BCD() {
  detail::storeMagnitude(digits, value);
}
constexpr BCD::BCD(long value) noexcept : BCD() {
  if (value < 0) sign = '-';
  detail::storeMagnitude(digits, detail::magnitudeOf(value));
}
constexpr BCD::BCD(unsigned long value) noexcept : BCD() {
  detail::storeMagnitude(digits, value);
}
constexpr BCD::BCD(long long value) noexcept : BCD() {
  if (value < 0) sign = '-';
  detail::storeMagnitude(digits, detail::magnitudeOf(value));
}
constexpr BCD::BCD(unsigned long long value) noexcept : BCD() {
  detail::storeMagnitude(digits, value);
}

constexpr BCD::BCD(const char* text) noexcept : BCD() {
  if (text == nullptr) {
    condCode = kRefused;
    return;
  }
  const char* c = text;
  while (*c == ' ') ++c;
  if (*c == '\0') return;  // empty, or blanks only: +0

  char parsedSign = '+';
  if (*c == '+' || *c == '-') parsedSign = *c++;

  const detail::DigitRun integer = detail::scanDigitRun(c, nullptr);
  bool anyDigit = integer.end != integer.begin;
  c = integer.end;
  if (*c == '.') {
    const detail::DigitRun fraction = detail::scanDigitRun(c + 1, nullptr);
    anyDigit = anyDigit || fraction.end != fraction.begin;
    c = fraction.end;
  }
  while (*c == ' ') ++c;

  if (*c != '\0' || !anyDigit || integer.significantDigits > kMaxDigits) {
    condCode = kRefused;
    return;
  }
  sign = parsedSign;
  detail::storeDigitRun(digits, integer);
}

constexpr std::from_chars_result from_chars(const char* first, const char* last,
                                            BCD& value) noexcept {
  const bool negative = first != last && *first == '-';
  const detail::DigitRun run = detail::scanDigitRun(negative ? first + 1 : first, last);
  if (run.end == run.begin) return {first, std::errc::invalid_argument};
  if (run.significantDigits > BCD::kMaxDigits) return {run.end, std::errc::result_out_of_range};
  BCD read;
  read.sign = negative ? '-' : '+';
  detail::storeDigitRun(read.digits, run);
  value = read;
  return {run.end, std::errc{}};
}

inline namespace literals {

template <char... kChars>
consteval BCD operator""_bcd() noexcept {
  // The characters of the literal as written; the language has already
  // checked where digit separators stand.
  constexpr char written[] = {kChars...};
  char text[sizeof written + 1] = {};
  std::size_t length = 0;
  for (const char c : written) {
    if (c == '\'') continue;
    if (!detail::isDecimalDigit(c)) detail::bcdLiteralIsNotADecimalInteger();
    text[length++] = c;
  }
  // A leading 0 makes an octal literal in C++ (017 is fifteen).
  if (length > 1 && text[0] == '0') detail::bcdLiteralIsNotADecimalInteger();
  const BCD value(text);
  if (value.getCondCode() != BCD::kCompleted) detail::bcdLiteralHasMoreThan32SignificantDigits();
  return value;
}

}  // namespace literals

// What generic code asks of a value type: copies that compare equal to their
// source, a default value, and a total order (std::ranges::sort, binary
// search, unique, std::set).
static_assert(std::regular<BCD>);
static_assert(std::totally_ordered<BCD>);
static_assert(std::is_trivially_copyable_v<BCD>);

}  // namespace pennaru

// -----------------------------------------------------------------------------
// The standard library's views of BCD

/// The standard library's names for BCD.
namespace std {

/// BCD as a signed integer type of 32 decimal digits. Overflow never traps;
/// the condition code reports it, and what the digits hold depends on the
/// operation: a sum or difference that needs a 33rd digit keeps its low 32
/// digits with code 1 (max() + 1 gives +0 with code 1, lowest() + lowest()
/// gives -(10^32 - 2) with code 1), while a product that does not fit keeps
/// the left operand with a non-zero code (max() * 2 gives max() with code
/// 15). Since products do not wrap, the type is not modulo.
template <>
struct numeric_limits<pennaru::BCD> {
  ///@{
  /// As for the built-in integer types; radix 10 and 32 digits.
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = true;
  static constexpr bool is_exact = true;
  static constexpr bool is_bounded = true;
  static constexpr bool is_modulo = false;
  static constexpr bool traps = false;
  static constexpr int digits = pennaru::BCD::kMaxDigits;
  static constexpr int digits10 = pennaru::BCD::kMaxDigits;
  static constexpr int max_digits10 = 0;
  static constexpr int radix = 10;
  static constexpr std::float_round_style round_style = std::round_toward_zero;
  ///@}

  ///@{
  /// False, 0 or absent, as for the built-in integer types.
  static constexpr bool has_infinity = false;
  static constexpr bool has_quiet_NaN = false;
  static constexpr bool has_signaling_NaN = false;
  static constexpr std::float_denorm_style has_denorm = std::denorm_absent;
  static constexpr bool has_denorm_loss = false;
  static constexpr bool is_iec559 = false;
  static constexpr bool tinyness_before = false;
  static constexpr int min_exponent = 0;
  static constexpr int min_exponent10 = 0;
  static constexpr int max_exponent = 0;
  static constexpr int max_exponent10 = 0;
  ///@}

  /// 10^32 - 1, the largest value.
  static constexpr pennaru::BCD max() noexcept {
    return pennaru::BCD("99999999999999999999999999999999");
  }
  /// -(10^32 - 1), the smallest value.
  static constexpr pennaru::BCD lowest() noexcept {
    return pennaru::BCD("-99999999999999999999999999999999");
  }
  /// The same as lowest(), as for every integer type.
  static constexpr pennaru::BCD min() noexcept { return lowest(); }

  ///@{
  /// Zero, as for every integer type.
  static constexpr pennaru::BCD epsilon() noexcept { return pennaru::BCD(); }
  static constexpr pennaru::BCD round_error() noexcept { return pennaru::BCD(); }
  static constexpr pennaru::BCD infinity() noexcept { return pennaru::BCD(); }
  static constexpr pennaru::BCD quiet_NaN() noexcept { return pennaru::BCD(); }
  static constexpr pennaru::BCD signaling_NaN() noexcept { return pennaru::BCD(); }
  static constexpr pennaru::BCD denorm_min() noexcept { return pennaru::BCD(); }
  ///@}
};

/// BCD as a key of the unordered containers.
template <>
struct hash<pennaru::BCD> {
  /// Consistent with operator==, which looks at whether the sign is '-' and
  /// at the digits, not at the sign character itself or the condition code:
  /// equal values hash equal, and +0 and -0, which compare unequal, hash
  /// apart. (For values holding nibbles above 9, operator== is not an
  /// equivalence; such values do not belong in hashed containers.)
  std::size_t operator()(const pennaru::BCD& value) const noexcept;
};

}  // namespace std

#endif  // PENNARU_DECIMAL_BCD_H_
