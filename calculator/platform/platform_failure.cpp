// Why the connection to the window system failed, from Qt's start-up messages.
#include "calculator/platform/platform_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPluginLoader>
#include <QStringList>
#include <QTranslator>
#include <utility>

namespace pennaru {

namespace {

// One platform plugin that Qt tried, and the lines the plugin itself logged
// before Qt gave up on it.
struct TriedPlugin {
  QString name;
  bool found = false;
  QStringList complaints;
};

// The plugin named in Qt's "Could not find/load the Qt platform plugin
// "NAME" ..." line, or nothing when `text` is no such line.
bool parsePluginLine(const QString& text, TriedPlugin& plugin) {
  static const QString kFind = QStringLiteral("Could not find the Qt platform plugin \"");
  static const QString kLoad = QStringLiteral("Could not load the Qt platform plugin \"");
  const bool found = text.startsWith(kLoad);
  if (!found && !text.startsWith(kFind)) return false;
  const qsizetype start = (found ? kLoad : kFind).size();
  const qsizetype end = text.indexOf(QLatin1Char('"'), start);
  if (end < 0) return false;
  plugin.name = text.mid(start, end - start);
  plugin.found = found;
  return true;
}

// The plugins Qt's fatal message lists as installed ("Available platform
// plugins are: a, b, c."), or an empty string when it lists none.
QString installedPlugins(const QString& fatal) {
  static const QString kAvailable = QStringLiteral("Available platform plugins are:");
  const qsizetype at = fatal.indexOf(kAvailable);
  if (at < 0) return {};
  QString list = fatal.mid(at + kAvailable.size()).trimmed();
  if (list.endsWith(QLatin1Char('.'))) list.chop(1);
  return list.trimmed();
}

// A text of this file in the language of `translation`, or as written.
QString translated(const QTranslator* translation, const char* text) {
  const QString found =
      translation != nullptr ? translation->translate("pennaru::PlatformFailure", text) : QString();
  return found.isEmpty() ? QString::fromUtf8(text) : found;
}

QString firstLine(const QString& text) {
  return text.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
}

QString cannotStart(const QTranslator* translation, const QString& name, const QString& reason) {
  return translated(translation,
                    QT_TRANSLATE_NOOP("pennaru::PlatformFailure",
                                      "pennaru: cannot start the window system: the Qt platform "
                                      "plugin \"%1\" could not be loaded: %2"))
      .arg(name, reason);
}

}  // namespace

QString platformFailureLine(const std::vector<StartupMessage>& messages,
                            const PlatformPluginLoader& loadPlugin,
                            const QTranslator* translation) {
  std::vector<TriedPlugin> tried;
  QStringList complaints;
  QString fatal;
  for (const StartupMessage& message : messages) {
    if (message.type == QtFatalMsg) {
      fatal = message.text;
      break;
    }
    TriedPlugin plugin;
    if (message.category == QLatin1String("qt.qpa.plugin") &&
        parsePluginLine(message.text, plugin)) {
      plugin.complaints = std::exchange(complaints, {});
      tried.push_back(std::move(plugin));
    } else {
      complaints.append(firstLine(message.text));
    }
  }

  for (const TriedPlugin& plugin : tried) {
    if (!plugin.found) {
      const QString installed = installedPlugins(fatal);
      return cannotStart(
          translation, plugin.name,
          installed.isEmpty()
              ? translated(translation,
                           QT_TRANSLATE_NOOP("pennaru::PlatformFailure", "it is not installed"))
              : translated(translation, QT_TRANSLATE_NOOP("pennaru::PlatformFailure",
                                                          "it is not installed (installed: %1)"))
                    .arg(installed));
    }
    QString reason = loadPlugin(plugin.name);
    if (reason.isEmpty()) continue;  // it loads: it found no display
    QStringList reasons = plugin.complaints;
    reasons.append(reason);
    return cannotStart(translation, plugin.name, reasons.join(QStringLiteral("; ")));
  }
  if (!tried.empty()) return translated(translation, kNoDisplayLine);
  // Qt gave up without naming a plugin: its own words, first line.
  const QString said = firstLine(fatal);
  return said.isEmpty()
             ? translated(translation, kNoDisplayLine)
             : translated(translation,
                          QT_TRANSLATE_NOOP("pennaru::PlatformFailure",
                                            "pennaru: cannot start the window system: %1"))
                   .arg(said);
}

QString loadInstalledPlatformPlugin(const QString& name) {
  QStringList folders;
  for (const QString& path : QCoreApplication::libraryPaths()) {
    folders.append(path + QStringLiteral("/platforms"));
  }
  const QString extra = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (!extra.isEmpty()) folders.append(extra);

  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      QPluginLoader loader(dir.filePath(file));
      const QJsonArray keys = loader.metaData()
                                  .value(QStringLiteral("MetaData"))
                                  .toObject()
                                  .value(QStringLiteral("Keys"))
                                  .toArray();
      for (const QJsonValue& key : keys) {
        if (key.toString().compare(name, Qt::CaseInsensitive) != 0) continue;
        // Qt found it; whether it loads tells a broken plugin from one that
        // found no display. It stays loaded: the process ends right after.
        return loader.load() ? QString() : loader.errorString();
      }
    }
  }
  // Not found where Qt looks: nothing can be said against the plugin.
  return {};
}

}  // namespace pennaru
