// Reads an amount in cents from the command line (default -1234567), stores
// it in a COBOL PIC S9(9) COMP-3 field, reads the field back and shows it
// with two decimals.
#include <cstdio>

#include "decimal/bcd.h"

int main(int argc, char** argv) {
  const char* text = argc > 1 ? argv[1] : "-1234567";
  const pennaru::BCD cents(text);
  if (cents.getCondCode() != pennaru::BCD::kCompleted) {
    std::fprintf(stderr, "not a decimal integer: %s\n", text);
    return 2;
  }

  unsigned char field[5];  // PIC S9(9) COMP-3: 9 digits and the sign nibble
  if (cents.toPacked(field, sizeof field) != 0) {
    std::fprintf(stderr, "%s does not fit in PIC S9(9) COMP-3\n", text);
    return 1;
  }
  std::printf("PIC S9(9) COMP-3:");
  for (unsigned char byte : field) std::printf(" %02X", byte);
  std::printf("\n");

  const pennaru::BCD back = pennaru::BCD::fromPacked(field, sizeof field);
  char shown[pennaru::BCD::kFormatSize];
  back.format(shown, 2);
  std::printf("read back: %s (condition code %d)\n", shown, back.getCondCode());
  return 0;
}
