// Any bytes as a COBOL numeric field, and as a text for one. The first three
// bytes choose the field (digits, scale, usage and sign clause, charset,
// strict or lenient reading); the rest are the field's bytes, given in a
// buffer of exactly its length so that AddressSanitizer sees any read past
// it, and then the same bytes as a text. Checks that a refusal is +0 with
// code 16 and names a byte inside the field, that what is read is written
// and read back as the same value, and that text goes there and back too.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "decimal/cobol_field.h"

namespace {

namespace cobol = pennaru::cobol;
using pennaru::BCD;

[[noreturn]] void fail(const char* what, const cobol::Field& field, const BCD& value) {
  char text[BCD::kFormatSize];
  value.format(text, 0);
  std::fprintf(stderr, "%s: %d digits, scale %d, usage %d, signed %d, value %s code %d\n", what,
               field.digits, field.scale, static_cast<int>(field.usage), field.isSigned, text,
               value.condCode);
  std::abort();
}

bool same(const BCD& a, const BCD& b) {
  return std::memcmp(a.digits, b.digits, sizeof a.digits) == 0 && a.sign == b.sign &&
         a.condCode == b.condCode;
}

// The usages with their sign clauses, as COBOL allows them.
struct Kind {
  cobol::Usage usage;
  bool isSigned;
  cobol::SignPosition position;
  bool separate;
};
constexpr Kind kKinds[] = {
    {cobol::Usage::packed, true, cobol::SignPosition::trailing, false},
    {cobol::Usage::packed, false, cobol::SignPosition::trailing, false},
    {cobol::Usage::packedUnsigned, false, cobol::SignPosition::trailing, false},
    {cobol::Usage::display, false, cobol::SignPosition::trailing, false},
    {cobol::Usage::display, true, cobol::SignPosition::trailing, false},
    {cobol::Usage::display, true, cobol::SignPosition::leading, false},
    {cobol::Usage::display, true, cobol::SignPosition::trailing, true},
    {cobol::Usage::display, true, cobol::SignPosition::leading, true},
};

void checkText(const cobol::Field& field, const BCD& value) {
  char text[cobol::kMaxTextLength];
  const auto [end, ec] = cobol::toText(text, text + sizeof text, field, value);
  if (ec != std::errc{}) fail("toText refused a value read", field, value);
  const cobol::ReadResult back =
      cobol::fromText(field, std::string_view(text, static_cast<size_t>(end - text)));
  if (back.reason != cobol::Reason::none || !same(back.value, value)) {
    fail("text did not read back", field, value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const Kind& kind = kKinds[data[2] % 8];
  cobol::Field field{.digits = 1 + data[0] % 32,
                     .isSigned = kind.isSigned,
                     .usage = kind.usage,
                     .signPosition = kind.position,
                     .signSeparate = kind.separate,
                     .charset = static_cast<cobol::Charset>(data[2] / 8 % 3)};
  field.scale = data[1] % (field.digits + 1);
  const cobol::Reading reading =
      data[2] / 24 % 2 == 0 ? cobol::Reading::strict : cobol::Reading::lenient;
  const int length = cobol::byteLength(field);
  if (length < 1 || length > cobol::kMaxFieldBytes) fail("no length", field, BCD());

  // The field's bytes, zeros where the input ends.
  std::vector<unsigned char> bytes(static_cast<size_t>(length), 0);
  std::memcpy(bytes.data(), data + 3, std::min(size - 3, bytes.size()));
  const cobol::ReadResult r = cobol::read(field, bytes, reading);
  if (r.reason != cobol::Reason::none) {
    if (!same(r.value, BCD(BCD().digits, '+', BCD::kRefused)))
      fail("refused not +0", field, r.value);
    if (r.offset < 0 || r.offset >= length) fail("refusal outside the field", field, r.value);
  } else {
    if (r.value.condCode != 0 || r.offset != -1) fail("read with a code", field, r.value);
    if (r.value.sigDigits() > field.digits) fail("more digits than the picture", field, r.value);
    std::vector<unsigned char> again(static_cast<size_t>(length));
    if (cobol::write(field, r.value, again) != cobol::Reason::none) {
      fail("a value read was not written", field, r.value);
    }
    const cobol::ReadResult back = cobol::read(field, again, cobol::Reading::strict);
    if (back.reason != cobol::Reason::none || !same(back.value, r.value)) {
      fail("written bytes did not read back strictly", field, r.value);
    }
    checkText(field, r.value);
  }

  // The same bytes as a text for the field.
  const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);
  const cobol::ReadResult parsed = cobol::fromText(field, text);
  if (parsed.reason != cobol::Reason::none) {
    if (parsed.offset < 0 || parsed.offset > static_cast<int>(text.size())) {
      fail("text refusal outside the text", field, parsed.value);
    }
  } else {
    std::vector<unsigned char> out(static_cast<size_t>(length));
    if (cobol::write(field, parsed.value, out) != cobol::Reason::none) {
      fail("a text read was not written", field, parsed.value);
    }
    checkText(field, parsed.value);
  }
  return 0;
}
