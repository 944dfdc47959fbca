// A digit key refused by the tone, seen as well as heard: the note below
// Entry says what was refused and what to do, is announced to assistive
// technology as an alert, never takes the keyboard focus, and changes
// nothing the tone leaves alone (registers, displays, tape).
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

#include "calculator/engine/calculator_engine.h"
#include "calculator/tests/window_test_support.h"
#include "calculator/window/calculator_dialog.h"
#include "calculator/window/note_balloon.h"
#include "calculator/window/tape_window.h"

using pennaru::RegisterId;
using window_test::Calculator;
using window_test::MessageBoxWatcher;

namespace {

const QString kEntryFull = QStringLiteral("Entry is full (32 digits): press CE or Del");
const QString k32From1 = QStringLiteral("10000000000000000000000000000000");

// Keys "1 0 0 ..." for the digits of `number`, blank-separated for clickAll.
QString digitKeys(const QString& number) {
  QStringList keys;
  for (const QChar digit : number) keys << QString(digit);
  return keys.join(QLatin1Char(' '));
}

}  // namespace

class RefusalNoteTest : public QObject {
  Q_OBJECT

 private slots:
  void fullEntryRefusalIsSeen_data();
  void fullEntryRefusalIsSeen();
  void noteIsAnAlertForScreenReaders();
  void noteNeverTakesTheFocus();
  void noteFollowsTheCalculator();
  void otherOutcomesShowNoNote_data();
  void otherOutcomesShowNoNote();
};

void RefusalNoteTest::fullEntryRefusalIsSeen_data() {
  QTest::addColumn<QString>("setup");
  QTest::addColumn<bool>("byKeyboard");
  QTest::addColumn<QString>("accum");
  QTest::addColumn<bool>("newEntry");
  const QString typed33rd = digitKeys(QString(32, QLatin1Char('7')));
  const QString afterAdd = digitKeys(k32From1) + QStringLiteral(" +");
  QTest::newRow("33rd digit, clicked") << typed33rd << false << QStringLiteral("+0") << false;
  QTest::newRow("33rd digit, typed") << typed33rd << true << QStringLiteral("+0") << false;
  QTest::newRow("digit after an operation, clicked")
      << afterAdd << false << (QStringLiteral("+") + k32From1) << true;
  QTest::newRow("digit after an operation, typed")
      << afterAdd << true << (QStringLiteral("+") + k32From1) << true;
}

// The tone as before, and the note with the exact text below Entry; the
// registers, the displays and the tape stay exactly as they were.
void RefusalNoteTest::fullEntryRefusalIsSeen() {
  QFETCH(QString, setup);
  QFETCH(bool, byKeyboard);
  QFETCH(QString, accum);
  QFETCH(bool, newEntry);
  Calculator calc;
  QVERIFY(calc.clickAll(setup));
  const pennaru::NoteBalloon* note = calc.dialog.note();
  QVERIFY(!note->isVisible());
  QCOMPARE(calc.tone.count, 0);
  const QString entry = calc.shown(RegisterId::Entry);
  QCOMPARE(entry.size(), 33);
  QCOMPARE(calc.shown(RegisterId::Accum), accum);
  const QString tape = calc.dialog.tape()->text();

  MessageBoxWatcher watcher;
  if (byKeyboard) {
    QTest::keyClick(&calc.dialog, Qt::Key_1);
  } else {
    QVERIFY(calc.click(QStringLiteral("1")));
  }

  QCOMPARE(calc.tone.count, 1);
  QCOMPARE(watcher.shown, 0);
  QVERIFY(note->isVisible());
  QCOMPARE(note->text(), kEntryFull);
  QLineEdit* field = calc.dialog.field(RegisterId::Entry);
  const QRect below(field->mapToGlobal(QPoint(0, 0)), field->size());
  QVERIFY(note->geometry().top() > below.bottom());
  QCOMPARE(calc.shown(RegisterId::Entry), entry);
  QCOMPARE(calc.shown(RegisterId::Accum), accum);
  QCOMPARE(calc.shown(RegisterId::Memory), QStringLiteral("+0"));
  QCOMPARE(QString::fromStdString(calc.engine.displayText(RegisterId::Entry)), entry);
  QCOMPARE(QString::fromStdString(calc.engine.displayText(RegisterId::Accum)), accum);
  QCOMPARE(calc.engine.isNewEntry(), newEntry);
  QCOMPARE(calc.dialog.tape()->text(), tape);

  // Every further refused digit says it again.
  QVERIFY(calc.click(QStringLiteral("2")));
  QCOMPARE(calc.tone.count, 2);
  QVERIFY(note->isVisible());
  QCOMPARE(note->text(), kEntryFull);

  // The next accepted key takes the note away and counts as described.
  QVERIFY(calc.click(QStringLiteral("+")));
  QVERIFY(!note->isVisible());
  if (newEntry) {
    QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("+20000000000000000000000000000000"));
  }
}

// The note is an alert named and described by its text, as a screen reader
// finds it when it appears, and it does not hold the focus. (The events it
// sends reach assistive technology only where the platform has it; the
// AT-SPI process test hears them.)
void RefusalNoteTest::noteIsAnAlertForScreenReaders() {
  Calculator calc;
  QVERIFY(calc.clickAll(digitKeys(k32From1) + QStringLiteral(" +")));
  pennaru::NoteBalloon* note = calc.dialog.note();

  QVERIFY(calc.click(QStringLiteral("1")));

  QVERIFY(note->isVisible());
  QCOMPARE(note->accessibleName(), kEntryFull);
  QCOMPARE(note->accessibleDescription(), kEntryFull);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(note);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->role(), QAccessible::AlertMessage);
  QCOMPARE(accessible->text(QAccessible::Name), kEntryFull);
  QCOMPARE(accessible->text(QAccessible::Description), kEntryFull);
  QVERIFY(!accessible->state().focused);
  QVERIFY(!accessible->state().invisible);

  // A note of another text is named by it in turn.
  QVERIFY(calc.clickAll(QStringLiteral("CE")));
  QTest::keyClick(&calc.dialog, Qt::Key_Period);
  QCOMPARE(accessible->text(QAccessible::Name),
           QStringLiteral("Pennaru counts in whole numbers of up to 32 digits"));
}

// Shown, the note leaves the focus and the active window where they were,
// and typing goes on working: CE (Delete) and a digit.
void RefusalNoteTest::noteNeverTakesTheFocus() {
  Calculator calc;
  QApplication::setActiveWindow(&calc.dialog);
  QVERIFY(QTest::qWaitForWindowActive(&calc.dialog));
  QVERIFY(calc.clickAll(digitKeys(k32From1) + QStringLiteral(" +")));
  QLineEdit* entry = calc.dialog.field(RegisterId::Entry);
  QCOMPARE(QApplication::focusWidget(), entry);
  const pennaru::NoteBalloon* note = calc.dialog.note();

  QTest::keyClick(entry, Qt::Key_1);
  QVERIFY(note->isVisible());
  QCOMPARE(note->focusPolicy(), Qt::NoFocus);
  QVERIFY(note->testAttribute(Qt::WA_ShowWithoutActivating));
  QTest::qWait(50);
  QCOMPARE(QApplication::focusWidget(), entry);
  QCOMPARE(QApplication::activeWindow(), &calc.dialog);
  QVERIFY(!note->hasFocus());
  QVERIFY(!note->isActiveWindow());

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);  // CE
  QVERIFY(!note->isVisible());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+4"));
  QCOMPARE(calc.tone.count, 1);
}

// A note shown while the calculator moves (as a window manager moves it
// when it frames the window after a note at start) stays just below Entry,
// right edges level.
void RefusalNoteTest::noteFollowsTheCalculator() {
  constexpr int kGapBelowEntry = 2;
  Calculator calc;
  // Away from the screen's edges, which the note never crosses.
  const QRect area = calc.dialog.screen()->availableGeometry();
  calc.dialog.move(area.center() - calc.dialog.rect().center() - QPoint(40, 30));
  QVERIFY(calc.clickAll(digitKeys(k32From1) + QStringLiteral(" 1")));
  const pennaru::NoteBalloon* note = calc.dialog.note();
  QVERIFY(note->isVisible());
  const QLineEdit* entry = calc.dialog.field(RegisterId::Entry);
  const auto entryBottomRight = [entry] {
    return entry->mapToGlobal(QPoint(entry->width(), entry->height()));
  };
  const QPoint offset = note->geometry().topRight() - entryBottomRight();

  calc.dialog.move(calc.dialog.pos() + QPoint(37, 23));
  QCOMPARE(offset, QPoint(-1, kGapBelowEntry));
  QTRY_COMPARE(note->geometry().topRight() - entryBottomRight(), offset);
  QVERIFY(note->isVisible());
}

void RefusalNoteTest::otherOutcomesShowNoNote_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<int>("messages");
  const QString full = digitKeys(k32From1);
  QTest::newRow("32nd digit accepted") << digitKeys(QString(32, QLatin1Char('3'))) << 0;
  QTest::newRow("digit after CE on a full Entry") << full + QStringLiteral(" CE 5") << 0;
  QTest::newRow("digit after Del on a full Entry") << full + QStringLiteral(" Del 5") << 0;
  QTest::newRow("shift refused by its message") << full + QStringLiteral(" >>n") << 1;
  QTest::newRow("divide by zero") << QStringLiteral("5 + CE /") << 1;
}

// Only the tone of a full Entry brings the note: accepted digits and
// refusals shown in the message box do not.
void RefusalNoteTest::otherOutcomesShowNoNote() {
  QFETCH(QString, keys);
  QFETCH(int, messages);
  Calculator calc;
  MessageBoxWatcher watcher;
  QVERIFY(calc.clickAll(keys));
  QTRY_COMPARE(watcher.shown, messages);
  QCOMPARE(calc.tone.count, 0);
  QVERIFY(!calc.dialog.note()->isVisible());
}

QTEST_MAIN(RefusalNoteTest)
#include "refusal_note_test.moc"
