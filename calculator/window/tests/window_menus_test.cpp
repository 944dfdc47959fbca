// The calculator window's right-click menus on the offscreen platform: the
// menu of each register display and the menu of the window's background.
// Each opens where the pointer was clicked, on the screen, not at the click's
// place inside the window measured from the screen's corner; offers its items
// with their keys; and leaves no menu behind once closed, however often it is
// opened.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "calculator/tests/window_test_support.h"
#include "calculator/window/calculator_dialog.h"
#include "calculator/window/note_balloon.h"
#include "calculator/window/tape_window.h"

using pennaru::RegisterId;
using window_test::Calculator;

namespace {

// A right click as the window system delivers it, which makes the context
// menu event.
void rightClick(QWidget& dialog, QPoint at) {
  QTest::mouseClick(dialog.windowHandle(), Qt::RightButton, {}, at);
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

// The menu's items as "text|key", without the mnemonic's '&'.
QStringList itemsOf(const QMenu& menu) {
  QStringList items;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    items << action->text().remove(QLatin1Char('&')) + QLatin1Char('|') +
                 action->shortcut().toString(QKeySequence::PortableText);
  }
  return items;
}

QMenu* openMenu() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

}  // namespace

class WindowMenusTest : public QObject {
  Q_OBJECT

 private slots:
  void eachMenuOpensAtTheClickWithItsKeysAndGoesAwayWhenClosed_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("items");
    const QStringList display{"Copy|Ctrl+C", "Select All|Ctrl+A"};
    QTest::newRow("Memory display") << "Memory" << display;
    QTest::newRow("Accum display") << "Accum" << display;
    QTest::newRow("Entry display")
        << "Entry" << QStringList{"Copy|Ctrl+C", "Paste|Ctrl+V", "Select All|Ctrl+A"};
    QTest::newRow("window background")
        << "background"
        << QStringList{"Show tape|Ctrl+T", "Group digits|",     "Keep Memory and tape|",
                       "Order hints|",     "Save tape as...|",  "Print tape...|",
                       "Undo|Ctrl+Z",      "Redo|Ctrl+Shift+Z", "Copy|Ctrl+C",
                       "Paste|Ctrl+V",     "Help|F1",           "About Pennaru|"};
  }

  void eachMenuOpensAtTheClickWithItsKeysAndGoesAwayWhenClosed() {
    QFETCH(QString, where);
    QFETCH(QStringList, items);
    Calculator calc;
    // The window menu is made once and kept; a display's menu is made for
    // each click and deleted when it closes.
    const auto menusAlive = [&calc] { return calc.dialog.findChildren<QMenu*>().size(); };
    const qsizetype keptMenus = menusAlive();
    QCOMPARE(keptMenus, 1);

    QPoint at = backgroundPoint(calc.dialog);
    const struct {
      const char* name;
      RegisterId id;
    } displays[] = {
        {"Memory", RegisterId::Memory}, {"Accum", RegisterId::Accum}, {"Entry", RegisterId::Entry}};
    for (const auto& display : displays) {
      if (where == QLatin1String(display.name)) {
        const QRect field = calc.dialog.field(display.id)->geometry();
        at = field.topLeft() + QPoint(20, field.height() / 2);
      }
    }
    QVERIFY(at.x() >= 0);
    const QPoint onScreen = calc.dialog.mapToGlobal(at);
    // The window lies away from the screen's corner, so a menu placed by the
    // click's place inside the window would not open at the click.
    QVERIFY(onScreen != at);

    for (int click = 0; click < 200; ++click) {
      rightClick(calc.dialog, at);
      QMenu* menu = openMenu();
      QVERIFY2(menu != nullptr, qPrintable(QStringLiteral("click %1").arg(click)));
      if (click == 0) {
        QCOMPARE(menu->pos(), onScreen);
        QCOMPARE(itemsOf(*menu), items);
      }
      menu->close();
    }
    QTRY_COMPARE(menusAlive(), keptMenus);
    QCOMPARE(openMenu(), nullptr);
  }

  // The window menu, not a control's own, opens from any control of the
  // window with F10, Shift+F10 and the Menu key, and from the menu button,
  // at the button with its first item active; the keys change no
  // register (Escape, which closes it, is not the "C" key while it is open).
  void theWindowMenuOpensFromAnyControlWithItsKeysAndTheButton_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char* from : {"DID_ENTRY_FIELD", "DID_MEMORY_FIELD", "DID_DIGIT_5"}) {
      QTest::newRow(qPrintable(QStringLiteral("F10 in %1").arg(from)))
          << from << int(Qt::Key_F10) << int(Qt::NoModifier);
      QTest::newRow(qPrintable(QStringLiteral("Shift+F10 in %1").arg(from)))
          << from << int(Qt::Key_F10) << int(Qt::ShiftModifier);
      QTest::newRow(qPrintable(QStringLiteral("Menu in %1").arg(from)))
          << from << int(Qt::Key_Menu) << int(Qt::NoModifier);
    }
    QTest::newRow("the menu button") << "DID_WINDOW_MENU" << 0 << 0;
  }

  void theWindowMenuOpensFromAnyControlWithItsKeysAndTheButton() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Calculator calc;
    QVERIFY(calc.clickAll("4 2 + 7"));
    auto* control = calc.dialog.findChild<QWidget*>(from);
    QVERIFY(control != nullptr);
    auto* button = calc.dialog.findChild<QPushButton*>(QStringLiteral("DID_WINDOW_MENU"));
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), QStringLiteral("Menu"));
    if (key == 0) {
      QTest::mouseClick(button, Qt::LeftButton);
    } else {
      control->setFocus();
      QTest::keyClick(control, static_cast<Qt::Key>(key),
                      static_cast<Qt::KeyboardModifiers>(modifiers));
    }
    QTRY_VERIFY(openMenu() != nullptr);
    QMenu* menu = openMenu();
    QCOMPARE(menu, calc.dialog.windowMenu());
    // At the button's left edge, wholly on the screen (Qt moves it up
    // where the room below the button is too short).
    QCOMPARE(menu->x(), button->mapToGlobal(QPoint(0, 0)).x());
    QVERIFY(menu->screen()->geometry().contains(menu->geometry()));
    QVERIFY(menu->activeAction() != nullptr);
    QCOMPARE(menu->activeAction()->text(), QStringLiteral("&Show tape"));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_COMPARE(openMenu(), nullptr);
    QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("+42"));
    QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+7"));
  }

  // On X11 and Wayland the Menu key also comes as a keyboard context menu
  // to the focused control, before the key itself: Entry then opens the
  // window menu, once, not its own.
  void theMenuKeysContextMenuOpensTheWindowMenuOnce() {
    Calculator calc;
    QLineEdit* entry = calc.dialog.field(RegisterId::Entry);
    entry->setFocus();
    QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, QPoint(5, 5),
                               entry->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(entry, &keyboard);
    QTRY_VERIFY(openMenu() != nullptr);
    QCOMPARE(openMenu(), calc.dialog.windowMenu());
    const QPoint at = openMenu()->pos();
    QTest::keyClick(entry, Qt::Key_Menu);
    QCOMPARE(openMenu(), calc.dialog.windowMenu());
    QCOMPARE(openMenu()->pos(), at);
    QCOMPARE(calc.dialog.findChildren<QMenu*>(QStringLiteral("fieldMenu")).size(), 0);
    openMenu()->close();
  }

  // Save and Print in the window menu do what the tape's own do, and only
  // while the tape holds lines.
  void theWindowMenuSavesAndPrintsTheTape() {
    Calculator calc;
    QAction* save =
        calc.dialog.windowMenu()->findChild<QAction*>(QStringLiteral("SaveTapeActionInMenu"));
    QAction* print =
        calc.dialog.windowMenu()->findChild<QAction*>(QStringLiteral("PrintTapeActionInMenu"));
    QVERIFY(save != nullptr && print != nullptr);
    QVERIFY(!save->isEnabled());
    QVERIFY(!print->isEnabled());
    QVERIFY(calc.clickAll("5 +"));
    QVERIFY(save->isEnabled());
    QVERIFY(print->isEnabled());
    int saves = 0;
    QObject::connect(calc.dialog.tape()->saveAction(), &QAction::triggered, [&saves] { ++saves; });
    // The save dialog is closed as soon as it opens.
    QTimer::singleShot(0, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    save->trigger();
    QCOMPARE(saves, 1);
  }

  // Unchecking "Keep Memory and tape" says below Entry that the kept copy
  // was deleted and how to keep again.
  void turningKeepingOffSaysSo() {
    Calculator calc;
    QAction* keep = calc.dialog.keepAction();
    QVERIFY(keep->isChecked());
    keep->trigger();
    QVERIFY(!keep->isChecked());
    QTRY_VERIFY(calc.dialog.note()->isVisible());
    QCOMPARE(calc.dialog.note()->text(),
             QStringLiteral("Memory and tape are no longer kept, and the kept copy was deleted. "
                            "Check \"Keep Memory and tape\" again to keep them."));
    keep->trigger();
    QVERIFY(keep->isChecked());
  }
};

QTEST_MAIN(WindowMenusTest)
#include "window_menus_test.moc"
