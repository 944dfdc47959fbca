// A register display marked while its value is not correct, and the plain
// sentences below the engine's messages.
#include "calculator/window/failed_value.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>

#include "calculator/engine/calculator_engine.h"
#include "calculator/window/command_help.h"

namespace pennaru {

namespace {

// Translations are looked up by context and text together, so this must stay the same string as
// the literal in each QT_TRANSLATE_NOOP below; otherwise the sentences would appear in English.
constexpr const char* kContext = "pennaru::FailedValue";
// The warning sign's object name inside the display.
constexpr const char* kMarkName = "FailedValueMark";

constexpr const char* kNotCorrectTip = QT_TRANSLATE_NOOP(
    "pennaru::FailedValue",
    "Not a correct value: the last operation on this register failed. Clear it or give it a new "
    "value.");

// The warning colour for the digits: a red that keeps its contrast on the
// palette's base, light or dark.
QColor warningColour(const QPalette& palette) {
  // Lightness runs from 0 to 255: a white base gives 255 and so the dark red, a base of lightness
  // 40 the light one.
  return palette.color(QPalette::Base).lightness() < 128 ? QColor(0xff, 0x8a, 0x80)
                                                         : QColor(0xb0, 0x00, 0x20);
}

// The engine's messages (calculator_engine.cpp) and the sentence each gets.
struct Explanation {
  // Compared whole, character by character, so spaces and spelling must match the engine's text.
  std::string_view message;
  const char* sentence;
};

// The trailing space in the divide message is part of the key; without it the comparison in
// messageExplanation would miss. The sentences here are only marked for translation and are
// translated when looked up, in the language in use then.
constexpr Explanation kExplanations[] = {
    {"Divide by zero error ",
     QT_TRANSLATE_NOOP("pennaru::FailedValue",
                       "Entry holds 0, and no number can be divided by 0. Accum keeps its value, "
                       "marked as no quotient; key another number and press / again.")},
    {"Multiply overflow error",
     QT_TRANSLATE_NOOP("pennaru::FailedValue",
                       "The product needs more than 32 digits. Accum keeps its earlier value, "
                       "marked as no product; press C to start again.")},
    {"non-zero condition code from BCD Adder",
     QT_TRANSLATE_NOOP("pennaru::FailedValue",
                       "The result needs more than 32 digits, so the register it went to now "
                       "holds a wrong value, marked in its display. Press C to clear Accum, or MC "
                       "to clear Memory.")},
    {"Shift Amount in Entry Register is > 32",
     QT_TRANSLATE_NOOP("pennaru::FailedValue",
                       "Entry holds the number of digits to shift, and it is more than 32. Nothing "
                       "changed; key a number from 0 to 32 into Entry.")},
    {"Shft Amt + Sig Digits is > 32",
     QT_TRANSLATE_NOOP("pennaru::FailedValue",
                       "Shifting Accum left by the number in Entry would give more than 32 "
                       "digits. Nothing changed; key a smaller number into Entry.")},
};

// The sentence of the shift messages that cannot appear while the shifts
// work as they should.
constexpr const char* kShiftFailed =
    QT_TRANSLATE_NOOP("pennaru::FailedValue",
                      "The shift failed, and the register it worked on holds a wrong value, "
                      "marked in its display. Press C to start again.");

}  // namespace

// The mark's QAction is itself the record of the state: found by its object name among the
// display's children, it says whether the display is marked, so no separate flag has to be kept in
// step.
void markFailedValue(QLineEdit& display, bool failed, const QString& help) {
  auto* mark = display.findChild<QAction*>(QLatin1String(kMarkName));
  // Nothing to do when the display is already in the wanted state; a second failure in a row would
  // otherwise add a second sign. `help` is therefore taken up only when the mark comes or goes.
  if (failed == (mark != nullptr)) return;
  QPalette palette = display.palette();
  if (failed) {
    mark = new QAction(display.style()->standardIcon(QStyle::SP_MessageBoxWarning),
                       QCoreApplication::translate(kContext, kNotCorrectTip), &display);
    mark->setObjectName(QLatin1String(kMarkName));
    display.addAction(mark, QLineEdit::LeadingPosition);
    palette.setColor(QPalette::Text, warningColour(palette));
    display.setPalette(palette);
    display.setToolTip(wrapForToolTip(QCoreApplication::translate(kContext, kNotCorrectTip)) +
                       QStringLiteral("\n\n") + help);
  } else {
    // Deleting the action also takes it out of the display, and isMarkedFailed finds nothing from
    // then on.
    delete mark;
    // The palette of the theme again.
    display.setPalette(QPalette());
    display.setToolTip(help);
  }
}

bool isMarkedFailed(const QLineEdit& display) {
  return display.findChild<QAction*>(QLatin1String(kMarkName)) != nullptr;
}

QString messageExplanation(std::string_view message) {
  for (const Explanation& explanation : kExplanations) {
    if (message == explanation.message) {
      return QCoreApplication::translate(kContext, explanation.sentence);
    }
  }
  // Reached only by messages without a row above; the order lets a message found in both lists
  // keep its own sentence.
  for (const char* const known : CalculatorEngine::executeMessages()) {
    if (message == known) return QCoreApplication::translate(kContext, kShiftFailed);
  }
  return {};
}

}  // namespace pennaru
