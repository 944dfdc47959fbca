// The manual page: the roff escaping of its texts, the generated page's
// source, the key section as man shows it, the options against the command line's table, and what
// is kept and where.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <fstream>
#include <sstream>
#include <string>

#include "calculator/platform/command_line.h"
#include "data/roff.h"

namespace {

TEST(ManPage, RoffTextEscapesWhatRoffWouldRead) {
  const struct {
    const char* text;
    const char* roff;
  } cases[] = {
      {"Adds Entry to Accum", "Adds Entry to Accum"},
      {"-", "\\-"},
      {"+/-", "+/\\-"},
      {"M-", "M\\-"},
      {"a\\b", "a\\eb"},
      {".TP", "\\&.TP"},
      {"'x", "\\&'x"},
      {"a.b", "a.b"},
      {"\u00D7", "\\[u00D7]"},
      {"\u00F7 or -", "\\[u00F7] or \\-"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(pennaru::roffText(c.text), c.roff) << c.text;
}

std::string readFile(const char* path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The generated page's KEYS section, from ".SH KEYS" to the next ".SH".
std::string keysSource() {
  const std::string page = readFile(PENNARU_MAN_PAGE);
  const std::size_t start = page.find(".SH KEYS\n");
  const std::size_t end = page.find("\n.SH ", start + 1);
  if (start == std::string::npos || end == std::string::npos) return {};
  return page.substr(start, end - start);
}

// In the source of the key section every hyphen-minus is escaped, so that
// roff prints a minus sign where the key labels have one, not a hyphen.
TEST(ManPage, KeySectionSourceEscapesEveryMinus) {
  const std::string source = keysSource();
  ASSERT_FALSE(source.empty()) << PENNARU_MAN_PAGE;
  std::istringstream lines(source);
  int minuses = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(".\\\"", 0) == 0) continue;  // a comment
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != '-') continue;
      ++minuses;
      EXPECT_TRUE(i > 0 && line[i - 1] == '\\') << "a bare '-' in: " << line;
    }
  }
  // The labels "-", "M-" and "+/-" are on the page.
  EXPECT_GE(minuses, 3);
}

// The page as man renders it, every run of blanks and line breaks as one
// blank; minus signs and hyphens rendered as the ASCII hyphen-minus.
std::string renderedPage(const std::string& path = PENNARU_MAN_PAGE) {
  QProcess man;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  // Wide enough that no help sentence is broken or hyphenated.
  environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("250"));
  environment.insert(QStringLiteral("MAN_KEEP_FORMATTING"), QString());
  man.setProcessEnvironment(environment);
  man.start(QStringLiteral(PENNARU_MAN), {QStringLiteral("-E"), QStringLiteral("UTF-8"),
                                          QStringLiteral("-l"), QString::fromStdString(path)});
  if (!man.waitForFinished(30000) || man.exitCode() != 0) return {};
  QString text = QString::fromUtf8(man.readAllStandardOutput());
  text.replace(QChar(0x2212), QLatin1Char('-')).replace(QChar(0x2010), QLatin1Char('-'));
  return text.simplified().toStdString();
}

// The key list as man shows it, pinned for a few rows, each on its own so
// that a new key between them changes none: it opens with the digits as one
// row, each row is its label, its keys in brackets ("a", "a
// or b", "a, b or c") and its sentence; the clipboard's keys follow it. The
// list's rows are the key table's (data/key_table.h, whose rows are pinned in
// documents_test); that the page is current is documents_current's check.
TEST(ManPage, RenderedKeyListReadsAsTheKeysAre) {
  const std::string page = renderedPage();
  ASSERT_FALSE(page.empty()) << PENNARU_MAN << " " << PENNARU_MAN_PAGE;
  EXPECT_NE(page.find("on the keypad. 0 to 9 (0 to 9) Appends the digit to Entry, or starts a "
                      "new number after an operation. "),
            std::string::npos)
      << page;
  for (const char* row : {
           "+ (+) Adds Entry to Accum.",
           "x (*, x or \u00D7) Multiplies Accum by Entry.",
           "M- (Ctrl+M) Subtracts Accum from Memory.",
           "/ (/ or \u00F7) Divides Accum by Entry, dropping the remainder.",
           "+= (Enter, Return or =) Adds Entry to Accum and clears Entry.",
           ">>n, Rnd (R) Shifts Accum right by the number in Entry (n digits), rounded: dropped "
           "digits of half or more round the last kept digit away from zero.",
           "Exit (Alt+F4, Ctrl+Q or Ctrl+W) Ends the calculator.",
           "Show tape (Ctrl+T) Opens or closes the tape beside the calculator: what each key did.",
       }) {
    EXPECT_NE(page.find(row), std::string::npos) << row;
  }
  // The digits once, not a row each; the clipboard after the last row.
  EXPECT_EQ(page.find(" 5 (5) "), std::string::npos);
  const std::size_t clipboard = page.find(". Clipboard Ctrl+C, Ctrl+Insert Copies");
  EXPECT_NE(clipboard, std::string::npos);
  EXPECT_LT(page.find("Show tape (Ctrl+T)"), clipboard);
}

// SYNOPSIS and OPTIONS are the command line's: its usage, and each option
// with what --help says of it.
TEST(ManPage, OptionsAreTheCommandLines) {
  const std::string page = renderedPage();
  ASSERT_FALSE(page.empty()) << PENNARU_MAN << " " << PENNARU_MAN_PAGE;
  EXPECT_NE(page.find("SYNOPSIS pennaru [OPTION] DESCRIPTION"), std::string::npos) << page;
  std::string options = "OPTIONS";
  for (const pennaru::CommandLineOption& option : pennaru::kCommandLineOptions) {
    options += std::string(" -") + option.shortName + ", --" + option.longName + " " + option.help;
    EXPECT_NE(pennaru::commandLineHelp().indexOf(QString::fromUtf8(option.help)), -1);
  }
  EXPECT_NE(page.find(options + " KEYS"), std::string::npos) << "should hold: " << options;
  EXPECT_NE(page.find(" -v, --version Prints the program's name and version, and exits. "),
            std::string::npos);
  EXPECT_NE(page.find(" 2 An option or argument was not understood"), std::string::npos);
}

// The description says that the program keeps things, and where: no more
// "keeps nothing"; FILES names both kept files with their XDG defaults, and
// the section on what is kept says how to keep nothing.
TEST(ManPage, SaysWhatIsKeptAndWhere) {
  const std::string page = renderedPage();
  ASSERT_FALSE(page.empty()) << PENNARU_MAN << " " << PENNARU_MAN_PAGE;
  EXPECT_EQ(page.find("keeps nothing"), std::string::npos);
  EXPECT_EQ(page.find("FILES None"), std::string::npos);
  const std::size_t description = page.find("DESCRIPTION ");
  const std::size_t options = page.find("OPTIONS ");
  const std::size_t kept = page.find(
      "Pennaru keeps its settings between runs and, unless you turn it off, Memory and the tape");
  EXPECT_TRUE(description < kept && kept < options) << page;
  const std::size_t files = page.find(" FILES ");
  ASSERT_NE(files, std::string::npos);
  for (const char* entry : {
           " $XDG_CONFIG_HOME/pennaru/pennaru.conf By default ~/.config/pennaru/pennaru.conf: "
           "the settings",
           " $XDG_STATE_HOME/pennaru/state.txt By default ~/.local/state/pennaru/state.txt: "
           "Memory and the tape.",
           " $XDG_STATE_HOME/pennaru/state.txt.damaged A kept file that could not be read",
       }) {
    EXPECT_NE(page.find(entry, files), std::string::npos) << entry;
  }
  const std::size_t section = page.find("WHAT PENNARU KEEPS ");
  ASSERT_NE(section, std::string::npos);
  EXPECT_LT(section, files);
  for (const char* words : {"\"Keep Memory and tape\"", "uncheck it", "\"Group digits\"",
                            "\"Save tape as...\"", "\"Print tape...\"", "pennaru-state 1"}) {
    const std::size_t at = page.find(words, section);
    EXPECT_TRUE(at != std::string::npos && at < files) << words;
  }
}

}  // namespace

// The page in each language of a translated guide: its own words, and the
// parts made from the guide and the translation in that language (the key
// list with Qt's names of the keys held with a modifier, one name for keys
// a language labels alike, the options).
TEST(ManPage, TranslatedPagesSpeakTheirLanguage) {
  const struct {
    const char* language;
    std::vector<const char*> says;
  } cases[] = {
      {"de",
       {"BEZEICHNUNG pennaru - Tischrechner für exakte ganze Zahlen mit bis zu 32 Stellen",
        "ÜBERSICHT pennaru [OPTION]", "0 bis 9 (0 bis 9) Hängt die Ziffer an Entry an",
        "+= (Enter, Eingabe oder =) Addiert Entry zu Accum und löscht Entry.",
        "Beenden (Alt+F4, Strg+Q oder Strg+W) Beendet den Rechner.",
        "-v, --version Gibt den Namen und die Version des Programms aus und beendet sich.",
        "WAS PENNARU AUFBEWAHRT", "$XDG_STATE_HOME/pennaru/state.txt Vorgegeben"}},
      {"fr",
       {"NOM pennaru - calculatrice de bureau", "+= (Entrée ou =) Ajoute Entry à Accum",
        "Quitter (Alt+F4, Ctrl+Q ou Ctrl+W) Ferme la calculatrice.", "CE QUE PENNARU CONSERVE",
        "100 + 7 - + ajoute 100 à Accum, - en retire 7. Accum : +93."}},
      {"es",
       {"SINOPSIS pennaru [OPCIÓN]", "+= (Intro o =) Suma Entry a Accum y borra Entry.",
        "Salir (Alt+F4, Control+Q o Control+W) Cierra la calculadora.", "LO QUE PENNARU CONSERVA"}},
  };
  for (const auto& c : cases) {
    const std::string page =
        renderedPage(std::string(PENNARU_MAN_DIR "/") + c.language + "/pennaru.1");
    ASSERT_FALSE(page.empty()) << c.language;
    for (const char* text : c.says) EXPECT_NE(page.find(text), std::string::npos) << text;
    EXPECT_EQ(page.find(" or "), std::string::npos) << c.language;
  }
}
