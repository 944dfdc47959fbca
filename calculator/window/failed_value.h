// A register that no longer holds a correct value: the operation that made
// it (a sum, a product, a quotient or a shift) failed, and its condition
// code says so. Until the register is cleared or given a new value its
// display is marked: a warning sign at its left edge, its digits in the
// palette's warning colour, a tooltip that says why, and for a screen
// reader its name followed by "not a correct value". The value itself
// stays as the engine left it, shown and copied as it is.
//
// Each of the engine's failure messages, which stay word for word as they
// are, also gets a plain sentence shown below it in the message box: what
// happened and what to press.
#ifndef PENNARU_CALCULATOR_WINDOW_FAILED_VALUE_H_
#define PENNARU_CALCULATOR_WINDOW_FAILED_VALUE_H_

#include <QString>
#include <string_view>

class QLineEdit;

namespace pennaru {

// What a screen reader hears after a marked register's name and value.
inline constexpr const char* kNotCorrectSpoken =
    QT_TRANSLATE_NOOP("pennaru::FailedValue", "not a correct value");

// Marks `display` as showing a value that is not correct, or takes the mark
// away; `help` is the display's own tooltip, kept below the reason.
void markFailedValue(QLineEdit& display, bool failed, const QString& help);

// Whether `display` carries the mark.
bool isMarkedFailed(const QLineEdit& display);

// The plain sentence below an engine message (as the engine gives it, in
// English), in the user's language; empty for other texts.
QString messageExplanation(std::string_view message);

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_FAILED_VALUE_H_
