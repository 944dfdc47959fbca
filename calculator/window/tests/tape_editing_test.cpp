// The tape as a working document, from the keyboard, on the offscreen
// platform: Ctrl+Z and Ctrl+Shift+Z or Ctrl+Y in the calculator and in the
// tape window, a correction with F2 or Enter on an item line (Escape
// cancels, a refused number shows the paste's message), Delete on a line,
// a note with Shift+F2, the annotations the view shows after the lines.
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "calculator/engine/control_ids.h"
#include "calculator/tests/window_test_support.h"
#include "calculator/window/calculator_dialog.h"
#include "calculator/window/tape_window.h"

using pennaru::RegisterId;
using pennaru::TapeWindow;
using window_test::Calculator;
using window_test::MessageBoxWatcher;

namespace {

QStringList tapeLines(const TapeWindow& tape) {
  QStringList lines = tape.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (QString& line : lines) line = line.simplified();
  return lines;
}

// Answers the next input dialog: types `text` and presses Enter, or
// presses Escape when `text` is null.
void answerNextInput(const QString& text) {
  QTimer::singleShot(0, [text] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      answerNextInput(text);
      return;
    }
    if (text.isNull()) {
      QTest::keyClick(dialog, Qt::Key_Escape);
      return;
    }
    dialog->setTextValue(text);
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
  });
}

void keys(QWidget* widget, const QString& typed) {
  for (QChar c : typed) QTest::keyClick(widget, c.toLatin1());
}

}  // namespace

class TapeEditingTest : public QObject {
  Q_OBJECT

 private slots:
  // Ctrl+Z takes a key back in the calculator window, the displays and the
  // tape together; Ctrl+Shift+Z and Ctrl+Y do it again.
  void undoAndRedoFromTheCalculator() {
    Calculator calc;
    keys(&calc.dialog, "100-");
    QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("-100"));
    QTest::keyClick(&calc.dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("+0"));
    QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+100"));
    QVERIFY(tapeLines(*calc.dialog.tape()).isEmpty());
    QTest::keyClick(&calc.dialog, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("-100"));
    QCOMPARE(tapeLines(*calc.dialog.tape()), (QStringList{"+100 -", "-100 *"}));
    QTest::keyClick(&calc.dialog, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&calc.dialog, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("-100"));
    // Escape is C, and C is taken back like any key.
    QTest::keyClick(&calc.dialog, Qt::Key_Escape);
    QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("+0"));
    QTest::keyClick(&calc.dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("-100"));
  }

  // In the tape window: F2 corrects the line under the cursor, Ctrl+Z
  // takes the correction back, Delete removes, Shift+F2 notes.
  void correctRemoveAndNoteFromTheTape() {
    Calculator calc;
    keys(&calc.dialog, "100+20+3+");
    calc.dialog.toggleTape();
    TapeWindow* tape = calc.dialog.tape();
    QVERIFY(QTest::qWaitForWindowExposed(tape));
    tape->activateWindow();
    tape->view()->setFocus();
    tape->setCurrentLine(2);
    QCOMPARE(tape->currentLine(), 2);

    answerNextInput(QStringLiteral("50"));
    QTest::keyClick(tape->view(), Qt::Key_F2);
    QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("+153"));
    QCOMPARE(tapeLines(*tape),
             (QStringList{"+100 +", "+100 *", "+50 + was +20", "+150 * changed by a correction",
                          "+3 +", "+153 * changed by a correction"}));
    QCOMPARE(tape->currentLine(), 2);

    // Escape cancels; a number the paste refuses is refused.
    answerNextInput(QString());
    QTest::keyClick(tape->view(), Qt::Key_Return);
    MessageBoxWatcher watcher;
    answerNextInput(QStringLiteral("1.5"));
    QTest::keyClick(tape->view(), Qt::Key_Return);
    QCOMPARE(watcher.shown, 1);
    QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("+153"));

    QTest::keyClick(tape->view(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("+123"));

    tape->setCurrentLine(0);
    QTest::keyClick(tape->view(), Qt::Key_Delete);
    QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("+23"));
    QCOMPARE(tapeLines(*tape).size(), 4);

    tape->setCurrentLine(3);
    answerNextInput(QStringLiteral("Invoice 17"));
    QTest::keyClick(tape->view(), Qt::Key_F2, Qt::ShiftModifier);
    QCOMPARE(tapeLines(*tape).last(), QStringLiteral("+23 * changed by a correction; Invoice 17"));
    QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("+23"));
  }
};

QTEST_MAIN(TapeEditingTest)
#include "tape_editing_test.moc"
