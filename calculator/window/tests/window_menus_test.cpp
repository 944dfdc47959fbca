// The calculator window's right-click menus on the offscreen platform: the
// menu of each register display and the menu of the window's background.
// Each opens where the pointer was clicked, on the screen, not at the click's
// place inside the window measured from the screen's corner; offers its items
// with their keys; and leaves no menu behind once closed, however often it is
// opened.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include "calculator/tests/window_test_support.h"
#include "calculator/window/calculator_dialog.h"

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
        << QStringList{"Show tape|Ctrl+T", "Group digits|", "Keep Memory and tape|", "Copy|Ctrl+C",
                       "Paste|Ctrl+V",     "Help|F1",       "About Pennaru|"};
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
};

QTEST_MAIN(WindowMenusTest)
#include "window_menus_test.moc"
