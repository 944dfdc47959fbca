// The XDG base directories, relative paths ignored.
#include "calculator/keeping/xdg_directories.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QtGlobal>

namespace pennaru {

namespace {

// Tests the raw bytes, so nothing is decoded; an empty value counts as not absolute.
bool isAbsolute(const QByteArray& path) {
  return path.startsWith('/');
}

}  // namespace

QString xdgDirectory(const char* variable, const char* inHome) {
  const QString path = qEnvironmentVariable(variable);
  // Unset and empty variables both read as an empty string here and fall through to the home
  // directory.
  if (!path.isEmpty() && !QDir::isRelativePath(path)) return path;
  return QDir::homePath() + QLatin1Char('/') + QLatin1String(inHome);
}

void dropRelativeXdgPaths() {
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME",
                               "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    // A variable set to nothing is unset too, since an empty value fails isAbsolute.
    if (qEnvironmentVariableIsSet(variable) && !isAbsolute(qgetenv(variable))) qunsetenv(variable);
  }
  for (const char* variable : {"XDG_CONFIG_DIRS", "XDG_DATA_DIRS"}) {
    if (!qEnvironmentVariableIsSet(variable)) continue;
    const QByteArray value = qgetenv(variable);
    QByteArrayList kept;
    // Empty entries go with the relative ones: "/a::b:/c" splits into four, and "/a:/c" is kept.
    for (const QByteArray& entry : value.split(':')) {
      if (isAbsolute(entry)) kept << entry;
    }
    // With none left the variable is unset: the XDG defaults then apply.
    if (kept.isEmpty()) {
      qunsetenv(variable);
    } else if (kept.size() != value.split(':').size()) {
      // Entries are only ever dropped, so equal counts mean an unchanged list, which is not
      // written back.
      qputenv(variable, kept.join(':'));
    }
  }
}

}  // namespace pennaru
