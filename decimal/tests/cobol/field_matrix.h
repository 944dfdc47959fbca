// The fields that the COBOL peer of cobol_field_peer_test writes and reads:
// every usage and sign clause, signed and unsigned, for the digit counts and
// scales below, in one record. The generator field_peer_source.cpp writes
// the peer's COBOL program from this table, and the test reads the peer's
// files by it, so the two cannot drift apart.
#ifndef PENNARU_DECIMAL_TESTS_COBOL_FIELD_MATRIX_H_
#define PENNARU_DECIMAL_TESTS_COBOL_FIELD_MATRIX_H_

#include <string>
#include <vector>

#include "decimal/cobol_field.h"

namespace pennaru::cobol::matrix {

// A usage with its sign clause, and whether the picture has an S.
struct Kind {
  Usage usage;
  bool isSigned;
  SignPosition position;
  bool separate;
};

inline constexpr Kind kKinds[] = {
    {Usage::packed, true, SignPosition::trailing, false},
    {Usage::packed, false, SignPosition::trailing, false},
    {Usage::packedUnsigned, false, SignPosition::trailing, false},
    {Usage::display, true, SignPosition::trailing, false},
    {Usage::display, true, SignPosition::leading, false},
    {Usage::display, true, SignPosition::trailing, true},
    {Usage::display, true, SignPosition::leading, true},
    {Usage::display, false, SignPosition::trailing, false},
};
inline constexpr int kDigitCounts[] = {1, 2, 5, 9, 17, 18, 31, 32};
inline constexpr int kScales[] = {0, 2};

// Every field of the record in order, DISPLAY fields in `charset`; a scale
// above the digit count is left out.
inline std::vector<Field> fields(Charset charset) {
  std::vector<Field> out;
  for (const Kind& kind : kKinds) {
    for (const int digits : kDigitCounts) {
      for (const int scale : kScales) {
        if (scale > digits) continue;
        out.push_back({.digits = digits,
                       .isSigned = kind.isSigned,
                       .scale = scale,
                       .usage = kind.usage,
                       .signPosition = kind.position,
                       .signSeparate = kind.separate,
                       .charset = charset});
      }
    }
  }
  return out;
}

// The picture of digits and scale: "S9(3)V9(2)", "9(5)", "SV9(2)".
inline std::string picture(bool isSigned, int digits, int scale) {
  std::string text = isSigned ? "S" : "";
  if (digits > scale) text += "9(" + std::to_string(digits - scale) + ")";
  if (scale > 0) text += "V9(" + std::to_string(scale) + ")";
  return text;
}

// The field's clauses as a COBOL data description writes them.
inline std::string clauses(const Field& field) {
  std::string text = "PIC " + picture(field.isSigned, field.digits, field.scale);
  switch (field.usage) {
    case Usage::packed:
      return text + " COMP-3";
    case Usage::packedUnsigned:
      return text + " COMP-6";
    case Usage::display:
      break;
  }
  if (field.signPosition == SignPosition::leading || field.signSeparate) {
    text += field.signPosition == SignPosition::leading ? " SIGN LEADING" : " SIGN TRAILING";
    if (field.signSeparate) text += " SEPARATE";
  }
  return text;
}

// The peer's view of a field: a verdict character ('Y' when the field is
// NUMERIC), then its value as a leading separate sign and all its digits,
// which is what the peer moves into the field and out of it.
inline Field viewOf(const Field& field) {
  return {.digits = field.digits,
          .isSigned = true,
          .scale = field.scale,
          .usage = Usage::display,
          .signPosition = SignPosition::leading,
          .signSeparate = true};
}
inline int viewLength(const Field& field) {
  return 1 + byteLength(viewOf(field));
}

}  // namespace pennaru::cobol::matrix

#endif  // PENNARU_DECIMAL_TESTS_COBOL_FIELD_MATRIX_H_
