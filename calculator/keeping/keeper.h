// Keeps what the user gave the calculator between runs: the settings
// (settings.h) and, unless the user turns it off in the background menu,
// Memory and the tape (state_store.h). It reads and puts back the
// calculator's kept parts (kept_parts.h) and knows no window. Accum and Entry are not kept: like an
// adding machine, each run starts a new sum.
//
// At start it applies the settings (digit groups, keeping, the tape's size
// and whether it is shown) and puts the kept Memory and tape back. A kept file that cannot be used
// is moved aside by the store; the run starts fresh and says so once on stderr and in the tape's
// first line. One the store could not move aside is left as it is: nothing is saved over it in this
// run (StateStore::keepingOffReason). A state directory that cannot be written is said once on
// stderr; the calculator then runs as it would without keeping.
//
// While keys are pressed it saves at most once every kSaveIntervalMs, from a
// timer, never on the key's own path; only what changed since the last save
// is written (Memory's text or the tape's revision). At the end of the
// dialog ("Exit", Ctrl+Q, the close button) it saves at once, with the
// settings. Turning keeping off deletes the kept file; turning it on saves.
#ifndef PENNARU_CALCULATOR_KEEPING_KEEPER_H_
#define PENNARU_CALCULATOR_KEEPING_KEEPER_H_

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <string>

namespace pennaru {

class KeptParts;
class Settings;
class StateStore;

class Keeper : public QObject {
  Q_OBJECT

 public:
  // The least time between two saves while keys are pressed.
  static constexpr int kSaveIntervalMs = 1000;

  Keeper(KeptParts& parts, Settings& settings, StateStore& store, QObject* parent = nullptr);

  // Applies the settings and puts back what was kept. Call once, before the
  // calculator runs.
  void start();

  // Writes Memory and the tape now if keeping is on and they changed since
  // the last save.
  void saveNow();

  // The least time between saves (the crash test saves as often as it can).
  void setSaveInterval(int ms) { timer_.setInterval(ms); }

  bool keeping() const { return keeping_; }

  // The tape's first line after a kept file could not be used.
  static QString damagedNotice(const QString& movedTo);

 private:
  void scheduleSave();
  void setKeeping(bool on);
  void restore();
  void reportDamaged(bool movedAside);
  void end();
  void sayOnce(const QString& line);

  KeptParts& parts_;
  Settings& settings_;
  StateStore& store_;
  QTimer timer_;
  bool keeping_ = true;
  bool writable_ = true;
  bool said_ = false;
  bool tapeWasShown_ = false;
  bool damaged_ = false;  // the kept file could not be used at start
  // What the last save wrote (or the start put back).
  std::string savedMemory_;
  std::uint64_t savedRevision_ = 0;
  bool saved_ = false;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_KEEPING_KEEPER_H_
