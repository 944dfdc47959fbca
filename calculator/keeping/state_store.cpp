// The kept-state file on the disk.
#include "calculator/keeping/state_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "calculator/keeping/xdg_directories.h"

namespace pennaru {

namespace {

// Flushes a directory's entries to the disk, so that a rename in it outlives
// a power cut. Errors are ignored: some file systems cannot do it, and the
// rename itself has been done either way.
void syncDirectory(const QString& directory) {
  const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The bytes of the regular file at `path`, or nullopt when it is no regular
// file, cannot be read, or holds more than a kept-state file can. It is
// opened without waiting (a FIFO put there after a look would otherwise
// block the open) and looked at again once open.
std::optional<std::string> readRegularFile(const QByteArray& path) {
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::size_t>(info.st_size) <= kMaxKeptStateBytes) {
    bytes.emplace();
    // One byte past the limit tells a file that grew since from a whole one.
    char buffer[16384];
    while (bytes && bytes->size() <= kMaxKeptStateBytes) {
      const std::size_t want = std::min(sizeof buffer, kMaxKeptStateBytes + 1 - bytes->size());
      const ssize_t got = ::read(fd, buffer, want);
      if (got == 0) break;
      if (got < 0) {
        if (errno != EINTR) bytes.reset();
        continue;
      }
      bytes->append(buffer, static_cast<std::size_t>(got));
    }
    if (bytes && bytes->size() > kMaxKeptStateBytes) bytes.reset();
  }
  ::close(fd);
  return bytes;
}

}  // namespace

StateStore::StateStore(QString directory) : directory_(std::move(directory)) {}

QString StateStore::defaultDirectory() {
  return xdgDirectory("XDG_STATE_HOME", ".local/state") + QStringLiteral("/pennaru");
}

QString StateStore::filePath() const {
  return directory_ + QLatin1Char('/') + QLatin1String(kFileName);
}

QString StateStore::damagedPath() const {
  return filePath() + QLatin1String(kDamagedSuffix);
}

StateStore::LoadResult StateStore::load() {
  LoadResult result = peek();
  if (result.status == Status::Damaged) result.movedAside = moveAside();
  return result;
}

StateStore::LoadResult StateStore::peek() const {
  LoadResult result;
  const QByteArray path = QFile::encodeName(filePath());
  struct stat info {};
  // Looked at before it is opened: only a regular file is opened at all.
  if (::stat(path.constData(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
    return result;
  }
  std::optional<KeptState> state;
  if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) <= kMaxKeptStateBytes) {
    if (const std::optional<std::string> bytes = readRegularFile(path)) {
      state = readKeptState(*bytes);
    }
  }
  if (state) {
    result.status = Status::Loaded;
    result.state = std::move(*state);
    return result;
  }
  result.status = Status::Damaged;
  return result;
}

bool StateStore::moveAside() {
  // rename replaces an earlier damaged file in one step, and opens neither.
  if (std::rename(QFile::encodeName(filePath()).constData(),
                  QFile::encodeName(damagedPath()).constData()) == 0) {
    return true;
  }
  //: Why nothing is kept; %1 is the kept file, %2 where it was to be moved
  keepingOffReason_ = QCoreApplication::translate(
                          "pennaru::StateStore",
                          "%1 could not be read and could not be moved aside to %2; it is left as "
                          "it is")
                          .arg(filePath(), damagedPath());
  return false;
}

bool StateStore::canWrite() {
  if (!keepingOffReason_.isEmpty() || !QDir().mkpath(directory_)) return false;
  const QFileInfo info(directory_);
  return info.isDir() && info.isWritable();
}

bool StateStore::save(const KeptState& state) {
  if (!keepingOffReason_.isEmpty() || !QDir().mkpath(directory_)) return false;
  const std::string text = writeKeptState(state);
  QSaveFile file(filePath());
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(text.data(), static_cast<qint64>(text.size())) !=
      static_cast<qint64>(text.size())) {
    file.cancelWriting();
    return false;
  }
  // The new file reaches the disk before it is renamed over the old one.
  if (!file.flush() || ::fsync(file.handle()) != 0) {
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) return false;
  syncDirectory(directory_);
  return true;
}

bool StateStore::forget() {
  if (!keepingOffReason_.isEmpty()) return false;
  QFile file(filePath());
  if (!file.exists()) return true;
  const bool removed = file.remove();
  if (removed) syncDirectory(directory_);
  return removed;
}

}  // namespace pennaru
