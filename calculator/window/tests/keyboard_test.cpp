// The calculator window from the keyboard, on the offscreen platform: the key
// map against the ids of the buttons, keys acting exactly like clicks (also
// while a display field has the focus), the pressed look, copy and paste
// through the clipboard, and the tooltips and accessible texts.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QtTest>
#include <algorithm>

#include "calculator/engine/calculator_engine.h"
#include "calculator/engine/commands.h"
#include "calculator/engine/control_ids.h"
#include "calculator/tests/window_test_support.h"
#include "calculator/window/calculator_dialog.h"
#include "calculator/window/command_help.h"
#include "calculator/window/key_bindings.h"
#include "calculator/window/note_balloon.h"
#include "calculator/window/tape_window.h"

using pennaru::CalculatorDialog;
using pennaru::RegisterId;
using window_test::Calculator;
using window_test::MessageBoxWatcher;

Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

const QString kRefused =
    QStringLiteral("Clipboard does not hold a whole number of at most 32 digits");

// Where a key press is delivered.
enum class Target {
  Dialog,      // the dialog itself, as when no field has the focus
  EntryField,  // the Entry display field, as when it has the focus
  AccumField,  // the Accum display field, with its text selected
};

// The setup every key is compared after: Memory +5, Accum +12355, Entry +2,
// newEntry false, so that most keys leave a state of their own.
const QString kSetup = QStringLiteral("5 + M+ C 1 2 3 5 5 + 2");

struct State {
  QString memory, accum, entry;
  bool newEntry;
  int tones;
  bool visible;
  friend bool operator==(const State&, const State&) = default;
};

State stateOf(const Calculator& calc) {
  return {calc.shown(RegisterId::Memory),
          calc.shown(RegisterId::Accum),
          calc.shown(RegisterId::Entry),
          calc.engine.isNewEntry(),
          calc.tone.count,
          calc.dialog.isVisible()};
}

QByteArray describe(const State& s) {
  return QStringLiteral("M %1 A %2 E %3 new %4 tones %5 visible %6")
      .arg(s.memory, s.accum, s.entry)
      .arg(s.newEntry)
      .arg(s.tones)
      .arg(s.visible)
      .toUtf8();
}

void sendKey(Calculator& calc, Target target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  switch (target) {
    case Target::Dialog:
      QTest::keyClick(&calc.dialog, key, modifiers);
      break;
    case Target::EntryField:
      QTest::keyClick(calc.dialog.field(RegisterId::Entry), key, modifiers);
      break;
    case Target::AccumField: {
      QLineEdit* field = calc.dialog.field(RegisterId::Accum);
      field->selectAll();
      QTest::keyClick(field, key, modifiers);
      break;
    }
  }
}

// A tooltip's lines joined again with blanks.
QString unwrapped(const QString& toolTip) {
  return QString(toolTip).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void keyMapGivesTheButtonIds_data();
  void keyMapGivesTheButtonIds();
  void everyButtonHasAKeyAndEveryKeyAButton();
  void keyNamesInEnglishAreTheTablesNames();
  void standardShortcutsKeepTheirMeaning();
  void keysActLikeClickingTheirButton_data();
  void keysActLikeClickingTheirButton();
  void keysReachTheDialogThroughTheFocusedField();
  void keyShowsItsButtonPressedAndSendsOnce();
  void keyWhoseCommandFailsShowsTheMessage();
  void keysOfFractionsRingAndShowANote_data();
  void keysOfFractionsRingAndShowANote();
  void fractionNoteGoesAwayByItself();
  void copyTakesTheSelectionOrAccum();
  void doubleClickSelectsTheSignedNumber();
  void pasteTakesAWholeNumber_data();
  void pasteTakesAWholeNumber();
  void pastedNumberGrowsWithTheNextDigit();
  void everyDisplayTextPastesBack();
  void everyKeyHasATooltipAndAccessibleTexts();
  void displayFieldsSayTheirValue();
  void toolTipsAreWrappedAtAReadableWidth();
};

// The table itself: keys against ids, also from the keypad and with Shift,
// and keys that must send nothing.
void KeyboardTest::keyMapGivesTheButtonIds_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<int>("id");

  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int id;
  } rows[] = {
      {"1", Qt::Key_1, kNone, DID_DIGIT_1},
      {"5", Qt::Key_5, kNone, DID_DIGIT_5},
      {"9", Qt::Key_9, kNone, DID_DIGIT_9},
      {"0", Qt::Key_0, kNone, DID_DIGIT_0},
      {"keypad 0", Qt::Key_0, kPad, DID_DIGIT_0},
      {"keypad 7", Qt::Key_7, kPad, DID_DIGIT_7},
      {"+", Qt::Key_Plus, kShift, DID_ADD},
      {"keypad +", Qt::Key_Plus, kPad, DID_ADD},
      {"-", Qt::Key_Minus, kNone, DID_SUBTRACT},
      {"keypad -", Qt::Key_Minus, kPad, DID_SUBTRACT},
      {"*", Qt::Key_Asterisk, kShift, DID_MULTIPLY},
      {"keypad *", Qt::Key_Asterisk, kPad, DID_MULTIPLY},
      {"x", Qt::Key_X, kNone, DID_MULTIPLY},
      {"X", Qt::Key_X, kShift, DID_MULTIPLY},
      {"multiplication sign", Qt::Key_multiply, kNone, DID_MULTIPLY},
      {"/", Qt::Key_Slash, kNone, DID_DIVIDE},
      {"keypad /", Qt::Key_Slash, kPad, DID_DIVIDE},
      {"division sign", Qt::Key_division, kNone, DID_DIVIDE},
      {"Return", Qt::Key_Return, kNone, DID_ACCUMULATE},
      {"keypad Enter", Qt::Key_Enter, kPad, DID_ACCUMULATE},
      {"=", Qt::Key_Equal, kNone, DID_ACCUMULATE},
      {"Backspace", Qt::Key_Backspace, kNone, DID_DELETE},
      {"Delete", Qt::Key_Delete, kNone, DID_CLEAR_ENTRY},
      {"keypad Delete", Qt::Key_Delete, kPad, DID_CLEAR_ENTRY},
      {"Escape", Qt::Key_Escape, kNone, DID_CLEAR},
      {"F9", Qt::Key_F9, kNone, DID_CHANGE_SIGN},
      {"Ctrl+P", Qt::Key_P, kCtrl, DID_MEMORY_PLUS},
      {"Ctrl+M", Qt::Key_M, kCtrl, DID_MEMORY_MINUS},
      {"Ctrl+R", Qt::Key_R, kCtrl, DID_MEMORY_RECALL},
      {"Ctrl+Shift+R", Qt::Key_R, kCtrl | kShift, DID_MEMORY_RECALL},
      {"Ctrl+Q", Qt::Key_Q, kCtrl, DID_EXIT},
      {"Ctrl+W", Qt::Key_W, kCtrl, DID_EXIT},
      {"Ctrl+L", Qt::Key_L, kCtrl, DID_MEMORY_CLEAR},
      {"<", Qt::Key_Less, kShift, DID_SHIFT_LEFT},
      {">", Qt::Key_Greater, kShift, DID_SHIFT_RIGHT},
      {"r", Qt::Key_R, kNone, DID_SHIFT_RIGHT_ROUND},
      {"R", Qt::Key_R, kShift, DID_SHIFT_RIGHT_ROUND},
      {"u", Qt::Key_U, kNone, DID_SHIFT_RIGHT_COUPLED},
      {"Alt+F4", Qt::Key_F4, kAlt, DID_EXIT},
      // What the calculator cannot do: the note on whole numbers.
      {"point", Qt::Key_Period, kNone, DID_WHOLE_NUMBERS_NOTE},
      {"keypad point", Qt::Key_Period, kPad, DID_WHOLE_NUMBERS_NOTE},
      {"comma", Qt::Key_Comma, kNone, DID_WHOLE_NUMBERS_NOTE},
      {"keypad comma", Qt::Key_Comma, kPad, DID_WHOLE_NUMBERS_NOTE},
      {"percent", Qt::Key_Percent, kShift, DID_WHOLE_NUMBERS_NOTE},
      // Keys that send nothing.
      {"a", Qt::Key_A, kNone, 0},
      {"c", Qt::Key_C, kNone, 0},
      {"Ctrl+point", Qt::Key_Period, kCtrl, 0},
      {"p without Ctrl", Qt::Key_P, kNone, 0},
      {"Ctrl+5", Qt::Key_5, kCtrl, 0},
      {"Alt+5", Qt::Key_5, kAlt, 0},
      {"Meta+5", Qt::Key_5, Qt::MetaModifier, 0},
      {"Ctrl+Alt+P", Qt::Key_P, kCtrl | kAlt, 0},
      {"Ctrl+X", Qt::Key_X, kCtrl, 0},
      {"Ctrl+Escape", Qt::Key_Escape, kCtrl, 0},
      {"F4", Qt::Key_F4, kNone, 0},
      {"Ctrl+F4", Qt::Key_F4, kCtrl, 0},
      {"Tab", Qt::Key_Tab, kNone, 0},
  };
  for (const auto& row : rows) {
    QTest::newRow(row.name) << static_cast<int>(row.key) << row.modifiers << row.id;
  }
}

void KeyboardTest::keyMapGivesTheButtonIds() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(int, id);
  QCOMPARE(static_cast<int>(pennaru::commandForKey(key, modifiers)), id);
  const QKeyEvent event(QEvent::KeyPress, key, modifiers);
  QCOMPARE(static_cast<int>(pennaru::commandForKey(event)), id);
}

// Every button of the window (the template's keys and the menu button) can
// be reached from the keyboard, and every key of the table belongs to a
// button of the window, or opens the tape or the help.
void KeyboardTest::everyButtonHasAKeyAndEveryKeyAButton() {
  Calculator calc;
  const auto buttons = calc.dialog.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
  QCOMPARE(static_cast<std::size_t>(buttons.size()), pennaru::kButtonCount + 1);
  for (QPushButton* button : buttons) {
    const auto id = static_cast<unsigned short>(button->property("controlId").toInt());
    QVERIFY2(!pennaru::keyNamesFor(id).isEmpty(), qPrintable(button->text()));
  }
  for (const pennaru::KeyBinding& binding : pennaru::kKeyBindings) {
    QVERIFY2(calc.button(binding.id) != nullptr || binding.id == DID_SHOW_TAPE ||
                 binding.id == DID_SHOW_HELP || binding.id == DID_WHOLE_NUMBERS_NOTE ||
                 binding.id == DID_UNDO || binding.id == DID_REDO,
             binding.name);
    // Each key reaches its own binding, not an earlier one.
    QCOMPARE(pennaru::commandForKey(binding.keys.key(), binding.keys.keyboardModifiers()),
             binding.id);
  }
}

// Without a translation a key is named as its row names it, also where Qt
// names a combination with a modifier: the English tooltips, menus and
// documents say "Ctrl+P" and "Alt+F4" alike.
void KeyboardTest::keyNamesInEnglishAreTheTablesNames() {
  for (const pennaru::KeyBinding& binding : pennaru::kKeyBindings) {
    QCOMPARE(pennaru::keyNameOf(binding), QString::fromUtf8(binding.name));
  }
  QCOMPARE(pennaru::keyNamesFor(DID_EXIT), QStringLiteral("Alt+F4, Ctrl+Q or Ctrl+W"));
  QCOMPARE(pennaru::keyNamesFor(DID_ACCUMULATE), QStringLiteral("Enter, Return or ="));
}

// A standard shortcut of an action this program has keeps its meaning: no
// key of the table sends another command for it. The shortcuts are those the
// platform under test reports and those of the Linux desktops (X11, GNOME,
// KDE) written out, since the offscreen platform reports Windows' scheme.
void KeyboardTest::standardShortcutsKeepTheirMeaning() {
  const struct {
    const char* name;
    QKeySequence::StandardKey action;
    int id;  // the command that means the action, 0 when none does
    QList<QKeySequence> onLinux;
  } actions[] = {
      {"Quit", QKeySequence::Quit, DID_EXIT, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
      {"Close",
       QKeySequence::Close,
       DID_EXIT,
       {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)}},
      {"Copy",
       QKeySequence::Copy,
       0,
       {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert),
        QKeySequence(Qt::Key_F16)}},
      {"Paste",
       QKeySequence::Paste,
       0,
       {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert), QKeySequence(Qt::Key_F18)}},
      {"Select All", QKeySequence::SelectAll, 0, {QKeySequence(Qt::CTRL | Qt::Key_A)}},
      {"Undo",
       QKeySequence::Undo,
       DID_UNDO,
       {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace),
        QKeySequence(Qt::Key_F14)}},
      {"Help Contents", QKeySequence::HelpContents, DID_SHOW_HELP, {QKeySequence(Qt::Key_F1)}},
  };
  for (const auto& a : actions) {
    const QList<QKeySequence> shortcuts = QKeySequence::keyBindings(a.action) + a.onLinux;
    for (const QKeySequence& shortcut : shortcuts) {
      const QKeyCombination combination = shortcut[0];
      const int id = pennaru::commandForKey(combination.key(), combination.keyboardModifiers());
      QVERIFY2(id == 0 || id == a.id,
               qPrintable(QStringLiteral("%1 (%2) sends command %3")
                              .arg(shortcut.toString(), QLatin1String(a.name))
                              .arg(id)));
    }
  }
  // Quit, Close and Help do what they say.
  QCOMPARE(pennaru::commandForKey(Qt::Key_Q, kCtrl), DID_EXIT);
  QCOMPARE(pennaru::commandForKey(Qt::Key_W, kCtrl), DID_EXIT);
  QCOMPARE(pennaru::commandForKey(Qt::Key_F1, Qt::NoModifier), DID_SHOW_HELP);
  // Shift+F1 is "What's This", no help of this program.
  QCOMPARE(pennaru::commandForKey(Qt::Key_F1, Qt::ShiftModifier), 0);
}

// A key press gives exactly what a click on the button with the id gives,
// after the same setup: delivered to the dialog, to the focused Entry field,
// or to the Accum field with its text selected.
void KeyboardTest::keysActLikeClickingTheirButton_data() {
  QTest::addColumn<int>("target");
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<int>("id");

  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int id;
  } keys[] = {
      {"digit 7", Qt::Key_7, kNone, DID_DIGIT_7},
      {"keypad 0", Qt::Key_0, kPad, DID_DIGIT_0},
      {"+", Qt::Key_Plus, kShift, DID_ADD},
      {"-", Qt::Key_Minus, kNone, DID_SUBTRACT},
      {"*", Qt::Key_Asterisk, kPad, DID_MULTIPLY},
      {"x", Qt::Key_X, kNone, DID_MULTIPLY},
      {"/", Qt::Key_Slash, kNone, DID_DIVIDE},
      {"Return", Qt::Key_Return, kNone, DID_ACCUMULATE},
      {"Enter", Qt::Key_Enter, kPad, DID_ACCUMULATE},
      {"=", Qt::Key_Equal, kNone, DID_ACCUMULATE},
      {"Backspace", Qt::Key_Backspace, kNone, DID_DELETE},
      {"Delete", Qt::Key_Delete, kNone, DID_CLEAR_ENTRY},
      {"Escape is C", Qt::Key_Escape, kNone, DID_CLEAR},
      {"F9", Qt::Key_F9, kNone, DID_CHANGE_SIGN},
      {"Ctrl+P", Qt::Key_P, kCtrl, DID_MEMORY_PLUS},
      {"Ctrl+M", Qt::Key_M, kCtrl, DID_MEMORY_MINUS},
      {"Ctrl+R", Qt::Key_R, kCtrl, DID_MEMORY_RECALL},
      {"Ctrl+L", Qt::Key_L, kCtrl, DID_MEMORY_CLEAR},
      {"<", Qt::Key_Less, kShift, DID_SHIFT_LEFT},
      {">", Qt::Key_Greater, kShift, DID_SHIFT_RIGHT},
      {"R", Qt::Key_R, kNone, DID_SHIFT_RIGHT_ROUND},
      {"U", Qt::Key_U, kNone, DID_SHIFT_RIGHT_COUPLED},
      {"Alt+F4", Qt::Key_F4, kAlt, DID_EXIT},
      {"Ctrl+Q", Qt::Key_Q, kCtrl, DID_EXIT},
      {"Ctrl+W", Qt::Key_W, kCtrl, DID_EXIT},
  };
  const struct {
    const char* name;
    Target target;
  } targets[] = {{"dialog", Target::Dialog},
                 {"Entry field", Target::EntryField},
                 {"Accum field", Target::AccumField}};
  for (const auto& target : targets) {
    for (const auto& key : keys) {
      QTest::addRow("%s, %s", target.name, key.name)
          << static_cast<int>(target.target) << static_cast<int>(key.key) << key.modifiers
          << key.id;
    }
  }
}

void KeyboardTest::keysActLikeClickingTheirButton() {
  QFETCH(int, target);
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(int, id);

  Calculator clicked;
  QVERIFY(clicked.clickAll(kSetup));
  QPushButton* button = clicked.button(static_cast<unsigned short>(id));
  QVERIFY(button != nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  const State expected = stateOf(clicked);

  Calculator typed;
  QVERIFY(typed.clickAll(kSetup));
  MessageBoxWatcher watcher;
  sendKey(typed, static_cast<Target>(target), static_cast<Qt::Key>(key), modifiers);
  const State actual = stateOf(typed);
  QVERIFY2(actual == expected, describe(actual) + " instead of " + describe(expected));
  QCOMPARE(watcher.shown, 0);
}

// Through the window, as the platform delivers keys: to the focused Entry
// field first, which hands the calculator's keys on and keeps the others.
void KeyboardTest::keysReachTheDialogThroughTheFocusedField() {
  Calculator calc;
  calc.dialog.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&calc.dialog));
  QLineEdit* entry = calc.dialog.field(RegisterId::Entry);
  entry->setFocus();
  QTRY_VERIFY(entry->hasFocus());
  QWindow* window = calc.dialog.windowHandle();

  for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) QTest::keyClick(window, key);
  QTest::keyClick(window, Qt::Key_Backspace);
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+123"));
  QTest::keyClick(window, Qt::Key_Plus, kShift);
  QTest::keyClick(window, Qt::Key_2, kPad);
  QTest::keyClick(window, Qt::Key_Enter, kPad);
  QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("+125"));
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+0"));

  // Selecting with the cursor keys stays with the field.
  QTest::keyClick(window, Qt::Key_Escape);
  for (Qt::Key key : {Qt::Key_9, Qt::Key_8, Qt::Key_7}) QTest::keyClick(window, key);
  QTest::keyClick(window, Qt::Key_End);
  QTest::keyClick(window, Qt::Key_Left, kShift);
  QTest::keyClick(window, Qt::Key_Left, kShift);
  QCOMPARE(entry->selectedText(), QStringLiteral("87"));
  QVERIFY(entry->hasFocus());

  QTest::keyClick(window, Qt::Key_Delete);
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+0"));
  QVERIFY(calc.dialog.isVisible());
}

// The button shows as pressed at once and lets go after a moment; the
// command is sent once, when the key is pressed, and never again later.
void KeyboardTest::keyShowsItsButtonPressedAndSendsOnce() {
  Calculator calc;
  QPushButton* seven = calc.key(QStringLiteral("7"));
  QSignalSpy clicks(seven, &QAbstractButton::clicked);
  QTest::keyClick(&calc.dialog, Qt::Key_7);
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+7"));
  QVERIFY(seven->isDown());
  QTRY_VERIFY_WITH_TIMEOUT(!seven->isDown(), 2000);
  QTest::qWait(pennaru::kPressedLookMs);
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+7"));
  QCOMPARE(clicks.size(), 0);

  // Quick presses are each counted, while the button stays down.
  for (int i = 0; i < 3; ++i) QTest::keyClick(&calc.dialog, Qt::Key_7);
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+7777"));
  QVERIFY(seven->isDown());
  QTRY_VERIFY_WITH_TIMEOUT(!seven->isDown(), 2000);
  QTest::qWait(pennaru::kPressedLookMs);
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+7777"));

  // Copy and paste press no button.
  QTest::keyClick(&calc.dialog, Qt::Key_C, kCtrl);
  QTest::keyClick(&calc.dialog, Qt::Key_V, kCtrl);
  for (QPushButton* button : calc.dialog.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    QVERIFY2(!button->isDown(), qPrintable(button->text()));
  }
}

// A key whose command fails shows the same message as the button, first.
void KeyboardTest::keyWhoseCommandFailsShowsTheMessage() {
  Calculator calc;
  QVERIFY(calc.clickAll(QStringLiteral("8 + CE")));
  calc.setAllFields(QStringLiteral("stale"));
  QString entryWhileOpen;
  MessageBoxWatcher watcher([&](QMessageBox*) { entryWhileOpen = calc.shown(RegisterId::Entry); });
  QTest::keyClick(&calc.dialog, Qt::Key_Slash);
  QCOMPARE(watcher.shown, 1);
  QCOMPARE(watcher.text, QStringLiteral("Divide by zero error "));
  QCOMPARE(entryWhileOpen, QStringLiteral("stale"));
  QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("+8"));

  // A full Entry sounds the tone for a digit key as for a click.
  for (int i = 0; i < 32; ++i) QTest::keyClick(&calc.dialog, Qt::Key_9);
  QCOMPARE(calc.tone.count, 0);
  QTest::keyClick(&calc.dialog, Qt::Key_9, kPad);
  QCOMPARE(calc.tone.count, 1);
}

void KeyboardTest::keysOfFractionsRingAndShowANote_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<bool>("toField");
  QTest::newRow("point") << static_cast<int>(Qt::Key_Period) << kNone << false;
  QTest::newRow("comma to the Entry field") << static_cast<int>(Qt::Key_Comma) << kNone << true;
  QTest::newRow("percent") << static_cast<int>(Qt::Key_Percent) << kShift << false;
  QTest::newRow("keypad decimal") << static_cast<int>(Qt::Key_Period) << kPad << true;
}

// "12.5" keyed in: the point rings the tone and shows the note below Entry;
// registers, tape and focus stay as they were, and the next key takes the
// note away and goes on as if the point had not been pressed.
void KeyboardTest::keysOfFractionsRingAndShowANote() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(bool, toField);
  Calculator calc;
  QVERIFY(calc.clickAll(QStringLiteral("7 + 1 2")));
  QLineEdit* entry = calc.dialog.field(RegisterId::Entry);
  QCOMPARE(QApplication::focusWidget(), entry);
  const QString tape = calc.dialog.tape()->text();
  const pennaru::NoteBalloon* note = calc.dialog.note();
  QVERIFY(!note->isVisible());

  QTest::keyClick(toField ? static_cast<QWidget*>(entry) : &calc.dialog, key, modifiers);

  QCOMPARE(calc.tone.count, 1);
  QVERIFY(note->isVisible());
  QCOMPARE(note->text(), QStringLiteral("Pennaru counts in whole numbers of up to 32 digits"));
  // Below Entry, right edges level.
  const QRect field(entry->mapToGlobal(QPoint(0, 0)), entry->size());
  QVERIFY(note->geometry().top() > field.bottom());
  QCOMPARE(note->geometry().right(), field.right());
  QCOMPARE(calc.engine.displayText(RegisterId::Entry), std::string("+12"));
  QCOMPARE(calc.engine.displayText(RegisterId::Accum), std::string("+7"));
  QCOMPARE(calc.engine.displayText(RegisterId::Memory), std::string("+0"));
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+12"));
  QCOMPARE(calc.dialog.tape()->text(), tape);
  QCOMPARE(QApplication::focusWidget(), entry);

  // Shift alone leaves the note; the next key takes it away.
  QTest::keyPress(&calc.dialog, Qt::Key_Shift);
  QVERIFY(note->isVisible());
  QTest::keyRelease(&calc.dialog, Qt::Key_Shift);
  QTest::keyClick(&calc.dialog, Qt::Key_5);
  QVERIFY(!note->isVisible());
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+125"));
  QCOMPARE(calc.tone.count, 1);
}

// The note also goes away by itself, and a click on a key takes it away.
void KeyboardTest::fractionNoteGoesAwayByItself() {
  Calculator calc;
  const pennaru::NoteBalloon* note = calc.dialog.note();
  QTest::keyClick(&calc.dialog, Qt::Key_Period);
  QVERIFY(note->isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(!note->isVisible(), pennaru::NoteBalloon::kShownMs + 2000);
  QTest::keyClick(&calc.dialog, Qt::Key_Comma);
  QVERIFY(note->isVisible());
  QVERIFY(calc.clickAll(QStringLiteral("3")));
  QVERIFY(!note->isVisible());
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+3"));
}

// A double-click on a display selects its whole number, sign included, where
// a word selection would stop at the sign; Ctrl+C then copies "-93", which
// pastes back negative.
void KeyboardTest::doubleClickSelectsTheSignedNumber() {
  Calculator calc;
  QVERIFY(calc.clickAll(QStringLiteral("1 0 0 - 7 +=")));
  QLineEdit* accum = calc.dialog.field(RegisterId::Accum);
  QCOMPARE(accum->text(), QStringLiteral("-93"));
  // On the digits, at the right where the value is shown.
  QTest::mouseDClick(accum, Qt::LeftButton, Qt::NoModifier,
                     QPoint(accum->width() - 12, accum->height() / 2));
  QCOMPARE(accum->selectedText(), QStringLiteral("-93"));
  QTest::keyClick(accum, Qt::Key_C, kCtrl);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("-93"));
  QTest::keyClick(&calc.dialog, Qt::Key_V, kCtrl);
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("-93"));
  QCOMPARE(calc.tone.count, 0);
}

void KeyboardTest::copyTakesTheSelectionOrAccum() {
  Calculator calc;
  QVERIFY(calc.clickAll(QStringLiteral("1 2 3 +/- + 4 5 6 7")));
  QClipboard* clipboard = QApplication::clipboard();

  // Nothing selected: Accum as shown, whoever gets the key.
  clipboard->setText(QStringLiteral("old"));
  QTest::keyClick(&calc.dialog, Qt::Key_C, kCtrl);
  QCOMPARE(clipboard->text(), QStringLiteral("-123"));
  clipboard->setText(QStringLiteral("old"));
  QTest::keyClick(calc.dialog.field(RegisterId::Entry), Qt::Key_C, kCtrl);
  QCOMPARE(clipboard->text(), QStringLiteral("-123"));
  // As shown, even when the field shows something the engine does not hold.
  calc.dialog.field(RegisterId::Accum)->setText(QStringLiteral("+9"));
  QTest::keyClick(&calc.dialog, Qt::Key_Insert, kCtrl);
  QCOMPARE(clipboard->text(), QStringLiteral("+9"));

  // A selection: the selected text, from the field that has it.
  QLineEdit* entry = calc.dialog.field(RegisterId::Entry);
  entry->setSelection(2, 2);
  QTest::keyClick(entry, Qt::Key_C, kCtrl);
  QCOMPARE(clipboard->text(), QStringLiteral("56"));
  clipboard->setText(QStringLiteral("old"));
  QTest::keyClick(&calc.dialog, Qt::Key_C, kCtrl);
  QCOMPARE(clipboard->text(), QStringLiteral("56"));
  entry->selectAll();
  QTest::keyClick(entry, Qt::Key_C, kCtrl);
  QCOMPARE(clipboard->text(), QStringLiteral("+4567"));

  // Copying changes no register.
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+4567"));
  QCOMPARE(calc.engine.displayText(RegisterId::Accum), std::string("-123"));
  QCOMPARE(calc.tone.count, 0);
}

void KeyboardTest::pasteTakesAWholeNumber_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("entry");   // empty: refused with the message
  QTest::addColumn<QString>("reason");  // what the box says below the message

  const auto taken = [](const char* name, const QString& clipboard, const char* entry) {
    QTest::newRow(name) << clipboard << QString::fromUtf8(entry) << QString();
  };
  const auto refused = [](const char* name, const QString& clipboard, const char* reason) {
    QTest::newRow(name) << clipboard << QString() << QString::fromUtf8(reason);
  };
  taken("plain", "42", "+42");
  taken("signed, with a newline", " -42\n", "-42");
  taken("minus zero", "-0", "-0");
  taken("commas", "1,234,567", "+1234567");
  taken("underscores", "9_999", "+9999");
  taken("blanks", "12 345", "+12345");
  taken("thin spaces", QStringLiteral("1\u2009000\u2009000"), "+1000000");
  taken("no-break spaces", QStringLiteral("-7\u00A0500"), "-7500");
  taken("narrow no-break spaces", QStringLiteral("3\u202F000"), "+3000");
  taken("32 digits", "12345678901234567890123456789012", "+12345678901234567890123456789012");
  taken("tape line", "                           -13023 *", "-13023");
  refused("33 digits", "123456789012345678901234567890123", "It holds more than 32 digits.");
  refused("40 digits", "1234567890123456789012345678901234567890", "It holds more than 32 digits.");
  refused("fraction", "12.5", "It holds a decimal point; Pennaru counts in whole numbers.");
  refused("decimal comma", "1,5", "It holds a decimal comma; Pennaru counts in whole numbers.");
  refused("zero fraction", "12.0", "It holds a decimal point; Pennaru counts in whole numbers.");
  refused("letters", "twelve", "It holds \"t\", which is not a digit.");
  refused("digits and letters", "12abc", "It holds \"a\", which is not a digit.");
  refused("exponent", "1e5", "It holds \"e\", which is not a digit.");
  refused("empty", "", "The clipboard is empty.");
  refused("blank", "   ", "The clipboard is empty.");
  refused("expression", "5+3", "It holds \"+\", which is not a digit.");
  refused("sign alone", "-", "It holds a sign but no digits.");
  refused("tab between digits", "1\t2", "It holds a tab, which is not a digit.");
  refused("blank after the sign", "- 5", "It holds a blank, which is not a digit.");
  refused("NUL", QString(QChar(0)) + QStringLiteral("5"), "It holds U+0000, which is not a digit.");
  // Beyond ASCII with its code point, or by its code point alone where the
  // message box's font has no glyph for it (it would show as a box).
  refused("two minus signs", QStringLiteral("\u2212\u22125"),
          "It holds \"\u2212\" (U+2212), which is not a digit.");
  refused("middle dot", QStringLiteral("1\u00B7000"),
          "It holds \"\u00B7\" (U+00B7), which is not a digit.");
  refused("full-width letter", QStringLiteral("\uFF21\uFF11"),
          "It holds U+FF21, which is not a digit.");
  refused("groups of two", "1,23,456",
          "Its digits are not grouped in threes with one kind of separator.");
}

// Ctrl+V or Shift+Insert, to the dialog or a field: Entry takes the number
// and is redrawn; anything else shows the message and changes nothing.
void KeyboardTest::pasteTakesAWholeNumber() {
  QFETCH(QString, clipboard);
  QFETCH(QString, entry);
  QFETCH(QString, reason);

  const struct {
    const char* how;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool toField;
  } ways[] = {{"Ctrl+V to the dialog", Qt::Key_V, kCtrl, false},
              {"Shift+Insert to the Entry field", Qt::Key_Insert, kShift, true}};
  for (const auto& way : ways) {
    Calculator calc;
    QVERIFY(calc.clickAll(QStringLiteral("5 + 3 M+")));  // newEntry is true
    calc.dialog.field(RegisterId::Memory)->setText(QStringLiteral("stale"));
    calc.dialog.field(RegisterId::Accum)->setText(QStringLiteral("stale"));
    QApplication::clipboard()->setText(clipboard);
    MessageBoxWatcher watcher;
    QTest::keyClick(way.toField ? static_cast<QWidget*>(calc.dialog.field(RegisterId::Entry))
                                : static_cast<QWidget*>(&calc.dialog),
                    way.key, way.modifiers);
    if (entry.isEmpty()) {
      QVERIFY2(watcher.shown == 1, way.how);
      // The engine's message as it is, and why below it.
      QCOMPARE(watcher.text, kRefused);
      QCOMPARE(watcher.informativeText, reason);
      QCOMPARE(watcher.title, QStringLiteral("Pennaru - Error/Action Messages"));
      QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+3"));
      QCOMPARE(calc.engine.displayText(RegisterId::Entry), std::string("+3"));
      QVERIFY(calc.engine.isNewEntry());  // as "M+" left it
    } else {
      QVERIFY2(watcher.shown == 0, way.how);
      QCOMPARE(calc.shown(RegisterId::Entry), entry);
      QVERIFY(!calc.engine.isNewEntry());
    }
    // Only Entry is ever redrawn, and Accum and Memory keep their values.
    QCOMPARE(calc.shown(RegisterId::Memory), QStringLiteral("stale"));
    QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("stale"));
    QCOMPARE(calc.engine.displayText(RegisterId::Accum), std::string("+5"));
    QCOMPARE(calc.engine.displayText(RegisterId::Memory), std::string("+5"));
    QCOMPARE(calc.tone.count, 0);
  }
}

// Like "MR", a paste clears newEntry: the next digit appends to it.
void KeyboardTest::pastedNumberGrowsWithTheNextDigit() {
  Calculator calc;
  QVERIFY(calc.clickAll(QStringLiteral("5 +")));
  QApplication::clipboard()->setText(QStringLiteral("1,234"));
  QTest::keyClick(&calc.dialog, Qt::Key_V, kCtrl);
  QTest::keyClick(&calc.dialog, Qt::Key_3);
  QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("+12343"));
  QTest::keyClick(&calc.dialog, Qt::Key_Plus, kShift);
  QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("+12348"));
}

// Whatever a display shows, copied whole or as its selection, pastes back
// into Entry as the same text: both signs, the zero with '-', 32 digits.
void KeyboardTest::everyDisplayTextPastesBack() {
  Calculator calc;
  MessageBoxWatcher watcher;
  QClipboard* clipboard = QApplication::clipboard();
  const QString setups[] = {
      QStringLiteral(""),
      QStringLiteral("+/-"),
      QStringLiteral("9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 +/- + M-"),
      QStringLiteral("1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 + M+"),
      QStringLiteral("7 +/- +"),
  };
  for (const QString& setup : setups) {
    QVERIFY(calc.clickAll(QStringLiteral("C MC ") + setup));
    for (RegisterId id : {RegisterId::Memory, RegisterId::Accum, RegisterId::Entry}) {
      QLineEdit* field = calc.dialog.field(id);
      const QString text = field->text();
      field->selectAll();
      QTest::keyClick(field, Qt::Key_C, kCtrl);
      field->deselect();
      QCOMPARE(clipboard->text(), text);
      QTest::keyClick(&calc.dialog, Qt::Key_V, kCtrl);
      QCOMPARE(calc.shown(RegisterId::Entry), text);
      QCOMPARE(calc.engine.displayText(RegisterId::Entry), text.toStdString());
    }
    // Accum, copied with nothing selected.
    QTest::keyClick(&calc.dialog, Qt::Key_C, kCtrl);
    QTest::keyClick(&calc.dialog, Qt::Key_V, kCtrl);
    QCOMPARE(calc.shown(RegisterId::Entry), calc.shown(RegisterId::Accum));
  }
  QCOMPARE(watcher.shown, 0);
}

// Every button says what it does and which keys send it, in its tooltip and
// to assistive technology; the shift keys say what n, Rnd and Cpld mean.
void KeyboardTest::everyKeyHasATooltipAndAccessibleTexts() {
  Calculator calc;
  QStringList names;
  for (QPushButton* button : calc.dialog.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    const auto id = static_cast<unsigned short>(button->property("controlId").toInt());
    const QByteArray where = button->text().toUtf8();
    // What it does, then a last line with its keys ("Key: +", "Keys: Enter,
    // Return or ="), naming every key bound to it; wrapped in the tooltip,
    // whole for a screen reader, which hears the same words.
    const QString tip = button->toolTip();
    const qsizetype lastLine = tip.lastIndexOf(QLatin1Char('\n'));
    QVERIFY2(lastLine > 0, where);
    const QString help = unwrapped(tip.left(lastLine));
    const QString keys = tip.mid(lastLine + 1);
    QVERIFY2(!help.isEmpty() && !help.endsWith(QLatin1Char('.')), where);
    QVERIFY2(keys.startsWith(QStringLiteral("Key: ")) || keys.startsWith(QStringLiteral("Keys: ")),
             where);
    for (const pennaru::KeyBinding& binding : pennaru::kKeyBindings) {
      if (binding.id == id) {
        QVERIFY2(keys.contains(QString::fromUtf8(binding.name)), where + " " + binding.name);
      }
    }
    QCOMPARE(button->accessibleDescription(), help + QStringLiteral(". ") + keys);
    QVERIFY2(!button->accessibleName().isEmpty(), where);
    names << button->accessibleName();

    // What a screen reader is handed.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY2(accessible != nullptr, where);
    QCOMPARE(accessible->text(QAccessible::Name), button->accessibleName());
    QCOMPARE(accessible->text(QAccessible::Description), button->accessibleDescription());
  }
  names.removeDuplicates();
  QCOMPARE(static_cast<std::size_t>(names.size()), pennaru::kButtonCount + 1);

  QCOMPARE(calc.key(QStringLiteral("+"))->toolTip(), QStringLiteral("Adds Entry to Accum\nKey: +"));
  QCOMPARE(calc.key(QStringLiteral("+="))->toolTip(),
           QStringLiteral("Adds Entry to Accum and clears Entry\nKeys: Enter, Return or ="));
  QCOMPARE(calc.key(QStringLiteral("C"))->toolTip(),
           QStringLiteral("Clears Entry and Accum; Memory stays\nKey: Escape"));
  QCOMPARE(calc.key(QStringLiteral("M-"))->toolTip(),
           QStringLiteral("Subtracts Accum from Memory\nKey: Ctrl+M"));
  QCOMPARE(calc.key(QStringLiteral("Exit"))->toolTip(),
           QStringLiteral("Ends the calculator\nKeys: Alt+F4, Ctrl+Q or Ctrl+W"));
  QCOMPARE(calc.key(QStringLiteral("7"))->toolTip(),
           QStringLiteral("Appends the digit 7 to Entry, or starts a new\n"
                          "number after an operation\nKey: 7"));
  for (const char* label : {"<<n", ">>n", ">>n, Rnd", ">>n, Cpld"}) {
    QVERIFY2(unwrapped(calc.key(QString::fromLatin1(label))->toolTip())
                 .contains(QStringLiteral("by the number in Entry (n digits)")),
             label);
  }
  QVERIFY(unwrapped(calc.key(QStringLiteral(">>n, Rnd"))->toolTip())
              .contains(QStringLiteral("rounded: ")));
  QVERIFY(unwrapped(calc.key(QStringLiteral(">>n, Cpld"))->toolTip())
              .contains(QStringLiteral("coupled: ")));
  QCOMPARE(calc.key(QStringLiteral(">>n, Cpld"))->accessibleName(),
           QStringLiteral("Shift right, coupled"));
  QCOMPARE(calc.key(QStringLiteral("M-"))->accessibleDescription(),
           QStringLiteral("Subtracts Accum from Memory. Key: Ctrl+M"));
  QCOMPARE(calc.key(QStringLiteral("+="))->accessibleDescription(),
           QStringLiteral("Adds Entry to Accum and clears Entry. Keys: Enter, Return or ="));
}

// Each field's accessible name says the register and its value in words and
// follows every redraw; its description says what the register is for, and
// its label names it.
void KeyboardTest::displayFieldsSayTheirValue() {
  Calculator calc;
  const struct {
    RegisterId id;
    const char* label;
    const char* name;
  } fields[] = {{RegisterId::Memory, "DID_MEMORY_LABEL", "Memory, plus 0"},
                {RegisterId::Accum, "DID_ACCUM_LABEL", "Accumulator, plus 0"},
                {RegisterId::Entry, "DID_ENTRY_LABEL", "Entry, plus 0"}};
  for (const auto& f : fields) {
    QLineEdit* field = calc.dialog.field(f.id);
    QCOMPARE(field->accessibleName(), QString::fromLatin1(f.name));
    QVERIFY(!field->accessibleDescription().isEmpty());
    QCOMPARE(unwrapped(field->toolTip()), field->accessibleDescription());
    auto* label = calc.dialog.findChild<QLabel*>(QLatin1String(f.label));
    QVERIFY(label != nullptr);
    QCOMPARE(label->buddy(), field);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), field->accessibleName());
  }

  QVERIFY(calc.clickAll(QStringLiteral("1 2 3 + 5 +/-")));
  QCOMPARE(calc.dialog.field(RegisterId::Accum)->accessibleName(),
           QStringLiteral("Accumulator, plus 123"));
  QCOMPARE(calc.dialog.field(RegisterId::Entry)->accessibleName(),
           QStringLiteral("Entry, minus 5"));
  QTest::keyClick(&calc.dialog, Qt::Key_P, kCtrl);
  QCOMPARE(calc.dialog.field(RegisterId::Memory)->accessibleName(),
           QStringLiteral("Memory, plus 123"));
  QApplication::clipboard()->setText(QStringLiteral("-0"));
  QTest::keyClick(&calc.dialog, Qt::Key_V, kCtrl);
  QCOMPARE(calc.dialog.field(RegisterId::Entry)->accessibleName(),
           QStringLiteral("Entry, minus 0"));
}

// Every tooltip, of a button or a display, keeps to 45 characters a line;
// the wrapping breaks only at blanks and keeps every word.
void KeyboardTest::toolTipsAreWrappedAtAReadableWidth() {
  Calculator calc;
  int longest = 0;
  for (QWidget* widget : calc.dialog.findChildren<QWidget*>()) {
    if (widget->toolTip().isEmpty()) continue;
    for (const QString& line : widget->toolTip().split(QLatin1Char('\n'))) {
      QVERIFY2(line.size() <= 45, qPrintable(widget->objectName() + QStringLiteral(": ") + line));
      QVERIFY2(!line.startsWith(QLatin1Char(' ')) && !line.endsWith(QLatin1Char(' ')),
               qPrintable(line));
      longest = std::max(longest, static_cast<int>(line.size()));
    }
  }
  QVERIFY(longest > 35);  // wrapped near the width, not word by word

  const struct {
    const char* text;
    const char* wrapped;
  } cases[] = {
      {"short", "short"},
      {"", ""},
      {"one\ntwo", "one\ntwo"},
      // 45 characters stay on one line; 46 do not.
      {"aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeee",
       "aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeee"},
      {"aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeee",
       "aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd\neeeeee"},
      // A word longer than a line stands alone, whole.
      {"a 12345678901234567890123456789012345678901234567890 b",
       "a\n12345678901234567890123456789012345678901234567890\nb"},
  };
  for (const auto& c : cases) {
    QCOMPARE(pennaru::wrapForToolTip(QString::fromLatin1(c.text)), QString::fromLatin1(c.wrapped));
  }
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
