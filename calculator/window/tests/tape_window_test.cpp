// The tape window on its own, on the offscreen platform: the lines it shows
// and keeps, copying and clearing, its texts for screen readers and where it
// opens beside a calculator.
#include "calculator/window/tape_window.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "calculator/tests/standalone_tape.h"

using pennaru::TapeWindow;

namespace {

// The style hint matters where Liberation Mono is not installed: Qt then looks for another
// typewriter face, so the columns of the tape still line up.
QFont tapeFont() {
  QFont font(QStringLiteral("Liberation Mono"), 10);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

// Three display rows across the top of a calculator window, in screen
// coordinates.
QRect displaysOf(const QWidget& calculator) {
  // geometry() leaves the window frame out. A calculator of 300 by 250 at (0, 0) gives displays at
  // (40, 10), 250 wide and 70 high: they end 10 pixels short of the right edge and leave the keys
  // below row 79 uncovered.
  const QRect inside = calculator.geometry();
  return {inside.left() + 40, inside.top() + 10, inside.width() - 50, 70};
}

std::vector<std::string> numberedLines(int first, int count) {
  std::vector<std::string> lines;
  for (int i = first; i < first + count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// Gives null when no item has exactly this text.
QAction* actionNamed(QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. Every test builds its own tape, so no lines carry over; the clipboard is
// the application's and does carry over from test to test.
class TapeWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startsHiddenAndEmptyWithItsTitle() {
    window_test::StandaloneTape taped(tapeFont());
    TapeWindow& tape = taped.window;
    QCOMPARE(tape.windowTitle(), QStringLiteral("Pennaru - Tape"));
    QVERIFY(!tape.isVisible());
    QVERIFY(tape.isWindow());
    QCOMPARE(tape.lineCount(), 0);
    QCOMPARE(tape.text(), QString());
    QVERIFY(tape.view()->isReadOnly());
    // Being read-only does not by itself promise selection from the keyboard, so the flag is
    // checked separately.
    QVERIFY(tape.view()->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    QVERIFY(tape.view()->font().fixedPitch());
  }

  void showsTheLinesInOrderAndScrollsToTheNewest() {
    window_test::StandaloneTape taped(tapeFont());
    TapeWindow& tape = taped.window;
    tape.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tape));
    tape.append({"                             +100 +", "                             +100 *"});
    // Appending no lines adds nothing, not even a blank line: the text compared below has three
    // lines.
    tape.append({});
    tape.append({"Divide by zero error "});
    // Each line ends with a newline, the last one too, and the blank at the end of the message is
    // kept.
    QCOMPARE(tape.text(), QStringLiteral("                             +100 +\n"
                                         "                             +100 *\n"
                                         "Divide by zero error \n"));
    tape.append(numberedLines(1, 200));
    QScrollBar* scroll = tape.view()->verticalScrollBar();
    // Shows that the 203 lines overflow the view. Without this the next comparison could pass as 0
    // against 0 with no scrolling at all.
    QVERIFY(scroll->maximum() > 0);
    QCOMPARE(scroll->value(), scroll->maximum());
    // Scrolled away, the next line brings the newest back into view.
    scroll->setValue(0);
    tape.append({"line 201"});
    QCOMPARE(scroll->value(), scroll->maximum());
  }

  void keepsTheLast10000Lines() {
    window_test::StandaloneTape taped(tapeFont());
    TapeWindow& tape = taped.window;
    // Stops one line short of the limit, so that the next append reaches exactly 10000 and must
    // drop nothing.
    tape.append(numberedLines(1, 9999));
    QCOMPARE(tape.lineCount(), 9999);
    tape.append(numberedLines(10000, 1));
    QCOMPARE(tape.lineCount(), 10000);
    tape.append(numberedLines(10001, 2500));
    // The lines that dropped are counted on the first line.
    QCOMPARE(tape.lineCount(), 10001);
    // lines() holds only the kept lines; the notice about dropped ones counts in lineCount() and
    // text() but is not among them, hence 10000 here against 10001 above.
    QCOMPARE(tape.lines().size(), std::size_t{10000});
    const QStringList lines = tape.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 10001);
    QCOMPARE(lines.first(), QStringLiteral("2500 earlier lines are gone from the tape"));
    // 12500 lines were appended and 10000 are kept, so the first 2500 are gone and the oldest left
    // is 2501.
    QCOMPARE(lines[1], QStringLiteral("line 2501"));
    QCOMPARE(lines.last(), QStringLiteral("line 12500"));
  }

  // Whatever a line holds, it is one line of the tape, kept and shown: a
  // character that would break it is where it ends, and a huge line is cut
  // to what the tape holds, so its layout cannot hold the window up.
  void eachLineIsOneLineOfTheTape() {
    window_test::StandaloneTape taped(tapeFont());
    TapeWindow& tape = taped.window;
    // Paragraph separator, line separator, carriage return and U+FDD0, which QTextDocument uses
    // itself to mark the start of a frame, each end their line. What follows them is dropped, not
    // moved to a line of its own: five strings give five lines.
    tape.append({"one\u2029two", "three\u2028four", "five\rsix", std::string(1024 * 1024, 'x'),
                 "seven\ufdd0eight"});
    tape.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tape));
    QCOMPARE(tape.lineCount(), 5);
    // Of the 1048576 characters appended, the first 256 stay.
    const std::string cut(256, 'x');
    QCOMPARE(std::vector<std::string>(tape.lines().begin(), tape.lines().end()),
             (std::vector<std::string>{"one", "three", "five", cut, "seven"}));
    QCOMPARE(tape.text(), QStringLiteral("one\nthree\nfive\n") + QString::fromStdString(cut) +
                              QStringLiteral("\nseven\n"));
  }

  void ctrlAThenCtrlCCopiesTheTapeAsPlainText() {
    window_test::StandaloneTape taped(tapeFont());
    TapeWindow& tape = taped.window;
    tape.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tape));
    tape.append({"                               +7 -", "                              +93 *"});
    tape.view()->setFocus();
    // A known old text, so that a copy that does nothing cannot pass on what an earlier test left
    // on the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("old"));
    QTest::keyClick(tape.view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(tape.view(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    // Line breaks stand only between the selected lines, so unlike text() the copy has none at the
    // end.
    QCOMPARE(data->text(), QStringLiteral("                               +7 -\n"
                                          "                              +93 *"));
    // No rich text goes along, so a program that prefers it still pastes the bare characters.
    QCOMPARE(data->formats(), QStringList{QStringLiteral("text/plain")});
  }

  // A double-click on a number of the tape selects it with its sign, and
  // with the group blanks between its digits; Ctrl+C copies that. Elsewhere
  // it selects a word as usual.
  void doubleClickSelectsTheSignedNumber_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");  // where the click lands
    QTest::addColumn<QString>("selected");
    // Thirty blanks, then the sign in column 30 and the digits in 31 and 32; columns count from 0.
    const QString total = QStringLiteral("                              -93 *");
    QTest::newRow("on the last digit") << total << 32 << QStringLiteral("-93");
    QTest::newRow("on the first digit") << total << 31 << QStringLiteral("-93");
    QTest::newRow("on the sign") << total << 30 << QStringLiteral("-93");
    QTest::newRow("plus sign") << QStringLiteral("   +13023 x") << 6 << QStringLiteral("+13023");
    // Column 8 is the second thin space itself, after the sign in 2 and the digits 1, 234 in 3 and
    // 5 to 7. A click on a group blank must take the whole number too.
    QTest::newRow("grouped digits") << QStringLiteral("  -1\u2009234\u2009567 *") << 8
                                    << QStringLiteral("-1\u2009234\u2009567");
    // The number before the label stays out of the selection.
    QTest::newRow("on the label") << QStringLiteral("  +5 Paste") << 7 << QStringLiteral("Paste");
  }

  void doubleClickSelectsTheSignedNumber() {
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(QString, selected);
    window_test::StandaloneTape taped(tapeFont());
    TapeWindow& tape = taped.window;
    tape.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tape));
    // With a line above it, the tested line does not start at position 0, so its column and its
    // position in the document differ.
    tape.append({"                             +100 +", line.toStdString()});
    QTextCursor at(tape.view()->document()->lastBlock());
    at.setPosition(at.block().position() + column);
    // The middle of the character at `column`.
    const QRect before = tape.view()->cursorRect(at);
    // cursorRect() gives the caret at the left edge of a character. Halfway between this caret and
    // the next lies inside the character, where a click cannot fall to its neighbour.
    at.movePosition(QTextCursor::NextCharacter);
    const QRect after = tape.view()->cursorRect(at);
    const QPoint middle((before.left() + after.left()) / 2, before.center().y());
    // cursorRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // view around it.
    QTest::mouseDClick(tape.view()->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    QCOMPARE(tape.view()->textCursor().selectedText(), selected);
    tape.view()->setFocus();
    QTest::keyClick(tape.view(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), selected);
  }

  void clearTapeFromTheButtonAndFromTheContextMenu() {
    window_test::StandaloneTape taped(tapeFont());
    TapeWindow& tape = taped.window;
    tape.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tape));
    QCOMPARE(tape.clearButton()->text(), QStringLiteral("Clear tape"));

    tape.append(numberedLines(1, 3));
    QTest::mouseClick(tape.clearButton(), Qt::LeftButton);
    QCOMPARE(tape.lineCount(), 0);

    tape.append(numberedLines(1, 3));
    // The caller owns the menu. trigger() below runs the item without opening the menu, which
    // would wait for a user.
    std::unique_ptr<QMenu> menu(tape.view()->createTapeContextMenu());
    QAction* clear = actionNamed(*menu, QStringLiteral("Clear tape"));
    QVERIFY(clear != nullptr);
    QVERIFY(clear->isEnabled());
    clear->trigger();
    QCOMPARE(tape.lineCount(), 0);
    // Lines after a clear start the tape afresh.
    tape.append({"line 4"});
    QCOMPARE(tape.text(), QStringLiteral("line 4\n"));

    tape.clear();
    // Asked for anew after the clear: the item is still there on an empty tape, but disabled.
    std::unique_ptr<QMenu> emptyMenu(tape.view()->createTapeContextMenu());
    QVERIFY(!actionNamed(*emptyMenu, QStringLiteral("Clear tape"))->isEnabled());
  }

  void ctrlWClosesIt() {
    window_test::StandaloneTape taped(tapeFont());
    TapeWindow& tape = taped.window;
    // Set up before show(), so that the signal for opening is counted as well: true on opening,
    // false on closing.
    QSignalSpy shown(&tape, &TapeWindow::shownChanged);
    tape.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tape));
    tape.activateWindow();
    // An exposed window need not be the active one, and Qt matches shortcuts against the active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(&tape));
    QTest::keyClick(tape.view(), Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!tape.isVisible());
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0).at(0).toBool(), true);
    QCOMPARE(shown.at(1).at(0).toBool(), false);
  }

  void screenReadersGetANameAndADescription() {
    window_test::StandaloneTape taped(tapeFont());
    TapeWindow& tape = taped.window;
    tape.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tape));
    // Qt owns the interface, so the test does not delete it.
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(tape.view());
    QVERIFY(view != nullptr);
    QCOMPARE(view->text(QAccessible::Name), QStringLiteral("Tape"));
    QVERIFY(view->text(QAccessible::Description).contains(QStringLiteral("newest line last")));
    QVERIFY(view->textInterface() != nullptr);  // a standard text view
    tape.append({"line 1"});
    // The interface fetched before the append reads the new line, so it follows the document. The
    // view's text has no newline at the end, where text() has one.
    QCOMPARE(view->textInterface()->text(0, view->textInterface()->characterCount()),
             QStringLiteral("line 1"));
  }

  void opensBesideTheCalculatorAndOnScreen_data() {
    QTest::addColumn<QPoint>("calculatorAt");
    QTest::addColumn<QString>("side");
    // The offscreen screen's available geometry is taken as it is; the cases
    // put the calculator at its left edge, its right edge and its bottom.
    QTest::newRow("room on the right") << QPoint(0, 0) << QStringLiteral("right");
    QTest::newRow("no room on the right") << QPoint(-1, 0) << QStringLiteral("left");
    QTest::newRow("low on the screen") << QPoint(0, -1) << QStringLiteral("right");
  }

  void opensBesideTheCalculatorAndOnScreen() {
    QFETCH(QPoint, calculatorAt);
    QFETCH(QString, side);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget calculator;
    calculator.setFixedSize(300, 250);
    // QRect::right() is the last pixel inside, hence the + 1. On a screen 800 wide starting at 0
    // it is 799, and the calculator goes to 500 and covers 500 to 799.
    calculator.move(calculatorAt.x() < 0 ? available.right() + 1 - 300 : available.left(),
                    calculatorAt.y() < 0 ? available.bottom() + 1 - 250 : available.top());
    calculator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calculator));

    // Declared after the calculator, so the tape is destroyed before it.
    window_test::StandaloneTape taped(tapeFont(), &calculator);
    TapeWindow& tape = taped.window;
    tape.placeBeside(calculator, displaysOf(calculator));
    tape.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tape));
    // Measured once the window is exposed, and with the frame, since the frame too must stay on
    // the screen and off the calculator.
    const QRect placed = tape.frameGeometry();
    const QRect beside = calculator.frameGeometry();
    QVERIFY2(available.contains(placed), "the tape lies wholly on the screen");
    QVERIFY(!placed.intersects(beside));
    if (side == QStringLiteral("right")) {
      // Exactly kGap pixels lie free between the frames: a calculator covering 0 to 299 puts the
      // tape's left edge at 300 + kGap.
      QCOMPARE(placed.left(), beside.right() + 1 + TapeWindow::kGap);
    } else {
      QCOMPARE(placed.right(), beside.left() - 1 - TapeWindow::kGap);
    }
    // At least as high as the calculator, unless the bottom of the screen stops it.
    QVERIFY(placed.height() >= beside.height() || placed.bottom() == available.bottom());
    // The tops line up unless the tape would run off the bottom; then it moves up just enough.
    // With 600 rows, a calculator at 350 and a tape 400 high, the top is min(350, 200) = 200.
    QCOMPARE(placed.top(), std::min(beside.top(), available.bottom() + 1 - placed.height()));
  }

  // With no room beside, below or above, the tape lies over the keys below
  // the displays, shortened to the room there, and wholly on the screen.
  void aCalculatorFillingTheScreenLeavesTheDisplaysInSight() {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget calculator;
    calculator.setGeometry(available);
    calculator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calculator));
    window_test::StandaloneTape taped(tapeFont(), &calculator);
    TapeWindow& tape = taped.window;
    const QRect displays = displaysOf(calculator);
    tape.placeBeside(calculator, displays);
    tape.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tape));
    QVERIFY(available.contains(tape.frameGeometry()));
    // Only the displays must stay clear. Overlap with the calculator is not checked, as it fills
    // the screen and the tape has to cover some of it.
    QVERIFY(!tape.frameGeometry().intersects(displays));
  }
};

// Makes the QApplication that widgets need before any test runs, then returns the number of
// failures as the exit code. The include below it brings in the moc output for a Q_OBJECT class
// defined in a .cpp file.
QTEST_MAIN(TapeWindowTest)
#include "tape_window_test.moc"
