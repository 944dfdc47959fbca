// The calculator process: start, the modal calculator window, end.
//
// The registers Entry, Accum and Memory are static objects (registers.cpp),
// ready before main runs and destroyed after it. main connects to the window
// system, runs the calculator dialog until "Exit" and returns 0. When the
// window system cannot be started it prints one line saying why (no display
// can be reached, or which Qt platform plugin could not be loaded and Qt's
// reason: platform_failure.h), sounds the tone and ends with exit code 1; a
// dialog result of 0 shows "Could Not Register Class" and ends with exit
// code 1. The command line (--help, --version) is read first, without a
// display (command_line.h); Qt is not handed it. Its settings and its kept
// Memory and tape live in the XDG config and state directories (keeper.h);
// a relative path in an XDG variable is ignored (xdg_directories.h). When
// what was to be kept could not be saved at the end, it says so on stderr
// and ends with exit code 1. A SIGTERM, SIGHUP or SIGINT, and a display
// server that goes away, end it with the same last save.
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "calculator/engine/registers.h"
#include "calculator/keeping/keeper.h"
#include "calculator/keeping/settings.h"
#include "calculator/keeping/state_store.h"
#include "calculator/keeping/xdg_directories.h"
#include "calculator/platform/command_line.h"
#include "calculator/platform/display_loss.h"
#include "calculator/platform/platform_failure.h"
#include "calculator/platform/termination_signals.h"
#include "calculator/platform/tone.h"
#include "calculator/tape/calculator.h"
#include "calculator/window/calculator_dialog.h"
#include "calculator/window/dialog_kept_parts.h"
#include "calculator/window/theme_colours.h"
#include "calculator/window/user_language.h"
#include "calculator/window/window_fonts.h"

namespace {

// While the connection to the window system is being made, Qt's messages are
// held back: if the connection fails Qt reports it as a fatal message (and
// would abort after a screenful of plugin advice), which becomes one line
// made from the held messages, the tone and exit code 1; if it succeeds the
// held messages are written out.
pennaru::AlsaTone* startupTone = nullptr;
// The program's translation for that line: none is installed before the
// application object exists.
const QTranslator* startupTranslation = nullptr;
struct HeldMessage {
  pennaru::StartupMessage message;
  QByteArray formatted;
};
std::vector<HeldMessage> heldMessages;

void startupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  pennaru::StartupMessage message{type, QString::fromUtf8(context.category), text};
  if (type != QtFatalMsg) {
    heldMessages.push_back(
        {std::move(message), qFormatLogMessage(type, context, text).toLocal8Bit()});
    return;
  }
  std::vector<pennaru::StartupMessage> messages;
  for (HeldMessage& held : heldMessages) messages.push_back(std::move(held.message));
  messages.push_back(std::move(message));
  const QString line = pennaru::platformFailureLine(messages, pennaru::loadInstalledPlatformPlugin,
                                                    startupTranslation);
  std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
  if (startupTone != nullptr) {
    startupTone->sound();
    startupTone->finish();
  }
  std::exit(1);
}

void endStartup() {
  qInstallMessageHandler(nullptr);
  for (const HeldMessage& held : std::exchange(heldMessages, {})) {
    std::fprintf(stderr, "%s\n", held.formatted.constData());
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  // Before anything reads them, Qt included.
  pennaru::dropRelativeXdgPaths();
  // Qt gets the program's name only, no arguments.
  static char programName[] = "pennaru";
  int qtArgc = 1;
  char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : programName, nullptr};

  // The texts in the user's language, where the program has it; chosen
  // first, so that the command line's answers and a failure to reach the
  // window system are said in it too.
  const QString language = pennaru::programLanguage();
  const QString translations = pennaru::translationsDirectory();

  // --help and --version answer, and anything else is refused, before the
  // window system is reached. The translations, the program's and Qt's own
  // (QCommandLineParser's reasons), need an application object to be
  // installed in: one without a window system, for the command line only.
  if (argc > 1) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCoreApplication commandLineApplication(qtArgc, qtArgv);
    pennaru::installTranslations(commandLineApplication, language, translations);
    const pennaru::CommandLineResult commandLine = pennaru::readCommandLine(arguments);
    if (!commandLine.run) {
      std::fputs(commandLine.out.toLocal8Bit().constData(), stdout);
      if (!commandLine.err.isEmpty()) {
        std::fprintf(stderr, "%s\n", commandLine.err.toLocal8Bit().constData());
      }
      return commandLine.exitCode;
    }
  }
  QTranslator failureTranslation;
  if (!language.isEmpty() &&
      failureTranslation.load(QStringLiteral("pennaru_") + language, translations)) {
    startupTranslation = &failureTranslation;
  }

  pennaru::AlsaTone tone;
  startupTone = &tone;
  qInstallMessageHandler(startupMessageHandler);
  QApplication application(qtArgc, qtArgv);
  // Notes and tooltips in the theme's colours, dark in a dark theme.
  pennaru::followThemeInToolTips(application);
  endStartup();
  startupTone = nullptr;
  startupTranslation = nullptr;
  pennaru::installTranslations(application, language, translations);

  // The desktop entry's name and the menu's icon (the PNGs built in from data/),
  // by which task bars match the window to its menu entry.
  QGuiApplication::setDesktopFileName(QStringLiteral(PENNARU_APP_ID));
  QIcon icon;
  for (const QString& png : QDir(QStringLiteral(":/icons")).entryList()) {
    icon.addFile(QStringLiteral(":/icons/") + png);
  }
  QApplication::setWindowIcon(icon);

  // Once there is a window system, a machine without sound rings its bell.
  tone.setFallback([] { QApplication::beep(); });
  QApplication::setFont(pennaru::dialogFont());

  pennaru::Calculator calculator(pennaru::Entry, pennaru::Accum, pennaru::Memory);
  pennaru::CalculatorDialog dialog(calculator, tone);
  // Settings in the XDG config directory; Memory and the tape in the XDG
  // state directory.
  pennaru::Settings settings;
  pennaru::Settings::clearQtSettingsFile(pennaru::xdgDirectory("XDG_CONFIG_HOME", ".config"));
  pennaru::StateStore store(pennaru::StateStore::defaultDirectory());
  pennaru::DialogKeptParts keptParts(dialog);
  pennaru::Keeper keeper(calculator, keptParts, settings, store);
  keeper.start();
  // A logout's SIGTERM or SIGHUP, or Ctrl+C in a terminal, ends the
  // calculator as "Exit" does: what is kept is saved, exit code 0. Nobody
  // is there to answer a question at that end.
  pennaru::TerminationSignals termination;
  QObject::connect(&termination, &pennaru::TerminationSignals::received, &dialog,
                   [&dialog, &keeper] {
                     keeper.endUnattended();
                     dialog.end();
                   });
  // Qt ends the process itself when the display server goes away; the last
  // save comes first.
  pennaru::whenDisplayIsLost([&keeper] { keeper.endUnattended(); });
  const int exitCode = dialog.run();
  return exitCode == 0 && !keeper.keptAtEnd() ? 1 : exitCode;
}
