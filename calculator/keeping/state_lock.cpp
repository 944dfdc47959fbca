// The state directory's lock, an flock() on a regular file.
#include "calculator/keeping/state_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace pennaru {

namespace {

constexpr int kAttempts = 5;

QString translated(const char* text) {
  return QCoreApplication::translate("pennaru::StateLock", text);
}

}  // namespace

StateLock::StateLock(QString path) : path_(std::move(path)) {}

StateLock::~StateLock() {
  release();
}

StateLock::Result StateLock::tryTake() {
  if (fd_ >= 0) return Result::Taken;
  failure_.clear();
  const QByteArray path = QFile::encodeName(path_);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    struct stat info {};
    // Looked at before it is opened: a FIFO's open would wait for a writer.
    if (::stat(path.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
      const QByteArray aside = path + ".damaged";
      if (std::rename(path.constData(), aside.constData()) != 0) {
        //: Why nothing is kept; %1 is the lock file
        failure_ =
            translated(QT_TRANSLATE_NOOP("pennaru::StateLock",
                                         "%1 is not a regular file and cannot be moved aside"))
                .arg(path_);
        return Result::Failed;
      }
      continue;
    }
    // Without waiting, should a FIFO have been put there since the look.
    const int fd =
        ::open(path.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
      //: Why nothing is kept; %1 is the lock file, %2 the system's reason
      failure_ = translated(QT_TRANSLATE_NOOP("pennaru::StateLock", "%1 cannot be opened: %2"))
                     .arg(path_, QString::fromLocal8Bit(std::strerror(errno)));
      return Result::Failed;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      ::close(fd);
      continue;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      if (error == EWOULDBLOCK || error == EINTR) {
        ::close(fd);
        return Result::HeldByAnother;
      }
      // A file system without locks: the file is taken as the lock, as
      // well as it can be.
    }
    // The file locked must still be the one at the name: a holder that let
    // go removed it, and a new one may stand there now.
    if (::stat(path.constData(), &info) != 0 || info.st_ino != opened.st_ino ||
        info.st_dev != opened.st_dev) {
      ::close(fd);
      continue;
    }
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    const std::string text = std::to_string(::getpid()) + "\npennaru\n" + host + "\n";
    if (::ftruncate(fd, 0) == 0) {
      [[maybe_unused]] const ssize_t written = ::pwrite(fd, text.data(), text.size(), 0);
    }
    fd_ = fd;
    return Result::Taken;
  }
  //: Why nothing is kept; %1 is the lock file
  failure_ = translated(QT_TRANSLATE_NOOP("pennaru::StateLock", "%1 keeps changing")).arg(path_);
  return Result::Failed;
}

void StateLock::release() {
  if (fd_ < 0) return;
  // Removed while still held, so that no other process takes a file that is
  // about to go.
  ::unlink(QFile::encodeName(path_).constData());
  ::close(fd_);
  fd_ = -1;
}

}  // namespace pennaru
