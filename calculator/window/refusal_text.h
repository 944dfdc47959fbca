// The words for a refusal (calculator/engine/refusal.h): why a paste was
// refused, said beside the message that the clipboard holds no whole number.
#ifndef PENNARU_CALCULATOR_WINDOW_REFUSAL_TEXT_H_
#define PENNARU_CALCULATOR_WINDOW_REFUSAL_TEXT_H_

#include <QString>

#include "calculator/engine/refusal.h"

namespace pennaru {

// One sentence saying why, as the user reads it; empty for RefusalReason::None.
QString refusalText(const Refusal& refusal);

// A character as a sentence names it: printable ones in quotes ("a"), the
// blank, the tab and the line break by name, others by their code (U+0000).
QString namedCharacter(const QString& character);

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_REFUSAL_TEXT_H_
