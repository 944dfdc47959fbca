// The kept-state file on the disk.
#include "calculator/keeping/state_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtGlobal>
#include <cstdio>
#include <string>
#include <utility>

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

}  // namespace

StateStore::StateStore(QString directory) : directory_(std::move(directory)) {}

QString StateStore::defaultDirectory() {
  QString base = qEnvironmentVariable("XDG_STATE_HOME");
  // The XDG base directories must be absolute; a relative one is ignored.
  if (base.isEmpty() || QDir::isRelativePath(base)) {
    base = QDir::homePath() + QStringLiteral("/.local/state");
  }
  return base + QStringLiteral("/pennaru");
}

QString StateStore::filePath() const {
  return directory_ + QLatin1Char('/') + QLatin1String(kFileName);
}

QString StateStore::damagedPath() const {
  return filePath() + QLatin1String(kDamagedSuffix);
}

StateStore::LoadResult StateStore::load() {
  LoadResult result;
  QFile file(filePath());
  if (!file.exists()) return result;

  std::optional<KeptState> state;
  if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxFileBytes) {
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (bytes.size() <= kMaxFileBytes) {
      state = readKeptState(std::string_view(bytes.constData(), bytes.size()));
    }
  }
  file.close();
  if (state) {
    result.status = Status::Loaded;
    result.state = std::move(*state);
    return result;
  }
  result.status = Status::Damaged;
  result.movedAside = moveAside();
  return result;
}

bool StateStore::moveAside() {
  // rename replaces an earlier damaged file in one step.
  return std::rename(QFile::encodeName(filePath()).constData(),
                     QFile::encodeName(damagedPath()).constData()) == 0;
}

bool StateStore::canWrite() {
  if (!QDir().mkpath(directory_)) return false;
  const QFileInfo info(directory_);
  return info.isDir() && info.isWritable();
}

bool StateStore::save(const KeptState& state) {
  if (!QDir().mkpath(directory_)) return false;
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
  QFile file(filePath());
  if (!file.exists()) return true;
  const bool removed = file.remove();
  if (removed) syncDirectory(directory_);
  return removed;
}

}  // namespace pennaru
