// The command line: what each form of it asks for, and --help's text from
// the table of options.
#include "calculator/platform/command_line.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace {

using pennaru::CommandLineResult;

CommandLineResult read(const QStringList& arguments) {
  return pennaru::readCommandLine(QStringList{QStringLiteral("pennaru")} + arguments);
}

TEST(CommandLine, NothingOpensTheCalculator) {
  const CommandLineResult result = pennaru::readCommandLine({QStringLiteral("/usr/bin/pennaru")});
  EXPECT_TRUE(result.run);
  EXPECT_TRUE(result.out.isEmpty());
  EXPECT_TRUE(result.err.isEmpty());
}

TEST(CommandLine, HelpAndVersionPrintAndEnd) {
  const struct {
    QStringList arguments;
    QString out;
  } cases[] = {
      {{QStringLiteral("--help")}, pennaru::commandLineHelp()},
      {{QStringLiteral("-h")}, pennaru::commandLineHelp()},
      {{QStringLiteral("--version")}, pennaru::commandLineVersion()},
      {{QStringLiteral("-v")}, pennaru::commandLineVersion()},
      // Both: the help.
      {{QStringLiteral("-v"), QStringLiteral("--help")}, pennaru::commandLineHelp()},
      {{QStringLiteral("-hv")}, pennaru::commandLineHelp()},
  };
  for (const auto& c : cases) {
    const CommandLineResult result = read(c.arguments);
    EXPECT_FALSE(result.run) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(result.exitCode, 0) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(result.out, c.out) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(result.err.isEmpty()) << c.arguments.join(' ').toStdString();
  }
  EXPECT_TRUE(pennaru::commandLineVersion().startsWith(QStringLiteral("pennaru ")));
  EXPECT_TRUE(pennaru::commandLineVersion().endsWith(QLatin1Char('\n')));
  EXPECT_EQ(pennaru::commandLineVersion().count(QLatin1Char('\n')), 1);
}

TEST(CommandLine, AnythingElseIsOneLineAndExitCode2) {
  const struct {
    QStringList arguments;
    const char* err;
  } cases[] = {
      {{QStringLiteral("--bogus")}, "pennaru: unknown option '--bogus'"},
      {{QStringLiteral("-x")}, "pennaru: unknown option '-x'"},
      {{QStringLiteral("--help"), QStringLiteral("--bogus")}, "pennaru: unknown option '--bogus'"},
      {{QStringLiteral("12")}, "pennaru: unexpected argument '12'"},
      {{QStringLiteral("--version"), QStringLiteral("x")}, "pennaru: unexpected argument 'x'"},
      {{QStringLiteral("--help=yes")}, "pennaru: unexpected value after '--help'"},
      // What is echoed cannot drive the terminal or end the line.
      {{QStringLiteral("--bo\x1b[2Jgus")}, "pennaru: unknown option '--bo\\e[2Jgus'"},
      {{QStringLiteral("a\nb\tc\rd")}, "pennaru: unexpected argument 'a\\nb\\tc\\rd'"},
      {{QString::fromUtf8("x\x7f\xc2\x9b"
                          "1m\xe2\x80\xae"
                          "evil")},
       "pennaru: unexpected argument 'x\\x7f\\x9b1m\\u{202e}evil'"},
      {{QString::fromUtf8("caf\xc3\xa9 \xe2\x88\x92"
                          "42")},
       "pennaru: unexpected argument 'caf\xc3\xa9 \xe2\x88\x92"
       "42'"},
      // Qt's options are not handed to Qt, so they are not the program's.
      {{QStringLiteral("-platform"), QStringLiteral("offscreen")}, "pennaru: unknown option '-p'"},
  };
  for (const auto& c : cases) {
    const CommandLineResult result = read(c.arguments);
    const std::string what = c.arguments.join(' ').toStdString();
    EXPECT_FALSE(result.run) << what;
    EXPECT_EQ(result.exitCode, 2) << what;
    EXPECT_TRUE(result.out.isEmpty()) << what;
    EXPECT_EQ(result.err,
              QString::fromUtf8(c.err) + QStringLiteral(" (pennaru --help lists the options)"))
        << what;
  }
}

// The usage, what the program does, then one line per option of the table,
// its names in one column.
TEST(CommandLine, HelpListsEveryOption) {
  EXPECT_EQ(pennaru::commandLineHelp(),
            QStringLiteral("Usage: pennaru [OPTION]\n"
                           "Opens the Pennaru calculator, for exact whole numbers of up to 32 "
                           "decimal digits. Press F1 there for help.\n"
                           "\n"
                           "Options:\n"
                           "  -h, --help     Prints how to start the program and its options, and "
                           "exits.\n"
                           "  -v, --version  Prints the program's name and version, and exits.\n"));
}

}  // namespace
