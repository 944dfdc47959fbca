// The keeper on its own, with a calculator without a window and a window of
// plain fields in its place (KeptParts): when it saves, what it writes and
// leaves alone, and when it keeps nothing. Every test keeps its files in a temporary directory.
#include "calculator/keeping/keeper.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculator/engine/control_ids.h"
#include "calculator/keeping/kept_parts.h"
#include "calculator/keeping/settings.h"
#include "calculator/keeping/state_store.h"
#include "calculator/tape/calculator.h"
#include "decimal/bcd.h"

using pennaru::Keeper;
using pennaru::KeptParts;
using pennaru::Settings;
using pennaru::StateStore;

namespace {

// The calculator window as the keeper sees it, as plain fields, beside a
// calculator on fresh registers.
class FakeParts : public KeptParts {
 public:
  pennaru::BCD entry, accum, memory;
  pennaru::Calculator calculator{entry, accum, memory};
  QString offNote, offReason;
  bool steppedAside = false;
  int firstStarts = 0;

  bool tapeShown() const override { return false; }
  QSize tapeSize() const override { return {}; }
  QSize calculatorSize() const override { return {}; }
  void setDigitGrouping(bool) override {}
  void setKeepingChecked(bool) override {}
  void setTapeOpeningSize(QSize) override {}
  void setCalculatorOpeningSize(QSize) override {}
  void showTapeWhenShown() override {}
  void keepingOff(const QString& note, const QString& reason) override {
    offNote = note;
    offReason = reason;
  }
  void stepAsideFromAnother() override { steppedAside = true; }
  void firstStart() override { ++firstStarts; }
  QString mark;
  QStringList notices, questions, saidAtEnd;
  // The answers askAtEnd gives, first first; "no" when none is left.
  QList<bool> answers;
  void markNotKept(const QString& text) override { mark = text; }
  void noticeSetAside(const QString& text) override { notices << text; }
  // Run before each answer (a test makes room on the disk there).
  std::function<void()> beforeAnswer;
  bool askAtEnd(const QString& question, const QString&, const QString&) override {
    questions << question;
    if (beforeAnswer) beforeAnswer();
    return !answers.isEmpty() && answers.takeFirst();
  }
  void sayAtEnd(const QString& text) override { saidAtEnd << text; }

  // A key: a tape line, and Memory's new text when the key changed it.
  void press(const std::string& line, std::optional<std::string> memory = std::nullopt) {
    calculator.appendLines({line});
    if (memory) calculator.restoreMemory(*memory);
  }

  std::string memoryText() const {
    return calculator.engine().displayText(pennaru::RegisterId::Memory);
  }
};

// One run of a calculator with its keeper on a directory of kept files.
struct Run {
  FakeParts parts;
  Settings settings;
  StateStore store;
  Keeper keeper;

  Run(const QString& directory, int saveIntervalMs = Keeper::kSaveIntervalMs)
      : settings(directory + QStringLiteral("/config/pennaru.conf")),
        store(directory + QStringLiteral("/state")),
        keeper(parts.calculator, parts, settings, store) {
    keeper.setSaveInterval(saveIntervalMs);
    keeper.start();
  }
};

// The kept Memory, or "" when there is no whole kept file.
std::string keptMemory(const QString& directory) {
  StateStore store(directory + QStringLiteral("/state"));
  const StateStore::LoadResult loaded = store.load();
  return loaded.status == StateStore::Status::Loaded ? loaded.state.memory : std::string();
}

std::size_t keptLines(const QString& directory) {
  StateStore store(directory + QStringLiteral("/state"));
  return store.load().state.tape.size();
}

// The kept file's inode: a save writes a new file and renames it over the
// old one, so a new inode is a new save.
// Makes saves into DIRECTORY/state fail while it lives: the state directory
// is moved away and a plain file stands at its name, so it can be neither
// made nor written into (root, whom permissions do not stop, included).
class FailingSaves {
 public:
  explicit FailingSaves(const QString& directory)
      : state_(directory + QStringLiteral("/state")), away_(state_ + QStringLiteral(".away")) {
    QDir().rename(state_, away_);
    QFile blocker(state_);
    if (blocker.open(QIODevice::WriteOnly)) blocker.close();
  }
  ~FailingSaves() { end(); }
  // Saves work again, into the directory as it was.
  void end() {
    if (!QFileInfo(state_).isFile()) return;
    QFile::remove(state_);
    QDir().rename(away_, state_);
  }

 private:
  QString state_, away_;
};

ino_t keptInode(const QString& directory) {
  struct stat info {};
  const QByteArray path = QFile::encodeName(directory + QStringLiteral("/state/state.txt"));
  return ::stat(path.constData(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace

class KeeperTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString path() const { return dir_->path(); }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }

  // M+, M-, MC: Memory is written at once, long before the timer; a key
  // that leaves Memory as it is waits for the timer.
  void aChangeOfMemoryIsSavedAtOnce() {
    Run run(path(), 3600 * 1000);
    run.parts.press("+5 M+", "+5");
    QTRY_COMPARE_WITH_TIMEOUT(keptMemory(path()), std::string("+5"), 2000);
    run.parts.press("+7 +");
    QTest::qWait(200);
    QCOMPARE(keptLines(path()), std::size_t{1});
    run.parts.press("-2 M-", "+3");
    QTRY_COMPARE_WITH_TIMEOUT(keptMemory(path()), std::string("+3"), 2000);
    QCOMPARE(keptLines(path()), std::size_t{3});
    run.parts.press("MC", "+0");
    QTRY_COMPARE_WITH_TIMEOUT(keptMemory(path()), std::string("+0"), 2000);
  }

  // Keys that come faster than the save interval do not put the save off:
  // the tape is written while typing goes on.
  void steadyTypingStillSaves() {
    constexpr int kIntervalMs = 200;
    Run run(path(), kIntervalMs);
    for (int key = 0; key < 20; ++key) {
      run.parts.press("+1");
      QTest::qWait(kIntervalMs / 4);
    }
    // Five intervals of typing, and no pause yet.
    QVERIFY2(keptLines(path()) > 0, "nothing was saved during steady typing");
  }

  // A save with nothing changed, or a key that changed nothing kept, leaves
  // the file alone.
  void anUnchangedFileIsNotRewritten() {
    Run run(path(), 50);
    run.parts.press("+4 M+", "+4");
    run.keeper.saveNow();
    const ino_t inode = keptInode(path());
    QVERIFY(inode != 0);
    run.keeper.saveNow();
    run.parts.calculator.press(DID_EXIT);  // a key that changes nothing
    QTest::qWait(200);
    run.keeper.saveNow();
    QCOMPARE(keptInode(path()), inode);
  }

  // Turned off, the kept file is removed; turned on again with nothing
  // changed since, it is written at once.
  void keepingTurnedBackOnWritesAtOnce() {
    {
      Run first(path());
      first.parts.press("+6 M+", "+6");
      first.keeper.saveNow();
    }
    Run run(path(), 3600 * 1000);
    QCOMPARE(run.parts.memoryText(), std::string("+6"));
    emit run.parts.keepingToggled(false);
    run.keeper.saveNow();
    QVERIFY(!QFile::exists(path() + QStringLiteral("/state/state.txt")));
    emit run.parts.keepingToggled(true);
    QCOMPARE(keptMemory(path()), std::string("+6"));
    QCOMPARE(keptLines(path()), std::size_t{1});
  }

  // A second calculator on the same files keeps nothing and says why; the
  // first keeps on; once the first is gone, the next one keeps again.
  void aSecondCalculatorKeepsNothing() {
    auto first = std::make_unique<Run>(path());
    first->parts.press("+11 M+", "+11");
    first->keeper.saveNow();
    {
      Run second(path());
      QCOMPARE(second.keeper.offReason(), QString::fromUtf8(Keeper::kAnotherKeeps));
      QCOMPARE(second.parts.offReason, QString::fromUtf8(Keeper::kAnotherKeeps));
      QCOMPARE(
          second.parts.offNote,
          QStringLiteral("Memory and tape are not kept in this run: another Pennaru keeps them"));
      QVERIFY(second.parts.steppedAside);
      // It put nothing back, and its keys are not kept.
      QCOMPARE(second.parts.memoryText(), std::string("+0"));
      second.parts.press("+22 M+", "+22");
      second.keeper.saveNow();
      QCOMPARE(keptMemory(path()), std::string("+11"));
      // Turning keeping off in it removes nothing.
      emit second.parts.keepingToggled(false);
      second.keeper.saveNow();
      QCOMPARE(keptMemory(path()), std::string("+11"));
    }
    first->parts.press("+1 M+", "+12");
    QTRY_COMPARE_WITH_TIMEOUT(keptMemory(path()), std::string("+12"), 2000);
    first.reset();
    Run third(path());
    QVERIFY(third.keeper.offReason().isEmpty());
    QCOMPARE(third.parts.memoryText(), std::string("+12"));
  }

  // A state or config directory that cannot be made: keeping is off with
  // the directory named, and nothing is written.
  void anUnwritableDirectoryTurnsKeepingOff() {
    QFile blocker(path() + QStringLiteral("/state"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Run run(path());
    QCOMPARE(run.keeper.offReason(), QStringLiteral("%1/state cannot be written").arg(path()));
    QVERIFY(run.parts.offNote.endsWith(run.keeper.offReason()));
    run.parts.press("+1 M+", "+1");
    run.keeper.saveNow();
    QVERIFY(QFileInfo(path() + QStringLiteral("/state")).isFile());

    QTemporaryDir other;
    QFile configBlocker(other.path() + QStringLiteral("/config"));
    QVERIFY(configBlocker.open(QIODevice::WriteOnly));
    configBlocker.close();
    Run noConfig(other.path());
    QCOMPARE(noConfig.keeper.offReason(),
             QStringLiteral("%1/config cannot be written").arg(other.path()));
  }

  // Keeping turned off for a reason of the store's: the kept file is never
  // written or removed in this run, not even at the end.
  void keepingOffForAReasonLeavesTheFileAlone() {
    {
      Run first(path());
      first.parts.press("+8 M+", "+8");
      first.keeper.saveNow();
    }
    const ino_t inode = keptInode(path());
    {
      Run run(path(), 10);
      run.keeper.keepOff(QStringLiteral("the kept file cannot be moved aside"));
      QCOMPARE(run.parts.offNote, QStringLiteral("Memory and tape are not kept in this run: the "
                                                 "kept file cannot be moved aside"));
      run.parts.press("+1 M+", "+9");
      QTest::qWait(100);
      emit run.parts.keepingToggled(false);
      emit run.parts.ending();
    }
    QCOMPARE(keptInode(path()), inode);
    QCOMPARE(keptMemory(path()), std::string("+8"));
  }

  // The first start (no settings file yet): the calculator is told once,
  // and the settings file is written at start, so that the next start is
  // no first one even when this run never ends cleanly.
  void theFirstStartIsToldOnce() {
    const QString settingsFile = path() + QStringLiteral("/config/pennaru.conf");
    {
      Run first(path());
      QCOMPARE(first.parts.firstStarts, 1);
      QVERIFY(QFileInfo(settingsFile).isFile());
      QVERIFY(first.settings.keepMemoryAndTape());
    }
    QVERIFY(Settings(settingsFile).keepMemoryAndTape());
    Run second(path());
    QCOMPARE(second.parts.firstStarts, 0);
  }

  // Anything already at the settings file's name means an earlier start:
  // an empty file, settings of any kind, a FIFO (moved aside). Each case
  // in a directory of its own.
  void anySettingsFileIsNoFirstStart() {
    const auto directoryWith = [this](const QString& name, const QByteArray* text) {
      const QString directory = path() + QLatin1Char('/') + name;
      const QString file = directory + QStringLiteral("/config/pennaru.conf");
      QDir().mkpath(directory + QStringLiteral("/config"));
      if (text != nullptr) {
        QFile out(file);
        if (out.open(QIODevice::WriteOnly)) out.write(*text);
      } else {
        ::mkfifo(QFile::encodeName(file).constData(), 0600);
      }
      return directory;
    };
    const QByteArray empty;
    const QByteArray keepingOff("[keep]\nmemoryAndTape=no\n");
    for (const QString& directory : {directoryWith(QStringLiteral("empty"), &empty),
                                     directoryWith(QStringLiteral("off"), &keepingOff),
                                     directoryWith(QStringLiteral("fifo"), nullptr)}) {
      QVERIFY2(QFileInfo::exists(directory + QStringLiteral("/config/pennaru.conf")),
               qPrintable(directory));
      Run run(directory);
      QVERIFY2(run.parts.firstStarts == 0, qPrintable(directory));
    }
  }

  // On a first start whose Memory and tape cannot be kept, the note says
  // that instead; the settings file is written all the same.
  void keepingOffTakesTheFirstStartsPlace() {
    QFile blocker(path() + QStringLiteral("/state"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Run run(path());
    QVERIFY(!run.keeper.offReason().isEmpty());
    QVERIFY(!run.parts.offNote.isEmpty());
    QCOMPARE(run.parts.firstStarts, 0);
    QVERIFY(QFileInfo(path() + QStringLiteral("/config/pennaru.conf")).isFile());
  }

  // A save that fails during the run puts the mark up at once, says so once
  // on stderr, and is tried again without another key: once there is room,
  // the value is kept and the mark goes.
  void aFailedSaveIsMarkedAndTriedAgain() {
    Run run(path(), 3600 * 1000);
    run.keeper.setFirstRetryInterval(50);
    run.parts.press("+5 M+", "+5");
    QTRY_COMPARE_WITH_TIMEOUT(keptMemory(path()), std::string("+5"), 2000);
    FailingSaves failing(path());
    run.parts.press("+2 M+", "+7");
    QTRY_COMPARE_WITH_TIMEOUT(
        run.parts.mark, Keeper::failingMark(path() + QStringLiteral("/state/state.txt")), 2000);
    QVERIFY(run.keeper.markedNotKept());
    // Tried again, and again, while it fails: the mark stays.
    QTest::qWait(300);
    QVERIFY(!run.parts.mark.isEmpty());
    failing.end();
    QTRY_COMPARE_WITH_TIMEOUT(keptMemory(path()), std::string("+7"), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(run.parts.mark.isEmpty(), 2000);
    QVERIFY(!run.keeper.markedNotKept());
    QCOMPARE(keptLines(path()), std::size_t{2});
  }

  // A save that fails at the end: the user may make room and try again;
  // what is kept then is the run's last state. Without room, or with
  // nobody to ask, the end says it was not kept.
  void aFailedSaveAtTheEndIsSaid() {
    {
      Run run(path(), 3600 * 1000);
      FailingSaves failing(path());
      run.parts.press("+9 M+", "+9");
      run.parts.answers = {true, true};
      run.parts.beforeAnswer = [&] {
        if (run.parts.questions.size() == 2) failing.end();
      };
      emit run.parts.ending();
      QCOMPARE(run.parts.questions.size(), 2);
      QVERIFY(run.parts.questions[0].startsWith(
          QStringLiteral("Memory +9 and the tape could not be kept")));
      QVERIFY(run.keeper.keptAtEnd());
    }
    QCOMPARE(keptMemory(path()), std::string("+9"));
    {
      Run run(path(), 3600 * 1000);
      FailingSaves failing(path());
      run.parts.press("+1 M+", "+10");
      emit run.parts.ending();
      QCOMPARE(run.parts.questions.size(), 1);
      QVERIFY(!run.keeper.keptAtEnd());
    }
    {
      Run run(path(), 3600 * 1000);
      FailingSaves failing(path());
      run.parts.press("+1 M+", "+11");
      QVERIFY(!run.keeper.endUnattended());
      QVERIFY(run.parts.questions.isEmpty());
    }
    QCOMPARE(keptMemory(path()), std::string("+9"));
  }

  // Whatever a crash, a power cut or another host left at state.lock, the
  // next start keeps; nothing there is waited on.
  void aLockLeftBehindNeverTurnsKeepingOff() {
    struct Case {
      const char* name;
      const char* text;  // nullptr: a FIFO; "/": a directory
    };
    const Case cases[] = {
        {"empty", ""},
        {"garbage", "\x01\xff not a lock \n\n"},
        {"other host", "4242\npennaru\nsome-other-host\n"},
        {"dead process", "999999999\npennaru\nlocalhost\n"},
        {"fifo", nullptr},
        {"directory", "/"},
    };
    for (const Case& c : cases) {
      const QString directory = path() + QLatin1Char('/') + QLatin1String(c.name);
      const QString lock = directory + QStringLiteral("/state/state.lock");
      QDir().mkpath(directory + QStringLiteral("/state"));
      if (c.text == nullptr) {
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
      } else if (std::string(c.text) == "/") {
        QVERIFY(QDir().mkpath(lock));
      } else {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(c.text);
      }
      Run run(directory, 3600 * 1000);
      QVERIFY2(run.keeper.offReason().isEmpty(), c.name);
      QVERIFY2(run.parts.mark.isEmpty(), c.name);
      run.parts.press("+3 M+", "+3");
      QVERIFY2(run.keeper.saveNow(), c.name);
      QVERIFY2(keptMemory(directory) == "+3", c.name);
    }
  }

  // The second window's mark says what it is and shows the Memory the
  // first keeps, as it changes. At its end, while the first still keeps,
  // it says what is lost; once the first has ended it asks, and keeps its
  // own Memory and tape when told to.
  void theSecondWindowShowsTheKeptMemoryAndAsksAtItsEnd() {
    auto first = std::make_unique<Run>(path());
    first->parts.press("+11 M+", "+11");
    first->keeper.saveNow();
    {
      Run second(path());
      QCOMPARE(second.parts.mark,
               QStringLiteral("This is a second Pennaru window: its Memory and tape are not kept. "
                              "The first window keeps Memory +11."));
      QVERIFY(second.keeper.markedNotKept());
      first->parts.press("+1 M+", "+12");
      first->keeper.saveNow();
      QTRY_VERIFY_WITH_TIMEOUT(second.parts.mark.endsWith(QStringLiteral("keeps Memory +12.")),
                               Keeper::kPeekIntervalMs * 3);
      // Nothing changed in it: nothing to lose, nothing said.
      emit second.parts.ending();
      QVERIFY(second.parts.saidAtEnd.isEmpty());
      QVERIFY(second.parts.questions.isEmpty());
    }
    {
      Run second(path());
      second.parts.press("+22 M+", "+22");
      emit second.parts.ending();
      QVERIFY(second.parts.questions.isEmpty());
      QCOMPARE(second.parts.saidAtEnd,
               QStringList{QStringLiteral("Memory +22 and the tape of this window are not kept: "
                                          "another Pennaru keeps them. They are lost when this "
                                          "window ends.")});
    }
    {
      Run second(path());
      second.parts.press("+33 M+", "+33");
      first.reset();
      second.parts.answers = {true};
      emit second.parts.ending();
      QCOMPARE(second.parts.questions,
               QStringList{QStringLiteral("The other Pennaru window has ended. Keep this window's "
                                          "Memory +33 and tape for the next start, in place of "
                                          "the kept Memory +12 and tape?")});
      QVERIFY(second.keeper.keptAtEnd());
    }
    QCOMPARE(keptMemory(path()), std::string("+33"));
    QCOMPARE(keptLines(path()), std::size_t{1});
  }

  // A kept file set aside at start is named in the window, where it lies.
  void aDamagedFileIsNamedInTheWindow() {
    QDir().mkpath(path() + QStringLiteral("/state"));
    QFile file(path() + QStringLiteral("/state/state.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("half a file\n");
    file.close();
    Run run(path());
    QCOMPARE(
        run.parts.notices,
        QStringList{Keeper::setAsideNotice(path() + QStringLiteral("/state/state.txt.damaged"))});
    QVERIFY(run.parts.notices[0].contains(QStringLiteral("/state/state.txt.damaged")));
    QVERIFY(run.parts.mark.isEmpty());
  }
};

QTEST_GUILESS_MAIN(KeeperTest)
#include "keeper_test.moc"
