// Writes the kept Memory and tape on a thread of its own, so that a key that
// asks for a save never waits on the disk.
//
// Work is done in the order it is asked for. A save asked for while an
// earlier one still waits replaces it: only the newest state is written.
// Forgetting the kept file comes after every save asked for before it.
// `finish` waits until all asked for is done; the destructor finishes, then
// ends the thread. Each save or forget is reported through `finished`,
// called on the writer's thread with whether it succeeded; `finish` also
// returns whether the last of them did, for a caller that waits.
#ifndef PENNARU_CALCULATOR_KEEPING_KEPT_STATE_WRITER_H_
#define PENNARU_CALCULATOR_KEEPING_KEPT_STATE_WRITER_H_

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "calculator/keeping/kept_state.h"

namespace pennaru {

class StateStore;

class KeptStateWriter {
 public:
  enum class Work { Save, Forget };

  // `finished` is called on the writer's thread after each save or forget,
  // with whether it succeeded.
  KeptStateWriter(StateStore& store, std::function<void(Work, bool)> finished);
  ~KeptStateWriter();
  KeptStateWriter(const KeptStateWriter&) = delete;
  KeptStateWriter& operator=(const KeptStateWriter&) = delete;

  void save(KeptState state);
  void forget();
  // Returns once every save and forget asked for so far is done: true when
  // the last one done succeeded (or none was done yet).
  bool finish();

 private:
  void run();

  StateStore& store_;
  std::function<void(Work, bool)> finished_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::optional<KeptState> pendingSave_;
  // A forget waits behind the save asked for before it; a save asked for
  // after the forget waits behind the forget.
  bool pendingForget_ = false;
  std::optional<KeptState> saveAfterForget_;
  bool busy_ = false;
  bool lastSucceeded_ = true;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_KEEPING_KEPT_STATE_WRITER_H_
