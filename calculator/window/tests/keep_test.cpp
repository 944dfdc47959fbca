// What the calculator keeps between runs, on the offscreen platform: digit
// groups in the displays, the tape and copy; the background menu's "Group
// digits" and "Keep Memory and tape"; Memory and the tape put back at the
// next start; a damaged kept file; saves from a timer, at once at the end.
// Every test keeps its files in a temporary directory of its own.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <memory>
#include <string>

#include "calculator/engine/control_ids.h"
#include "calculator/engine/digit_groups.h"
#include "calculator/keeping/keeper.h"
#include "calculator/keeping/kept_state.h"
#include "calculator/keeping/settings.h"
#include "calculator/keeping/state_store.h"
#include "calculator/tests/window_test_support.h"
#include "calculator/window/calculator_dialog.h"
#include "calculator/window/dialog_kept_parts.h"
#include "calculator/window/keeping_mark.h"
#include "calculator/window/note_balloon.h"
#include "calculator/window/tape_window.h"

using pennaru::CalculatorDialog;
using pennaru::Keeper;
using pennaru::RegisterId;
using pennaru::Settings;
using pennaru::StateStore;
using pennaru::TapeWindow;
using window_test::Calculator;

namespace {

const QString kThin = QString(QChar(0x2009));

// One run of the calculator with its keeper, on a directory of kept files.
struct Run {
  Calculator calc;
  Settings settings;
  StateStore store;
  pennaru::DialogKeptParts parts{calc.dialog};
  Keeper keeper;

  explicit Run(const QString& directory)
      : settings(directory + QStringLiteral("/config/pennaru.conf")),
        store(directory + QStringLiteral("/state")),
        keeper(calc.calculator, parts, settings, store) {
    keeper.start();
  }
  ~Run() {
    // The end of the dialog, as "Exit" ends it; a box that says what is
    // lost at the end is closed.
    window_test::MessageBoxWatcher watcher;
    if (calc.dialog.isVisible()) calc.dialog.pressKey(DID_EXIT);
  }
  TapeWindow& tape() { return *calc.dialog.tape(); }
};

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the text of a line edit is wholly visible: the text between its
// first and last cursor positions is as wide as the whole text, so nothing
// is scrolled away, and both lie inside the field.
bool wholeTextVisible(QLineEdit& field) {
  const int textWidth = field.fontMetrics().horizontalAdvance(field.text());
  field.setCursorPosition(0);
  field.repaint();
  const QRect first = field.inputMethodQuery(Qt::ImCursorRectangle).toRect();
  field.setCursorPosition(static_cast<int>(field.text().size()));
  field.repaint();
  const QRect last = field.inputMethodQuery(Qt::ImCursorRectangle).toRect();
  return qAbs(last.center().x() - first.center().x() - textWidth) <= 1 && first.left() >= 0 &&
         last.right() <= field.width();
}

}  // namespace

class KeepTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString path() const { return dir_->path(); }
  QString statePath() const { return path() + QStringLiteral("/state/state.txt"); }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QApplication::clipboard()->clear();
  }

  // Groups of three from the right with the thin space (the C locale groups
  // with a comma); the spoken name stays ungrouped; Copy, by its key or a
  // display's menu, takes the number without the separators, as other
  // programs read it, and Paste takes it back.
  void groupedDisplaysCopyAndPasteBack() {
    Calculator calc;
    QVERIFY(calc.clickAll("1 2 3 4 5 6 7 +"));
    QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("+1234567"));
    calc.dialog.setDigitGrouping(true);
    QVERIFY(calc.dialog.groupDigitsAction()->isChecked());
    const QString grouped = QStringLiteral("+1") + kThin + "234" + kThin + "567";
    QCOMPARE(calc.shown(RegisterId::Accum), grouped);
    QCOMPARE(calc.shown(RegisterId::Entry), grouped);
    QCOMPARE(calc.shown(RegisterId::Memory), QStringLiteral("+0"));
    QCOMPARE(calc.dialog.field(RegisterId::Accum)->accessibleName(),
             QStringLiteral("Accumulator, plus 1234567"));

    calc.dialog.copyDisplay();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("+1234567"));
    // A part selected across a separator, by the display's menu.
    calc.dialog.field(RegisterId::Accum)->setSelection(1, 5);
    QMenu* menu = calc.dialog.createFieldMenu(RegisterId::Accum);
    menu->actions().front()->trigger();
    delete menu;
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1234"));
    calc.dialog.field(RegisterId::Accum)->deselect();
    calc.dialog.copyDisplay();
    QVERIFY(calc.clickAll("CE"));
    calc.dialog.pasteIntoEntry();
    QCOMPARE(calc.shown(RegisterId::Entry), grouped);
    QCOMPARE(calc.engine.displayText(RegisterId::Entry), std::string("+1234567"));

    // New values are grouped as they come; off again, the described text.
    QVERIFY(calc.clickAll("+/- 8"));
    QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("-12") + kThin + "345" + kThin + "678");
    calc.dialog.setDigitGrouping(false);
    QCOMPARE(calc.shown(RegisterId::Entry), QStringLiteral("-12345678"));
    QCOMPARE(calc.shown(RegisterId::Accum), QStringLiteral("+1234567"));
  }

  // A negative 32-digit number with its ten separators is wholly visible in
  // every display, at the template's field width.
  void thirtyTwoGroupedDigitsFitTheDisplays() {
    Calculator calc;
    calc.dialog.setDigitGrouping(true);
    QVERIFY(calc.clickAll("+/-"));
    for (int i = 0; i < 32; ++i) QVERIFY(calc.click(QString::number(9 - i % 10)));
    QVERIFY(calc.clickAll("- M-"));  // Accum and Memory: +98...
    QVERIFY(calc.clickAll("+/-"));   // Entry: +98...
    for (const RegisterId id : {RegisterId::Entry, RegisterId::Accum, RegisterId::Memory}) {
      QLineEdit& field = *calc.dialog.field(id);
      QCOMPARE(field.text().size(), 33 + 10);
      QVERIFY2(wholeTextVisible(field), qPrintable(field.text()));
    }
    // The same for the widest text, a minus and 32 eights.
    QLineEdit& entry = *calc.dialog.field(RegisterId::Entry);
    entry.setText(QString::fromStdString(
        pennaru::groupDigits("-" + std::string(32, '8'), pennaru::kThinSpace)));
    QVERIFY(wholeTextVisible(entry));
  }

  // The tape shows every line grouped, each on one line of the view at the
  // window's width, with the label column level; Copy takes what it shows.
  void groupedTapeFitsAndStaysLevel() {
    Calculator calc;
    calc.dialog.setDigitGrouping(true);
    TapeWindow& tape = *calc.dialog.tape();
    QVERIFY(calc.clickAll("+/-"));
    for (int i = 0; i < 32; ++i) QVERIFY(calc.click(QStringLiteral("8")));
    QVERIFY(calc.clickAll("+ CE 1 2 3 4 + 5 + C"));
    calc.dialog.toggleTape();
    QVERIFY(QTest::qWaitForWindowExposed(&tape));
    tape.resize(tape.minimumSizeHint().width(), tape.height());
    QApplication::processEvents();

    const QStringList lines = tape.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 8);
    const QString minus32 = QString::fromStdString(
        pennaru::groupDigits("-" + std::string(32, '8'), pennaru::kThinSpace));
    QCOMPARE(lines[0], minus32 + " +");
    QCOMPARE(lines[2], QString(43, QLatin1Char('-')) + " CE");
    QCOMPARE(lines[3], QString(43 - 6, QLatin1Char(' ')) + "+1" + kThin + "234 +");

    QPlainTextEdit& view = *tape.view();
    int labelX = -1;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
      QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
      // The cursor before the label: one position after the 43-character column.
      QTextCursor cursor(block);
      cursor.setPosition(block.position() + 43);
      const int x = view.cursorRect(cursor).left();
      if (labelX < 0) labelX = x;
      QVERIFY2(qAbs(x - labelX) <= 1, qPrintable(block.text()));
    }
    // The kept lines are the ungrouped ones.
    QCOMPARE(QString::fromStdString(tape.lines().front()),
             QStringLiteral("-88888888888888888888888888888888 +"));
  }

  // Both items sit right after "Show tape", checkable; keeping is on at first.
  void menuItems() {
    Calculator calc;
    const QList<QAction*> actions = calc.dialog.windowMenu()->actions();
    const qsizetype show = actions.indexOf(calc.dialog.windowMenu()->actions().front());
    QVERIFY(show >= 0);
    QCOMPARE(actions[1], calc.dialog.groupDigitsAction());
    QCOMPARE(actions[2], calc.dialog.keepAction());
    QCOMPARE(calc.dialog.groupDigitsAction()->text(), QStringLiteral("&Group digits"));
    QCOMPARE(calc.dialog.keepAction()->text(), QStringLiteral("&Keep Memory and tape"));
    QVERIFY(calc.dialog.groupDigitsAction()->isCheckable());
    QVERIFY(calc.dialog.keepAction()->isCheckable());
    QVERIFY(!calc.dialog.groupDigitsAction()->isChecked());
    QVERIFY(calc.dialog.keepAction()->isChecked());
    QVERIFY(!calc.dialog.groupDigitsAction()->toolTip().isEmpty());

    calc.dialog.groupDigitsAction()->trigger();
    QVERIFY(calc.dialog.digitGrouping());
    calc.dialog.groupDigitsAction()->trigger();
    QVERIFY(!calc.dialog.digitGrouping());
  }

  // Memory and the tape come back at the next start; Accum and Entry do not.
  void memoryAndTapeKeptBetweenRuns() {
    {
      Run run(path());
      QVERIFY(run.calc.clickAll("4 2 + M+ 7"));
      QCOMPARE(run.calc.shown(RegisterId::Memory), QStringLiteral("+42"));
    }
    const QByteArray kept = readFile(statePath());
    QVERIFY(kept.startsWith("pennaru-state 1\nmemory +42\ntape 4\n"));
    QVERIFY(kept.endsWith("\nend\n"));
    {
      Run run(path());
      QCOMPARE(run.calc.shown(RegisterId::Memory), QStringLiteral("+42"));
      QCOMPARE(run.calc.shown(RegisterId::Accum), QStringLiteral("+0"));
      QCOMPARE(run.calc.shown(RegisterId::Entry), QStringLiteral("+0"));
      QVERIFY(!run.calc.engine.isNewEntry());
      QCOMPARE(run.tape().lineCount(), 4);
      QCOMPARE(run.tape().text().split('\n')[3].trimmed(), QStringLiteral("+42 *M"));
      // "MR" uses the kept Memory.
      QVERIFY(run.calc.clickAll("MR 1 +"));
      QCOMPARE(run.calc.shown(RegisterId::Accum), QStringLiteral("+421"));
    }
  }

  // Keys only mark the state changed; the save comes from the timer, at most
  // once an interval, and at once at the end of the dialog.
  void savesFromTheTimerAndAtTheEnd() {
    Run run(path());
    QVERIFY(!QFile::exists(statePath()));  // nothing changed yet: nothing written
    QVERIFY(run.calc.clickAll("5 + M+"));
    QVERIFY(!QFile::exists(statePath()));  // not on the key's own path
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(statePath()), 3 * Keeper::kSaveIntervalMs);
    QVERIFY(readFile(statePath()).contains("memory +5\n"));

    QVERIFY(run.calc.clickAll("M+"));
    QVERIFY(readFile(statePath()).contains("memory +5\n"));
    run.calc.dialog.pressKey(DID_EXIT);
    QVERIFY(readFile(statePath()).contains("memory +10\n"));
    QVERIFY(!run.calc.dialog.isVisible());
  }

  // "Clear tape" clears the kept tape too.
  void clearTapeClearsTheKeptTape() {
    {
      Run run(path());
      QVERIFY(run.calc.clickAll("3 + M+"));
      run.tape().clearButton()->click();
    }
    QCOMPARE(readFile(statePath()), QByteArray("pennaru-state 1\nmemory +3\ntape 0\nend\n"));
  }

  // Turned off, keeping forgets what was kept and keeps nothing more; the
  // choice is remembered. Turned on again, it keeps what is there now.
  void keepingOffForgets() {
    {
      Run run(path());
      QVERIFY(run.calc.clickAll("9 + M+"));
      run.keeper.saveNow();
      QVERIFY(QFile::exists(statePath()));
      run.calc.dialog.keepAction()->trigger();
      QVERIFY(!run.keeper.keeping());
      QVERIFY(!QFile::exists(statePath()));
      QVERIFY(run.calc.clickAll("M+"));
    }
    QVERIFY(!QFile::exists(statePath()));
    {
      Run run(path());
      QVERIFY(!run.calc.dialog.keepAction()->isChecked());
      QCOMPARE(run.calc.shown(RegisterId::Memory), QStringLiteral("+0"));
      QVERIFY(run.calc.clickAll("6 + M+"));
      run.calc.dialog.keepAction()->trigger();
      QVERIFY(readFile(statePath()).contains("memory +6\n"));
    }
  }

  // A second calculator on the same files: its window opens a step aside
  // of where the first opened, its menu item is disabled and says why, and
  // the note says it below Entry.
  void aSecondCalculatorSaysItKeepsNothing() {
    Run first(path());
    QVERIFY(first.calc.clickAll("1 1 + M+"));
    first.keeper.saveNow();
    Run second(path());
    QAction* keep = second.calc.dialog.keepAction();
    QVERIFY(!keep->isEnabled());
    QVERIFY(!keep->isChecked());
    QCOMPARE(keep->text(),
             QStringLiteral("&Keep Memory and tape (off: another Pennaru keeps them)"));
    QVERIFY(first.calc.dialog.keepAction()->isEnabled());
    // Right and down, as far as the screen leaves room.
    const QPoint step = second.calc.dialog.pos() - first.calc.dialog.pos();
    QVERIFY2(step.x() > 0 && step.y() > 0,
             qPrintable(QStringLiteral("step %1, %2").arg(step.x()).arg(step.y())));
    // The note and the lasting mark say at once that it is a second window,
    // with the Memory the first keeps.
    const QString second_window = QStringLiteral(
        "This is a second Pennaru window: its Memory and tape are not kept. The first window "
        "keeps Memory +11.");
    QTRY_VERIFY(second.calc.dialog.note()->isVisible());
    QCOMPARE(second.calc.dialog.note()->text(), second_window);
    pennaru::KeepingMark* mark = second.calc.dialog.keepingMark();
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->accessibleName(), QStringLiteral("Not kept"));
    QCOMPARE(mark->accessibleDescription(), second_window);
    QVERIFY(!first.calc.dialog.keepingMark()->isVisible());
    QCOMPARE(second.calc.shown(RegisterId::Memory), QStringLiteral("+0"));
    QVERIFY(second.calc.clickAll("2 2 + M+"));
    // Its end says what is lost, the first still keeping.
    window_test::MessageBoxWatcher watcher;
    second.calc.dialog.pressKey(DID_EXIT);
    QCOMPARE(watcher.shown, 1);
    QCOMPARE(watcher.text, QStringLiteral("Memory +22 and the tape of this window are not kept: "
                                          "another Pennaru keeps them. They are lost when this "
                                          "window ends."));
    first.calc.dialog.pressKey(DID_EXIT);
    QVERIFY(readFile(statePath()).contains("memory +11\n"));
  }

  // A damaged file is moved aside; the run starts fresh, says so in the
  // tape's first line, and keeps working and keeping.
  void damagedFileMovedAside() {
    const QByteArray damaged[] = {
        QByteArray("pennaru-state 1\nmemory +42\ntape 3\n   +1 +\n"),  // cut short
        QByteArray("pennaru-state 1\nmemory 4x2\ntape 0\nend\n"),      // Memory no number
        QByteArray(300, '\0'),
    };
    for (const QByteArray& bytes : damaged) {
      QDir().mkpath(path() + "/state");
      QFile file(statePath());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
      file.close();
      {
        Run run(path());
        QCOMPARE(run.calc.shown(RegisterId::Memory), QStringLiteral("+0"));
        QCOMPARE(run.tape().lineCount(), 1);
        QCOMPARE(run.tape().text(),
                 Keeper::damagedNotice(run.store.damagedPath()) + QLatin1Char('\n'));
        QCOMPARE(readFile(run.store.damagedPath()), bytes);
        QVERIFY(run.calc.clickAll("8 + M+"));
      }
      const std::optional<pennaru::KeptState> kept =
          pennaru::readKeptState(readFile(statePath()).toStdString());
      QVERIFY(kept);
      QCOMPARE(kept->memory, std::string("+8"));
      QCOMPARE(QString::fromStdString(kept->tape.front()),
               Keeper::damagedNotice(path() + "/state/state.txt.damaged"));
    }
  }

  // A damaged file that cannot be moved aside (its ".damaged" name is a
  // directory with a file in it) is left as it is to the end of the run.
  void damagedFileThatCannotBeMovedAsideIsLeftAlone() {
    QDir().mkpath(path() + "/state/state.txt.damaged/earlier");
    const QByteArray bytes("pennaru-state 1\nmemory +42\ntape 3\n   +1 +\n");
    QFile file(statePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    {
      Run run(path());
      QVERIFY(!run.store.keepingOffReason().isEmpty());
      // The menu item and the note say why nothing is kept.
      QVERIFY(!run.calc.dialog.keepAction()->isEnabled());
      QVERIFY(run.calc.dialog.keepAction()->text().endsWith(run.store.keepingOffReason() + ")"));
      QTRY_COMPARE(run.calc.dialog.note()->text(),
                   Keeper::notKeptNote(run.store.keepingOffReason()));
      QVERIFY(run.calc.clickAll("8 + M+"));
      run.keeper.saveNow();
      window_test::MessageBoxWatcher watcher;
      run.calc.dialog.pressKey(DID_EXIT);
      QCOMPARE(watcher.shown, 1);
      QVERIFY(watcher.text.startsWith(
          QStringLiteral("Memory +8 and the tape of this window are not kept")));
    }
    QCOMPARE(readFile(statePath()), bytes);
  }

  // A state directory that cannot be made: the calculator runs as without
  // keeping.
  void unwritableStateDirectory() {
    QFile blocker(path() + "/state");
    QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the directory should be
    blocker.close();
    Run run(path());
    QVERIFY(run.calc.clickAll("4 + M+ 2 +"));
    run.keeper.saveNow();
    QCOMPARE(run.calc.shown(RegisterId::Memory), QStringLiteral("+4"));
    QCOMPARE(run.calc.shown(RegisterId::Accum), QStringLiteral("+6"));
  }

  // The calculator's size is kept and it opens with it where it fits; a
  // kept size larger than the screen (800 x 600 here) opens at the largest
  // size of its proportions that fits.
  void calculatorSizeKept() {
    {
      Run run(path());
      run.calc.dialog.resize(620, 332);
      QApplication::processEvents();
    }
    QCOMPARE(Settings(path() + "/config/pennaru.conf").calculatorSize(), QSize(620, 332));
    {
      Run run(path());
      QCOMPARE(run.calc.dialog.size(), QSize(620, 332));
      run.calc.dialog.resize(1600, 856);
    }
    {
      Run run(path());
      const QRect area = run.calc.dialog.screen()->availableGeometry();
      QVERIFY(area.contains(run.calc.dialog.frameGeometry()));
      QVERIFY(run.calc.dialog.width() < 1600);
      // Its proportions, to the rounding of a pixel.
      QVERIFY(qAbs(run.calc.dialog.height() * 1600 / run.calc.dialog.width() - 856) <= 4);
    }
  }

  // The settings: digit groups, whether the tape is shown and its size.
  void settingsRemembered() {
    {
      Run run(path());
      QVERIFY(!run.calc.dialog.digitGrouping());
      run.calc.dialog.groupDigitsAction()->trigger();
      run.calc.dialog.toggleTape();
      QVERIFY(QTest::qWaitForWindowExposed(&run.tape()));
      run.tape().resize(run.tape().width() + 40, 333);
      QApplication::processEvents();
    }
    const QSize size = Settings(path() + "/config/pennaru.conf").tapeSize();
    QCOMPARE(size.height(), 333);
    {
      Run run(path());
      QVERIFY(run.calc.dialog.digitGrouping());
      QVERIFY(run.calc.dialog.groupDigitsAction()->isChecked());
      QTRY_VERIFY(run.tape().isVisible());
      QCOMPARE(run.tape().size(), size);
      run.calc.dialog.toggleTape();
    }
    {
      Run run(path());
      QApplication::processEvents();
      QVERIFY(!run.tape().isVisible());
    }
  }

  // The first start says in the note below Entry how the calculator
  // counts, within the calculator's width, as an alert and without the
  // focus, until the first key; the next start on the same files does not.
  void firstStartNotesHowItCounts() {
    const QString hint = QStringLiteral(
        "Pennaru counts like an adding machine: 100 + 7 - gives +93. Press F1 for help.");
    {
      Run run(path());
      pennaru::NoteBalloon* note = run.calc.dialog.note();
      QLineEdit* entry = run.calc.dialog.field(RegisterId::Entry);
      QTRY_VERIFY(note->isVisible());
      QCOMPARE(note->text(), hint);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(note);
      QCOMPARE(accessible->role(), QAccessible::AlertMessage);
      QCOMPARE(accessible->text(QAccessible::Name), hint);
      QCOMPARE(QApplication::focusWidget(), entry);
      const QRect window(run.calc.dialog.mapToGlobal(QPoint(0, 0)), run.calc.dialog.size());
      const QRect field(entry->mapToGlobal(QPoint(0, 0)), entry->size());
      QVERIFY(note->geometry().left() >= window.left());
      QCOMPARE(note->geometry().right(), field.right());
      QVERIFY(note->geometry().top() > field.bottom());
      QVERIFY(note->height() >= note->heightForWidth(note->width()) || !note->wordWrap());
      // Still there after a key's note would have gone.
      QTest::qWait(pennaru::NoteBalloon::kShownMs + 500);
      QVERIFY(note->isVisible());

      QTest::keyClick(entry, Qt::Key_1);
      QVERIFY(!note->isVisible());
      QVERIFY(run.calc.clickAll("0 0 + 7 -"));
      QCOMPARE(run.calc.shown(RegisterId::Accum), QStringLiteral("+93"));
    }
    Run again(path());
    QTest::qWait(100);  // the note would come from the event loop
    QVERIFY(!again.calc.dialog.note()->isVisible());
  }

  // Left alone, the first start's note goes away by itself.
  void firstStartNoteGoesAwayByItself() {
    Run run(path());
    QTRY_VERIFY(run.calc.dialog.note()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!run.calc.dialog.note()->isVisible(),
                             pennaru::NoteBalloon::kFirstStartShownMs + 2000);
  }
};

QTEST_MAIN(KeepTest)
#include "keep_test.moc"
