// The program's command line, read with QCommandLineParser before anything
// connects to the window system, so that it answers without a display:
//
//   pennaru                opens the calculator
//   pennaru -h, --help     prints the usage and the options on stdout; exit code 0
//   pennaru -v, --version  prints "pennaru VERSION" on stdout; exit code 0
//   anything else          one line on stderr naming what was not understood;
//                          exit code 2
//
// No option changes what a key does, and none is handed to Qt. The manual
// page's SYNOPSIS and OPTIONS are written from the same table.
#ifndef PENNARU_CALCULATOR_PLATFORM_COMMAND_LINE_H_
#define PENNARU_CALCULATOR_PLATFORM_COMMAND_LINE_H_

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

namespace pennaru {

// The texts below are written in English, as the manual page takes them; the
// program shows them in its language (the context kCommandLineContext).
inline constexpr const char* kCommandLineContext = "pennaru::CommandLine";

struct CommandLineOption {
  const char* shortName;  // after "-"
  const char* longName;   // after "--"
  const char* help;       // what it does, one sentence with its full stop
};

inline constexpr std::array kCommandLineOptions{
    CommandLineOption{
        "h", "help",
        QT_TRANSLATE_NOOP("pennaru::CommandLine",
                          "Prints how to start the program and its options, and exits.")},
    CommandLineOption{"v", "version",
                      QT_TRANSLATE_NOOP("pennaru::CommandLine",
                                        "Prints the program's name and version, and exits.")},
};

// How the program is started, after "Usage: " and in the manual page.
//: The command line's form; OPTION is what the user types in its place
inline constexpr const char* kCommandLineUsage =
    QT_TRANSLATE_NOOP("pennaru::CommandLine", "pennaru [OPTION]");

// What the program does without an option, after the usage line.
inline constexpr const char* kCommandLineSummary = QT_TRANSLATE_NOOP(
    "pennaru::CommandLine",
    "Opens the Pennaru calculator, for exact whole numbers of up to 32 decimal digits. Press F1 "
    "there for help.");

// What --help prints: the usage, the summary and one line per option, in the
// language of the installed translation.
QString commandLineHelp();

// What --version prints: "pennaru" and the version, one line.
QString commandLineVersion();

struct CommandLineResult {
  bool run = true;   // open the calculator; otherwise end with `exitCode`
  int exitCode = 0;  // 0 after --help or --version, 2 after anything not understood
  QString out;       // for stdout
  QString err;       // for stderr, one line
};

// `text` as a terminal shows it harmlessly: each control character (C0, DEL,
// C1) and each character that reorders or hides text (bidirectional
// controls, zero-width marks) written as an escape: \n, \t, \r, \e, else
// \xHH up to U+00FF and \u{HHHH} beyond. An argument echoed in a refusal is
// written so: it cannot move the cursor, change colours or end the line.
QString escapedForTerminal(const QString& text);

// Reads the arguments, the program's name first, as main gets them. What it
// says is in the language of the installed translations, the program's and
// Qt's (QCommandLineParser's own reasons), so main installs them first.
CommandLineResult readCommandLine(const QStringList& arguments);

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_PLATFORM_COMMAND_LINE_H_
