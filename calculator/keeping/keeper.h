// Keeps what the user gave the calculator between runs: the settings
// (settings.h) and, unless the user turns it off in the background menu,
// Memory and the tape (state_store.h). It reads and puts back Memory and the
// tape of the calculator (calculator/tape/calculator.h), hears of every
// change from it, and reads and puts back the window's settings through its
// kept parts (kept_parts.h); it knows no window. Accum and Entry
// are not kept: like an adding machine, each run starts a new sum.
//
// At start it applies the settings (digit groups, keeping, the tape's size
// and whether it is shown) and puts the kept Memory and tape back. A kept
// file that cannot be used is moved aside by the store; the run starts fresh
// and says so once on stderr and in the tape's first line.
//
// Keeping can be off for a run for a reason the user did not choose: the
// state or config directory cannot be written, or another calculator on the
// same state directory keeps already (it holds the lock, state_lock.h; this
// one opens a step aside from it and puts back nothing), or the store says
// so (keepOff). Then nothing is saved or removed; the menu item is disabled
// with the reason, the note below Entry says it at start, stderr has one
// line, and a lasting mark in the window says it for the whole run. In the
// second calculator the mark also shows the Memory the first one keeps,
// read again every kPeekIntervalMs.
//
// Saves go to a writer on a thread of its own (kept_state_writer.h): a key
// never waits on the disk. A change of Memory (M+, M-, MC, a restore) is
// saved at once; other changes (the tape) at most once every
// kSaveIntervalMs, from a timer that steady typing does not put off. Only
// what changed since the last save is written (Memory's text or the tape's
// revision). A save that fails (a full disk, a directory made read-only)
// puts the lasting mark up at once and is tried again, after 1 s, then
// after twice as long each time up to kMaxRetryMs, and at every change; the
// first save that works takes the mark away.
//
// At the end of the dialog ("Exit", Ctrl+Q, the close button, a SIGTERM,
// the display server gone) it saves at once, with the settings, and waits
// for the writer. A save that fails there is said on stderr, and the user,
// where one can answer, may try again; keptAtEnd() then tells main to end
// with exit code 1. A run that kept nothing for a reason, and holds changes,
// asks at its end whether to keep them where it now can (the other
// calculator has ended, the directory can be written), and otherwise says
// that they are lost. Turning keeping off deletes the kept file; turning it
// on saves.
//
// On the first start (no settings file yet) the calculator is told
// (firstStart), unless the note has to say that keeping is off, and the
// settings file is written at once, so that the next start is no first
// one; where it cannot be written, the next start is a first one again.
#ifndef PENNARU_CALCULATOR_KEEPING_KEEPER_H_
#define PENNARU_CALCULATOR_KEEPING_KEEPER_H_

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <string>

#include "calculator/keeping/kept_state_writer.h"
#include "calculator/keeping/state_lock.h"

namespace pennaru {

class Calculator;
class KeptParts;
class Settings;
class StateStore;

class Keeper : public QObject {
  Q_OBJECT

 public:
  // The most time a change of the tape waits before it is saved.
  static constexpr int kSaveIntervalMs = 1000;
  // The first wait before a failed save is tried again, and the longest.
  static constexpr int kFirstRetryMs = 1000;
  static constexpr int kMaxRetryMs = 16000;
  // How often the second calculator reads the Memory the first one keeps.
  static constexpr int kPeekIntervalMs = 2000;

  Keeper(Calculator& calculator, KeptParts& parts, Settings& settings, StateStore& store,
         QObject* parent = nullptr);
  ~Keeper() override;

  // Applies the settings and puts back what was kept. Call once, before the
  // calculator runs.
  void start();

  // Writes Memory and the tape now if keeping is on and they changed since
  // the last save, and returns once they are written: false when the save
  // failed.
  bool saveNow();

  // The most time a change of the tape waits (the crash test saves as often
  // as it can).
  void setSaveInterval(int ms) { timer_.setInterval(ms); }
  // The first wait before a failed save is tried again (tests wait less).
  void setFirstRetryInterval(int ms) { firstRetryMs_ = ms; }

  // Ends as at "Exit", but asks nobody: for a SIGTERM or a display server
  // that has gone. Returns keptAtEnd().
  bool endUnattended();
  // Whether the end saved what was to be kept; true until the end, and
  // after an end that had nothing to save.
  bool keptAtEnd() const { return keptAtEnd_; }
  // Whether the lasting mark is up: Memory and the tape are not kept now.
  bool markedNotKept() const { return !mark_.isEmpty(); }

  // Whether the user has keeping on (the menu item's check).
  bool keeping() const { return keeping_; }
  // Why nothing is kept in this run though the user did not turn keeping
  // off; empty while keeping can work.
  QString offReason() const { return offReason_; }

  // Turns keeping off for this run, for `reason` (e.g. "the kept file
  // cannot be moved aside"): nothing is saved or removed from now on, and
  // the menu, the note and stderr say why.
  void keepOff(const QString& reason);

  // The tape's first line after a kept file could not be used.
  static QString damagedNotice(const QString& movedTo);
  // The lasting mark while saves fail; %1 is the kept file.
  static QString failingMark(const QString& file);
  // The window's notice at start after a kept file was set aside there.
  static QString setAsideNotice(const QString& movedTo);
  // What the note and the menu say when keeping is off for `reason`.
  static QString notKeptNote(const QString& reason);
  // The reason when another calculator keeps, as written (tr() gives it in
  // the program's language).
  static constexpr const char* kAnotherKeeps =
      QT_TRANSLATE_NOOP("pennaru::Keeper", "another Pennaru keeps them");
  // The lock file beside the kept file, held by the calculator that keeps.
  static constexpr const char* kLockFileName = "state.lock";

 private:
  void changed();
  void queueSave();
  void setKeeping(bool on);
  // Whether keeping can work now; when not, turns it off for the run, with
  // the reason. Takes the lock.
  bool keepingCanWork();
  bool keepOffUnwritable(const QString& directory);
  void turnOff(const QString& reason, const QString& stderrLine);
  void restore();
  void reportDamaged(bool movedAside);
  void end();
  void written(KeptStateWriter::Work work, bool done);
  void retry();
  void setMark(const QString& text);
  void markSecondWindow();
  bool heldChanges() const;
  bool keepAtEndIfItCan();
  void sayLost(const QString& reason);
  void sayOnce(const QString& line);
  bool keepingNow() const { return keeping_ && offReason_.isEmpty(); }
  std::string memory() const;

  Calculator& calculator_;
  int listener_ = -1;
  KeptParts& parts_;
  Settings& settings_;
  StateStore& store_;
  QTimer timer_;
  QTimer retryTimer_;
  QTimer peekTimer_;
  StateLock lock_;
  bool keeping_ = true;
  QString offReason_;
  bool anotherKeeps_ = false;
  bool said_ = false;
  bool tapeWasShown_ = false;
  bool damaged_ = false;  // the kept file could not be used at start
  // What the last save asked for wrote (or the start put back).
  std::string savedMemory_;
  std::uint64_t savedRevision_ = 0;
  bool saved_ = false;
  // What the run started with: a run that keeps nothing loses only changes.
  std::string startMemory_;
  std::uint64_t startRevision_ = 0;
  // A save or forget failed and is being tried again; what said so.
  bool failing_ = false;
  int firstRetryMs_ = kFirstRetryMs;
  int retryMs_ = kFirstRetryMs;
  QString mark_;
  bool askAtEnd_ = true;
  bool ended_ = false;
  bool keptAtEnd_ = true;
  // Last, so that it finishes its work before the rest goes away.
  KeptStateWriter writer_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_KEEPING_KEEPER_H_
