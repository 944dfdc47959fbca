// Settings, Memory and the tape kept between runs.
#include "calculator/keeping/keeper.h"

#include <QSize>
#include <cstdio>
#include <utility>
#include <vector>

#include "calculator/keeping/kept_parts.h"
#include "calculator/keeping/settings.h"
#include "calculator/keeping/state_store.h"

namespace pennaru {

Keeper::Keeper(KeptParts& parts, Settings& settings, StateStore& store, QObject* parent)
    : QObject(parent), parts_(parts), settings_(settings), store_(store) {
  timer_.setSingleShot(true);
  timer_.setInterval(kSaveIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &Keeper::saveNow);
}

void Keeper::start() {
  parts_.setDigitGrouping(settings_.groupDigits());
  const QSize tapeSize = settings_.tapeSize();
  if (tapeSize.isValid()) parts_.setTapeOpeningSize(tapeSize);

  keeping_ = settings_.keepMemoryAndTape();
  parts_.setKeepingChecked(keeping_);
  if (keeping_) {
    writable_ = store_.canWrite();
    if (!writable_) {
      sayOnce(tr("pennaru: cannot keep anything between runs: %1 cannot be written")
                  .arg(store_.directory()));
    }
    restore();
  }
  // What was put back is what is kept; after a damaged file, the tape's
  // notice is not yet, and the next save writes it.
  savedMemory_ = parts_.memory();
  savedRevision_ = parts_.tapeRevision();
  saved_ = !damaged_;

  connect(&parts_, &KeptParts::changed, this, &Keeper::scheduleSave);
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
  if (!parts_.restoreMemory(loaded.state.memory)) {
    reportDamaged(store_.moveAside());
    return;
  }
  parts_.appendToTape(loaded.state.tape);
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
  // The store writes nothing over a file it could not move aside
  // (StateStore::keepingOffReason); nor is a save tried.
  if (!movedAside) writable_ = false;
  std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
  parts_.appendToTape({damagedNotice(where).toStdString()});
}

QString Keeper::damagedNotice(const QString& movedTo) {
  return tr("Kept Memory and tape could not be read (%1); starting afresh").arg(movedTo);
}

void Keeper::scheduleSave() {
  if (keeping_ && writable_ && !timer_.isActive()) timer_.start();
}

void Keeper::saveNow() {
  timer_.stop();
  if (!keeping_ || !writable_) return;
  std::string memory = parts_.memory();
  if (saved_ && memory == savedMemory_ && parts_.tapeRevision() == savedRevision_) return;
  KeptState state;
  state.memory = memory;
  state.tape.assign(parts_.tapeLines().begin(), parts_.tapeLines().end());
  if (!store_.save(state)) {
    sayOnce(tr("pennaru: cannot keep Memory and the tape: %1 cannot be written")
                .arg(store_.filePath()));
    return;
  }
  savedMemory_ = std::move(memory);
  savedRevision_ = parts_.tapeRevision();
  saved_ = true;
}

void Keeper::setKeeping(bool on) {
  if (on == keeping_) return;
  keeping_ = on;
  settings_.setKeepMemoryAndTape(on);
  settings_.sync();
  if (on) {
    writable_ = store_.canWrite();
    saved_ = false;  // what is kept now is written at once
    saveNow();
    return;
  }
  timer_.stop();
  if (!store_.forget()) {
    sayOnce(tr("pennaru: cannot forget the kept Memory and tape: %1 cannot be removed")
                .arg(store_.filePath()));
  }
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
