// The lock that lets one calculator at a time keep Memory and the tape in a
// state directory ("state.lock" beside the kept file).
//
// It is an flock() on the lock file, which the kernel lets go when the
// process ends in any way, a crash or a power cut included. So a lock file
// left behind (empty after a power cut, garbage, written on another host)
// is never mistaken for a holder: only a live process holding the flock is
// one. The file holds the holder's process id and host name, for a person
// who looks; nothing reads them.
//
// Nothing at the lock's name is waited on: a FIFO, a device, a socket or a
// directory there is moved aside unopened (to "state.lock.damaged") and a
// lock file made in its place; the lock is taken without waiting. The
// holder removes the file when it lets go; a file it removes while another
// process opens it is noticed by that process (the file it locked is no
// longer at the name), which tries again.
#ifndef PENNARU_CALCULATOR_KEEPING_STATE_LOCK_H_
#define PENNARU_CALCULATOR_KEEPING_STATE_LOCK_H_

#include <QString>

namespace pennaru {

class StateLock {
 public:
  explicit StateLock(QString path);
  ~StateLock();
  StateLock(const StateLock&) = delete;
  StateLock& operator=(const StateLock&) = delete;

  enum class Result {
    Taken,          // this process holds the lock
    HeldByAnother,  // a live process holds it
    Failed,         // the lock file cannot be made or opened (why: failure())
  };

  // Takes the lock, without waiting; Taken again when it is held already.
  Result tryTake();
  bool held() const { return fd_ >= 0; }
  // Lets the lock go and removes its file.
  void release();

  QString path() const { return path_; }
  // What went wrong in the last tryTake that Failed, for the user.
  QString failure() const { return failure_; }

 private:
  QString path_;
  int fd_ = -1;
  QString failure_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_KEEPING_STATE_LOCK_H_
