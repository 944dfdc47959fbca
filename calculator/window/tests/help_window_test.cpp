// The help and the keyboard's way around the window, on the offscreen
// platform: F1 and the "Help" items of both menus open one non-modal help
// window, which opens on the counting rules; the background menu's items
// have mnemonics of their own; Tab follows the window's rows; no accessible
// name ends with a blank; the help beside the calculator and the tape, and
// raised where it is by a second F1.
#include "calculator/window/help_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTextBrowser>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "calculator/engine/control_ids.h"
#include "calculator/layout/dialog_template.h"
#include "calculator/tests/window_test_support.h"
#include "calculator/window/calculator_dialog.h"
#include "calculator/window/tape_window.h"

using pennaru::HelpWindow;
using pennaru::RegisterId;
using window_test::Calculator;

namespace {

// The item with this text, its mnemonic mark left out.
QAction* actionNamed(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (QString(action->text()).remove(QLatin1Char('&')) == text) return action;
  }
  return nullptr;
}

// What Tab reached: a button by its label, a display by its register.
QString nameOf(const Calculator& calc, const QWidget* widget) {
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) return button->text();
  for (const RegisterId id : {RegisterId::Memory, RegisterId::Accum, RegisterId::Entry}) {
    if (calc.dialog.field(id) == widget) {
      return id == RegisterId::Memory  ? QStringLiteral("[Memory]")
             : id == RegisterId::Accum ? QStringLiteral("[Accum]")
                                       : QStringLiteral("[Entry]");
    }
  }
  return widget != nullptr ? widget->objectName() : QStringLiteral("(none)");
}

// The Tab key's order as the template's rectangles give it, by the controls'
// id names: the display fields and the buttons that are tab stops, in rows
// from top to bottom, each from left to right. Two controls share a row when
// their heights overlap ("Exit" sits a unit lower than "0"). Dialog units
// grow upwards: a control spans y to y + cy.
QStringList tabRowsOfTemplate() {
  std::vector<const pennaru::DialogItem*> stops;
  for (const auto items :
       {pennaru::calculatorTemplate.items, pennaru::calculatorTemplate.windowItems}) {
    for (const pennaru::DialogItem& item : items) {
      if (item.kind == pennaru::ControlKind::Display || item.flags.tabStop) {
        stops.push_back(&item);
      }
    }
  }
  std::stable_sort(stops.begin(), stops.end(),
                   [](const auto* a, const auto* b) { return a->y + a->cy > b->y + b->cy; });
  std::vector<std::vector<const pennaru::DialogItem*>> rows;
  for (const pennaru::DialogItem* item : stops) {
    const pennaru::DialogItem* first = rows.empty() ? nullptr : rows.back().front();
    if (first == nullptr || item->y + item->cy <= first->y) rows.emplace_back();
    rows.back().push_back(item);
  }
  QStringList names;
  for (auto& row : rows) {
    std::stable_sort(row.begin(), row.end(),
                     [](const auto* a, const auto* b) { return a->x < b->x; });
    for (const pennaru::DialogItem* item : row) names << QString::fromUtf8(item->name);
  }
  return names;
}

void pressF1(Calculator& calc) {
  QTest::keyClick(calc.dialog.field(RegisterId::Entry), Qt::Key_F1);
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // F1 opens "Pennaru - Help", not modal, wholly on the screen, on the
  // counting rules and the example a pocket calculator's user types; the
  // calculator goes on working beside it; F1 again raises the same window.
  void f1OpensOneHelpWindowAndRaisesIt() {
    Calculator calc;
    QCOMPARE(calc.dialog.help(), nullptr);
    pressF1(calc);
    HelpWindow* help = calc.dialog.help();
    QVERIFY(help != nullptr);
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Pennaru - Help"));
    QCOMPARE(help->windowModality(), Qt::NonModal);
    QVERIFY(help->screen()->availableGeometry().contains(help->frameGeometry()));

    const QString text = help->browser()->toPlainText();
    const qsizetype counts = text.indexOf(QStringLiteral("How the calculator counts"));
    QVERIFY(counts >= 0);
    QVERIFY(counts < text.indexOf(QStringLiteral("The keys")));
    QVERIFY(text.indexOf(QStringLiteral("100 - 7 =")) > counts);
    QVERIFY(text.indexOf(QStringLiteral("100 + 7 -")) > counts);
    QVERIFY(text.contains(QStringLiteral("Divide by zero error ")));

    // The calculator's keys work while the help is open.
    QVERIFY(calc.clickAll(QStringLiteral("4 2")));
    QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+42"));

    // F1 again, from the calculator: the one window, raised and active.
    calc.dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&calc.dialog));
    pressF1(calc);
    QCOMPARE(calc.dialog.help(), help);
    QCOMPARE(calc.dialog.findChildren<HelpWindow*>().size(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), help);

    // Escape closes it; F1 opens the same window again.
    QTest::keyClick(help->browser(), Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
    QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+42"));
    pressF1(calc);
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(calc.dialog.findChildren<HelpWindow*>().size(), 1);

    // "Exit" closes it with the calculator.
    QVERIFY(calc.click(QStringLiteral("Exit")));
    QVERIFY(!help->isVisible());
  }

  // "Help" in the background menu and in the tape's menu open it too.
  void helpItemsOfBothMenusOpenIt() {
    {
      Calculator calc;
      QAction* item = actionNamed(*calc.dialog.windowMenu(), QStringLiteral("Help"));
      QVERIFY(item != nullptr);
      QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1));
      item->trigger();
      QVERIFY(calc.dialog.help() != nullptr);
      QTRY_VERIFY(calc.dialog.help()->isVisible());
    }
    {
      Calculator calc;
      const std::unique_ptr<QMenu> menu(calc.dialog.tape()->view()->createTapeContextMenu());
      QAction* item = actionNamed(*menu, QStringLiteral("Help"));
      QVERIFY(item != nullptr);
      QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1));
      item->trigger();
      QVERIFY(calc.dialog.help() != nullptr);
      QTRY_VERIFY(calc.dialog.help()->isVisible());
    }
  }

  // F1 in the tape window opens the help as well.
  void f1InTheTapeOpensTheHelp() {
    Calculator calc;
    pennaru::TapeWindow* tape = calc.dialog.tape();
    calc.dialog.toggleTape();
    QVERIFY(QTest::qWaitForWindowExposed(tape));
    // The tape opens without taking the focus; here it is given it.
    QApplication::setActiveWindow(tape);
    QTRY_COMPARE(QApplication::activeWindow(), tape);
    QTRY_COMPARE(QGuiApplication::focusWindow(), tape->windowHandle());
    QTRY_VERIFY(tape->view()->hasFocus());
    QTest::keyClick(tape->view(), Qt::Key_F1);
    QVERIFY(calc.dialog.help() != nullptr);
    QTRY_VERIFY(calc.dialog.help()->isVisible());
  }

  // Every item of the background menu has a mnemonic, and no two share one.
  void windowMenuItemsHaveTheirOwnMnemonics() {
    Calculator calc;
    QSet<QChar> mnemonics;
    int items = 0;
    for (QAction* action : calc.dialog.windowMenu()->actions()) {
      if (action->isSeparator()) continue;
      ++items;
      const QString text = action->text();
      const qsizetype mark = text.indexOf(QLatin1Char('&'));
      QVERIFY2(mark >= 0 && mark + 1 < text.size() && text[mark + 1].isLetter(), qPrintable(text));
      QVERIFY2(text.indexOf(QLatin1Char('&'), mark + 1) < 0, qPrintable(text));
      mnemonics.insert(text[mark + 1].toLower());
    }
    QCOMPARE(mnemonics.size(), items);
  }

  // Tab goes through the displays and then the keys row by row, top to
  // bottom and left to right as the template places them, and back to the
  // top; Shift+Tab the other way. The keyboard starts in Entry, a key
  // pressed while a button has the focus still acts as bound, and Space
  // presses the focused button.
  void tabFollowsTheWindowTopToBottomLeftToRight() {
    Calculator calc;
    calc.dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&calc.dialog));
    QTRY_COMPARE(nameOf(calc, QApplication::focusWidget()), QStringLiteral("[Entry]"));

    // From Entry, once round: what follows Entry, then the controls before it.
    const QStringList rows = tabRowsOfTemplate();
    const qsizetype entry = rows.indexOf(QStringLiteral("DID_ENTRY_FIELD"));
    QVERIFY(entry >= 0);
    const QStringList expected = rows.mid(entry + 1) + rows.first(entry + 1);
    QStringList reached;
    for (qsizetype i = 0; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, expected);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(nameOf(calc, QApplication::focusWidget()), QStringLiteral("[Accum]"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    // From Entry to "<<n", ">>n", ..., "5": keys still act, Space presses.
    while (nameOf(calc, QApplication::focusWidget()) != QStringLiteral("5")) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+75"));
    QCOMPARE(nameOf(calc, QApplication::focusWidget()), QStringLiteral("5"));
  }

  // No accessible name of the window starts or ends with a blank; the label
  // "Entry " keeps its blank on screen and is called "Entry".
  void accessibleNamesCarryNoOuterBlanks() {
    Calculator calc;
    for (QWidget* widget : calc.dialog.findChildren<QWidget*>()) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      if (accessible == nullptr) continue;
      const QString name = accessible->text(QAccessible::Name);
      QVERIFY2(name == name.trimmed(), qPrintable(QLatin1Char('"') + name + QLatin1Char('"')));
    }
    QLabel* entryLabel = calc.dialog.findChild<QLabel*>(QStringLiteral("DID_ENTRY_LABEL"));
    QVERIFY(entryLabel != nullptr);
    QCOMPARE(entryLabel->text(), QStringLiteral("Entry "));
    QCOMPARE(QAccessible::queryAccessibleInterface(entryLabel)->text(QAccessible::Name),
             QStringLiteral("Entry"));
    QCOMPARE(QAccessible::queryAccessibleInterface(calc.dialog.field(RegisterId::Entry))
                 ->text(QAccessible::Name),
             QStringLiteral("Entry, plus 0"));
  }

  // The help opens covering none of the calculator and none of the tape
  // shown beside it, on the same screen; never over the displays.
  void opensClearOfTheCalculatorAndTheTape() {
    Calculator calc;
    calc.dialog.toggleTape();
    pennaru::TapeWindow* tape = calc.dialog.tape();
    QVERIFY(QTest::qWaitForWindowExposed(tape));
    pressF1(calc);
    HelpWindow* help = calc.dialog.help();
    QVERIFY(help != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QRect helpFrame = help->frameGeometry();
    const QString where = QStringLiteral("help %1,%2 %3x%4, calculator %5,%6 %7x%8, tape %9,%10")
                              .arg(helpFrame.x())
                              .arg(helpFrame.y())
                              .arg(helpFrame.width())
                              .arg(helpFrame.height())
                              .arg(calc.dialog.frameGeometry().x())
                              .arg(calc.dialog.frameGeometry().y())
                              .arg(calc.dialog.frameGeometry().width())
                              .arg(calc.dialog.frameGeometry().height())
                              .arg(tape->frameGeometry().x())
                              .arg(tape->frameGeometry().y());
    QVERIFY2(help->screen()->availableGeometry().contains(helpFrame), qPrintable(where));
    QVERIFY2(!helpFrame.intersects(calc.dialog.frameGeometry()), qPrintable(where));
    QVERIFY2(!helpFrame.intersects(tape->frameGeometry()), qPrintable(where));
    // Shortened, not cut below its least height.
    QVERIFY2(help->height() >=
                 QFontMetrics(help->browser()->font()).lineSpacing() * HelpWindow::kLeastLines,
             qPrintable(where));
  }

  // A second F1 raises the help where it is: where the user moved it, not
  // back beside the calculator. Closed and opened again, it is placed anew.
  void aSecondF1RaisesTheHelpWhereItIs() {
    Calculator calc;
    pressF1(calc);
    HelpWindow* help = calc.dialog.help();
    QVERIFY(help != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QPoint placed = help->pos();
    const QPoint moved = placed + QPoint(-37, 23);
    help->move(moved);
    QTRY_COMPARE(help->pos(), moved);

    calc.dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&calc.dialog));
    pressF1(calc);
    QTRY_COMPARE(QApplication::activeWindow(), help);
    QCOMPARE(help->pos(), moved);

    QTest::keyClick(help->browser(), Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
    pressF1(calc);
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->pos(), placed);
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
