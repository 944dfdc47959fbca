// The calculator window on the offscreen platform: its controls as the
// template lays them out, the pinned fonts, the road of a key press through
// the engine and back, the message box, the tone and the end of the dialog.
#include "calculator/window/calculator_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

#include "calculator/engine/calculator_engine.h"
#include "calculator/engine/commands.h"
#include "calculator/engine/control_ids.h"
#include "calculator/layout/dialog_template.h"
#include "calculator/layout/window_placement.h"
#include "calculator/platform/tone.h"
#include "calculator/tests/window_test_support.h"
#include "calculator/window/failed_value.h"
#include "calculator/window/keeping_mark.h"
#include "calculator/window/note_balloon.h"
#include "calculator/window/window_fonts.h"
#include "decimal/bcd.h"

using pennaru::CalculatorDialog;
using pennaru::RegisterId;
using window_test::Calculator;
using window_test::MessageBoxWatcher;

namespace {

// PixelRect holds an origin and a size, and the four-number QRect constructor takes the same, not
// two corners. The conversion lets the template's layout be compared with QWidget::geometry() by
// plain equality.
QRect toQRect(pennaru::PixelRect r) {
  return {r.x, r.y, r.width, r.height};
}

// The name goes to QObject::inherits, which also accepts subclasses, so a control may be a class
// derived from the one named here. The switch has no default, which lets the compiler warn when a
// ControlKind is added without a case. A value outside the enumerators gives "", a class name that
// no widget inherits, so the check fails instead of passing by accident.
const char* widgetClassOf(pennaru::ControlKind kind) {
  switch (kind) {
    case pennaru::ControlKind::Button:
      return "QPushButton";
    case pennaru::ControlKind::Label:
      return "QLabel";
    case pennaru::ControlKind::Display:
      return "QLineEdit";
  }
  return "";
}

// A display is neither a button nor a label and gives a null string. QString treats null and empty
// as equal, so in controlsFollowTheTemplate a display matches only when its template text is empty
// too. Mnemonic ampersands are left in, as the template text is compared raw.
QString textOf(QWidget* widget) {
  if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  return {};
}

}  // namespace

class CalculatorDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsFollowTheTemplate();
  void pinnedFontsGiveTheSameSizeEverywhere();
  void windowResizesWithTitleAndCloseButtonOnly();
  void controlsAndFontsScaleWithTheWindow();
  void fieldsStartAtZeroReadOnlyAndCopyable();
  void keysDriveTheDisplays_data();
  void keysDriveTheDisplays();
  void longestRegisterTextFitsTheField();
  void failedDivideShowsTheMessageBeforeTheRefreshes();
  void aFailedValueIsMarkedUntilReplaced();
  void thePocketCalculatorOrderIsCaughtAFewTimes();
  void refreshesFollowTheOutcomeInOrder();
  void thirtyThirdDigitSoundsTheTone();
  void exitEndsTheDialogWithResultOne();
  void closeButtonEndsLikeExit();
  void escapeAndEnterNeverEndTheDialog();
  void idsOutsideTheTableChangeNothing();
  void runGivesTheExitCode();
  void keyboardStartsInEntry();
  void opensAtItsPlaceOnTheScreen();
  void fieldMenusOfferCopyPasteAndSelectAll();
  void resultZeroShowsCouldNotRegisterClass();
};

void CalculatorDialogTest::controlsFollowTheTemplate() {
  Calculator calc;
  const pennaru::DialogTemplate& dialog = pennaru::calculatorTemplate;
  const pennaru::CharCell cell = pennaru::dialogCharCell();

  // Every control is a direct child, created in the template's order, the
  // window's own (the menu button) after the template's; the windows it
  // owns (the tape, the window menu) and the mark shown while nothing is
  // kept are no controls.
  QList<QWidget*> children = calc.dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  children.removeIf([&calc](const QWidget* child) {
    return child->isWindow() || child == static_cast<const QWidget*>(calc.dialog.keepingMark());
  });
  QCOMPARE(static_cast<std::size_t>(children.size()),
           dialog.items.size() + dialog.windowItems.size());
  QCOMPARE(children.back()->objectName(), QStringLiteral("DID_WINDOW_MENU"));
  children.removeLast();
  for (int i = 0; i < children.size(); ++i) {
    const pennaru::DialogItem& item = dialog.items[static_cast<std::size_t>(i)];
    QWidget* widget = children[i];
    const QByteArray where = QByteArray("item ") + QByteArray::number(i + 1) + " " + item.name;
    QVERIFY2(widget->objectName() == QLatin1String(item.name), where);
    QVERIFY2(widget->inherits(widgetClassOf(item.kind)), where);
    QVERIFY2(widget->property(pennaru::kControlIdProperty).toInt() == item.id, where);
    QVERIFY2(textOf(widget) == QString::fromUtf8(item.text), where);
    QVERIFY2(widget->geometry() == toQRect(pennaru::toPixels(item, dialog.cy, cell)), where);
    QVERIFY2(widget->isVisible(), where);
  }
  QCOMPARE(calc.dialog.windowTitle(), QStringLiteral("Pennaru - BCD Class Demo"));
  QCOMPARE(calc.dialog.size(), toQRect(pennaru::clientRect(dialog, cell)).size());
}

// With Liberation Sans 10 at the offscreen platform's 96 dpi the dialog's
// character cell is 8 x 15 pixels: one x unit is 2 pixels, one y unit 1.875.
void CalculatorDialogTest::pinnedFontsGiveTheSameSizeEverywhere() {
  Calculator calc;
  // QFontInfo reports the font really in use, not the one asked for, so a system that substitutes
  // another family fails here and not later with puzzling geometry.
  const QFontInfo dialogFont(calc.dialog.font());
  QCOMPARE(dialogFont.family(), QStringLiteral("Liberation Sans"));
  QCOMPARE(dialogFont.pointSize(), 10);
  for (RegisterId id : {RegisterId::Entry, RegisterId::Accum, RegisterId::Memory}) {
    const QFontInfo fieldFont(calc.dialog.field(id)->font());
    QCOMPARE(fieldFont.family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(fieldFont.pointSize(), 10);
    QVERIFY(fieldFont.fixedPitch());
  }

  const pennaru::CharCell cell = pennaru::dialogCharCell();
  QCOMPARE(cell.averageWidth, 8);
  QCOMPARE(cell.height, 15);
  // The client area is 250 x 143 template units: 250 * 2 = 500 pixels, and 143 * 1.875 = 268.125,
  // rounded to 268.
  QCOMPARE(calc.dialog.size(), QSize(500, 268));
  // A few controls worked out by hand: origin at the top left, y flipped.
  const struct {
    const char* name;
    // Top and bottom are rounded separately, halves upward, and the height is their difference, so
    // equal template heights can differ by a pixel. DID_EXIT: top (143 - 3 - 14) * 1.875 = 236.25,
    // giving 236; bottom (143 - 3) * 1.875 = 262.5, giving 263; height 27. DID_SHIFT_LEFT, also 14
    // units high, runs from 103.125 to 129.375 and gets 26.
    QRect rect;
  } expected[] = {
      {"DID_EXIT", {14, 236, 80, 27}},         // (7, 3) 40 x 14
      {"DID_DIGIT_0", {288, 234, 52, 27}},     // (144, 4) 26 x 14
      {"DID_MEMORY_FIELD", {76, 8, 416, 22}},  // (38, 127) 208 x 12
      {"DID_MEMORY_LABEL", {10, 11, 64, 15}},  // (5, 129) 32 x 8
      {"DID_SHIFT_LEFT", {12, 103, 90, 26}},   // (6, 74) 45 x 14
      {"DID_ENTRY_FIELD", {76, 68, 416, 22}},  // (38, 95) 208 x 12
  };
  for (const auto& control : expected) {
    auto* widget = calc.dialog.findChild<QWidget*>(QLatin1String(control.name));
    QVERIFY2(widget != nullptr, control.name);
    QVERIFY2(widget->geometry() == control.rect, control.name);
  }
}

void CalculatorDialogTest::windowResizesWithTitleAndCloseButtonOnly() {
  Calculator calc;
  // Half the template's size at least, and any size above it.
  QCOMPARE(calc.dialog.minimumSize(), QSize(250, 134));
  QCOMPARE(calc.dialog.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  const Qt::WindowFlags flags = calc.dialog.windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowTitleHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

  // Buttons take the focus from Tab only, never from a click, and none is
  // the default of Enter.
  // The template's keys and the menu button.
  const auto buttons = calc.dialog.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
  QCOMPARE(static_cast<std::size_t>(buttons.size()), pennaru::kButtonCount + 1);
  for (QPushButton* button : buttons) {
    QCOMPARE(button->focusPolicy(), Qt::TabFocus);
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
  }
  calc.click(QStringLiteral("5"));
  QVERIFY(!calc.key(QStringLiteral("5"))->hasFocus());
}

// At twice the template's size every control is twice as large and its
// fonts twice as tall; a window twice as wide only keeps the fonts, so that
// every text still fits its control; back at the template's size all is as
// the template places it.
void CalculatorDialogTest::controlsAndFontsScaleWithTheWindow() {
  Calculator calc;
  auto* exitKey = calc.dialog.findChild<QWidget*>(QStringLiteral("DID_EXIT"));
  auto* memory = calc.dialog.findChild<QWidget*>(QStringLiteral("DID_MEMORY_FIELD"));
  QVERIFY(exitKey != nullptr && memory != nullptr);
  const struct {
    QSize window;
    QRect exitKey;
    QRect memory;
    qreal points;
  } cases[] = {
      {{1000, 536}, {28, 472, 160, 54}, {152, 16, 832, 44}, 20},
      {{1000, 268}, {28, 236, 160, 27}, {152, 8, 832, 22}, 10},
      {{750, 402}, {21, 354, 120, 41}, {114, 12, 624, 33}, 15},
      {{500, 268}, {14, 236, 80, 27}, {76, 8, 416, 22}, 10},
  };
  for (const auto& c : cases) {
    calc.dialog.resize(c.window);
    QCOMPARE(calc.dialog.size(), c.window);
    QCOMPARE(exitKey->geometry(), c.exitKey);
    QCOMPARE(memory->geometry(), c.memory);
    QCOMPARE(calc.dialog.font().pointSizeF(), c.points);
    QCOMPARE(calc.dialog.field(RegisterId::Entry)->font().pointSizeF(), c.points);
    QCOMPARE(exitKey->font().pointSizeF(), c.points);
  }
  // The 33 characters of a negative 32-digit number fit the display at the
  // least size.
  calc.dialog.resize(calc.dialog.minimumSize());
  QLineEdit* entry = calc.dialog.field(RegisterId::Entry);
  const QString widest = QStringLiteral("-") + QString(32, QLatin1Char('8'));
  QVERIFY(entry->fontMetrics().horizontalAdvance(widest) < entry->width() - 4);
}

void CalculatorDialogTest::fieldsStartAtZeroReadOnlyAndCopyable() {
  Calculator calc;
  for (RegisterId id : {RegisterId::Entry, RegisterId::Accum, RegisterId::Memory}) {
    QLineEdit* field = calc.dialog.field(id);
    QCOMPARE(field->text(), QStringLiteral("+0"));
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->alignment(), Qt::AlignRight | Qt::AlignVCenter);
  }
  // The texts are compared exactly, so the blank at the end of "Entry " is part of what the label
  // must hold.
  const struct {
    const char* name;
    const char* text;
  } labels[] = {
      {"DID_MEMORY_LABEL", "Memory"}, {"DID_ACCUM_LABEL", "Accum"}, {"DID_ENTRY_LABEL", "Entry "}};
  for (const auto& label : labels) {
    auto* widget = calc.dialog.findChild<QLabel*>(QLatin1String(label.name));
    QVERIFY2(widget != nullptr, label.name);
    QCOMPARE(widget->text(), QString::fromLatin1(label.text));
    QCOMPARE(widget->alignment(), Qt::AlignLeft | Qt::AlignTop);
  }

  calc.click(QStringLiteral("4"));
  calc.click(QStringLiteral("2"));
  QLineEdit* entry = calc.dialog.field(RegisterId::Entry);
  QTest::keyClicks(entry, QStringLiteral("ab"));  // typing does not edit a display
  QCOMPARE(entry->text(), QStringLiteral("+42"));
  // QLineEdit::copy takes just the selection, hence selectAll first. The copied text includes the
  // sign.
  entry->selectAll();
  entry->copy();
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("+42"));
}

// Qt Test calls this slot before keysDriveTheDisplays, which then runs once per row. A row holds
// the keys to press from a fresh start and the three texts expected at the end. Column names must
// match those in QFETCH and QTEST, and the types those streamed in.
void CalculatorDialogTest::keysDriveTheDisplays_data() {
  QTest::addColumn<QStringList>("keys");
  QTest::addColumn<QString>("memory");
  QTest::addColumn<QString>("accum");
  QTest::addColumn<QString>("entry");

  QTest::newRow("digits") << QStringList{"1", "2", "3"} << "+0"
                          << "+0"
                          << "+123";
  QTest::newRow("delete") << QStringList{"1", "2", "3", "Del"} << "+0"
                          << "+0"
                          << "+12";
  // "+" adds Entry to Accum but leaves Entry standing; the next digit starts a new number, so the
  // result is +7 and not +57.
  QTest::newRow("add, then a new entry") << QStringList{"5", "+", "7"} << "+0"
                                         << "+5"
                                         << "+7";
  QTest::newRow("sign change") << QStringList{"1", "2", "+/-"} << "+0"
                               << "+0"
                               << "-12";
  // Subtraction is Accum minus Entry: 0 - 3 = -3, with Entry left at +3.
  QTest::newRow("subtract") << QStringList{"3", "-"} << "+0"
                            << "-3"
                            << "+3";
  QTest::newRow("multiply") << QStringList{"6", "+", "7", "x"} << "+0"
                            << "+42"
                            << "+7";
  // 84 goes into Accum by way of "+", then 84 / 4 = 21. The operand stays in Entry.
  QTest::newRow("divide") << QStringList{"8", "4", "+", "4", "/"} << "+0"
                          << "+21"
                          << "+4";
  // Unlike "+", "+=" clears Entry after adding it.
  QTest::newRow("accumulate") << QStringList{"5", "+="} << "+0"
                              << "+5"
                              << "+0";
  // "C" sets Accum back to zero while Memory keeps its 9, so the +9 in Entry can be seen to come
  // from "MR".
  QTest::newRow("memory plus, clear, recall") << QStringList{"9", "+", "M+", "C", "MR"} << "+9"
                                              << "+0"
                                              << "+9";
  QTest::newRow("memory minus, memory clear") << QStringList{"5", "+", "M-", "MC", "CE"} << "+0"
                                              << "+5"
                                              << "+0";
  // Entry gives the number of digits to drop from the right of Accum: 12345 shifted by 2 leaves
  // 123.
  QTest::newRow("shift right by Entry")
      << QStringList{"1", "2", "3", "4", "5", "+", "2", ">>n"} << "+0"
      << "+123"
      << "+2";
}

void CalculatorDialogTest::keysDriveTheDisplays() {
  QFETCH(QStringList, keys);
  Calculator calc;
  // A click that reports failure stops the row and prints the key, so a misspelled key is not
  // mistaken for a wrong result.
  for (const QString& key : keys) QVERIFY2(calc.click(key), qPrintable(key));
  QTEST(calc.shown(RegisterId::Memory), "memory");
  QTEST(calc.shown(RegisterId::Accum), "accum");
  QTEST(calc.shown(RegisterId::Entry), "entry");
  QCOMPARE(calc.tone.count, 0);
  QVERIFY(calc.dialog.isVisible());
}

// A negative register of 32 digits is 33 characters, shown in full.
void CalculatorDialogTest::longestRegisterTextFitsTheField() {
  Calculator calc;
  for (int i = 0; i < 32; ++i) calc.click(QStringLiteral("9"));
  calc.click(QStringLiteral("+/-"));
  QLineEdit* entry = calc.dialog.field(RegisterId::Entry);
  QCOMPARE(entry->text(), QStringLiteral("-") + QString(32, QLatin1Char('9')));
  const int frame = entry->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, entry);
  const QMargins margins = entry->textMargins();
  // The width left for text: the field less its frame on both sides, its text margins and 4 more
  // pixels. The 33 characters must fit in this, or the field would scroll and hide one end of the
  // number.
  const int room = entry->width() - 2 * frame - margins.left() - margins.right() - 4;
  QVERIFY(QFontMetrics(entry->font()).horizontalAdvance(entry->text()) <= room);
}

// "/" by zero: the box comes first, with the exact title and text; Entry and
// Accum are redrawn only once it is closed, Memory not at all.
// After a sum that does not fit, Accum shows what the engine left there,
// marked: a warning sign, the reason in its tooltip, "not a correct value"
// after its spoken name; the box keeps the engine's message word for word
// with the plain sentence below it. C clears the mark; a failed M+ marks
// Memory until MC; MR carries the failed value, and its mark, into Entry; a
// failed division marks Accum until a sum gives it a new value.
void CalculatorDialogTest::aFailedValueIsMarkedUntilReplaced() {
  Calculator calc;
  const auto marked = [&calc](RegisterId id) {
    QLineEdit* display = calc.dialog.field(id);
    const bool spoken = display->accessibleName().endsWith(QStringLiteral(", not a correct value"));
    const bool tip = display->toolTip().startsWith(QStringLiteral("Not a correct value"));
    if (spoken != pennaru::isMarkedFailed(*display) || tip != spoken) return -1;
    return spoken ? 1 : 0;
  };
  for (int i = 0; i < 32; ++i) QVERIFY(calc.click(QStringLiteral("9")));
  {
    MessageBoxWatcher watcher;
    QVERIFY(calc.clickAll("+ 1 +"));
    QCOMPARE(watcher.shown, 1);
    QCOMPARE(watcher.text, QStringLiteral("non-zero condition code from BCD Adder"));
    QCOMPARE(watcher.informativeText,
             QStringLiteral("The result needs more than 32 digits, so the register it went to now "
                            "holds a wrong value, marked in its display. Press C to clear Accum, "
                            "or MC to clear Memory."));
  }
  QCOMPARE(marked(RegisterId::Accum), 1);
  QCOMPARE(marked(RegisterId::Entry), 0);
  QCOMPARE(marked(RegisterId::Memory), 0);
  QCOMPARE(calc.dialog.field(RegisterId::Accum)->accessibleName(),
           QStringLiteral("Accumulator, plus ") + QString(32, QLatin1Char('9')) +
               QStringLiteral(", not a correct value"));
  QVERIFY(calc.clickAll("C"));
  QCOMPARE(marked(RegisterId::Accum), 0);

  // Memory: 32 nines, then M+ of 1 fails.
  for (int i = 0; i < 32; ++i) QVERIFY(calc.click(QStringLiteral("9")));
  {
    MessageBoxWatcher watcher;
    QVERIFY(calc.clickAll("+ M+ C 1 + M+"));
    QCOMPARE(watcher.shown, 1);
  }
  QCOMPARE(marked(RegisterId::Memory), 1);
  QCOMPARE(marked(RegisterId::Accum), 0);
  QVERIFY(calc.clickAll("MR"));
  QCOMPARE(marked(RegisterId::Entry), 1);
  QVERIFY(calc.clickAll("CE MC"));
  QCOMPARE(marked(RegisterId::Entry), 0);
  QCOMPARE(marked(RegisterId::Memory), 0);

  // Division by zero: Accum keeps its digits, marked as no quotient, until
  // a sum replaces it.
  {
    MessageBoxWatcher watcher;
    QVERIFY(calc.clickAll("C 8 + CE /"));
    QCOMPARE(watcher.shown, 1);
    QCOMPARE(watcher.text, QStringLiteral("Divide by zero error "));
    QVERIFY(watcher.informativeText.startsWith(QStringLiteral("Entry holds 0")));
  }
  QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("+8"));
  QCOMPARE(marked(RegisterId::Accum), 1);
  QVERIFY(calc.clickAll("2 +"));
  QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("+10"));
  QCOMPARE(marked(RegisterId::Accum), 0);
}

// "100 - 7 =" typed the pocket-calculator way: the note says, with the
// user's numbers, how to type it the adding-machine way; so for "22 / 7 =",
// never for "100 + 7 =", which gives the same either way. Three times a run
// at most, and never once "Order hints" is unchecked. The keys do as they
// always do.
void CalculatorDialogTest::thePocketCalculatorOrderIsCaughtAFewTimes() {
  Calculator calc;
  const auto noteAfter = [&calc](const char* keys) {
    calc.dialog.note()->hide();
    if (!calc.clickAll(QStringLiteral("C ") + QLatin1String(keys))) return QStringLiteral("?");
    return calc.dialog.note()->isVisible() ? calc.dialog.note()->text() : QString();
  };
  QCOMPARE(noteAfter("1 0 0 - 7 +="),
           QStringLiteral("Pennaru counts like an adding machine: for 100 - 7, type 100 + 7 -. "
                          "Accum now holds -93; press C to start again."));
  QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("-93"));
  QCOMPARE(noteAfter("1 0 0 + 7 +="), QString());
  QCOMPARE(noteAfter("1 0 0 + 7 -"), QString());
  QCOMPARE(noteAfter("2 2 / 7 +="),
           QStringLiteral("Pennaru counts like an adding machine: for 22 / 7, type 22 + 7 /. "
                          "Accum now holds +7; press C to start again."));
  // A key between the operation and "=" other than Entry's own: no hint.
  QCOMPARE(noteAfter("5 - M+ 7 +="), QString());
  QVERIFY(noteAfter("1 2 x 3 Del 4 +=").startsWith(QStringLiteral("Pennaru counts")));
  QCOMPARE(noteAfter("1 0 0 - 7 +="), QString());  // a fourth time: no more

  Calculator other;
  QAction* hints = nullptr;
  for (QAction* action : other.dialog.windowMenu()->actions()) {
    if (action->text().remove(QLatin1Char('&')) == QStringLiteral("Order hints")) hints = action;
  }
  QVERIFY(hints != nullptr && hints->isChecked());
  hints->trigger();
  QVERIFY(other.clickAll("1 0 0 - 7 +="));
  QVERIFY(!other.dialog.note()->isVisible());
  QCOMPARE(other.shown(RegisterId::Accum), QStringLiteral("-93"));
}

// "/" by zero: the box comes first, with the exact title and text; Entry and
// Accum are redrawn only once it is closed, Memory not at all.
void CalculatorDialogTest::failedDivideShowsTheMessageBeforeTheRefreshes() {
  Calculator calc;
  // Leaves 5 in Accum and, through "CE", zero in Entry, so that "/" attempts 5 / 0.
  for (const char* key : {"5", "+", "CE"}) calc.click(QString::fromLatin1(key));
  // The marker goes into the display widgets and not into the engine. A field that still reads
  // "stale" later has not been redrawn, even where a redraw would have shown the same number as
  // before.
  calc.setAllFields(QStringLiteral("stale"));

  QStringList whileOpen;
  // The callback reads the displays while the box is open. If no box came up, whileOpen would stay
  // empty and its comparison below would fail as well.
  MessageBoxWatcher watcher([&](QMessageBox*) {
    whileOpen = {calc.shown(RegisterId::Memory), calc.shown(RegisterId::Accum),
                 calc.shown(RegisterId::Entry)};
  });
  calc.click(QStringLiteral("/"));

  QCOMPARE(watcher.shown, 1);
  QCOMPARE(watcher.title, QStringLiteral("Pennaru - Error/Action Messages"));
  QCOMPARE(watcher.text, QStringLiteral("Divide by zero error "));
  QCOMPARE(watcher.icon, QMessageBox::Critical);
  QCOMPARE(watcher.buttonCount, 1);
  QCOMPARE(watcher.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(watcher.modality, Qt::ApplicationModal);
  QCOMPARE(watcher.objectName, QStringLiteral("DID_MESSAGE_BOX"));
  QCOMPARE(whileOpen, QStringList({"stale", "stale", "stale"}));

  QCOMPARE(calc.shown(RegisterId::Memory), QStringLiteral("stale"));
  // The failed division leaves the dividend in Accum; the redraw replaces the marker with the
  // unchanged +5.
  QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("+5"));
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+0"));
  QCOMPARE(calc.tone.count, 0);
  QVERIFY(calc.dialog.isVisible());
}

// The fields are redrawn in the order the outcome lists them: Entry before
// Accum for "+" and ">>n, Cpld", Entry before Memory for "M+".
void CalculatorDialogTest::refreshesFollowTheOutcomeInOrder() {
  const struct {
    const char* setup;
    const char* key;
    const char* order;
  } cases[] = {
      {"5 + 7", "+", "EA"},
      {"5 + 7", "M+", "EM"},
      {"1 2 3 + 2", ">>n, Cpld", "EA"},
      {"5 + 7", "MR", "EA"},
  };
  for (const auto& c : cases) {
    Calculator calc;
    QVERIFY(calc.clickAll(QString::fromLatin1(c.setup)));
    // QLineEdit emits textChanged only when the text differs. After "5 + 7", pressing "+" leaves
    // Entry at +7, so without the marker its redraw would send no signal and the "E" would be
    // missing.
    calc.setAllFields(QStringLiteral("stale"));
    QString order;
    const struct {
      RegisterId id;
      QChar letter;
    } fields[] = {{RegisterId::Entry, QLatin1Char('E')},
                  {RegisterId::Accum, QLatin1Char('A')},
                  {RegisterId::Memory, QLatin1Char('M')}};
    for (const auto& f : fields) {
      // Every change appends its field's letter, so the string records order and number alike: a
      // redraw of a third field, or a second change of the same one, would also break the match
      // with "EA".
      QObject::connect(calc.dialog.field(f.id), &QLineEdit::textChanged, &calc.dialog,
                       [&order, letter = f.letter] { order += letter; });
    }
    QVERIFY(calc.click(QString::fromLatin1(c.key)));
    QCOMPARE(order, QString::fromLatin1(c.order));
  }
}

void CalculatorDialogTest::thirtyThirdDigitSoundsTheTone() {
  Calculator calc;
  const QString full = QStringLiteral("+") + QString(32, QLatin1Char('1'));
  for (int i = 0; i < 32; ++i) calc.click(QStringLiteral("1"));
  QCOMPARE(calc.shown(RegisterId::Entry), full);
  QCOMPARE(calc.tone.count, 0);

  // Marks the display alone; the engine still holds the 32 ones. The two checks after the click
  // can thus tell "not redrawn" from "number unchanged".
  calc.dialog.field(RegisterId::Entry)->setText(QStringLiteral("stale"));
  MessageBoxWatcher watcher;
  calc.click(QStringLiteral("1"));
  QCOMPARE(calc.tone.count, 1);
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("stale"));  // nothing redrawn
  QCOMPARE(calc.engine.displayText(RegisterId::Entry), full.toStdString());
  QCOMPARE(watcher.shown, 0);
}

void CalculatorDialogTest::exitEndsTheDialogWithResultOne() {
  Calculator calc;
  // The spy records signals from its creation on, so it has to exist before the key that ends the
  // dialog.
  QSignalSpy finished(&calc.dialog, &QDialog::finished);
  calc.click(QStringLiteral("Exit"));
  QCOMPARE(finished.size(), 1);
  QCOMPARE(finished.at(0).at(0).toInt(), 1);
  QCOMPARE(calc.dialog.result(), 1);
  QVERIFY(!calc.dialog.isVisible());
  QCOMPARE(calc.tone.count, 0);
}

// The window manager's close button: the close request comes through the
// window, and ends the dialog like "Exit", without any message.
void CalculatorDialogTest::closeButtonEndsLikeExit() {
  Calculator calc;
  MessageBoxWatcher watcher;
  QSignalSpy finished(&calc.dialog, &QDialog::finished);
  // QWindow::close returns true when the request was accepted. A dialog that ignored the close
  // event would fail here already.
  QVERIFY(calc.dialog.windowHandle()->close());
  QCOMPARE(finished.size(), 1);
  QCOMPARE(calc.dialog.result(), 1);
  QVERIFY(!calc.dialog.isVisible());
  QCOMPARE(watcher.shown, 0);
}

// Escape and Enter are calculator keys ("C" and "+=", see keyboard_test);
// neither ends the dialog, nor does a reject.
void CalculatorDialogTest::escapeAndEnterNeverEndTheDialog() {
  Calculator calc;
  calc.click(QStringLiteral("7"));
  QSignalSpy finished(&calc.dialog, &QDialog::finished);
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
    // Sent through the native window the key takes the usual route to the focus widget; sent to
    // the dialog it reaches the dialog's own key handling, where a plain QDialog would reject on
    // Escape and click a default button on Enter.
    QTest::keyClick(calc.dialog.windowHandle(), key);
    QTest::keyClick(&calc.dialog, key);
  }
  // QDialog::reject would normally hide the dialog and emit finished with 0; here it must do
  // neither.
  calc.dialog.reject();
  QCOMPARE(finished.size(), 0);
  QVERIFY(calc.dialog.isVisible());
}

void CalculatorDialogTest::idsOutsideTheTableChangeNothing() {
  Calculator calc;
  calc.click(QStringLiteral("3"));
  calc.setAllFields(QStringLiteral("stale"));
  MessageBoxWatcher watcher;
  QSignalSpy finished(&calc.dialog, &QDialog::finished);
  // Every id that is no button of the command table: the fields, labels,
  // the dialog's and the message box's ids, gaps, the window's own commands.
  for (unsigned id = 0; id <= 0xFFFF; ++id) {
    // The counter is wider than the 16-bit id on purpose: an unsigned short would wrap from 0xFFFF
    // to 0 and the loop would not end. The casts lose nothing, as the limit is the largest 16-bit
    // value.
    if (!pennaru::isButtonCommand(static_cast<unsigned short>(id))) {
      calc.dialog.pressKey(static_cast<unsigned short>(id));
    }
  }
  QCOMPARE(calc.shown(RegisterId::Memory), QStringLiteral("stale"));
  QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("stale"));
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("stale"));
  // The display still shows the marker, so the engine is asked directly whether the 3 survived.
  QCOMPARE(calc.engine.displayText(RegisterId::Entry), std::string("+3"));
  QCOMPARE(finished.size(), 0);
  QVERIFY(calc.dialog.isVisible());
  QCOMPARE(calc.tone.count, 0);
  QCOMPARE(watcher.shown, 0);
}

void CalculatorDialogTest::runGivesTheExitCode() {
  Calculator calc;
  calc.dialog.hide();
  MessageBoxWatcher watcher;
  // run() does not return until the dialog ends, so the keys are queued beforehand; a zero timer
  // fires as soon as an event loop is running.
  QTimer::singleShot(0, &calc.dialog, [&] {
    calc.click(QStringLiteral("2"));
    calc.click(QStringLiteral("Exit"));
  });
  // The dialog's result and the exit code are different numbers: "Exit" ends with result 1, which
  // run() turns into exit code 0.
  QCOMPARE(calc.dialog.run(), 0);
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+2"));
  QCOMPARE(watcher.shown, 0);
}

void CalculatorDialogTest::resultZeroShowsCouldNotRegisterClass() {
  Calculator calc;
  calc.dialog.hide();
  MessageBoxWatcher watcher;
  // Ends the dialog with 0, a result that neither "Exit" nor the close button gives. run() answers
  // it with a message and exit code 1.
  QTimer::singleShot(0, &calc.dialog, [&] { calc.dialog.done(0); });
  QCOMPARE(calc.dialog.run(), 1);
  QCOMPARE(watcher.shown, 1);
  QCOMPARE(watcher.text, QStringLiteral("Could Not Register Class"));
  QCOMPARE(watcher.title, QStringLiteral("Pennaru - Error/Action Messages"));
  QCOMPARE(watcher.icon, QMessageBox::Critical);
}

void CalculatorDialogTest::keyboardStartsInEntry() {
  Calculator calc;
  calc.dialog.activateWindow();
  // Activation is asynchronous, and QApplication::focusWidget() names a widget of this window only
  // once the window is active, so the test waits before asking.
  QVERIFY(QTest::qWaitForWindowActive(&calc.dialog));
  QCOMPARE(QApplication::focusWidget(), calc.dialog.field(RegisterId::Entry));
  QCOMPARE(calc.dialog.focusWidget(), calc.dialog.field(RegisterId::Entry));
}

// The window opens where windowPlacement puts it on its screen.
void CalculatorDialogTest::opensAtItsPlaceOnTheScreen() {
  Calculator calc;
  const QRect area = calc.dialog.screen()->availableGeometry();
  // The expected point comes from the same windowPlacement function, so this checks that the
  // dialog uses it with these arguments, not that the place itself is right.
  const pennaru::PixelPoint at = pennaru::windowPlacement(
      {area.x(), area.y(), area.width(), area.height()}, calc.dialog.width(), calc.dialog.height(),
      pennaru::calculatorTemplate, pennaru::dialogCharCell());
  QCOMPARE(calc.dialog.pos(), QPoint(at.x, at.y));
}

// Right-click menus of the displays: Copy and Select All everywhere, Paste
// in Entry only, taking the same road as Ctrl+V with its refusals.
void CalculatorDialogTest::fieldMenusOfferCopyPasteAndSelectAll() {
  Calculator calc;
  // Gives the three displays texts of several characters: Accum +12, Memory +12 (from "M+", which
  // adds Accum and not Entry) and Entry +34. The selection check below needs a character after the
  // sign.
  QVERIFY(calc.clickAll(QStringLiteral("1 2 + 3 4 M+")));
  const struct {
    RegisterId id;
    QStringList actions;
  } fields[] = {
      {RegisterId::Memory, {"Copy", "Select All"}},
      {RegisterId::Accum, {"Copy", "Select All"}},
      {RegisterId::Entry, {"Copy", "Paste", "Select All"}},
  };
  QClipboard* clipboard = QApplication::clipboard();
  for (const auto& f : fields) {
    QLineEdit* display = calc.dialog.field(f.id);
    // The caller owns the menu here; unique_ptr deletes it at the end of the round.
    const std::unique_ptr<QMenu> menu(calc.dialog.createFieldMenu(f.id));
    QStringList texts;
    QMap<QString, QAction*> actions;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      const QString text = action->text().remove(QLatin1Char('&'));
      // The list keeps the order of the menu, which QMap, sorted by key, would lose.
      texts << text;
      actions[text] = action;
    }
    QCOMPARE(texts, f.actions);
    QCOMPARE(actions[QStringLiteral("Copy")]->shortcut(), QKeySequence(QKeySequence::Copy));

    // Copy: the whole text, or the selection.
    display->deselect();
    // A known earlier content shows up a Copy that does nothing.
    clipboard->setText(QStringLiteral("old"));
    actions[QStringLiteral("Copy")]->trigger();
    QCOMPARE(clipboard->text(), display->text());
    // One character from index 1, the first digit after the sign: "1" of "+12", "3" of "+34".
    display->setSelection(1, 1);
    actions[QStringLiteral("Copy")]->trigger();
    QCOMPARE(clipboard->text(), display->text().mid(1, 1));
    actions[QStringLiteral("Select All")]->trigger();
    QCOMPARE(display->selectedText(), display->text());
  }
  QCOMPARE(calc.shown(RegisterId::Memory), QStringLiteral("+12"));

  // A right click on a display opens its menu.
  QLineEdit* accum = calc.dialog.field(RegisterId::Accum);
  QContextMenuEvent click(QContextMenuEvent::Mouse, accum->rect().center(),
                          accum->mapToGlobal(accum->rect().center()));
  // sendEvent delivers the event before it returns, so the popup can be looked up straight away.
  QApplication::sendEvent(accum, &click);
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(popup != nullptr);
  QCOMPARE(popup->objectName(), QStringLiteral("fieldMenu"));
  QCOMPARE(popup->parentWidget(), accum);
  popup->close();

  // Paste into Entry: a number is taken, anything else refused with the
  // message, as Ctrl+V does.
  const std::unique_ptr<QMenu> menu(calc.dialog.createFieldMenu(RegisterId::Entry));
  // Paste is found by position, second after Copy; the shortcut check that follows confirms the
  // right action was picked.
  QAction* paste = menu->actions().at(1);
  QCOMPARE(paste->shortcut(), QKeySequence(QKeySequence::Paste));
  clipboard->setText(QStringLiteral("-1,234"));
  paste->trigger();
  // The separating comma is dropped and the sign kept.
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("-1234"));
  MessageBoxWatcher watcher;
  clipboard->setText(QStringLiteral("12.5"));
  paste->trigger();
  QCOMPARE(watcher.shown, 1);
  QCOMPARE(watcher.text,
           QStringLiteral("Clipboard does not hold a whole number of at most 32 digits"));
  // A refused paste leaves the number from the earlier one in place.
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("-1234"));
}

// Supplies main() with a QApplication and runs the slots. The moc output is included below it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CalculatorDialogTest)
#include "calculator_dialog_test.moc"
