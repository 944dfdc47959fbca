// Reads an amount from the command line (default -12345.67), stores it in a
// COBOL PIC S9(7)V99 COMP-3 field as GnuCOBOL and a mainframe store it,
// reads the field back and shows it with its two decimals.
#include <cstdio>

#include "decimal/cobol_field.h"

namespace cobol = pennaru::cobol;

int main(int argc, char** argv) {
  const char* text = argc > 1 ? argv[1] : "-12345.67";
  // 9 digits, 2 of them after the point: 5 bytes, 9 digits and the sign nibble.
  constexpr cobol::Field amount{
      .digits = 9, .isSigned = true, .scale = 2, .usage = cobol::Usage::packed};
  const cobol::ReadResult parsed = cobol::fromText(amount, text);
  if (parsed.reason != cobol::Reason::none) {
    std::fprintf(stderr, "%s: %s (at character %d)\n", text, cobol::reasonText(parsed.reason),
                 parsed.offset + 1);
    return 2;
  }

  unsigned char field[cobol::byteLength(amount)];
  const cobol::Reason written = cobol::write(amount, parsed.value, field);
  if (written != cobol::Reason::none) {
    std::fprintf(stderr, "%s: %s\n", text, cobol::reasonText(written));
    return 1;
  }
  std::printf("PIC S9(7)V99 COMP-3:");
  for (unsigned char byte : field) std::printf(" %02X", byte);
  std::printf("\n");

  const cobol::ReadResult back = cobol::read(amount, field);
  char shown[cobol::kMaxTextLength];
  const auto [end, ec] = cobol::toText(shown, shown + sizeof shown, amount, back.value);
  std::printf("read back: %.*s (condition code %d)\n", ec == std::errc{} ? int(end - shown) : 0,
              shown, back.value.getCondCode());
  return 0;
}
