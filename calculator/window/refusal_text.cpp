// The words for each refusal.
#include "calculator/window/refusal_text.h"

#include <QApplication>
#include <QChar>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QStringList>

namespace pennaru {

namespace {

// A character in the quotation marks of the user's language.
QString quoted(const QString& character) {
  //: A character of the clipboard in quotation marks, after "It holds": "a".
  //: Use the language's own marks.
  return QCoreApplication::translate("pennaru::RefusalText", "\"%1\"").arg(character);
}

}  // namespace

QString namedCharacter(const QString& character) {
  const QList<uint> codes = character.toUcs4();
  if (codes.size() != 1) return quoted(character);
  const uint code = codes.front();
  if (code == ' ') return QCoreApplication::translate("pennaru::RefusalText", "a blank");
  if (code == '\t') return QCoreApplication::translate("pennaru::RefusalText", "a tab");
  if (code == '\n' || code == '\r') {
    return QCoreApplication::translate("pennaru::RefusalText", "a line break");
  }
  const QString codePoint = QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
  if (!QChar::isPrint(code) || QChar::isSpace(code)) return codePoint;
  // A character the message box's font cannot draw would show as an empty
  // box: by its code point alone. Any other character beyond ASCII, which
  // can look like one the user knows, with its code point beside it.
  if (!QFontMetrics(QApplication::font("QMessageBox")).inFontUcs4(code)) return codePoint;
  if (code > 0x7E) return quoted(character) + QStringLiteral(" (%1)").arg(codePoint);
  return quoted(character);
}

QString refusalText(const Refusal& refusal) {
  switch (refusal.reason) {
    case RefusalReason::None:
      return {};
    case RefusalReason::EntryFull:
      return QCoreApplication::translate("pennaru::RefusalText",
                                         "Entry is full (32 digits): press CE or Del");
    case RefusalReason::PasteEmpty:
      return QCoreApplication::translate("pennaru::RefusalText", "The clipboard is empty.");
    case RefusalReason::PasteDecimalPoint:
      return QCoreApplication::translate(
          "pennaru::RefusalText", "It holds a decimal point; Pennaru counts in whole numbers.");
    case RefusalReason::PasteDecimalComma:
      return QCoreApplication::translate(
          "pennaru::RefusalText", "It holds a decimal comma; Pennaru counts in whole numbers.");
    case RefusalReason::PasteNotADigit:
      if (refusal.character.empty()) {
        return QCoreApplication::translate("pennaru::RefusalText",
                                           "It holds a sign but no digits.");
      }
      return QCoreApplication::translate("pennaru::RefusalText",
                                         "It holds %1, which is not a digit.")
          .arg(namedCharacter(QString::fromStdString(refusal.character)));
    case RefusalReason::PasteTooManyDigits:
      return QCoreApplication::translate("pennaru::RefusalText", "It holds more than 32 digits.");
    case RefusalReason::PasteBadGrouping:
      return QCoreApplication::translate(
          "pennaru::RefusalText",
          "Its digits are not grouped in threes with one kind of separator.");
  }
  return {};
}

}  // namespace pennaru
