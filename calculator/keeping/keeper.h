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
// same state directory keeps already (it holds the lock; this one opens a
// step aside from it and puts back nothing), or the store says so
// (keepOff). Then nothing is saved or removed; the menu item is disabled
// with the reason, the note below Entry says it once at start, and stderr
// has one line.
//
// Saves go to a writer on a thread of its own (kept_state_writer.h): a key
// never waits on the disk. A change of Memory (M+, M-, MC, a restore) is
// saved at once; other changes (the tape) at most once every
// kSaveIntervalMs, from a timer that steady typing does not put off. Only
// what changed since the last save is written (Memory's text or the tape's
// revision). At the end of the dialog ("Exit", Ctrl+Q, the close button, a
// SIGTERM) it saves at once, with the settings, and waits for the writer.
// Turning keeping off deletes the kept file; turning it on saves.
//
// On the first start (no settings file yet) the calculator is told
// (firstStart), unless the note has to say that keeping is off, and the
// settings file is written at once, so that the next start is no first
// one; where it cannot be written, the next start is a first one again.
#ifndef PENNARU_CALCULATOR_KEEPING_KEEPER_H_
#define PENNARU_CALCULATOR_KEEPING_KEEPER_H_

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <string>

#include "calculator/keeping/kept_state_writer.h"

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

  Keeper(Calculator& calculator, KeptParts& parts, Settings& settings, StateStore& store,
         QObject* parent = nullptr);
  ~Keeper() override;

  // Applies the settings and puts back what was kept. Call once, before the
  // calculator runs.
  void start();

  // Writes Memory and the tape now if keeping is on and they changed since
  // the last save, and returns once they are written.
  void saveNow();

  // The most time a change of the tape waits (the crash test saves as often
  // as it can).
  void setSaveInterval(int ms) { timer_.setInterval(ms); }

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
  void sayOnce(const QString& line);
  bool keepingNow() const { return keeping_ && offReason_.isEmpty(); }
  std::string memory() const;

  Calculator& calculator_;
  int listener_ = -1;
  KeptParts& parts_;
  Settings& settings_;
  StateStore& store_;
  QTimer timer_;
  QLockFile lock_;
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
  // Last, so that it finishes its work before the rest goes away.
  KeptStateWriter writer_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_KEEPING_KEEPER_H_
