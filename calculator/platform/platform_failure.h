// Why the connection to the window system failed, in one line for stderr.
//
// Qt picks a platform plugin (QT_QPA_PLATFORM, or its default list such as
// "wayland;xcb" in a Wayland session), loads it and lets it connect to the
// display. When no plugin gets that far, Qt logs one line per plugin it tried
// ("Could not find the Qt platform plugin ..." or "Could not load the Qt
// platform plugin ... even though it was found.", category qt.qpa.plugin),
// each after the plugin's own complaints, and then a fatal message that lists
// the plugins it has. From those messages, held back while the application
// object is made, `platformFailureLine` tells the two cases apart:
//
//  - a plugin is missing, or its library does not load: the line names the
//    plugin and the reason ("pennaru: cannot start the window system: the Qt
//    platform plugin "wayland" could not be loaded: it is not installed
//    (installed: offscreen, xcb)");
//  - every plugin that was tried loads, so each failed to reach its display:
//    "pennaru: cannot connect to the window system: no display can be reached".
//
// A missing or broken plugin is named even when another one, further down the
// list, found no display: that plugin is the one the user has to install.
#ifndef PENNARU_CALCULATOR_PLATFORM_PLATFORM_FAILURE_H_
#define PENNARU_CALCULATOR_PLATFORM_PLATFORM_FAILURE_H_

#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

class QTranslator;

namespace pennaru {

// One message Qt logged while the application object was being made.
struct StartupMessage {
  QtMsgType type;
  QString category;
  QString text;
};

// Loads the library of the platform plugin `name`; returns an empty string
// when it loads, else the loader's reason.
using PlatformPluginLoader = std::function<QString(const QString& name)>;

inline constexpr const char* kNoDisplayLine =
    QT_TRANSLATE_NOOP("pennaru::PlatformFailure",
                      "pennaru: cannot connect to the window system: no display can be reached");

// The line (without its newline) for the messages Qt logged up to and
// including its fatal one. `loadPlugin` is asked only about plugins that Qt
// found but could not start. The line is in the language of `translation`
// where given (Qt's own reasons stay as Qt says them): it is made before the
// application object exists, so no translation is installed yet.
QString platformFailureLine(const std::vector<StartupMessage>& messages,
                            const PlatformPluginLoader& loadPlugin,
                            const QTranslator* translation = nullptr);

// The loader for the running program: looks the plugin up by its key in the
// "platforms" folder of each of Qt's plugin paths and loads it.
QString loadInstalledPlatformPlugin(const QString& name);

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_PLATFORM_PLATFORM_FAILURE_H_
