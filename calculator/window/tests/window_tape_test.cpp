// The tape and the window menu on the calculator window, on the offscreen
// platform: Ctrl+T opens and closes the tape beside the calculator, every key
// and paste is recorded whether the tape is shown or not, and a right click
// on the window's background offers the tape, the clipboard and the About box.
// Ctrl+P is "M+" in the calculator window and prints in the tape window.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "calculator/engine/control_ids.h"
#include "calculator/tests/window_test_support.h"
#include "calculator/window/calculator_dialog.h"
#include "calculator/window/tape_window.h"

using pennaru::CalculatorDialog;
using pennaru::TapeWindow;
using window_test::Calculator;
using window_test::MessageBoxWatcher;

namespace {

// The tape's lines with their leading blanks taken off.
QStringList tapeLines(const TapeWindow& tape) {
  QStringList lines = tape.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (QString& line : lines) line = line.trimmed();
  return lines;
}

// A point of the window's background: no key, field or label under it.
QPoint backgroundPoint(const QWidget& dialog) {
  for (int y = 2; y < dialog.height(); y += 3) {
    for (int x = 2; x < dialog.width(); x += 3) {
      if (dialog.childAt(x, y) == nullptr) return {x, y};
    }
  }
  return {-1, -1};
}

// A right click as the window system delivers it, which makes the context
// menu event.
void rightClick(QWidget& dialog, QPoint at) {
  QTest::mouseClick(dialog.windowHandle(), Qt::RightButton, {}, at);
}

QMenu* openMenu() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The item with this text, its mnemonic mark left out.
QAction* actionNamed(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (QString(action->text()).remove(QLatin1Char('&')) == text) return action;
  }
  return nullptr;
}

void closePopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace

class WindowTapeTest : public QObject {
  Q_OBJECT

 private slots:
  void ctrlTOpensTheTapeBesideTheCalculatorAndClosesIt() {
    Calculator calc;
    TapeWindow* tape = calc.dialog.tape();
    QVERIFY(tape != nullptr);
    QVERIFY(!tape->isVisible());
    QCOMPARE(tape->windowTitle(), QStringLiteral("Pennaru - Tape"));

    QTest::keyClick(&calc.dialog, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(tape->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(tape));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(tape->frameGeometry()));
    const QRect calculator = calc.dialog.frameGeometry();
    const QRect placed = tape->frameGeometry();
    // The offscreen screen (800 x 800) has no room beside the calculator nor
    // below it: the tape opens above it, left edges level, and covers none
    // of it.
    QVERIFY(!placed.intersects(calculator));
    QCOMPARE(placed.left(), calculator.left());
    QCOMPARE(placed.bottom(), calculator.top() - 1 - TapeWindow::kGap);
    // The keys stay with the calculator: the tape shows without taking the
    // focus (the offscreen platform activates it all the same; the process
    // test checks this on X11).
    QVERIFY(tape->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(calc.clickAll(QStringLiteral("4 2")));
    QTest::keyClick(&calc.dialog, Qt::Key_Plus);
    QCOMPARE(calc.shown(pennaru::RegisterId::Accum), QStringLiteral("+42"));

    QTest::keyClick(&calc.dialog, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(!tape->isVisible());

    // From the tape's own window the same key closes it.
    QTest::keyClick(&calc.dialog, Qt::Key_T, Qt::ControlModifier);
    tape->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tape));
    QTest::keyClick(tape->view(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(!tape->isVisible());
  }

  void everyKeyIsRecordedShownOrNot() {
    Calculator calc;
    QVERIFY(calc.clickAll(QStringLiteral("1 0 0 -")));
    QTest::keyClick(&calc.dialog, Qt::Key_7);
    QTest::keyClick(&calc.dialog, Qt::Key_Equal);
    QTest::keyClick(&calc.dialog, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(tapeLines(*calc.dialog.tape()), (QStringList{"+100 -", "-100 *", "+7 +=", "-93 *"}));
    QVERIFY(calc.clickAll(QStringLiteral("C 1 2 3 4 5 6 7 9 x 9 +=")));
    QCOMPARE(tapeLines(*calc.dialog.tape()).mid(4),
             (QStringList{"--------------------------------- C", "+12345679 x", "+0 *",
                          "+9 +=", "+9 *"}));
  }

  void aFailureIsOnTheTapeWhenItsMessageShows() {
    Calculator calc;
    QString tapeWhileShown;
    MessageBoxWatcher watcher([&](QMessageBox*) { tapeWhileShown = calc.dialog.tape()->text(); });
    QVERIFY(calc.clickAll(QStringLiteral("1 2 + 0 /")));
    QTRY_COMPARE(watcher.shown, 1);
    QCOMPARE(watcher.text, QStringLiteral("Divide by zero error "));
    QVERIFY(tapeWhileShown.endsWith(QStringLiteral("+0 /\nDivide by zero error \n")));
  }

  void pastesAreRecorded() {
    Calculator calc;
    QApplication::clipboard()->setText(QStringLiteral("1 000"));
    QTest::keyClick(&calc.dialog, Qt::Key_V, Qt::ControlModifier);
    MessageBoxWatcher watcher;
    QApplication::clipboard()->setText(QStringLiteral("one"));
    QTest::keyClick(&calc.dialog, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(watcher.shown, 1);
    QCOMPARE(
        tapeLines(*calc.dialog.tape()),
        (QStringList{"+1000 Paste", QString::fromUtf8(pennaru::CalculatorEngine::kPasteRefused)}));
  }

  // The platform's Print key is Ctrl+P: in the tape window it prints the
  // tape; in the calculator window it stays "M+".
  void ctrlPIsMemoryPlusInTheCalculatorAndPrintInTheTape() {
    Calculator calc;
    QVERIFY(calc.clickAll(QStringLiteral("4 2 +")));
    calc.dialog.toggleTape();
    TapeWindow* tape = calc.dialog.tape();
    QVERIFY(QTest::qWaitForWindowExposed(tape));
    // Any print dialog is counted and closed at once.
    int printDialogs = 0;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&printDialogs] {
      if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
        ++printDialogs;
        dialog->reject();
      }
    });
    closer.start(20);

    // The calculator has the keyboard (the offscreen platform gives it to the
    // tape when it shows).
    calc.dialog.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &calc.dialog);
    QTest::keyClick(&calc.dialog, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(calc.shown(pennaru::RegisterId::Memory), QStringLiteral("+42"));
    QTest::qWait(100);
    QCOMPARE(printDialogs, 0);

    tape->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), tape);
    QTest::keyClick(tape->view(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(printDialogs, 1);
    QCOMPARE(calc.shown(pennaru::RegisterId::Memory), QStringLiteral("+42"));
  }

  void exitClosesTheTapeToo() {
    Calculator calc;
    calc.dialog.toggleTape();
    QVERIFY(calc.dialog.tape()->isVisible());
    QVERIFY(calc.click(QStringLiteral("Exit")));
    QVERIFY(!calc.dialog.isVisible());
    QVERIFY(!calc.dialog.tape()->isVisible());
  }

  void rightClickOnTheBackgroundOpensTheWindowMenu() {
    Calculator calc;
    const QPoint background = backgroundPoint(calc.dialog);
    QVERIFY(background.x() >= 0);
    rightClick(calc.dialog, background);
    QTRY_VERIFY(openMenu() != nullptr);
    QMenu* menu = openMenu();
    QStringList texts;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) {
        texts << action->text() + QLatin1Char('|') + action->shortcut().toString();
      }
    }
    // The tape's Save and Print take the first letters left free; their
    // keys are the tape window's.
    QCOMPARE(texts, (QStringList{"&Show tape|Ctrl+T", "&Group digits|", "&Keep Memory and tape|",
                                 "&Order hints|", "Sa&ve tape as...|", "P&rint tape...|",
                                 "&Undo|Ctrl+Z", "R&edo|Ctrl+Shift+Z", "&Copy|Ctrl+C",
                                 "&Paste|Ctrl+V", "&Help|F1", "&About Pennaru|"}));

    // "Show tape" opens the tape, and its check mark follows the tape.
    QAction* showTape = actionNamed(*menu, QStringLiteral("Show tape"));
    QVERIFY(!showTape->isChecked());
    showTape->trigger();
    QVERIFY(calc.dialog.tape()->isVisible());
    QVERIFY(showTape->isChecked());
    QTest::keyClick(&calc.dialog, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(!showTape->isChecked());
    closePopups();
  }

  // The menu key opens the same menu wherever the pointer is.
  void theMenuKeyOpensTheWindowMenu() {
    Calculator calc;
    const QPoint overAKey = calc.key(QStringLiteral("5"))->geometry().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, overAKey,
                            calc.dialog.mapToGlobal(overAKey));
    QApplication::sendEvent(&calc.dialog, &event);
    QTRY_VERIFY(calc.dialog.windowMenu()->isVisible());
    closePopups();
  }

  void rightClickOnAKeyOrAFieldOpensNoWindowMenu() {
    Calculator calc;
    QPushButton* key = calc.key(QStringLiteral("5"));
    rightClick(calc.dialog, key->geometry().center());
    QTest::qWait(50);
    QVERIFY(!calc.dialog.windowMenu()->isVisible());
    QCOMPARE(calc.shown(pennaru::RegisterId::Entry), QStringLiteral("+0"));
    rightClick(calc.dialog, calc.dialog.field(pennaru::RegisterId::Accum)->geometry().center());
    QTest::qWait(50);
    QVERIFY(!calc.dialog.windowMenu()->isVisible());
    closePopups();
  }

  void menuCopyAndPasteUseTheClipboard() {
    Calculator calc;
    QVERIFY(calc.clickAll(QStringLiteral("6 4 +")));
    QMenu* menu = calc.dialog.windowMenu();
    actionNamed(*menu, QStringLiteral("Copy"))->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("+64"));
    QApplication::clipboard()->setText(QStringLiteral("-8"));
    actionNamed(*menu, QStringLiteral("Paste"))->trigger();
    QCOMPARE(calc.shown(pennaru::RegisterId::Entry), QStringLiteral("-8"));
  }

  void aboutNamesTheVersionAndLicense() {
    Calculator calc;
    MessageBoxWatcher watcher;
    actionNamed(*calc.dialog.windowMenu(), QStringLiteral("About Pennaru"))->trigger();
    QTRY_COMPARE(watcher.shown, 1);
    QCOMPARE(watcher.title, QStringLiteral("About Pennaru"));
    QVERIFY(watcher.text.startsWith(QStringLiteral("Pennaru 0.1.0\n\nA desktop calculator ")));
    QVERIFY(watcher.text.contains(QStringLiteral("pennaru::BCD 0.1.0")));
    QVERIFY(watcher.text.contains(QStringLiteral("\n\nPress F1 for help.\n\n")));
    QVERIFY(watcher.text.endsWith(QStringLiteral("License: MIT")));
    // The registers are untouched.
    QCOMPARE(calc.shown(pennaru::RegisterId::Entry), QStringLiteral("+0"));
  }
};

QTEST_MAIN(WindowTapeTest)
#include "window_tape_test.moc"
