// Notes and tooltips in the theme's colours: dark in a dark theme, as they
// were in a light one, and again after the theme's palette changes.
#include "calculator/window/theme_colours.h"

#include <QApplication>
#include <QToolTip>
#include <QtTest>

#include "calculator/tests/window_test_support.h"
#include "calculator/window/note_balloon.h"

using window_test::Calculator;

namespace {

// A dark theme's palette, with Qt's light yellow tooltip colours left in it.
QPalette darkPalette() {
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
  palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  return palette;
}

}  // namespace

class ThemeColoursTest : public QObject {
  Q_OBJECT

 private slots:
  void darkThemesGetDarkToolTipsLightOnesKeepTheirs() {
    const QPalette dark = pennaru::withThemedToolTips(darkPalette());
    QVERIFY(dark.color(QPalette::ToolTipBase).lightness() < 128);
    QCOMPARE(dark.color(QPalette::ToolTipText), QColor(0xee, 0xee, 0xee));
    QPalette light;
    light.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    light.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
    QCOMPARE(pennaru::withThemedToolTips(light), light);
    // Tooltips that are dark already stay as the theme made them.
    QPalette darkTips = darkPalette();
    darkTips.setColor(QPalette::ToolTipBase, QColor(0x40, 0x10, 0x10));
    QCOMPARE(pennaru::withThemedToolTips(darkTips), darkTips);
  }

  // The theme turns dark while the calculator runs: the note below Entry and
  // the tooltips follow it.
  void theNoteFollowsAThemeThatTurnsDark() {
    pennaru::followThemeInToolTips(*qApp);
    QApplication::setPalette(darkPalette());
    Calculator calc;
    calc.dialog.showNote(QStringLiteral("a note"));
    pennaru::NoteBalloon* note = calc.dialog.note();
    QVERIFY(note->isVisible());
    QVERIFY(note->palette().color(note->backgroundRole()).lightness() < 128);
    QCOMPARE(note->palette().color(note->foregroundRole()), QColor(0xee, 0xee, 0xee));
    QVERIFY(QToolTip::palette().color(QPalette::ToolTipBase).lightness() < 128);
  }
};

QTEST_MAIN(ThemeColoursTest)
#include "theme_colours_test.moc"
