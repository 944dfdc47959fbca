// The program's command line. PENNARU_VERSION comes from the build
// (calculator/platform/CMakeLists.txt).
#include "calculator/platform/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>

namespace pennaru {

namespace {

QString optionNames(const CommandLineOption& option) {
  return QStringLiteral("-%1, --%2")
      .arg(QLatin1String(option.shortName), QLatin1String(option.longName));
}

// "-x" for a name of one letter, else "--name", as it was typed.
QString asTyped(const QString& name) {
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

}  // namespace

QString commandLineHelp() {
  qsizetype width = 0;
  for (const CommandLineOption& option : kCommandLineOptions) {
    width = std::max(width, optionNames(option).size());
  }
  QString text = QStringLiteral("Usage: %1\n%2\n\nOptions:\n")
                     .arg(QLatin1String(kCommandLineUsage), QLatin1String(kCommandLineSummary));
  for (const CommandLineOption& option : kCommandLineOptions) {
    text += QStringLiteral("  ") + optionNames(option).leftJustified(width + 2) +
            QLatin1String(option.help) + QLatin1Char('\n');
  }
  return text;
}

QString commandLineVersion() {
  return QStringLiteral("pennaru " PENNARU_VERSION "\n");
}

CommandLineResult readCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  for (const CommandLineOption& option : kCommandLineOptions) {
    parser.addOption(
        QCommandLineOption({QLatin1String(option.shortName), QLatin1String(option.longName)},
                           QLatin1String(option.help)));
  }
  const QString tryHelp = QStringLiteral(" (pennaru --help lists the options)");
  CommandLineResult result;
  const auto refuse = [&](const QString& what) {
    result.run = false;
    result.exitCode = 2;
    result.err = QStringLiteral("pennaru: ") + what + tryHelp;
  };
  if (!parser.parse(arguments)) {
    if (!parser.unknownOptionNames().isEmpty()) {
      refuse(
          QStringLiteral("unknown option '%1'").arg(asTyped(parser.unknownOptionNames().first())));
    } else {
      // Qt's own words ("Unexpected value after '--help'."), as part of a line.
      QString error = parser.errorText();
      if (error.endsWith(QLatin1Char('.'))) error.chop(1);
      if (!error.isEmpty()) error[0] = error[0].toLower();
      refuse(error);
    }
    return result;
  }
  if (!parser.positionalArguments().isEmpty()) {
    refuse(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    return result;
  }
  if (parser.isSet(QStringLiteral("help"))) {
    result.run = false;
    result.out = commandLineHelp();
  } else if (parser.isSet(QStringLiteral("version"))) {
    result.run = false;
    result.out = commandLineVersion();
  }
  return result;
}

}  // namespace pennaru
