// COBOL numeric fields: their lengths, their bytes for given values in every
// usage and character set, the refusals of bad fields, values and texts with
// the reason and the place each gets. The bytes GnuCOBOL itself writes and
// reads are held to these in tests/cobol/cobol_field_peer_test.cpp; the
// EBCDIC bytes, which GnuCOBOL does not write, are pinned here from the
// mainframe's zoned and separate-sign encoding in code page 037.
#include "decimal/cobol_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "decimal/tests/test_support.h"

// Every allocation of the process is counted while `countingAllocations` is
// set, so that a test can show that the field functions allocate nothing.
namespace {
// Raised only around the calls being measured, so that allocations made by gtest's assertions and
// by the tests' own strings stay out of the count.
bool countingAllocations = false;
// A running total that nothing clears by itself: the test sets it to 0 before each stretch it
// measures.
int allocations = 0;
}  // namespace

// A request for 0 bytes asks malloc for 1, because malloc(0) may return null, which here would be
// taken for exhausted memory and thrown as bad_alloc. The allocation is counted before malloc is
// tried, so a failed one counts too.
void* operator new(std::size_t size) {
  if (countingAllocations) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The allocations are the replaced operator new's, from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  std::free(p);
}
// The sized form, which the compiler may call when it knows the size of the object. free finds the
// block by its address, so the size goes unused, and both forms must release what the operator new
// above took from malloc.
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace pennaru::cobol {

// Reasons in failure messages by their text.
void PrintTo(Reason reason, std::ostream* out) {
  *out << reasonText(reason);
}

namespace {

using test::rep;
using test::str;
using test::val;

// Comparing in hex keeps failure messages readable for bytes that do not print, and the length
// comes from the view, so 00 bytes inside a field are shown and compared as well.
std::string hexOf(std::string_view bytes) {
  return test::toHex(reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<int>(bytes.size()));
}

// The span refers to the caller's bytes without copying them, so they must outlive its use. A view
// made from a plain literal ends at the first 00 byte; a field holding one needs its length given.
std::span<const unsigned char> spanOf(std::string_view bytes) {
  return {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
}

// `digits` counts all the digits, those after the decimal point included: comp3(7, true, 2) is
// S9(5)V99, not S9(7)V99.
Field comp3(int digits, bool isSigned = true, int scale = 0) {
  return {.digits = digits, .isSigned = isSigned, .scale = scale, .usage = Usage::packed};
}
// isSigned is left at its default, since check() refuses a COMP-6 field that is marked signed.
Field comp6(int digits, int scale = 0) {
  return {.digits = digits, .scale = scale, .usage = Usage::packedUnsigned};
}
// With the defaults, a signed field carries its sign overpunched on the last digit and takes no
// byte for it. The scale is not a parameter; a test that needs one sets it on the returned field.
Field zoned(int digits, bool isSigned, Charset charset = Charset::ascii,
            SignPosition position = SignPosition::trailing, bool separate = false) {
  return {.digits = digits,
          .isSigned = isSigned,
          .usage = Usage::display,
          .signPosition = position,
          .signSeparate = separate,
          .charset = charset};
}

constexpr auto kLeading = SignPosition::leading;
constexpr auto kTrailing = SignPosition::trailing;
constexpr auto kAscii = Charset::ascii;
// Digits are ASCII, but a signed field's sign digit is written as the letter that the EBCDIC
// overpunch prints as: 5 becomes E for plus and N for minus.
constexpr auto kEbcdicSigns = Charset::asciiEbcdicSigns;
constexpr auto kEbcdic = Charset::ebcdic;

// Writes the value into a buffer of the field's length and returns the bytes,
// or "refused: " and the reason's text.
std::string written(const Field& field, const BCD& value) {
  unsigned char bytes[kMaxFieldBytes];
  // The span is exactly byteLength long, so the length the field reports must also be enough for
  // write(); anything less would come back as shortSpan.
  const Reason reason = write(field, value, {bytes, static_cast<std::size_t>(byteLength(field))});
  if (reason != Reason::none) return std::string("refused: ") + reasonText(reason);
  // Built with an explicit length because packed fields contain 00 bytes, at which a string made
  // from the pointer alone would end.
  return std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(byteLength(field)));
}

// COMP-3 adds a sign nibble to the digits and rounds up to whole bytes, digits / 2 + 1: 4 digits
// give 3 bytes, 5 also 3, and 32 give 17. COMP-6 has no sign nibble, so (digits + 1) / 2: 5 give 3
// and 32 give 16. DISPLAY takes a byte a digit, plus one for a separate sign. The scale changes
// none of these.
TEST(CobolFieldDescription, ByteLengthFollowsThePicture) {
  struct Case {
    Field field;
    int length;
  } cases[] = {
      {comp3(1), 1},
      {comp3(4), 3},
      {comp3(5), 3},
      {comp3(18), 10},
      {comp3(32), 17},
      {comp3(7, false, 2), 4},
      {comp6(1), 1},
      {comp6(4), 2},
      {comp6(5), 3},
      {comp6(32), 16},
      {zoned(5, true), 5},
      {zoned(5, false), 5},
      {zoned(5, true, kAscii, kLeading), 5},
      {zoned(5, true, kAscii, kLeading, true), 6},
      {zoned(32, true, kEbcdic, kTrailing, true), 33},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(check(c.field), Reason::none) << c.field.digits;
    EXPECT_EQ(byteLength(c.field), c.length) << c.field.digits;
  }
  // Nine digits and the sign are ten nibbles, 5 bytes. The static_assert also requires byteLength
  // to stay usable in constant expressions, for instance to size an array.
  static_assert(byteLength(Field{.digits = 9, .isSigned = true, .usage = Usage::packed}) == 5);
}

// A field needs 1 to 32 digits and a scale from 0 to its digit count. A sign position or a
// separate sign belongs to signed DISPLAY fields only: packed fields refuse both clauses, and so
// do unsigned DISPLAY fields.
TEST(CobolFieldDescription, RefusesWhatCobolCannotDescribe) {
  const Field bad[] = {
      comp3(0),
      comp3(33),
      comp3(-1),
      comp3(5, true, 6),
      comp3(5, true, -1),
      {.digits = 5, .isSigned = true, .usage = Usage::packedUnsigned},  // COMP-6 has no sign
      {.digits = 5, .isSigned = true, .usage = Usage::packed, .signPosition = kLeading},
      {.digits = 5, .isSigned = true, .usage = Usage::packed, .signSeparate = true},
      zoned(5, false, kAscii, kLeading),
      zoned(5, false, kAscii, kTrailing, true),
  };
  for (const Field& field : bad) {
    EXPECT_EQ(check(field), Reason::badField) << field.digits;
    // A refused description has length 0, so a caller who sizes a buffer by byteLength must run
    // check() first.
    EXPECT_EQ(byteLength(field), 0);
    // 12 3C would be a sound +123 in S9(3), and the buffer has room for the largest field, so the
    // refusals below come from the description and not from the data or the room.
    unsigned char bytes[kMaxFieldBytes] = {0x12, 0x3C};
    const ReadResult r = read(field, bytes);
    EXPECT_EQ(r.reason, Reason::badField);
    // Offset -1 means that no single byte is at fault.
    EXPECT_EQ(r.offset, -1);
    EXPECT_EQ(r.value.getCondCode(), BCD::kRefused);
    EXPECT_EQ(write(field, val("+1"), bytes), Reason::badField);
    EXPECT_EQ(fromText(field, "1").reason, Reason::badField);
    char text[kMaxTextLength];
    EXPECT_EQ(toText(text, text + sizeof text, field, val("+1")).ec, std::errc::invalid_argument);
  }
}

// +12345 and -12345 in every usage, sign clause and character set: the
// bytes written, and the value each reads back as.
TEST(CobolFieldBytes, EveryUsageWritesAndReadsTwelveThousand) {
  struct Case {
    Field field;
    // Entries that begin with a 00 byte give their length explicitly; without it the view would
    // end before that byte and be empty, and the loop below would skip the case unnoticed.
    std::string_view plus;
    std::string_view minus;  // empty for an unsigned field
  } cases[] = {
      {comp3(5), "\x12\x34\x5C", "\x12\x34\x5D"},
      {comp3(5, false), "\x12\x34\x5F", ""},
      {comp3(6), std::string_view("\x00\x12\x34\x5C", 4), std::string_view("\x00\x12\x34\x5D", 4)},
      {comp6(5), std::string_view("\x01\x23\x45", 3), ""},
      {comp6(6), "\x01\x23\x45", ""},
      {zoned(5, true), "12345", "1234u"},
      {zoned(5, false), "12345", ""},
      {zoned(5, true, kAscii, kLeading), "12345", "q2345"},
      {zoned(5, true, kAscii, kTrailing, true), "12345+", "12345-"},
      {zoned(5, true, kAscii, kLeading, true), "+12345", "-12345"},
      {zoned(5, true, kEbcdicSigns), "1234E", "1234N"},
      {zoned(5, false, kEbcdicSigns), "12345", ""},
      {zoned(5, true, kEbcdicSigns, kLeading), "A2345", "J2345"},
      {zoned(5, true, kEbcdicSigns, kTrailing, true), "12345+", "12345-"},
      {zoned(5, true, kEbcdicSigns, kLeading, true), "+12345", "-12345"},
      {zoned(5, true, kEbcdic), "\xF1\xF2\xF3\xF4\xC5", "\xF1\xF2\xF3\xF4\xD5"},
      {zoned(5, false, kEbcdic), "\xF1\xF2\xF3\xF4\xF5", ""},
      {zoned(5, true, kEbcdic, kLeading), "\xC1\xF2\xF3\xF4\xF5", "\xD1\xF2\xF3\xF4\xF5"},
      {zoned(5, true, kEbcdic, kTrailing, true), "\xF1\xF2\xF3\xF4\xF5\x4E",
       "\xF1\xF2\xF3\xF4\xF5\x60"},
      {zoned(5, true, kEbcdic, kLeading, true), "\x4E\xF1\xF2\xF3\xF4\xF5",
       "\x60\xF1\xF2\xF3\xF4\xF5"},
  };
  for (const auto& c : cases) {
    for (const bool negative : {false, true}) {
      const std::string_view bytes = negative ? c.minus : c.plus;
      // An unsigned field has no bytes for -12345. Its refusal of negative values is tested in
      // RefusesAndWritesNothing.
      if (bytes.empty()) continue;
      const BCD value = val(negative ? "-12345" : "+12345");
      EXPECT_EQ(hexOf(written(c.field, value)), hexOf(bytes)) << str(value);
      // Whatever write() produces must be read the same way by both readings: lenient takes
      // further sign forms, but must not change what a strict form means.
      for (const Reading reading : {Reading::strict, Reading::lenient}) {
        const ReadResult r = read(c.field, spanOf(bytes), reading);
        EXPECT_EQ(r.reason, Reason::none) << hexOf(bytes);
        EXPECT_EQ(r.offset, -1);
        EXPECT_EQ(str(r.value), str(value)) << hexOf(bytes);
        EXPECT_EQ(r.value.getCondCode(), 0);
      }
    }
  }
}

// The BCD value is the integer of all the digits, and the scale never reaches the bytes; it
// matters only when converting from and to text. Where the digits and the sign leave a nibble
// over, the first nibble is a 0 pad: +1234 in S9(4) COMP-3 is 01 23 4C.
TEST(CobolFieldBytes, ScaleKeepsTheDigitsAndPadsEvenCounts) {
  // S9(5)V99 holding -12345.67 is the integer -1234567 in seven digits.
  EXPECT_EQ(hexOf(written(comp3(7, true, 2), val("-1234567"))), "1234567D");
  EXPECT_EQ(hexOf(written(comp3(4), val("+1234"))), "01234C");
  EXPECT_EQ(hexOf(written(comp3(4), val("+7"))), "00007C");
  EXPECT_EQ(hexOf(written(comp6(4), val("+7"))), "0007");
  EXPECT_EQ(hexOf(written(comp6(3), val("+123"))), "0123");
  EXPECT_EQ(written(zoned(7, true, kAscii, kTrailing, true), val("-1234567")), "1234567-");
  // A minus on the last digit is the letter that many places after p, so a final 9 becomes y.
  EXPECT_EQ(written(zoned(32, true), val("-" + rep('9', 32))), rep('9', 31) + "y");
  // 32 digits and a sign are 33 nibbles, so the widest COMP-3 field starts with a pad nibble in
  // its 17 bytes. The 31 digits of the next case fill 16 bytes with no pad.
  EXPECT_EQ(hexOf(written(comp3(32), val("+" + rep('9', 32)))), "0" + rep('9', 32) + "C");
  EXPECT_EQ(hexOf(written(comp3(31), val("+1"))), rep('0', 30) + "1C");
}

TEST(CobolFieldBytes, ZeroKeepsItsSign) {
  // As a COBOL MOVE of -0 writes it, and reads back as -0; an unsigned
  // field takes it as zero.
  struct Case {
    Field field;
    std::string_view bytes;
  } cases[] = {
      {comp3(3), std::string_view("\x00\x0D", 2)},
      {comp3(3, false), std::string_view("\x00\x0F", 2)},
      {comp6(3), std::string_view("\x00\x00", 2)},
      {zoned(3, true), "00p"},
      {zoned(3, true, kEbcdicSigns), "00}"},
      {zoned(3, true, kEbcdic), "\xF0\xF0\xD0"},
      {zoned(3, true, kAscii, kLeading, true), "-000"},
      {zoned(3, false), "000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hexOf(written(c.field, val("-0"))), hexOf(c.bytes));
    // The sign of -0 is lost in an unsigned field, which accepts it although it refuses -1; the
    // value read back is therefore +0.
    EXPECT_EQ(str(read(c.field, spanOf(c.bytes)).value), c.field.isSigned ? "-0" : "+0");
  }
  // The sign nibble tells the two zeros apart: C here, D for the -0 above.
  EXPECT_EQ(hexOf(written(comp3(3), val("+0"))), "000C");
}

TEST(CobolFieldWrite, RefusesAndWritesNothing) {
  // 32 nines is the largest magnitude a BCD holds, so adding 1 must carry out of it. The sum has
  // the digits 0, which would fit any field, and only its condition code marks it as unusable.
  const BCD nines = val("+" + rep('9', 32));
  const BCD overflowed = nines + val("+1");  // 0 with code 1
  ASSERT_EQ(overflowed.getCondCode(), BCD::kCarry);
  struct Case {
    Field field;
    BCD value;
    // Where several reasons apply, the table fixes which one wins. An A followed by 31 zeros is
    // both too long for S9(5) and not decimal, and must be reported as notDecimal.
    Reason reason;
  } cases[] = {
      // Sized in digits, not bytes: S9(18) COMP-3 takes 10 bytes but holds
      // 18 digits, S9(4) three bytes but 4 digits.
      {comp3(18), val("+" + rep('1', 19)), Reason::tooManyDigits},
      {comp3(4), val("+12345"), Reason::tooManyDigits},
      {comp6(5), val("+123456"), Reason::tooManyDigits},
      {zoned(2, true), val("-100"), Reason::tooManyDigits},
      {comp3(5, true, 2), val("+123456"), Reason::tooManyDigits},
      {comp3(5, false), val("-1"), Reason::negativeUnsigned},
      {comp6(5), val("-1"), Reason::negativeUnsigned},
      {zoned(5, false, kEbcdic), val("-12345"), Reason::negativeUnsigned},
      {comp3(32), overflowed, Reason::failedValue},
      {comp3(5), val("+5", BCD::kRefused), Reason::failedValue},
      {comp3(5), val("+5", 2), Reason::failedValue},
      {comp3(5), val("+1A"), Reason::notDecimal},
      {zoned(5, true), val("-F"), Reason::notDecimal},
      {comp3(5), val("+A" + rep('0', 31)), Reason::notDecimal},
  };
  for (const auto& c : cases) {
    unsigned char bytes[kMaxFieldBytes + 1];
    // The whole buffer is filled with EE, one byte beyond the longest field included, so that a
    // partial write before the refusal and a write past the end would both show.
    std::fill(std::begin(bytes), std::end(bytes), 0xEE);
    EXPECT_EQ(write(c.field, c.value, bytes), c.reason) << str(c.value);
    for (const unsigned char byte : bytes) ASSERT_EQ(byte, 0xEE) << str(c.value);
  }
  // Less room than the field's length.
  unsigned char two[2] = {0xEE, 0xEE};
  // S9(5) COMP-3 needs 3 bytes. The value itself is fine, so the room must be checked before the
  // first byte is stored; read() below must likewise refuse before looking at the content.
  EXPECT_EQ(write(comp3(5), val("+1"), two), Reason::shortSpan);
  EXPECT_EQ(two[0], 0xEE);
  EXPECT_EQ(read(comp3(5), std::span<const unsigned char>(two)).reason, Reason::shortSpan);
  // More room is fine: only the field's bytes are written and read.
  unsigned char more[4] = {0xEE, 0xEE, 0xEE, 0xEE};
  // -1 fills the first three bytes with 00 00 1D and leaves the fourth at EE.
  EXPECT_EQ(write(comp3(5), val("-1"), more), Reason::none);
  EXPECT_EQ(test::toHex(more, 4), "00001DEE");
  EXPECT_EQ(str(read(comp3(5), std::span<const unsigned char>(more)).value), "-1");
}

// `bytes` is a view. The tests pass local strings and temporaries, which live until the call to
// expectRefused returns; a BadField kept longer must refer to literals.
struct BadField {
  Field field;
  std::string_view bytes;
  Reason reason;
  // Index of the byte at fault, counted from the start of the field, with a leading separate sign
  // as byte 0.
  int offset;
};

// A refused read must give back none of the digits it had already taken in: the value is +0 with
// the code kRefused, so the code alone tells it from a zero that was really read.
void expectRefused(const BadField& c, Reading reading) {
  const ReadResult r = read(c.field, spanOf(c.bytes), reading);
  EXPECT_EQ(r.reason, c.reason) << hexOf(c.bytes) << ": " << reasonText(r.reason);
  EXPECT_EQ(r.offset, c.offset) << hexOf(c.bytes);
  EXPECT_EQ(str(r.value), "+0") << hexOf(c.bytes);
  EXPECT_EQ(r.value.getCondCode(), BCD::kRefused) << hexOf(c.bytes);
}

TEST(CobolFieldRead, RefusesEveryBadNibblePlace) {
  // Every digit nibble of S9(5) COMP-3 (12 34 5C) and 9(6) COMP-6
  // (12 34 56) in turn set to each of A to F: a bad digit in its byte.
  for (int nibble = 0xA; nibble <= 0xF; ++nibble) {
    // Five places, not six: the last nibble of 12 34 5C is the sign, where some of A to F are
    // valid. EverySignNibble covers it.
    for (int place = 0; place < 5; ++place) {
      std::string bytes = "\x12\x34\x5C";
      char& byte = bytes[static_cast<size_t>(place / 2)];
      // Two digits share a byte, the even place in the high nibble. With nibble A, place 3 falls
      // in the low half of byte 1 and turns 34 into 3A, so offset 1 is expected.
      byte =
          static_cast<char>(place % 2 == 0 ? (byte & 0x0F) | nibble << 4 : (byte & 0xF0) | nibble);
      for (const Reading reading : {Reading::strict, Reading::lenient}) {
        // Both readings must refuse, since lenient relaxes the sign and not the digits.
        expectRefused({comp3(5), bytes, Reason::badDigit, place / 2}, reading);
      }
    }
    // COMP-6 has no sign nibble, so all six places hold digits.
    for (int place = 0; place < 6; ++place) {
      std::string bytes = "\x12\x34\x56";
      char& byte = bytes[static_cast<size_t>(place / 2)];
      byte =
          static_cast<char>(place % 2 == 0 ? (byte & 0x0F) | nibble << 4 : (byte & 0xF0) | nibble);
      expectRefused({comp6(6), bytes, Reason::badDigit, place / 2}, Reading::lenient);
    }
  }
  // The first bad byte from the left is the one named.
  expectRefused({comp3(5), "\x12\xA4\xB0", Reason::badDigit, 1}, Reading::lenient);
  // The lenient reading accepts A as a plus sign, so only the high nibble of the last byte is
  // wrong, and the reason must be badDigit and not badSign.
  expectRefused({comp3(5), "\x12\x34\xAA", Reason::badDigit, 2}, Reading::lenient);
}

TEST(CobolFieldRead, PadNibbleMustBeZero) {
  // An even digit count leaves the first nibble of COMP-3 unused, an odd one
  // that of COMP-6. 12345C read as S9(4) holds a fifth digit: refused, where
  // COBOL would give 2345 and fromPacked 12345.
  for (int nibble = 1; nibble <= 0xF; ++nibble) {
    // The nibble under test goes in the high half, with the digit 2 below it: nibble 1 gives 12,
    // so that the bytes are 12 34 5C. For A to F the reason is still padNotZero, not badDigit.
    const char first = static_cast<char>(nibble << 4 | 2);
    for (const Reading reading : {Reading::strict, Reading::lenient}) {
      expectRefused({comp3(4), std::string{first, '\x34', '\x5C'}, Reason::padNotZero, 0}, reading);
      expectRefused({comp3(4, false, 2), std::string{first, '\x34', '\x5F'}, Reason::padNotZero, 0},
                    reading);
      expectRefused({comp6(5), std::string{first, '\x34', '\x56'}, Reason::padNotZero, 0}, reading);
      expectRefused({comp6(1), std::string{first}, Reason::padNotZero, 0}, reading);
    }
  }
  // With the pad at 0 the same layouts are read normally, which shows that the refusals above come
  // from the pad alone.
  EXPECT_EQ(str(read(comp3(4), spanOf("\x02\x34\x5C")).value), "+2345");
  EXPECT_EQ(str(read(comp6(5), spanOf("\x02\x34\x56")).value), "+23456");
}

// Each of the 16 sign nibbles of a packed field: what it reads as, strictly
// and leniently, in a signed and in an unsigned field ("+", "-", or the
// refusal "x").
TEST(CobolFieldRead, EverySignNibble) {
  struct Case {
    int nibble;
    const char* strictSigned;
    const char* lenientSigned;
    const char* strictUnsigned;
    const char* lenientUnsigned;
  } cases[] = {
      {0x0, "x", "x", "x", "x"}, {0x1, "x", "x", "x", "x"}, {0x2, "x", "x", "x", "x"},
      {0x3, "x", "x", "x", "x"}, {0x4, "x", "x", "x", "x"}, {0x5, "x", "x", "x", "x"},
      {0x6, "x", "x", "x", "x"}, {0x7, "x", "x", "x", "x"}, {0x8, "x", "x", "x", "x"},
      {0x9, "x", "x", "x", "x"}, {0xA, "x", "+", "x", "+"}, {0xB, "x", "-", "x", "x"},
      {0xC, "+", "+", "x", "+"}, {0xD, "-", "-", "x", "x"}, {0xE, "x", "+", "x", "+"},
      {0xF, "x", "+", "+", "+"},
  };
  for (const auto& c : cases) {
    // The bytes are 01 23 4n with n the sign nibble. Five digits leave no pad, so the sign is the
    // only thing that varies, and the value prints as 1234 without its leading zero.
    const std::string bytes{'\x01', '\x23', static_cast<char>(0x40 | c.nibble)};
    const std::pair<const char*, ReadResult> results[] = {
        {c.strictSigned, read(comp3(5), spanOf(bytes), Reading::strict)},
        {c.lenientSigned, read(comp3(5), spanOf(bytes), Reading::lenient)},
        {c.strictUnsigned, read(comp3(5, false), spanOf(bytes), Reading::strict)},
        {c.lenientUnsigned, read(comp3(5, false), spanOf(bytes), Reading::lenient)},
    };
    for (const auto& [expected, r] : results) {
      // The string_view makes this compare characters; two const char* would be compared by
      // address.
      if (std::string_view(expected) == "x") {
        EXPECT_EQ(r.reason, Reason::badSign) << c.nibble;
        // The sign sits in the third byte, so the offset names that byte although its digit 4 is
        // good.
        EXPECT_EQ(r.offset, 2) << c.nibble;
        EXPECT_EQ(r.value.getCondCode(), BCD::kRefused);
      } else {
        EXPECT_EQ(r.reason, Reason::none) << c.nibble;
        EXPECT_EQ(str(r.value), std::string(expected) + "1234") << c.nibble;
      }
    }
  }
}

// Every byte in the sign place of an overpunched DISPLAY field, read as the
// last of "12?" in S9(3) and 9(3): the bytes each reading accepts, with the
// digit and sign they give, and the reason for all the others.
TEST(CobolFieldRead, EveryOverpunchedByte) {
  const std::string asciiDigits = "0123456789";
  // In each of these ten-byte runs the position of a byte is its digit: p is -0 and y is -9. The
  // digit is worked out from that position below, so the order matters.
  const std::string gnuMinus = "pqrstuvwxy";
  const std::string ebcdicPlus = "{ABCDEFGHI";
  const std::string ebcdicMinus = "}JKLMNOPQR";
  // Ten bytes with one zone in the high nibble and the digits 0 to 9 in the low one: zone 0xD
  // gives D0 to D9, the minus digits in EBCDIC.
  auto ebcdicZone = [](int zone) {
    std::string s;
    for (int d = 0; d <= 9; ++d) s += static_cast<char>(zone << 4 | d);
    return s;
  };
  // A plain digit in the sign place reads as plus even strictly, also in the character sets whose
  // write() would put a signed form there. A strict unsigned field takes plain digits only, and a
  // lenient one adds the plus forms but no minus form.
  struct Case {
    Charset charset;
    bool isSigned;
    Reading reading;
    std::string plus;   // the bytes for +0 to +9 (and unsigned 0 to 9), in runs of ten
    std::string minus;  // the bytes for -0 to -9
  } cases[] = {
      {kAscii, true, Reading::strict, asciiDigits, gnuMinus},
      {kAscii, true, Reading::lenient, asciiDigits + ebcdicPlus, gnuMinus + ebcdicMinus},
      {kAscii, false, Reading::strict, asciiDigits, ""},
      {kAscii, false, Reading::lenient, asciiDigits + ebcdicPlus, ""},
      {kEbcdicSigns, true, Reading::strict, asciiDigits + ebcdicPlus, ebcdicMinus},
      {kEbcdicSigns, true, Reading::lenient, asciiDigits + ebcdicPlus, ebcdicMinus + gnuMinus},
      {kEbcdicSigns, false, Reading::strict, asciiDigits, ""},
      {kEbcdicSigns, false, Reading::lenient, asciiDigits + ebcdicPlus, ""},
      {kEbcdic, true, Reading::strict, ebcdicZone(0xF) + ebcdicZone(0xC), ebcdicZone(0xD)},
      {kEbcdic, true, Reading::lenient,
       ebcdicZone(0xF) + ebcdicZone(0xA) + ebcdicZone(0xC) + ebcdicZone(0xE),
       ebcdicZone(0xB) + ebcdicZone(0xD)},
      {kEbcdic, false, Reading::strict, ebcdicZone(0xF), ""},
      {kEbcdic, false, Reading::lenient,
       ebcdicZone(0xF) + ebcdicZone(0xA) + ebcdicZone(0xC) + ebcdicZone(0xE), ""},
  };
  for (const auto& c : cases) {
    // The two digits ahead of the tested byte must be valid in the field's own character set, or
    // the read would stop at offset 0 instead of reaching the sign place.
    const std::string prefix = c.charset == kEbcdic ? "\xF1\xF2" : "12";
    int accepted = 0;
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      const std::string bytes = prefix + byte;
      const ReadResult r = read(zoned(3, c.isSigned, c.charset), spanOf(bytes), c.reading);
      const auto inPlus = c.plus.find(byte);
      const auto inMinus = c.minus.find(byte);
      const std::string what = hexOf(bytes) + " charset " +
                               std::to_string(static_cast<int>(c.charset)) +
                               (c.isSigned ? " signed" : " unsigned") +
                               (c.reading == Reading::strict ? " strict" : " lenient");
      if (inPlus != std::string::npos || inMinus != std::string::npos) {
        ++accepted;
        const bool minus = inMinus != std::string::npos;
        // Runs are ten long, so the remainder is the digit whichever run matched: C is at position
        // 13 of the lenient ASCII plus bytes and gives +3.
        const int digit = static_cast<int>((minus ? inMinus : inPlus) % 10);
        EXPECT_EQ(r.reason, Reason::none) << what;
        EXPECT_EQ(str(r.value), std::string(minus ? "-12" : "+12") + std::to_string(digit)) << what;
        continue;
      }
      EXPECT_NE(r.reason, Reason::none) << what;
      EXPECT_EQ(r.offset, 2) << what;
      // A sign form this reading does not take, and in a signed field any
      // byte, is a bad sign; a byte in no sign form, in an unsigned field,
      // a bad digit; so is an EBCDIC byte whose digit part is above 9.
      const bool anySignForm =
          (c.charset != kEbcdic &&
           (gnuMinus + ebcdicPlus + ebcdicMinus).find(byte) != std::string::npos) ||
          (c.charset == kEbcdic && (b >> 4) >= 0xA && (b & 0xF) <= 9);
      // For EBCDIC the digit part is judged before the zone: FA in a signed field is a bad digit,
      // although other wrong bytes in that place are bad signs.
      const bool badDigitPart = c.charset == kEbcdic && (b & 0xF) > 9;
      const Reason expected =
          badDigitPart ? Reason::badDigit
                       : (c.isSigned || anySignForm ? Reason::badSign : Reason::badDigit);
      EXPECT_EQ(r.reason, expected) << what << ": " << reasonText(r.reason);
    }
    // The loop counts each byte value once, while the sizes count every entry, so this also fails
    // if a byte is listed twice or under both signs.
    EXPECT_EQ(accepted, static_cast<int>(c.plus.size() + c.minus.size()));
  }
}

TEST(CobolFieldRead, RefusesBadDigitsAndSeparateSigns) {
  // With two faults the leftmost is named, be it digit or sign: in "1 345x" the blank at 1 comes
  // before the bad sign at 5. Separate signs must be in the field's own character set, so 4E is
  // refused in an ASCII field and an ASCII + in an EBCDIC one. The literal with 4E is split
  // because a hex escape would otherwise take in the digits that follow it.
  const BadField cases[] = {
      {zoned(5, true), " 2345", Reason::badDigit, 0},
      {zoned(5, true), "12 45", Reason::badDigit, 2},
      {zoned(5, true), "1234 ", Reason::badSign, 4},
      {zoned(5, false), "1234 ", Reason::badDigit, 4},
      {zoned(5, true), "1:345", Reason::badDigit, 1},
      {zoned(5, true), "1234\xF5", Reason::badSign, 4},
      {zoned(5, true, kAscii, kLeading), "1234u", Reason::badDigit, 4},
      {zoned(5, true, kEbcdic), "12345", Reason::badDigit, 0},
      {zoned(5, true, kEbcdic), "\xF1\xC2\xF3\xF4\xF5", Reason::badDigit, 1},
      {zoned(5, true, kEbcdic, kLeading), "\xF1\xF2\xF3\xF4\xD5", Reason::badDigit, 4},
      {zoned(5, true, kAscii, kTrailing, true), "12345 ", Reason::badSign, 5},
      {zoned(5, true, kAscii, kTrailing, true), "1234u-", Reason::badDigit, 4},
      {zoned(5, true, kAscii, kTrailing, true), "1 345x", Reason::badDigit, 1},
      {zoned(5, true, kAscii, kLeading, true), "x1 345", Reason::badSign, 0},
      {zoned(5, true, kAscii, kLeading, true), "+1 345", Reason::badDigit, 2},
      {zoned(5, true, kAscii, kLeading, true),
       "\x4E"
       "12345",
       Reason::badSign, 0},
      {zoned(5, true, kEbcdic, kLeading, true), "+\xF1\xF2\xF3\xF4\xF5", Reason::badSign, 0},
      {zoned(5, true, kEbcdic, kTrailing, true), "\xF1\xF2\xF3\xF4\xF5-", Reason::badSign, 5},
  };
  for (const auto& c : cases) {
    expectRefused(c, Reading::strict);
    // None of these bytes belongs to a sign form that lenient adds for its field, so both readings
    // must give the same reason and offset.
    expectRefused(c, Reading::lenient);
  }
}

// The text has exactly `scale` decimals, a 0 before the point when there are no whole digits, and
// no point at scale 0: +5 at scale 2 is 0.05. A minus is kept even on zero.
TEST(CobolFieldText, WritesExactlyTheFieldsDecimals) {
  struct Case {
    Field field;
    BCD value;
    std::string text;
  } cases[] = {
      {comp3(7, true, 2), val("-1234567"), "-12345.67"},
      {comp3(7, true, 2), val("+0"), "0.00"},
      {comp3(7, true, 2), val("-0"), "-0.00"},
      {comp3(7, true, 2), val("+5"), "0.05"},
      {comp3(7, true, 2), val("+100"), "1.00"},
      {comp3(7, true, 0), val("+42"), "42"},
      {comp3(7, true, 0), val("+0"), "0"},
      {comp3(2, true, 2), val("-99"), "-0.99"},
      {comp3(32, true, 32), val("-" + rep('9', 32)), "-0." + rep('9', 32)},
      {comp3(32, true, 32), val("+0"), "0." + rep('0', 32)},
      {comp3(32, true, 0), val("-" + rep('9', 32)), "-" + rep('9', 32)},
  };
  for (const auto& c : cases) {
    char text[kMaxTextLength];
    // As with std::to_chars, the text ends at the returned pointer, and its length is taken from
    // there, not from a terminating zero.
    const auto [end, ec] = toText(text, text + sizeof text, c.field, c.value);
    ASSERT_EQ(ec, std::errc{}) << c.text;
    EXPECT_EQ(std::string_view(text, static_cast<size_t>(end - text)), c.text);
    // Too little room by one character.
    const auto tooSmall = toText(text, text + c.text.size() - 1, c.field, c.value);
    // One character too few must be reported, not cut off: a shortened number would still look
    // like a valid one.
    EXPECT_EQ(tooSmall.ec, std::errc::value_too_large) << c.text;
    // And it reads back as the same value.
    const ReadResult back = fromText(c.field, c.text);
    EXPECT_EQ(back.reason, Reason::none) << c.text;
    EXPECT_EQ(str(back.value), str(c.value)) << c.text;
  }
  char text[kMaxTextLength];
  // A value with a digit above 9 has no decimal text and is refused, although it would fit in five
  // digits.
  EXPECT_EQ(toText(text, text + sizeof text, comp3(5), val("+1B")).ec, std::errc::invalid_argument);
}

// Missing decimals are filled with zeros, so 19.9 at scale 2 is 1990. Excess ones are refused even
// when they are 0, as in 19.990, and nothing is rounded. Leading zeros do not count as digits, but
// the whole part may have only digits minus scale of them: 123456.00 has six where S9(5)V99 has
// room for five.
TEST(CobolFieldText, ReadsAndRefusesTexts) {
  struct Case {
    Field field;
    std::string text;
    std::string value;  // when read
    Reason reason;
    // For tooManyDigits this is the first digit that is not a leading zero: 3 in -00123456, after
    // the sign and two zeros. A text that ends too early gets its own length, as "-" gives 1.
    int offset;
  } cases[] = {
      {comp3(7, true, 2), "-12345.67", "-1234567", Reason::none, -1},
      {comp3(7, true, 2), "19.9", "+1990", Reason::none, -1},
      {comp3(7, true, 2), "19", "+1900", Reason::none, -1},
      {comp3(7, true, 2), "+19.", "+1900", Reason::none, -1},
      {comp3(7, true, 2), ".5", "+50", Reason::none, -1},
      {comp3(7, true, 2), "-0", "-0", Reason::none, -1},
      {comp3(7, true, 2), "0000000012345.67", "+1234567", Reason::none, -1},
      {comp3(7, false, 2), "-0.00", "-0", Reason::none, -1},
      {comp3(2, true, 2), "-0.99", "-99", Reason::none, -1},
      {comp3(32), rep('9', 32), "+" + rep('9', 32), Reason::none, -1},
      // Any length is read to its end.
      {comp3(7, true, 2), rep('0', 100000) + "12.5", "+1250", Reason::none, -1},
      {comp3(7, true, 2), rep('0', 100000) + "x", "", Reason::badText, 100000},
      // Refused, with the offset of the character at fault.
      {comp3(7, true, 2), "19.999", "", Reason::tooManyDecimals, 5},
      {comp3(7, true, 2), "19.990", "", Reason::tooManyDecimals, 5},
      {comp3(7, true, 0), "1.0", "", Reason::tooManyDecimals, 2},
      {comp3(7, true, 2), "123456.00", "", Reason::tooManyDigits, 0},
      {comp3(7, true, 2), "-00123456", "", Reason::tooManyDigits, 3},
      {comp3(2, true, 2), "1.00", "", Reason::tooManyDigits, 0},
      {comp3(32), "1" + rep('0', 32), "", Reason::tooManyDigits, 0},
      {comp3(7, false, 2), "-1.00", "", Reason::negativeUnsigned, 0},
      {comp3(7, true, 2), "", "", Reason::badText, 0},
      {comp3(7, true, 2), "-", "", Reason::badText, 1},
      {comp3(7, true, 2), ".", "", Reason::badText, 0},
      {comp3(7, true, 2), " 12", "", Reason::badText, 0},
      {comp3(7, true, 2), "12 ", "", Reason::badText, 2},
      {comp3(7, true, 2), "1,5", "", Reason::badText, 1},
      {comp3(7, true, 2), "1e3", "", Reason::badText, 1},
      {comp3(7, true, 2), "--1", "", Reason::badText, 1},
      {comp3(7, true, 2), "1.2.3", "", Reason::badText, 3},
  };
  for (const auto& c : cases) {
    const ReadResult r = fromText(c.field, c.text);
    EXPECT_EQ(r.reason, c.reason) << c.text << ": " << reasonText(r.reason);
    EXPECT_EQ(r.offset, c.offset) << c.text;
    if (c.reason == Reason::none) {
      EXPECT_EQ(str(r.value), c.value) << c.text;
      EXPECT_EQ(r.value.getCondCode(), 0);
    } else {
      // As with read(), digits taken in before the fault are not handed back.
      EXPECT_EQ(str(r.value), "+0") << c.text;
      EXPECT_EQ(r.value.getCondCode(), BCD::kRefused) << c.text;
    }
  }
}

TEST(CobolFieldReasons, EachHasItsOwnText) {
  // The list is kept by hand: a new Reason is compared with the others only once it is added here.
  const Reason all[] = {Reason::none,          Reason::badField,         Reason::shortSpan,
                        Reason::badDigit,      Reason::badSign,          Reason::padNotZero,
                        Reason::tooManyDigits, Reason::negativeUnsigned, Reason::failedValue,
                        Reason::notDecimal,    Reason::tooManyDecimals,  Reason::badText};
  for (const Reason a : all) {
    for (const Reason b : all) {
      if (a != b) {
        // Compares the characters and not the pointers, so two reasons with equal wording fail
        // even if their strings are stored apart.
        EXPECT_STRNE(reasonText(a), reasonText(b));
      }
    }
  }
  EXPECT_STREQ(reasonText(Reason::padNotZero),
               "the pad nibble is not 0: more digits than the picture holds");
}

TEST(CobolFieldResources, NothingAllocates) {
  // The counter must see an allocation first; under Valgrind, whose
  // allocator takes the place of the one above, it cannot.
  volatile std::size_t some = 3;
  allocations = 0;
  // One vector of three ints should make exactly one allocation. The volatile size keeps the
  // compiler from treating it as a known constant, and the inner braces destroy the vector while
  // counting is still on.
  countingAllocations = true;
  { std::vector<int> allocated(some); }
  countingAllocations = false;
  // Without this check a counter that sees nothing would stay at 0 and the test would pass without
  // having measured anything.
  if (allocations != 1) GTEST_SKIP() << "another allocator replaces the counting one";

  const Field fields[] = {comp3(7), comp6(5), zoned(5, true),
                          zoned(9, true, kEbcdic, kLeading, true)};
  allocations = 0;
  // Each field is copied so that its scale can be set, which zoned() does not offer. At scale 2,
  // 123.45 is the integer 12345, which just fills the five-digit fields.
  for (Field field : fields) {
    field.scale = 2;
    unsigned char bytes[kMaxFieldBytes];
    char text[kMaxTextLength];
    // Only the four field functions run while counting is on. Their results are kept and checked
    // after it is off, because the checks build strings of their own.
    countingAllocations = true;
    const ReadResult typed = fromText(field, "123.45");
    const Reason written = write(field, typed.value, bytes);
    const ReadResult r = read(field, bytes, Reading::lenient);
    const auto shown = toText(text, text + sizeof text, field, r.value);
    countingAllocations = false;
    EXPECT_EQ(typed.reason, Reason::none);
    EXPECT_EQ(written, Reason::none);
    EXPECT_EQ(str(r.value), "+12345");
    EXPECT_EQ(std::string_view(text, static_cast<size_t>(shown.ptr - text)), "123.45");
  }
  // The count is not cleared between fields, so this covers all four round trips together.
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace pennaru::cobol
