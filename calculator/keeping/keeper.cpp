// Settings, Memory and the tape kept between runs.
#include "calculator/keeping/keeper.h"

#include <QMetaObject>
#include <QSize>
#include <cstdio>
#include <utility>
#include <vector>

#include "calculator/keeping/kept_parts.h"
#include "calculator/keeping/settings.h"
#include "calculator/keeping/state_store.h"
#include "calculator/tape/calculator.h"

namespace pennaru {

Keeper::Keeper(Calculator& calculator, KeptParts& parts, Settings& settings, StateStore& store,
               QObject* parent)
    : QObject(parent),
      calculator_(calculator),
      parts_(parts),
      settings_(settings),
      store_(store),
      lock_(store.directory() + QLatin1Char('/') + QLatin1String(kLockFileName)),
      writer_(store, [this](KeptStateWriter::Work work) {
        // On the writer's thread: the keeper hears of it on its own.
        QMetaObject::invokeMethod(
            this,
            [this, work] {
              // What failed is written again with the next save.
              saved_ = false;
              sayOnce(work == KeptStateWriter::Work::Save
                          ? tr("pennaru: cannot keep Memory and the tape: %1 cannot be written")
                                .arg(store_.filePath())
                          : tr("pennaru: cannot forget the kept Memory and tape: %1 cannot be "
                               "removed")
                                .arg(store_.filePath()));
            },
            Qt::QueuedConnection);
      }) {
  timer_.setSingleShot(true);
  timer_.setInterval(kSaveIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &Keeper::queueSave);
  // A lock left by a calculator that is gone is taken over.
  lock_.setStaleLockTime(0);
}

Keeper::~Keeper() {
  calculator_.removeListener(listener_);
}

std::string Keeper::memory() const {
  return calculator_.engine().displayText(RegisterId::Memory);
}

void Keeper::start() {
  parts_.setDigitGrouping(settings_.groupDigits());
  const QSize tapeSize = settings_.tapeSize();
  if (tapeSize.isValid()) parts_.setTapeOpeningSize(tapeSize);

  keeping_ = settings_.keepMemoryAndTape();
  parts_.setKeepingChecked(keeping_);
  if (keeping_) {
    keepingCanWork();
    if (anotherKeeps_) {
      // The other calculator stands where this one would open.
      parts_.stepAsideFromAnother();
    } else {
      restore();
    }
  }
  // What was put back is what is kept; after a damaged file, the tape's
  // notice is not yet, and the next save writes it.
  savedMemory_ = memory();
  savedRevision_ = calculator_.tape().revision();
  saved_ = !damaged_;

  listener_ = calculator_.addListener([this](const CalculatorChange&) { changed(); });
  connect(&parts_, &KeptParts::keepingToggled, this, &Keeper::setKeeping);
  connect(&parts_, &KeptParts::digitGroupingToggled, this, [this](bool on) {
    settings_.setGroupDigits(on);
    settings_.sync();
  });
  connect(&parts_, &KeptParts::tapeShownChanged, this, [this](bool shown) {
    if (shown) tapeWasShown_ = true;
  });
  connect(&parts_, &KeptParts::ending, this, &Keeper::end);

  if (settings_.tapeShown()) parts_.showTapeWhenShown();

  if (!settings_.existedAtStart()) {
    settings_.setKeepMemoryAndTape(keeping_);
    settings_.sync();
    // Why nothing is kept matters more than the hint.
    if (offReason_.isEmpty()) parts_.firstStart();
  }
}

bool Keeper::keepingCanWork() {
  if (!store_.canWrite()) return keepOffUnwritable(store_.directory());
  if (!settings_.canWrite()) return keepOffUnwritable(settings_.directory());
  if (!lock_.isLocked() && !lock_.tryLock(0)) {
    if (lock_.error() != QLockFile::LockFailedError) {
      return keepOffUnwritable(store_.directory());
    }
    anotherKeeps_ = true;
    keepOff(tr(kAnotherKeeps));
    return false;
  }
  return true;
}

bool Keeper::keepOffUnwritable(const QString& directory) {
  //: Why nothing is kept; %1 is a folder
  turnOff(tr("%1 cannot be written").arg(directory),
          tr("pennaru: cannot keep anything between runs: %1 cannot be written").arg(directory));
  return false;
}

void Keeper::keepOff(const QString& reason) {
  //: %1 is why, as the menu says it: "another Pennaru keeps them"
  turnOff(reason, tr("pennaru: cannot keep anything between runs: %1").arg(reason));
}

void Keeper::turnOff(const QString& reason, const QString& line) {
  if (!offReason_.isEmpty()) return;
  offReason_ = reason;
  timer_.stop();
  sayOnce(line);
  parts_.keepingOff(notKeptNote(reason), reason);
}

QString Keeper::notKeptNote(const QString& reason) {
  //: The note under Entry; %1 is why: "another Pennaru keeps them"
  return tr("Memory and tape are not kept in this run: %1").arg(reason);
}

void Keeper::restore() {
  const StateStore::LoadResult loaded = store_.load();
  switch (loaded.status) {
    case StateStore::Status::Missing:
      return;
    case StateStore::Status::Damaged:
      reportDamaged(loaded.movedAside);
      return;
    case StateStore::Status::Loaded:
      break;
  }
  // Memory is checked before anything is taken, so a file is used whole or
  // not at all.
  if (!calculator_.restoreMemory(loaded.state.memory)) {
    reportDamaged(store_.moveAside());
    return;
  }
  calculator_.appendLines(loaded.state.tape);
}

void Keeper::reportDamaged(bool movedAside) {
  damaged_ = true;
  const QString where = movedAside ? store_.damagedPath() : store_.filePath();
  const QString line =
      movedAside
          ? tr("pennaru: the kept Memory and tape could not be read; moved to %1; starting afresh")
                .arg(where)
          : tr("pennaru: the kept Memory and tape in %1 could not be read; starting afresh")
                .arg(where);
  std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
  calculator_.appendLines({damagedNotice(where).toStdString()});
  // The store writes nothing over a file it could not move aside: keeping is
  // off for the run, and the menu and the note say why.
  if (!movedAside) {
    const QString reason = store_.keepingOffReason();
    keepOff(reason.isEmpty() ? tr("%1 could not be moved aside").arg(where) : reason);
  }
}

QString Keeper::damagedNotice(const QString& movedTo) {
  return tr("Kept Memory and tape could not be read (%1); starting afresh").arg(movedTo);
}

// A change of Memory is saved at once; the tape's changes wait for the
// timer, which a key does not put off once it runs.
void Keeper::changed() {
  if (!keepingNow()) return;
  if (!saved_ || memory() != savedMemory_) {
    queueSave();
  } else if (!timer_.isActive()) {
    timer_.start();
  }
}

// Hands what changed to the writer; the key's path goes no further.
void Keeper::queueSave() {
  timer_.stop();
  if (!keepingNow()) return;
  std::string memory = this->memory();
  const Tape& tape = calculator_.tape();
  if (saved_ && memory == savedMemory_ && tape.revision() == savedRevision_) return;
  KeptState state;
  state.memory = memory;
  state.tape.assign(tape.lines().begin(), tape.lines().end());
  writer_.save(std::move(state));
  savedMemory_ = std::move(memory);
  savedRevision_ = tape.revision();
  saved_ = true;
}

void Keeper::saveNow() {
  queueSave();
  writer_.finish();
}

void Keeper::setKeeping(bool on) {
  if (on == keeping_ || !offReason_.isEmpty()) return;
  keeping_ = on;
  settings_.setKeepMemoryAndTape(on);
  settings_.sync();
  if (on) {
    if (!keepingCanWork()) return;
    saved_ = false;  // what is kept now is written at once
    saveNow();
    return;
  }
  timer_.stop();
  // A menu item, not a key: it waits until the file is gone.
  writer_.forget();
  writer_.finish();
}

// The calculator is about to end: the tape is still as the user left it.
void Keeper::end() {
  const bool shown = parts_.tapeShown();
  settings_.setTapeShown(shown);
  if (tapeWasShown_ || shown) settings_.setTapeSize(parts_.tapeSize());
  settings_.sync();
  saveNow();
}

void Keeper::sayOnce(const QString& line) {
  if (said_) return;
  said_ = true;
  std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

}  // namespace pennaru
