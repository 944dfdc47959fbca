// Settings, Memory and the tape kept between runs.
#include "calculator/window/keeper.h"

#include <QSize>
#include <cstdio>
#include <utility>
#include <vector>

#include "calculator/engine/calculator_engine.h"
#include "calculator/keeping/settings.h"
#include "calculator/keeping/state_store.h"
#include "calculator/window/calculator_dialog.h"
#include "calculator/window/tape_window.h"

namespace pennaru {

Keeper::Keeper(CalculatorDialog& dialog, CalculatorEngine& engine, Settings& settings,
               StateStore& store, QObject* parent)
    : QObject(parent), dialog_(dialog), engine_(engine), settings_(settings), store_(store) {
  timer_.setSingleShot(true);
  timer_.setInterval(kSaveIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &Keeper::saveNow);
}

void Keeper::start() {
  TapeWindow& tape = *dialog_.tape();
  dialog_.setDigitGrouping(settings_.groupDigits());
  const QSize tapeSize = settings_.tapeSize();
  if (tapeSize.isValid()) tape.setOpeningSize(tapeSize);

  keeping_ = settings_.keepMemoryAndTape();
  dialog_.keepAction()->setChecked(keeping_);
  if (keeping_) {
    writable_ = store_.canWrite();
    if (!writable_) {
      sayOnce(QStringLiteral("pennaru: cannot keep anything between runs: %1 cannot be written")
                  .arg(store_.directory()));
    }
    restore();
  }
  // What was put back is what is kept; after a damaged file, the tape's
  // notice is not yet, and the next save writes it.
  savedMemory_ = engine_.displayText(RegisterId::Memory);
  savedRevision_ = tape.revision();
  saved_ = !damaged_;

  connect(&dialog_, &CalculatorDialog::commandCarriedOut, this, &Keeper::scheduleSave);
  connect(&tape, &TapeWindow::linesChanged, this, &Keeper::scheduleSave);
  connect(&dialog_, &CalculatorDialog::keepingToggled, this, &Keeper::setKeeping);
  connect(&dialog_, &CalculatorDialog::digitGroupingToggled, this, [this](bool on) {
    settings_.setGroupDigits(on);
    settings_.sync();
  });
  connect(&tape, &TapeWindow::shownChanged, this, [this](bool shown) {
    if (shown) tapeWasShown_ = true;
  });
  connect(&dialog_, &CalculatorDialog::ending, this, &Keeper::end);

  // The tape opens beside the calculator once the calculator is on the
  // screen, as Ctrl+T would open it.
  if (settings_.tapeShown()) {
    QTimer::singleShot(0, &dialog_, [this] {
      if (dialog_.isVisible() && !dialog_.tape()->isVisible()) dialog_.toggleTape();
    });
  }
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
  if (!engine_.restoreMemory(loaded.state.memory)) {
    reportDamaged(store_.moveAside());
    return;
  }
  dialog_.refreshDisplay(RegisterId::Memory);
  dialog_.tape()->append(loaded.state.tape);
}

void Keeper::reportDamaged(bool movedAside) {
  damaged_ = true;
  const QString where = movedAside ? store_.damagedPath() : store_.filePath();
  const QString line = movedAside ? QStringLiteral(
                                        "the kept Memory and tape could not be read; moved to %1; "
                                        "starting afresh")
                                        .arg(where)
                                  : QStringLiteral(
                                        "the kept Memory and tape in %1 could not be read; "
                                        "starting afresh")
                                        .arg(where);
  std::fprintf(stderr, "pennaru: %s\n", line.toLocal8Bit().constData());
  dialog_.tape()->append({damagedNotice(where).toStdString()});
}

QString Keeper::damagedNotice(const QString& movedTo) {
  return QStringLiteral("Kept Memory and tape could not be read (%1); starting afresh")
      .arg(movedTo);
}

void Keeper::scheduleSave() {
  if (keeping_ && writable_ && !timer_.isActive()) timer_.start();
}

void Keeper::saveNow() {
  timer_.stop();
  if (!keeping_ || !writable_) return;
  const TapeWindow& tape = *dialog_.tape();
  std::string memory = engine_.displayText(RegisterId::Memory);
  if (saved_ && memory == savedMemory_ && tape.revision() == savedRevision_) return;
  KeptState state;
  state.memory = memory;
  state.tape.assign(tape.lines().begin(), tape.lines().end());
  if (!store_.save(state)) {
    sayOnce(QStringLiteral("pennaru: cannot keep Memory and the tape: %1 cannot be written")
                .arg(store_.filePath()));
    return;
  }
  savedMemory_ = std::move(memory);
  savedRevision_ = tape.revision();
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
    sayOnce(QStringLiteral("pennaru: cannot forget the kept Memory and tape: %1 cannot be removed")
                .arg(store_.filePath()));
  }
}

// The dialog is about to end: the tape is still as the user left it.
void Keeper::end() {
  TapeWindow& tape = *dialog_.tape();
  settings_.setTapeShown(tape.isVisible());
  if (tapeWasShown_ || tape.isVisible()) settings_.setTapeSize(tape.size());
  settings_.sync();
  saveNow();
}

void Keeper::sayOnce(const QString& line) {
  if (said_) return;
  said_ = true;
  std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

}  // namespace pennaru
