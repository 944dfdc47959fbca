// The line that says why the window system could not be started, from the
// messages Qt 6 logs when no platform plugin gets going.
#include "calculator/platform/platform_failure.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace pennaru {
namespace {

// Qt's own lines, as it logs them.
StartupMessage cannotFind(const char* name) {
  return {QtWarningMsg, QStringLiteral("qt.qpa.plugin"),
          QStringLiteral("Could not find the Qt platform plugin \"%1\" in \"\"").arg(name)};
}

StartupMessage cannotLoad(const char* name) {
  return {QtInfoMsg, QStringLiteral("qt.qpa.plugin"),
          QStringLiteral("Could not load the Qt platform plugin \"%1\" in \"\" even though it "
                         "was found.")
              .arg(name)};
}

StartupMessage said(const char* category, const char* text) {
  return {QtWarningMsg, QString::fromUtf8(category), QString::fromUtf8(text)};
}

StartupMessage fatal(const char* installed) {
  return {QtFatalMsg, QStringLiteral("default"),
          QStringLiteral("This application failed to start because no Qt platform plugin could be "
                         "initialized. Reinstalling the application may fix this problem.\n\n"
                         "Available platform plugins are: %1.\n")
              .arg(installed)};
}

const char* const kNoXServer = "could not connect to display :4711";
const char* const kNoCompositor = "Failed to create wl_display (No such file or directory)";
const char* const kCursorMissing =
    "Cannot load library /usr/lib/qt6/plugins/platforms/libqxcb.so: (libxcb-cursor.so.0: cannot "
    "open shared object file: No such file or directory)";

struct Case {
  const char* what;
  std::vector<StartupMessage> messages;
  std::map<std::string, std::string> brokenPlugins;  // name -> the loader's reason
  std::string line;
  std::vector<std::string> pluginsLoaded;  // the loader is asked about these, in order
};

// A case shows as its description, in test output and in its test's name.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
  std::string name;
  bool upper = true;
  for (const char* p = info.param.what; *p; ++p) {
    const unsigned char ch = static_cast<unsigned char>(*p);
    if (std::isalnum(ch)) {
      name += upper ? static_cast<char>(std::toupper(ch)) : *p;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name;
}

class PlatformFailureTest : public testing::TestWithParam<Case> {};

TEST_P(PlatformFailureTest, Line) {
  const Case& c = GetParam();
  std::vector<std::string> asked;
  const QString line = platformFailureLine(c.messages, [&](const QString& name) {
    asked.push_back(name.toStdString());
    const auto broken = c.brokenPlugins.find(name.toStdString());
    return broken == c.brokenPlugins.end() ? QString() : QString::fromStdString(broken->second);
  });
  EXPECT_EQ(line.toStdString(), c.line) << c.what;
  EXPECT_EQ(asked, c.pluginsLoaded) << c.what;
}

const std::string kNoDisplay = kNoDisplayLine;

INSTANTIATE_TEST_SUITE_P(
    QtStartupMessages, PlatformFailureTest,
    testing::Values(
        Case{"X11 display not there",
             {said("qt.qpa.xcb", kNoXServer), cannotLoad("xcb"), fatal("offscreen, xcb")},
             {},
             kNoDisplay,
             {"xcb"}},
        Case{"Wayland compositor not there",
             {said("", kNoCompositor), cannotLoad("wayland"), fatal("wayland, xcb")},
             {},
             kNoDisplay,
             {"wayland"}},
        Case{"Wayland session, neither compositor nor X server",
             {said("", kNoCompositor), cannotLoad("wayland"), said("qt.qpa.xcb", kNoXServer),
              cannotLoad("xcb"), fatal("wayland, xcb")},
             {},
             kNoDisplay,
             {"wayland", "xcb"}},
        Case{"Wayland session without Qt's Wayland plugin, no X server",
             {cannotFind("wayland"), said("qt.qpa.xcb", kNoXServer), cannotLoad("xcb"),
              fatal("minimal, offscreen, xcb")},
             {},
             "pennaru: cannot start the window system: the Qt platform plugin \"wayland\" could "
             "not be loaded: it is not installed (installed: minimal, offscreen, xcb)",
             {}},
        Case{"a missing plugin further down the list is named too",
             {said("", kNoCompositor), cannotLoad("wayland"), cannotFind("xcb"),
              fatal("offscreen, wayland")},
             {},
             "pennaru: cannot start the window system: the Qt platform plugin \"xcb\" could not "
             "be loaded: it is not installed (installed: offscreen, wayland)",
             {"wayland"}},
        Case{"no platform plugins at all",
             {cannotFind("xcb"), fatal("")},
             {},
             "pennaru: cannot start the window system: the Qt platform plugin \"xcb\" could not "
             "be loaded: it is not installed",
             {}},
        Case{"the plugin's library does not load",
             {cannotLoad("xcb"), fatal("offscreen, xcb")},
             {{"xcb", kCursorMissing}},
             std::string("pennaru: cannot start the window system: the Qt platform plugin \"xcb\" "
                         "could not be loaded: ") +
                 kCursorMissing,
             {"xcb"}},
        Case{"only the plugin's own complaints go with its reason",
             {said("qt.glx", "an earlier message"), said("", kNoCompositor), cannotLoad("wayland"),
              said("qt.qpa.plugin", "xcb-cursor0 or libxcb-cursor0 is needed"), cannotLoad("xcb"),
              fatal("offscreen, wayland, xcb")},
             {{"xcb", kCursorMissing}},
             std::string("pennaru: cannot start the window system: the Qt platform plugin \"xcb\" "
                         "could not be loaded: xcb-cursor0 or libxcb-cursor0 is needed; ") +
                 kCursorMissing,
             {"wayland", "xcb"}},
        Case{"a missing plugin is named before a broken one further down",
             {cannotFind("wayland"), cannotLoad("xcb"), fatal("offscreen, xcb")},
             {{"xcb", kCursorMissing}},
             "pennaru: cannot start the window system: the Qt platform plugin \"wayland\" could "
             "not be loaded: it is not installed (installed: offscreen, xcb)",
             {}},
        Case{"complaint and loader's reason together",
             {said("qt.qpa.plugin", "xcb-cursor0 or libxcb-cursor0 is needed"), cannotLoad("xcb"),
              fatal("offscreen, xcb")},
             {{"xcb", kCursorMissing}},
             std::string("pennaru: cannot start the window system: the Qt platform plugin \"xcb\" "
                         "could not be loaded: xcb-cursor0 or libxcb-cursor0 is needed; ") +
                 kCursorMissing,
             {"xcb"}},
        Case{"a fatal message that names no plugin: its first line",
             {{QtFatalMsg, QStringLiteral("default"),
               QStringLiteral("  The platform refused.\nMore advice.")}},
             {},
             "pennaru: cannot start the window system: The platform refused.",
             {}},
        Case{"nothing to go by", {}, {}, kNoDisplay, {}}),
    caseName);

// The loader of the running program, on names no installed plugin has:
// nothing can be said against a plugin it cannot find.
TEST(InstalledPlatformPluginTest, UnknownNameIsNoReason) {
  EXPECT_TRUE(loadInstalledPlatformPlugin(QStringLiteral("no-such-platform")).isEmpty());
}

// A plugin in the folder QT_QPA_PLATFORM_PLUGIN_PATH names is looked up
// there, as Qt looks it up: found by its key, it is loaded, and the loader's
// reason is the reason given.
TEST(InstalledPlatformPluginTest, LooksInThePluginPathOfTheEnvironment) {
  EXPECT_TRUE(loadInstalledPlatformPlugin(QStringLiteral("pennaru-broken")).isEmpty());
  qputenv("QT_QPA_PLATFORM_PLUGIN_PATH", PENNARU_BROKEN_PLUGIN_FOLDER);
  const QString reason = loadInstalledPlatformPlugin(QStringLiteral("pennaru-broken"));
  qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
  EXPECT_TRUE(reason.contains(QStringLiteral("pennaru_symbol_no_library_has")))
      << reason.toStdString();
  EXPECT_TRUE(loadInstalledPlatformPlugin(QStringLiteral("pennaru-broken")).isEmpty());
}

}  // namespace
}  // namespace pennaru
