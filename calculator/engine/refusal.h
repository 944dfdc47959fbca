// Why the calculator refused a key or a paste, as data: the engine says
// which refusal it was, and the window puts it into words beside the tone or
// the message (the engine knows no window, the window no digits). A refusal
// that sounds the tone alone is said in the note below Entry, so that it is
// seen without sound; a refused paste is said below the message.
#ifndef PENNARU_CALCULATOR_ENGINE_REFUSAL_H_
#define PENNARU_CALCULATOR_ENGINE_REFUSAL_H_

#include <string>

namespace pennaru {

enum class RefusalReason : unsigned char {
  None,
  // A digit key while Entry holds 32 significant digits, also right after an
  // operation: the tone, and nothing changes.
  EntryFull,
  // A pasted text that is no whole number of at most 32 digits
  // (pasted_number.h), by the first thing in it that cannot belong to one:
  PasteEmpty,          // nothing but white space
  PasteDecimalPoint,   // a '.': "12.5", ".5", "1.234.567"
  PasteDecimalComma,   // a ',' before a fraction: "1,5", "12,50", "0,001", "1,2345"
  PasteNotADigit,      // any other character where a digit must be: "12a", "1e5", "-"
  PasteTooManyDigits,  // a 33rd significant digit
  PasteBadGrouping,    // separators not between groups of three, or of two kinds
};

struct Refusal {
  RefusalReason reason = RefusalReason::None;
  // For PasteNotADigit: the character (UTF-8) found where a digit must be;
  // empty when the text ended there (a sign without digits).
  std::string character;

  friend bool operator==(const Refusal&, const Refusal&) = default;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_ENGINE_REFUSAL_H_
