// The words for a refusal (calculator/engine/refusal.h): why a digit key was
// refused, said in the note below Entry beside the tone, and why a paste was
// refused, said beside the message that the clipboard holds no whole number.
#ifndef PENNARU_CALCULATOR_WINDOW_REFUSAL_TEXT_H_
#define PENNARU_CALCULATOR_WINDOW_REFUSAL_TEXT_H_

#include <QString>

#include "calculator/engine/refusal.h"

namespace pennaru {

// What was refused and why, as the user reads it, and for a full Entry what
// to do; empty for RefusalReason::None.
QString refusalText(const Refusal& refusal);

// A character as a sentence names it: printable ones in quotes ("a"), those
// beyond ASCII with their code point ("·" (U+00B7)), the blank, the tab and
// the line break by name, others, and those the message box's font cannot
// draw, by their code point alone (U+0000).
QString namedCharacter(const QString& character);

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_REFUSAL_TEXT_H_
