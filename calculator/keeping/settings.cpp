// The calculator's settings in the XDG config directory.
#include "calculator/keeping/settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <array>
#include <cerrno>
#include <cstdio>

#include "calculator/keeping/xdg_directories.h"

namespace pennaru {

namespace {

const QString kTapeShown = QStringLiteral("tape/shown");
const QString kTapeSize = QStringLiteral("tape/size");
const QString kCalculatorSize = QStringLiteral("window/size");
const QString kGroupDigits = QStringLiteral("display/groupDigits");
const QString kKeep = QStringLiteral("keep/memoryAndTape");

// The words a person may write for yes and for no.
constexpr std::array kTrueWords = {"true", "yes", "on", "1"};
constexpr std::array kFalseWords = {"false", "no", "off", "0"};

template <std::size_t N>
bool isOneOf(const QString& text, const std::array<const char*, N>& words) {
  for (const char* word : words) {
    if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

QString translated(const char* text) {
  return QCoreApplication::translate("pennaru::Settings", text);
}

void say(const QString& line) {
  std::fprintf(stderr, "pennaru: %s\n", line.toLocal8Bit().constData());
}

// QSettings takes a lock file beside the settings file ("pennaru.conf.lock",
// a QLockFile) whenever it writes, and waits for it: on a FIFO there for
// ever, and on a lock file a crash left behind until it is 30 s old. Neither
// is a live writer's lock (a live QLockFile holds an flock on a regular
// file), so both are taken away first; a live writer's is left alone.
void clearDeadLock(const QString& settingsFile) {
  const QByteArray path = QFile::encodeName(settingsFile + QStringLiteral(".lock"));
  struct stat info {};
  if (::lstat(path.constData(), &info) != 0) return;
  if (!S_ISREG(info.st_mode)) {
    if (std::rename(path.constData(), (path + ".damaged").constData()) != 0) {
      ::unlink(path.constData());
    }
    return;
  }
  const int fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.constData());
  ::close(fd);
}

}  // namespace

Settings::Settings(const QString& filePath) : filePath_(filePath) {
  const QByteArray path = QFile::encodeName(filePath);
  struct stat info {};
  // Whatever is there, a link to nothing included, was put there before.
  existedAtStart_ = ::lstat(path.constData(), &info) == 0;
  // Looked at before QSettings opens it, which would wait on a FIFO forever.
  const bool usable = ::stat(path.constData(), &info) != 0 ? errno == ENOENT || errno == ENOTDIR
                                                           : S_ISREG(info.st_mode);
  if (!usable &&
      !moveAside(
          //: After "pennaru: " on stderr; %1 is the settings file, %2 where it was moved
          QT_TRANSLATE_NOOP("pennaru::Settings",
                            "the settings file %1 is not a regular file; moved to %2; using the "
                            "default settings"),
          //: After "pennaru: " on stderr; %1 is the settings file
          QT_TRANSLATE_NOOP("pennaru::Settings",
                            "the settings file %1 is not a regular file and cannot be moved "
                            "aside; using the default settings, which are not saved"))) {
    return;
  }
  settings_ = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
  // A file QSettings cannot read (not an INI file, or one half written by
  // hand) would be written over with the defaults at the first change: it
  // is moved aside first, and said. QSettings reads the file on the first
  // look at its keys.
  settings_->allKeys();
  if (settings_->status() != QSettings::FormatError) return;
  settings_.reset();
  if (moveAside(
          //: After "pennaru: " on stderr; %1 is the settings file, %2 where it was moved
          QT_TRANSLATE_NOOP("pennaru::Settings",
                            "the settings file %1 could not be read; moved to %2; using the "
                            "default settings"),
          //: After "pennaru: " on stderr; %1 is the settings file
          QT_TRANSLATE_NOOP("pennaru::Settings",
                            "the settings file %1 could not be read and cannot be moved aside; "
                            "using the default settings, which are not saved"))) {
    settings_ = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
  }
}

bool Settings::moveAside(const char* moved, const char* left) {
  const QString damaged = filePath_ + QLatin1String(kDamagedSuffix);
  const bool done = std::rename(QFile::encodeName(filePath_).constData(),
                                QFile::encodeName(damaged).constData()) == 0;
  if (done) {
    movedTo_ = damaged;
    notice_ = translated(moved).arg(filePath_, damaged);
  } else {
    notice_ = translated(left).arg(filePath_);
  }
  say(notice_);
  return done;
}

void Settings::clearQtSettingsFile(const QString& configDirectory) {
  const QString file = configDirectory + QStringLiteral("/QtProject.conf");
  const QByteArray path = QFile::encodeName(file);
  struct stat info {};
  if (::stat(path.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
    std::rename(path.constData(), (path + kDamagedSuffix).constData());
  }
  clearDeadLock(file);
}

QString Settings::defaultFilePath() {
  return xdgDirectory("XDG_CONFIG_HOME", ".config") + QStringLiteral("/pennaru/pennaru.conf");
}

QVariant Settings::value(const QString& key) const {
  return settings_ ? settings_->value(key) : held_.value(key);
}

void Settings::setValue(const QString& key, const QVariant& value) {
  if (settings_) {
    settings_->setValue(key, value);
  } else {
    held_.insert(key, value);
  }
}

bool Settings::boolValue(const QString& key, bool fallback) const {
  const QVariant value = this->value(key);
  if (!value.isValid()) return fallback;
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  // An INI file gives text (or a list, for a value with commas).
  const QString text = value.typeId() == QMetaType::QStringList
                           ? value.toStringList().join(QStringLiteral(", "))
                           : value.toString();
  if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QStringList) {
    if (isOneOf(text.trimmed(), kTrueWords)) return true;
    if (isOneOf(text.trimmed(), kFalseWords)) return false;
  }
  if (!saidInvalid_.contains(key)) {
    saidInvalid_.insert(key);
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    //: After "pennaru: " on stderr: the settings file (%1), the group (%2), the
    //: key (%3) and its value (%4) as the file has them. "true" and "false" are
    //: what the file takes, and %5 is one of them: keep them as they are.
    say(translated(QT_TRANSLATE_NOOP("pennaru::Settings",
                                     "%1: [%2] %3=%4 is not true or false; taken as %5"))
            .arg(filePath_, key.left(slash), key.mid(slash + 1), text,
                 fallback ? QStringLiteral("true") : QStringLiteral("false")));
  }
  return fallback;
}

bool Settings::tapeShown() const {
  return boolValue(kTapeShown, false);
}

void Settings::setTapeShown(bool shown) {
  setValue(kTapeShown, shown);
}

QSize Settings::tapeSize() const {
  const QSize size = value(kTapeSize).toSize();
  return size.isValid() && !size.isEmpty() ? size : QSize();
}

void Settings::setTapeSize(const QSize& size) {
  setValue(kTapeSize, size);
}

QSize Settings::calculatorSize() const {
  const QSize size = value(kCalculatorSize).toSize();
  return size.isValid() && !size.isEmpty() ? size : QSize();
}

void Settings::setCalculatorSize(const QSize& size) {
  setValue(kCalculatorSize, size);
}

bool Settings::groupDigits() const {
  return boolValue(kGroupDigits, false);
}

void Settings::setGroupDigits(bool on) {
  setValue(kGroupDigits, on);
}

bool Settings::keepMemoryAndTape() const {
  return boolValue(kKeep, true);
}

void Settings::setKeepMemoryAndTape(bool on) {
  setValue(kKeep, on);
}

void Settings::sync() {
  if (!settings_) return;
  clearDeadLock(filePath_);
  settings_->sync();
}

bool Settings::canWrite() const {
  return settings_ != nullptr && settings_->isWritable();
}

QString Settings::directory() const {
  return QFileInfo(filePath_).absolutePath();
}

}  // namespace pennaru
