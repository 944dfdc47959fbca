// The program's command line. PENNARU_VERSION comes from the build
// (calculator/platform/CMakeLists.txt).
#include "calculator/platform/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>

namespace pennaru {

namespace {

QString optionNames(const CommandLineOption& option) {
  return QStringLiteral("-%1, --%2")
      .arg(QLatin1String(option.shortName), QLatin1String(option.longName));
}

QString translated(const char* text) {
  return QCoreApplication::translate(kCommandLineContext, text);
}

// "-x" for a name of one letter, else "--name", as it was typed.
QString asTyped(const QString& name) {
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

}  // namespace

QString escapedForTerminal(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (const char32_t c : text.toUcs4()) {
    const bool control = c < 0x20 || (c >= 0x7f && c < 0xa0);
    const bool hidden = QChar::category(c) == QChar::Other_Format || c == 0x2028 || c == 0x2029;
    if (!control && !hidden) {
      shown += QString::fromUcs4(&c, 1);
    } else if (c == '\n') {
      shown += QStringLiteral("\\n");
    } else if (c == '\t') {
      shown += QStringLiteral("\\t");
    } else if (c == '\r') {
      shown += QStringLiteral("\\r");
    } else if (c == 0x1b) {
      shown += QStringLiteral("\\e");
    } else if (c < 0x100) {
      shown += QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'));
    } else {
      shown += QStringLiteral("\\u{%1}").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
    }
  }
  return shown;
}

QString commandLineHelp() {
  qsizetype width = 0;
  for (const CommandLineOption& option : kCommandLineOptions) {
    width = std::max(width, optionNames(option).size());
  }
  //: --help's first line; %1 is how the program is started, "pennaru [OPTION]"
  QString text = QCoreApplication::translate("pennaru::CommandLine", "Usage: %1")
                     .arg(translated(kCommandLineUsage)) +
                 QLatin1Char('\n') + translated(kCommandLineSummary) + QStringLiteral("\n\n") +
                 //: --help's heading of the list of options
                 QCoreApplication::translate("pennaru::CommandLine", "Options:") +
                 QLatin1Char('\n');
  for (const CommandLineOption& option : kCommandLineOptions) {
    text += QStringLiteral("  ") + optionNames(option).leftJustified(width + 2) +
            translated(option.help) + QLatin1Char('\n');
  }
  return text;
}

QString commandLineVersion() {
  //: --version's line: the program's name and its version (%1)
  return QCoreApplication::translate("pennaru::CommandLine", "pennaru %1\n")
      .arg(QStringLiteral(PENNARU_VERSION));
}

CommandLineResult readCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  for (const CommandLineOption& option : kCommandLineOptions) {
    parser.addOption(
        QCommandLineOption({QLatin1String(option.shortName), QLatin1String(option.longName)},
                           translated(option.help)));
  }
  CommandLineResult result;
  const auto refuse = [&](const QString& line) {
    result.run = false;
    result.exitCode = 2;
    result.err = line;
  };
  if (!parser.parse(arguments)) {
    if (!parser.unknownOptionNames().isEmpty()) {
      refuse(QCoreApplication::translate(
                 "pennaru::CommandLine",
                 "pennaru: unknown option '%1' (pennaru --help lists the options)")
                 .arg(escapedForTerminal(asTyped(parser.unknownOptionNames().first()))));
    } else {
      // Qt's own words ("Unexpected value after '--help'."), as part of a
      // line: without their full stop, and in English with a small first
      // letter. Another language keeps Qt's capital, which may start a noun.
      //: %1 is Qt's own reason, "Unexpected value after '--help'", as Qt says it
      const char* line = QT_TRANSLATE_NOOP("pennaru::CommandLine",
                                           "pennaru: %1 (pennaru --help lists the options)");
      const QString translatedLine = translated(line);
      QString error = parser.errorText();
      if (error.endsWith(QLatin1Char('.'))) error.chop(1);
      if (!error.isEmpty() && translatedLine == QLatin1String(line)) error[0] = error[0].toLower();
      refuse(translatedLine.arg(escapedForTerminal(error)));
    }
    return result;
  }
  if (!parser.positionalArguments().isEmpty()) {
    refuse(QCoreApplication::translate(
               "pennaru::CommandLine",
               "pennaru: unexpected argument '%1' (pennaru --help lists the options)")
               .arg(escapedForTerminal(parser.positionalArguments().first())));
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
