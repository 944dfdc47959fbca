// COBOL numeric fields in and out. Every usage comes down to a run of digit
// places, most significant first, and a sign kept in one nibble or one byte:
// the readers collect the places into a digit string and the writers spread
// them out again, each checking the field's own rules on the way.
#include "decimal/cobol_field.h"

#include <cstddef>
#include <limits>

#include "decimal/internal/digit_places.h"

namespace pennaru::cobol {
namespace {

// Sign nibbles: the preferred ones COBOL writes, and the others the
// mainframe's decimal instructions accept.
constexpr int kPlusNibble = 0xC;
constexpr int kMinusNibble = 0xD;
constexpr int kUnsignedNibble = 0xF;

constexpr bool isMinusNibble(int nibble) {
  return nibble == 0xB || nibble == 0xD;
}

// The sign of a field as read: none (an unsigned digit or nibble F),
// plus or minus.
enum class Sign { none, plus, minus };

// A digit byte that may carry a sign, as read: the reason it is refused,
// or its digit and sign.
struct Punched {
  Reason reason;
  int digit;
  Sign sign;
};

// A sign nibble as `reading` takes it in a field that is signed or not.
// Strict: C and D in a signed field, F in an unsigned one, as GnuCOBOL's
// NUMERIC test has it; lenient: A to F, a minus refused where there can be
// none.
bool acceptedSignNibble(int nibble, bool isSigned, Reading reading) {
  if (nibble < 0xA) return false;
  if (reading == Reading::strict) {
    return isSigned ? nibble == kPlusNibble || nibble == kMinusNibble : nibble == kUnsignedNibble;
  }
  return isSigned || !isMinusNibble(nibble);
}

// The digit characters of a DISPLAY field.
unsigned char digitByte(Charset charset, int digit) {
  return static_cast<unsigned char>((charset == Charset::ebcdic ? 0xF0 : '0') + digit);
}

int digitOfByte(Charset charset, unsigned char byte) {
  const int zero = charset == Charset::ebcdic ? 0xF0 : '0';
  return byte >= zero && byte <= zero + 9 ? byte - zero : -1;
}

unsigned char separateSignByte(Charset charset, bool negative) {
  if (charset == Charset::ebcdic) return negative ? 0x60 : 0x4E;
  return static_cast<unsigned char>(negative ? '-' : '+');
}

// GnuCOBOL's overpunched signs in ASCII. By default a plus leaves the digit
// alone and a minus adds 0x40 ('p' to 'y'); with -fsign=EBCDIC both are the
// EBCDIC overpunch carried over into ASCII: '{' and 'A' to 'I' for plus, '}'
// and 'J' to 'R' for minus, as code page 037's C0 to C9 and D0 to D9 read.
constexpr unsigned char kAsciiMinusZero = 'p';
constexpr char kEbcdicPlusLetters[] = "{ABCDEFGHI";
constexpr char kEbcdicMinusLetters[] = "}JKLMNOPQR";

int letterDigit(const char* letters, unsigned char byte) {
  for (int digit = 0; digit <= 9; ++digit) {
    if (static_cast<unsigned char>(letters[digit]) == byte) return digit;
  }
  return -1;
}

unsigned char overpunchedByte(Charset charset, int digit, bool negative) {
  switch (charset) {
    case Charset::ascii:
      return static_cast<unsigned char>(negative ? kAsciiMinusZero + digit : '0' + digit);
    case Charset::asciiEbcdicSigns:
      return static_cast<unsigned char>(negative ? kEbcdicMinusLetters[digit]
                                                 : kEbcdicPlusLetters[digit]);
    case Charset::ebcdic:
      break;
  }
  return static_cast<unsigned char>((negative ? kMinusNibble : kPlusNibble) << 4 | digit);
}

// The digit and sign of an overpunched byte of a DISPLAY field, signed or
// not. An unsigned field reads its last byte here too, so that a lenient
// reading takes a plus overpunched there. A byte in one of the sign forms
// whose sign is not accepted is a bad sign; a byte in none of them is a bad
// sign where a sign belongs and a bad digit in an unsigned field.
Punched overpunchedDigit(Charset charset, unsigned char byte, bool isSigned, Reading reading) {
  const int plain = digitOfByte(charset, byte);
  if (plain >= 0) return {Reason::none, plain, Sign::none};
  const Reason noForm = isSigned ? Reason::badSign : Reason::badDigit;

  if (charset == Charset::ebcdic) {
    const int zone = byte >> 4;
    const int digit = byte & 0x0F;
    if (digit > 9) return {Reason::badDigit, 0, Sign::none};
    if (zone < 0xA) return {noForm, 0, Sign::none};
    if (!acceptedSignNibble(zone, isSigned, reading)) return {Reason::badSign, 0, Sign::none};
    return {Reason::none, digit, isMinusNibble(zone) ? Sign::minus : Sign::plus};
  }

  // The forms of both of GnuCOBOL's conventions; a form of the other
  // convention than the charset's only with a lenient reading, a plus in an
  // unsigned field only with a lenient reading, a minus there never.
  int digit = -1;
  Sign sign = Sign::none;
  bool defaultConvention = false;
  if (byte >= kAsciiMinusZero && byte <= kAsciiMinusZero + 9) {
    digit = byte - kAsciiMinusZero;
    sign = Sign::minus;
    defaultConvention = true;
  } else if ((digit = letterDigit(kEbcdicPlusLetters, byte)) >= 0) {
    sign = Sign::plus;
  } else if ((digit = letterDigit(kEbcdicMinusLetters, byte)) >= 0) {
    sign = Sign::minus;
  } else {
    return {noForm, 0, Sign::none};
  }
  const bool lenient = reading == Reading::lenient;
  const bool ownConvention = defaultConvention == (charset == Charset::ascii);
  const bool accepted =
      (ownConvention || lenient) && (isSigned ? true : sign == Sign::plus && lenient);
  if (!accepted) return {Reason::badSign, 0, Sign::none};
  return {Reason::none, digit, sign};
}

ReadResult refused(Reason reason, int offset) {
  ReadResult result;
  result.value.condCode = BCD::kRefused;
  result.reason = reason;
  result.offset = offset;
  return result;
}

// Collects a field's digits, most significant first, into a digit string.
class DigitCollector {
 public:
  explicit DigitCollector(int digits) : place_(digits) {}
  void add(int digit) { detail::setDigitAt(value_.digits, --place_, digit); }
  ReadResult done(Sign sign) {
    value_.sign = sign == Sign::minus ? '-' : '+';
    return {value_, Reason::none, -1};
  }

 private:
  BCD value_;
  int place_;
};

ReadResult readPacked(const Field& field, const unsigned char* bytes, int length, Reading reading) {
  const bool hasSignNibble = field.usage == Usage::packed;
  const int nibbles = 2 * length;
  const int digitNibbles = hasSignNibble ? nibbles - 1 : nibbles;
  const int pad = digitNibbles - field.digits;
  DigitCollector collector(field.digits);
  for (int n = 0; n < digitNibbles; ++n) {
    const unsigned char byte = bytes[n / 2];
    const int nibble = n % 2 == 0 ? byte >> 4 : byte & 0x0F;
    if (n < pad) {
      if (nibble != 0) return refused(Reason::padNotZero, n / 2);
      continue;
    }
    if (nibble > 9) return refused(Reason::badDigit, n / 2);
    collector.add(nibble);
  }
  if (!hasSignNibble) return collector.done(Sign::none);
  const int signNibble = bytes[length - 1] & 0x0F;
  if (!acceptedSignNibble(signNibble, field.isSigned, reading)) {
    return refused(Reason::badSign, length - 1);
  }
  return collector.done(isMinusNibble(signNibble) ? Sign::minus : Sign::plus);
}

ReadResult readDisplay(const Field& field, const unsigned char* bytes, int length,
                       Reading reading) {
  const bool leading = field.signPosition == SignPosition::leading;
  DigitCollector collector(field.digits);
  Sign sign = Sign::none;
  if (field.signSeparate) {
    // The sign byte before or after the digits; checked in its place from
    // the left, so that the first refused byte is the one named.
    const int signAt = leading ? 0 : length - 1;
    const unsigned char signByte = bytes[signAt];
    if (signByte == separateSignByte(field.charset, false)) {
      sign = Sign::plus;
    } else if (signByte == separateSignByte(field.charset, true)) {
      sign = Sign::minus;
    }
    if (leading && sign == Sign::none) return refused(Reason::badSign, signAt);
    for (int i = leading ? 1 : 0; i < (leading ? length : length - 1); ++i) {
      const int digit = digitOfByte(field.charset, bytes[i]);
      if (digit < 0) return refused(Reason::badDigit, i);
      collector.add(digit);
    }
    if (sign == Sign::none) return refused(Reason::badSign, signAt);
    return collector.done(sign);
  }

  // The sign overpunched in the first or the last digit; an unsigned field
  // has its last byte read the same way, for the plus a lenient reading
  // takes there.
  const int signAt = leading ? 0 : length - 1;
  for (int i = 0; i < length; ++i) {
    if (i != signAt) {
      const int digit = digitOfByte(field.charset, bytes[i]);
      if (digit < 0) return refused(Reason::badDigit, i);
      collector.add(digit);
      continue;
    }
    const Punched punched = overpunchedDigit(field.charset, bytes[i], field.isSigned, reading);
    if (punched.reason != Reason::none) return refused(punched.reason, i);
    if (punched.sign != Sign::none) sign = punched.sign;
    collector.add(punched.digit);
  }
  return collector.done(sign);
}

bool allDecimal(const BCD& value) {
  for (const unsigned char byte : value.digits) {
    if ((byte >> 4) > 9 || (byte & 0x0F) > 9) return false;
  }
  return true;
}

// The digit at place p (0 for units) of a value.
int placeDigit(const BCD& value, int place) {
  return detail::digitAt(value.digits, place);
}

void writePacked(const Field& field, const BCD& value, bool negative, unsigned char* bytes,
                 int length) {
  const bool hasSignNibble = field.usage == Usage::packed;
  // Nibble k from the right: the sign nibble, if any, then the places from
  // the units up, then a zero pad nibble where the field has one.
  const int firstPlaceNibble = hasSignNibble ? 1 : 0;
  for (int i = 0; i < length; ++i) bytes[i] = 0;
  for (int k = 0; k < 2 * length; ++k) {
    int nibble = 0;
    if (k < firstPlaceNibble) {
      nibble = !field.isSigned ? kUnsignedNibble : negative ? kMinusNibble : kPlusNibble;
    } else if (k - firstPlaceNibble < field.digits) {
      nibble = placeDigit(value, k - firstPlaceNibble);
    }
    unsigned char& byte = bytes[length - 1 - k / 2];
    byte = static_cast<unsigned char>(k % 2 == 0 ? byte | nibble : byte | nibble << 4);
  }
}

void writeDisplay(const Field& field, const BCD& value, bool negative, unsigned char* bytes,
                  int length) {
  const bool leading = field.signPosition == SignPosition::leading;
  const int firstDigit = field.signSeparate && leading ? 1 : 0;
  for (int i = 0; i < field.digits; ++i) {
    bytes[firstDigit + i] = digitByte(field.charset, placeDigit(value, field.digits - 1 - i));
  }
  if (!field.isSigned) return;
  if (field.signSeparate) {
    bytes[leading ? 0 : length - 1] = separateSignByte(field.charset, negative);
    return;
  }
  const int signAt = leading ? 0 : length - 1;
  const int digit = placeDigit(value, leading ? field.digits - 1 : 0);
  bytes[signAt] = overpunchedByte(field.charset, digit, negative);
}

// The text of BCD::format with the field's decimals, without its sign.
// format shows a zero as "0" or "0.0"; a field shows all its decimals.
int unsignedText(char* out, const BCD& value, int scale) {
  if (value.sigDigits() == 0) {
    int n = 0;
    out[n++] = '0';
    if (scale > 0) out[n++] = '.';
    for (int i = 0; i < scale; ++i) out[n++] = '0';
    return n;
  }
  char shown[BCD::kFormatSize];
  value.format(shown, static_cast<unsigned short>(scale));
  int n = 0;
  for (const char* c = shown + 1; *c != '\0'; ++c) out[n++] = *c;
  return n;
}

}  // namespace

const char* reasonText(Reason reason) noexcept {
  switch (reason) {
    case Reason::none:
      return "no error";
    case Reason::badField:
      return "the field's description is not a COBOL numeric field";
    case Reason::shortSpan:
      return "fewer bytes than the field's length";
    case Reason::badDigit:
      return "not a decimal digit";
    case Reason::badSign:
      return "not a sign this field accepts";
    case Reason::padNotZero:
      return "the pad nibble is not 0: more digits than the picture holds";
    case Reason::tooManyDigits:
      return "more digits than the picture holds";
    case Reason::negativeUnsigned:
      return "a negative value for an unsigned field";
    case Reason::failedValue:
      return "the value's condition code reports a failed operation";
    case Reason::notDecimal:
      return "the value holds a nibble that is not a decimal digit";
    case Reason::tooManyDecimals:
      return "more decimals than the field's scale";
    case Reason::badText:
      return "not a decimal number";
  }
  return "unknown reason";
}

ReadResult read(const Field& field, std::span<const unsigned char> bytes,
                Reading reading) noexcept {
  if (check(field) != Reason::none) return refused(Reason::badField, -1);
  const int length = byteLength(field);
  if (bytes.size() < static_cast<std::size_t>(length)) return refused(Reason::shortSpan, -1);
  if (field.usage == Usage::display) return readDisplay(field, bytes.data(), length, reading);
  return readPacked(field, bytes.data(), length, reading);
}

Reason write(const Field& field, const BCD& value, std::span<unsigned char> bytes) noexcept {
  if (check(field) != Reason::none) return Reason::badField;
  const int length = byteLength(field);
  if (bytes.size() < static_cast<std::size_t>(length)) return Reason::shortSpan;
  if (value.condCode != BCD::kCompleted) return Reason::failedValue;
  if (!allDecimal(value)) return Reason::notDecimal;
  const int significant = value.sigDigits();
  // A negative zero keeps its minus where the field has a sign, as a COBOL
  // MOVE keeps it; an unsigned field takes it as zero.
  const bool negative = value.sign == '-';
  if (negative && significant > 0 && !field.isSigned) return Reason::negativeUnsigned;
  if (significant > field.digits) return Reason::tooManyDigits;
  if (field.usage == Usage::display) {
    writeDisplay(field, value, negative, bytes.data(), length);
  } else {
    writePacked(field, value, negative, bytes.data(), length);
  }
  return Reason::none;
}

std::to_chars_result toText(char* first, char* last, const Field& field,
                            const BCD& value) noexcept {
  if (check(field) != Reason::none || !allDecimal(value)) {
    return {last, std::errc::invalid_argument};
  }
  char text[kMaxTextLength];
  int length = 0;
  if (value.sign == '-') text[length++] = '-';
  length += unsignedText(text + length, value, field.scale);
  if (last - first < length) return {last, std::errc::value_too_large};
  for (int i = 0; i < length; ++i) first[i] = text[i];
  return {first + length, std::errc{}};
}

ReadResult fromText(const Field& field, std::string_view text) noexcept {
  if (check(field) != Reason::none) return refused(Reason::badField, -1);
  // Offsets are ints; a text longer than an int can count is read to its
  // end all the same, and a refusal past that is reported at the last
  // offset an int holds.
  auto refusedAt = [](Reason reason, std::size_t offset) {
    constexpr std::size_t kLastOffset = std::numeric_limits<int>::max();
    return refused(reason, static_cast<int>(offset < kLastOffset ? offset : kLastOffset));
  };
  const std::size_t size = text.size();
  std::size_t at = 0;
  const bool negative = at < size && text[at] == '-';
  if (at < size && (text[at] == '-' || text[at] == '+')) ++at;

  // The integer digits: leading zeros skipped, the others counted against
  // the room the picture leaves before its decimals.
  const int integerRoom = field.digits - field.scale;
  int integerDigits = 0;
  std::size_t firstSignificant = size;
  const std::size_t integerStart = at;
  for (; at < size && detail::isDecimalDigit(text[at]); ++at) {
    if (firstSignificant == size && text[at] == '0') continue;
    if (firstSignificant == size) firstSignificant = at;
    if (integerDigits == integerRoom) return refusedAt(Reason::tooManyDigits, firstSignificant);
    ++integerDigits;
  }
  const std::size_t integerEnd = at;
  int decimals = 0;
  std::size_t fractionStart = at;
  if (at < size && text[at] == '.') {
    fractionStart = ++at;
    for (; at < size && detail::isDecimalDigit(text[at]); ++at) {
      if (decimals == field.scale) return refusedAt(Reason::tooManyDecimals, at);
      ++decimals;
    }
  }
  if (at < size) return refusedAt(Reason::badText, at);
  // No digit at all: refused where the first one belongs.
  if (integerEnd == integerStart && decimals == 0) return refusedAt(Reason::badText, integerStart);

  // Places from the top: the integer digits, then the decimals, then zeros
  // up to the scale.
  BCD value;
  int place = field.scale + integerDigits;
  for (std::size_t i = integerEnd - static_cast<std::size_t>(integerDigits); i < integerEnd; ++i) {
    detail::setDigitAt(value.digits, --place, text[i] - '0');
  }
  for (std::size_t i = fractionStart; i < fractionStart + static_cast<std::size_t>(decimals); ++i) {
    detail::setDigitAt(value.digits, --place, text[i] - '0');
  }
  if (negative && value.sigDigits() > 0 && !field.isSigned) {
    return refused(Reason::negativeUnsigned, 0);
  }
  value.sign = negative ? '-' : '+';
  return {value, Reason::none, -1};
}

}  // namespace pennaru::cobol
