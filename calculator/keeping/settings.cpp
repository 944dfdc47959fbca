// The calculator's settings in the XDG config directory.
#include "calculator/keeping/settings.h"

#include <QStandardPaths>
#include <QVariant>

namespace pennaru {

namespace {

const QString kTapeShown = QStringLiteral("tape/shown");
const QString kTapeSize = QStringLiteral("tape/size");
const QString kGroupDigits = QStringLiteral("display/groupDigits");
const QString kKeep = QStringLiteral("keep/memoryAndTape");

}  // namespace

Settings::Settings(const QString& filePath) : settings_(filePath, QSettings::IniFormat) {}

QString Settings::defaultFilePath() {
  // GenericConfigLocation is $XDG_CONFIG_HOME, or ~/.config when it is unset.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/pennaru/pennaru.conf");
}

bool Settings::tapeShown() const {
  return settings_.value(kTapeShown, false).toBool();
}

void Settings::setTapeShown(bool shown) {
  settings_.setValue(kTapeShown, shown);
}

QSize Settings::tapeSize() const {
  const QSize size = settings_.value(kTapeSize).toSize();
  return size.isValid() && !size.isEmpty() ? size : QSize();
}

void Settings::setTapeSize(const QSize& size) {
  settings_.setValue(kTapeSize, size);
}

bool Settings::groupDigits() const {
  return settings_.value(kGroupDigits, false).toBool();
}

void Settings::setGroupDigits(bool on) {
  settings_.setValue(kGroupDigits, on);
}

bool Settings::keepMemoryAndTape() const {
  return settings_.value(kKeep, true).toBool();
}

void Settings::setKeepMemoryAndTape(bool on) {
  settings_.setValue(kKeep, on);
}

void Settings::sync() {
  settings_.sync();
}

}  // namespace pennaru
