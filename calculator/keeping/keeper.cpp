// Settings, Memory and the tape kept between runs.
#include "calculator/keeping/keeper.h"

#include <QMetaObject>
#include <QSize>
#include <algorithm>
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
      writer_(store, [this](KeptStateWriter::Work work, bool done) {
        // On the writer's thread: the keeper hears of it on its own.
        QMetaObject::invokeMethod(
            this, [this, work, done] { written(work, done); }, Qt::QueuedConnection);
      }) {
  timer_.setSingleShot(true);
  timer_.setInterval(kSaveIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &Keeper::queueSave);
  retryTimer_.setSingleShot(true);
  connect(&retryTimer_, &QTimer::timeout, this, &Keeper::retry);
  peekTimer_.setInterval(kPeekIntervalMs);
  connect(&peekTimer_, &QTimer::timeout, this, &Keeper::markSecondWindow);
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
  const QSize calculatorSize = settings_.calculatorSize();
  if (calculatorSize.isValid()) parts_.setCalculatorOpeningSize(calculatorSize);

  if (!settings_.movedTo().isEmpty()) {
    //: The window's notice at start; %1 is where the unreadable settings file now lies
    parts_.noticeSetAside(tr("The settings could not be read. The file was set aside as %1; this "
                             "run uses the default settings.")
                              .arg(settings_.movedTo()));
  }
  keeping_ = settings_.keepMemoryAndTape();
  parts_.setKeepingChecked(keeping_);
  if (keeping_) {
    keepingCanWork();
    if (anotherKeeps_) {
      // The other calculator stands where this one would open.
      parts_.stepAsideFromAnother();
      markSecondWindow();
      peekTimer_.start();
    } else {
      restore();
    }
  }
  // What was put back is what is kept; after a damaged file, the tape's
  // notice is not yet, and the next save writes it.
  savedMemory_ = memory();
  savedRevision_ = calculator_.tape().revision();
  saved_ = !damaged_;
  startMemory_ = savedMemory_;
  startRevision_ = savedRevision_;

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
  switch (lock_.tryTake()) {
    case StateLock::Result::Taken:
      return true;
    case StateLock::Result::HeldByAnother:
      anotherKeeps_ = true;
      keepOff(tr(kAnotherKeeps));
      return false;
    case StateLock::Result::Failed:
      break;
  }
  keepOff(lock_.failure());
  return false;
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
  retryTimer_.stop();
  sayOnce(line);
  parts_.keepingOff(notKeptNote(reason), reason);
  setMark(notKeptNote(reason));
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
  if (movedAside) parts_.noticeSetAside(setAsideNotice(where));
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

QString Keeper::setAsideNotice(const QString& movedTo) {
  //: The window's notice at start; %1 is where the unreadable file now lies
  return tr("The kept Memory and tape could not be read. The file was set aside as %1; this "
            "run starts afresh and keeps as usual.")
      .arg(movedTo);
}

QString Keeper::failingMark(const QString& file) {
  //: The lasting mark while saves fail; %1 is the kept file
  return tr("Memory and tape are not kept now: %1 cannot be written (is the disk full?). Pennaru "
            "keeps trying; what the window shows stays until it ends.")
      .arg(file);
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
  // The lines with their notes and marks: a later run shows them, though
  // it cannot correct the lines of an earlier one.
  state.tape = tape.annotatedLines();
  writer_.save(std::move(state));
  savedMemory_ = std::move(memory);
  savedRevision_ = tape.revision();
  saved_ = true;
}

bool Keeper::saveNow() {
  queueSave();
  const bool done = writer_.finish();
  // The writer's word on it comes through the event loop too; so that the
  // mark follows at once, it is heard here as well.
  if (done == failing_) written(KeptStateWriter::Work::Save, done);
  return done;
}

// A save or a forget is done, on the keeper's thread.
void Keeper::written(KeptStateWriter::Work work, bool done) {
  if (done) {
    if (!failing_) return;
    failing_ = false;
    said_ = false;
    retryTimer_.stop();
    retryMs_ = firstRetryMs_;
    setMark(QString());
    // A forget that works after one that failed has nothing to announce.
    if (work != KeptStateWriter::Work::Save) return;
    std::fprintf(stderr, "%s\n",
                 tr("pennaru: Memory and the tape are kept again in %1")
                     .arg(store_.filePath())
                     .toLocal8Bit()
                     .constData());
    return;
  }
  // What failed is written again with the next save.
  saved_ = false;
  if (!failing_) {
    failing_ = true;
    retryMs_ = firstRetryMs_;
    sayOnce(work == KeptStateWriter::Work::Save
                ? tr("pennaru: cannot keep Memory and the tape: %1 cannot be written")
                      .arg(store_.filePath())
                : tr("pennaru: cannot forget the kept Memory and tape: %1 cannot be "
                     "removed")
                      .arg(store_.filePath()));
    if (work == KeptStateWriter::Work::Save) setMark(failingMark(store_.filePath()));
  }
  if (!ended_ && !retryTimer_.isActive()) {
    retryTimer_.start(retryMs_);
    retryMs_ = std::min(retryMs_ * 2, kMaxRetryMs);
  }
}

void Keeper::retry() {
  if (keepingNow()) {
    queueSave();
  } else if (!keeping_ && offReason_.isEmpty()) {
    writer_.forget();
  }
}

void Keeper::setMark(const QString& text) {
  if (text == mark_) return;
  mark_ = text;
  parts_.markNotKept(text);
}

// The second calculator's mark: it keeps nothing, and the first keeps this
// Memory (or why it cannot be read).
void Keeper::markSecondWindow() {
  const StateStore::LoadResult kept = store_.peek();
  QString memory;
  switch (kept.status) {
    case StateStore::Status::Missing:
      memory = QStringLiteral("+0");
      break;
    case StateStore::Status::Loaded:
      memory = QString::fromStdString(kept.state.memory);
      break;
    case StateStore::Status::Damaged:
      break;
  }
  setMark(memory.isEmpty()
              //: The second window's lasting mark; %1 is the kept file
              ? tr("This is a second Pennaru window: its Memory and tape are not kept. The kept "
                   "Memory cannot be shown: %1 cannot be read.")
                    .arg(store_.filePath())
              //: The second window's lasting mark; %1 is the Memory the first window keeps
              : tr("This is a second Pennaru window: its Memory and tape are not kept. The first "
                   "window keeps Memory %1.")
                    .arg(memory));
}

bool Keeper::heldChanges() const {
  return memory() != startMemory_ || calculator_.tape().revision() != startRevision_;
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
  const bool forgotten = writer_.finish();
  // What failing saves said is over: nothing is to be kept now.
  if (failing_) {
    failing_ = false;
    said_ = false;
    retryTimer_.stop();
    setMark(QString());
  }
  if (!forgotten) written(KeptStateWriter::Work::Forget, false);
}

// The calculator is about to end: the tape is still as the user left it.
void Keeper::end() {
  if (ended_) return;
  ended_ = true;
  retryTimer_.stop();
  peekTimer_.stop();
  const bool shown = parts_.tapeShown();
  settings_.setTapeShown(shown);
  if (tapeWasShown_ || shown) settings_.setTapeSize(parts_.tapeSize());
  settings_.setCalculatorSize(parts_.calculatorSize());
  settings_.sync();
  if (keepingNow()) {
    bool done = saveNow();
    while (!done && askAtEnd_ &&
           parts_.askAtEnd(tr("Memory %1 and the tape could not be kept: %2 cannot be written. "
                              "Make room on the disk and try again, or they are lost.")
                               .arg(QString::fromStdString(memory()), store_.filePath()),
                           tr("Try again"), tr("End without keeping"))) {
      saved_ = false;
      done = saveNow();
    }
    if (!done) {
      keptAtEnd_ = false;
      std::fprintf(stderr, "%s\n",
                   tr("pennaru: Memory and the tape were not kept: %1 cannot be written")
                       .arg(store_.filePath())
                       .toLocal8Bit()
                       .constData());
    }
    return;
  }
  // Turned off by the user, or nothing that would be lost.
  if (!keeping_ || !heldChanges()) return;
  if (!keepAtEndIfItCan()) sayLost(offReason_);
}

// A run that kept nothing for a reason: where the reason is gone (the other
// calculator has ended, the directory can be written now), asks whether to
// keep its Memory and tape. False when they are not kept for a reason still
// there, true when they were kept or the user chose not to.
bool Keeper::keepAtEndIfItCan() {
  if (!store_.keepingOffReason().isEmpty() || !store_.canWrite() || !settings_.canWrite() ||
      lock_.tryTake() != StateLock::Result::Taken) {
    return false;
  }
  const QString memory = QString::fromStdString(this->memory());
  const QString question =
      anotherKeeps_
          //: %1 is this window's Memory, %2 the Memory kept by the window that has ended
          ? tr("The other Pennaru window has ended. Keep this window's Memory %1 and tape for "
               "the next start, in place of the kept Memory %2 and tape?")
                .arg(memory, QString::fromStdString(store_.peek().state.memory))
          //: %1 is this window's Memory
          : tr("Memory %1 and the tape of this run were not kept, but now they can be. Keep them "
               "for the next start?")
                .arg(memory);
  if (!askAtEnd_) {
    // Nobody to ask: what is kept already is not replaced unasked.
    sayLost(tr("Pennaru was ended before it could ask whether to keep them"));
    return true;
  }
  if (!parts_.askAtEnd(question, tr("Keep"), tr("Don't keep"))) return true;
  offReason_.clear();
  saved_ = false;
  if (saveNow()) return true;
  keptAtEnd_ = false;
  sayLost(tr("%1 cannot be written").arg(store_.filePath()));
  return true;
}

void Keeper::sayLost(const QString& reason) {
  const QString memory = QString::fromStdString(this->memory());
  //: %1 is Memory, %2 why: "another Pennaru keeps them"
  const QString text = tr("Memory %1 and the tape of this window are not kept: %2. They are lost "
                          "when this window ends.")
                           .arg(memory, reason);
  std::fprintf(stderr, "pennaru: %s\n", text.toLocal8Bit().constData());
  if (askAtEnd_) parts_.sayAtEnd(text);
}

bool Keeper::endUnattended() {
  askAtEnd_ = false;
  end();
  return keptAtEnd_;
}

void Keeper::sayOnce(const QString& line) {
  if (said_) return;
  said_ = true;
  std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

}  // namespace pennaru
