// The kept Memory and tape written on a thread of their own.
#include "calculator/keeping/kept_state_writer.h"

#include <utility>

#include "calculator/keeping/state_store.h"

namespace pennaru {

KeptStateWriter::KeptStateWriter(StateStore& store, std::function<void(Work, bool)> finished)
    : store_(store), finished_(std::move(finished)), thread_([this] { run(); }) {}

KeptStateWriter::~KeptStateWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

// A state it replaces is freed after the lock is let go: ten thousand tape
// lines take a while to free, and the writer would wait for them.
void KeptStateWriter::save(KeptState state) {
  std::optional<KeptState> replaced(std::move(state));
  {
    std::lock_guard lock(mutex_);
    std::swap(pendingForget_ ? saveAfterForget_ : pendingSave_, replaced);
  }
  wake_.notify_one();
}

void KeptStateWriter::forget() {
  // What waits to be saved would be removed at once: it is not written.
  std::optional<KeptState> dropped, droppedAfter;
  {
    std::lock_guard lock(mutex_);
    std::swap(pendingSave_, dropped);
    std::swap(saveAfterForget_, droppedAfter);
    pendingForget_ = true;
  }
  wake_.notify_one();
}

bool KeptStateWriter::finish() {
  std::unique_lock lock(mutex_);
  done_.wait(lock,
             [this] { return !busy_ && !pendingSave_ && !pendingForget_ && !saveAfterForget_; });
  return lastSucceeded_;
}

// Saves before a forget, the forget, then a save asked for after it; what is
// still asked for when the writer stops is done first.
void KeptStateWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock,
               [this] { return stopping_ || pendingSave_ || pendingForget_ || saveAfterForget_; });
    Work work;
    std::optional<KeptState> state;
    if (pendingSave_) {
      work = Work::Save;
      state = std::exchange(pendingSave_, std::nullopt);
    } else if (pendingForget_) {
      work = Work::Forget;
      pendingForget_ = false;
      pendingSave_ = std::exchange(saveAfterForget_, std::nullopt);
    } else if (saveAfterForget_) {
      work = Work::Save;
      state = std::exchange(saveAfterForget_, std::nullopt);
    } else {
      return;  // stopping, nothing left to do
    }
    busy_ = true;
    lock.unlock();
    const bool done = work == Work::Save ? store_.save(*state) : store_.forget();
    if (finished_) finished_(work, done);
    state.reset();  // freed before the lock is taken again
    lock.lock();
    busy_ = false;
    lastSucceeded_ = done;
    done_.notify_all();
  }
}

}  // namespace pennaru
