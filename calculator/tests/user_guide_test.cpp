// The user guide (docs/user-guide.md), which is the calculator's help and the
// source of the manual page's examples: its section of the keys holds the
// key table, its worked examples give what it says when the engine runs them, it quotes
// every message of the engine word for word and no other, the README points
// to it instead of carrying a copy, and the manual page carries its examples.
// Each translation of the guide (docs/user-guide.<language>.md) has the same
// sections and worked examples, a key table of the same keys in its
// language, and it quotes every message as the translated program shows it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>
#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/engine/calculator_engine.h"
#include "calculator/engine/commands.h"
#include "calculator/engine/translatable.h"
#include "calculator/window/command_help.h"
#include "calculator/window/key_bindings.h"
#include "calculator/window/message_box.h"
#include "data/guide_markdown.h"
#include "data/key_table.h"
#include "decimal/bcd.h"

namespace {

std::string readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The lines of the section under this "## " heading, up to the next one.
std::vector<std::string> section(const std::string& text, const std::string& heading) {
  std::vector<std::string> out;
  bool inside = false;
  for (const std::string& line : lines(text)) {
    if (line.rfind("## ", 0) == 0) {
      if (inside) break;
      inside = line == "## " + heading;
      continue;
    }
    if (inside) out.push_back(line);
  }
  return out;
}

// The "## " headings and the lines under each, in order.
std::vector<std::pair<std::string, std::vector<std::string>>> sections(const std::string& text) {
  std::vector<std::pair<std::string, std::vector<std::string>>> out;
  for (const std::string& line : lines(text)) {
    if (line.rfind("## ", 0) == 0) {
      out.push_back({line.substr(3), {}});
    } else if (!out.empty()) {
      out.back().second.push_back(line);
    }
  }
  return out;
}

// Each paragraph and each list item on one line, its line breaks and
// indentation as one blank, as Markdown reads them.
std::string flowed(const std::vector<std::string>& text) {
  std::string out;
  for (const std::string& line : text) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
      out += '\n';
      continue;
    }
    if (line.rfind("- ", 0) == 0 && !out.empty() && out.back() != '\n') out += '\n';
    if (!out.empty() && out.back() != '\n') out += ' ';
    out += line.substr(first);
  }
  return out;
}

// The cells of a Markdown table row.
std::vector<std::string> cells(const std::string& row) {
  std::vector<std::string> out;
  std::istringstream in(row.substr(1));
  for (std::string cell; std::getline(in, cell, '|');) {
    const std::size_t first = cell.find_first_not_of(' ');
    const std::size_t last = cell.find_last_not_of(' ');
    out.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
  }
  return out;
}

class UserGuide : public ::testing::Test {
 protected:
  const std::string guide = readFile(PENNARU_USER_GUIDE);
};

// The key table of a guide's section of the keys: the rows of the table
// between the generated part's marks, each as its cells; nothing when the
// marks are not there.
std::vector<std::vector<std::string>> keyTableOf(const std::vector<std::string>& keysSection) {
  std::vector<std::vector<std::string>> rows;
  bool inside = false;
  for (const std::string& line : keysSection) {
    if (line.rfind("<!-- generated: key table", 0) == 0) inside = true;
    if (line == "<!-- end of generated: key table -->") return rows;
    if (inside && line.rfind("| ", 0) == 0) rows.push_back(cells(line));
  }
  return {};
}

// The section of the keys holds the key table, read as a user reads it:
// pinned for a few rows, the digits as one row. That the table is the one
// the command table makes is documents_current's check.
TEST_F(UserGuide, KeysSectionHoldsTheKeyTable) {
  ASSERT_FALSE(guide.empty()) << PENNARU_USER_GUIDE;
  const auto rows = keyTableOf(section(guide, "The keys"));
  ASSERT_GE(rows.size(), 20U) << "no key table between the marks in \"The keys\"";
  EXPECT_EQ(rows.front(), (std::vector<std::string>{"Button", "Keys", "What it does"}));
  const std::vector<std::vector<std::string>> pinned = {
      {"`0` to `9`", "`0` to `9`",
       "appends the digit to Entry, or starts a new number after an operation"},
      {"`+=`", "Enter, Return, `=`", "adds Entry to Accum and clears Entry"},
      {"`C`", "Escape", "clears Entry and Accum; Memory stays"},
      {"`M-`", "Ctrl+M", "subtracts Accum from Memory"},
  };
  for (const auto& row : pinned) {
    EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row[0];
  }
  for (const auto& row : rows) EXPECT_NE(row[0], "`5`");
}

// The guide opens with how the calculator counts, then the keys, the
// registers, the messages, the tape and what is kept between runs.
TEST_F(UserGuide, SectionsComeInOrder) {
  std::vector<std::string> headings;
  for (const std::string& line : lines(guide)) {
    if (line.rfind("## ", 0) == 0) headings.push_back(line.substr(3));
  }
  const std::vector<std::string> expected = {
      "How the calculator counts", "The keys", "The registers", "Messages", "The tape",
      "What Pennaru keeps"};
  EXPECT_EQ(headings, expected);
}

// Keys as the examples write them ("100 - 7 =") to command ids, through the
// names of the key bindings.
std::vector<unsigned short> commandsFor(const std::string& keys) {
  std::vector<unsigned short> ids;
  std::istringstream in(keys);
  for (std::string word; in >> word;) {
    const bool number = word.find_first_not_of("0123456789") == std::string::npos;
    const std::vector<std::string> names =
        number ? std::vector<std::string>(word.size(), "") : std::vector<std::string>{word};
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::string name = number ? std::string(1, word[i]) : names[i];
      unsigned short id = 0;
      for (const pennaru::KeyBinding& binding : pennaru::kKeyBindings) {
        if (name == binding.name) id = binding.id;
      }
      EXPECT_NE(id, 0) << "no key named " << name;
      ids.push_back(id);
    }
  }
  return ids;
}

// The worked examples of a section: the keys (without their backticks) and
// the Accum of each row.
std::vector<std::pair<std::string, std::string>> workedExamples(
    const std::vector<std::string>& text) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const std::string& line : text) {
    if (line.rfind("| `", 0) != 0) continue;
    const std::vector<std::string> row = cells(line);
    EXPECT_EQ(row.size(), 3U) << line;
    if (row.size() == 3) rows.push_back({row[0].substr(1, row[0].size() - 2), row[2]});
  }
  return rows;
}

// Each row keyed into a fresh calculator leaves Accum as the row says.
void expectAccumOfEachRow(const std::vector<std::pair<std::string, std::string>>& rows) {
  for (const auto& [keys, accumShown] : rows) {
    pennaru::BCD entry, accum, memory;
    pennaru::CalculatorEngine engine(entry, accum, memory);
    for (const unsigned short id : commandsFor(keys)) {
      const pennaru::CommandOutcome outcome = engine.execute(id);
      EXPECT_EQ(outcome.message, "") << keys;
    }
    EXPECT_EQ(engine.displayText(pennaru::RegisterId::Accum), accumShown) << keys;
  }
}

// The quotation marks of a guide's language: English's "", German's „“,
// French's « » (no-break spaces inside), Spanish's «».
struct QuotationMarks {
  std::string open, close;
};
const QuotationMarks kEnglishMarks{"\"", "\""};

// The texts quoted at the head of each list item of a section, before the
// colon that ends them (French sets a no-break space before it).
std::set<std::string> quotedAtItemHeads(const std::vector<std::string>& section,
                                        const QuotationMarks& marks = kEnglishMarks) {
  const std::string text = flowed(section);
  std::set<std::string> quoted;
  std::istringstream items(text);
  for (std::string item; std::getline(items, item);) {
    if (item.rfind("- ", 0) != 0) continue;
    std::size_t headEnd = std::string::npos;
    for (const std::string& colon : {std::string(": "), std::string("\u00A0: ")}) {
      headEnd = std::min(headEnd, item.find(marks.close + colon));
    }
    const std::string lead = item.substr(0, headEnd + marks.close.size());
    for (std::size_t open = lead.find(marks.open); open != std::string::npos;) {
      const std::size_t begin = open + marks.open.size();
      const std::size_t close = lead.find(marks.close, begin);
      if (close == std::string::npos) break;
      quoted.insert(lead.substr(begin, close - begin));
      open = lead.find(marks.open, close + marks.close.size());
    }
  }
  return quoted;
}

// Every message the engine can show, as the engine writes it.
std::set<std::string> engineMessages() {
  std::set<std::string> messages(pennaru::CalculatorEngine::executeMessages().begin(),
                                 pennaru::CalculatorEngine::executeMessages().end());
  messages.insert(pennaru::CalculatorEngine::kPasteRefused);
  return messages;
}

// Every row of the worked examples, keyed into a fresh calculator, leaves
// Accum as the row says; among them the one a pocket calculator's user types.
TEST_F(UserGuide, WorkedExamplesGiveTheAccumTheySay) {
  const auto rows = workedExamples(section(guide, "How the calculator counts"));
  ASSERT_GE(rows.size(), 4U);
  expectAccumOfEachRow(rows);
  std::set<std::string> keyed;
  for (const auto& row : rows) keyed.insert(row.first);
  // The surprise, and what to type instead.
  EXPECT_TRUE(keyed.contains("100 - 7 ="));
  EXPECT_TRUE(keyed.contains("100 + 7 -"));
}

// The messages section quotes each message exactly (the division's with its
// trailing blank), and quotes no text that is no message of the calculator.
TEST_F(UserGuide, QuotesEveryMessageWordForWordAndNoOther) {
  const std::set<std::string> messages = engineMessages();
  ASSERT_EQ(messages.size(), 11U);
  ASSERT_TRUE(messages.contains("Divide by zero error "));
  EXPECT_EQ(quotedAtItemHeads(section(guide, "Messages")), messages);
}

// The README points to the guide and carries no copy of it: apart from its
// generated parts (the taste of how the calculator counts, the key table),
// no line of the guide's text is in the README.
TEST_F(UserGuide, ReadmePointsToTheGuideInsteadOfACopy) {
  std::string readme = readFile(PENNARU_README);
  ASSERT_FALSE(readme.empty()) << PENNARU_README;
  EXPECT_NE(readme.find("](docs/user-guide.md)"), std::string::npos);
  EXPECT_NE(readme.find("](docs/user-guide.md#how-the-calculator-counts)"), std::string::npos);
  for (const char* name : {"how it counts", "key table"}) {
    const std::optional<pennaru::GeneratedPart> part = pennaru::findGeneratedPart(readme, name);
    ASSERT_TRUE(part) << name;
    readme.erase(part->begin, part->end - part->begin);
  }
  const std::set<std::string> readmeLines = [&] {
    const std::vector<std::string> all = lines(readme);
    return std::set<std::string>(all.begin(), all.end());
  }();
  std::vector<std::string> copied;
  for (const std::string& line : lines(guide)) {
    // Headings, table rows, marks and short lines may well be said twice.
    if (line.size() < 40 || line.front() == '#' || line.front() == '|' ||
        line.starts_with("<!--")) {
      continue;
    }
    if (readmeLines.contains(line)) copied.push_back(line);
  }
  EXPECT_TRUE(copied.empty()) << "The README copies the guide's line \"" << copied.front()
                              << "\" and " << copied.size() - 1 << " more";
}

// The manual page's EXAMPLES come from the guide: each worked example's keys
// and result, and the advice on what to type instead; its key list names the
// digit keys once.
TEST_F(UserGuide, ManualPageCarriesTheExamples) {
  const std::string page = readFile(PENNARU_MAN_PAGE);
  ASSERT_FALSE(page.empty()) << PENNARU_MAN_PAGE;
  const std::size_t examples = page.find("\n.SH EXAMPLES\n");
  ASSERT_NE(examples, std::string::npos);
  const std::string text = page.substr(examples);
  const struct {
    const char* keys;
    const char* accum;
  } rows[] = {
      {"\\fB100 \\- 7 =\\fR", "Accum: \\-93."},
      {"\\fB100 + 7 \\-\\fR", "Accum: +93."},
      {"\\fB12345679 + 9 x\\fR", "Accum: +111111111."},
  };
  for (const auto& row : rows) {
    const std::size_t at = text.find(std::string(".TP\n") + row.keys + "\n");
    ASSERT_NE(at, std::string::npos) << row.keys;
    EXPECT_NE(text.find(row.accum, at), std::string::npos) << row.keys;
  }
  EXPECT_NE(text.find("type \\fB100 + 7 \\-\\fR"), std::string::npos);
  // The digit keys: one entry, "0 to 9".
  EXPECT_NE(page.find(".TP\n\\fB0\\fR to \\fB9\\fR (\\fB0\\fR to \\fB9\\fR)\n"), std::string::npos);
  EXPECT_EQ(page.find(".TP\n\\fB5\\fR"), std::string::npos);
}

// ---- The translations of the guide ---------------------------------------------

// A guide in a language of translations/, read with the program's translation
// into that language installed.
class TranslatedGuide : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "user_guide_test";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
  }

  // The program's translation and Qt's own, which names the keys held with
  // a modifier, as the program installs them.
  void SetUp() override {
    const QString language = QString::fromLatin1(GetParam());
    ASSERT_TRUE(
        translator_.load(QStringLiteral("pennaru_") + language, QStringLiteral(PENNARU_QM_DIR)));
    QCoreApplication::installTranslator(&translator_);
    ASSERT_TRUE(qtTranslator_.load(QStringLiteral("qtbase_") + language,
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        << "Qt's translations (qt6-translations-l10n)";
    QCoreApplication::installTranslator(&qtTranslator_);
  }
  void TearDown() override {
    QCoreApplication::removeTranslator(&qtTranslator_);
    QCoreApplication::removeTranslator(&translator_);
  }

  static std::string tr(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
  }

  const std::string english = readFile(PENNARU_USER_GUIDE);
  const std::string guide =
      readFile((std::string(PENNARU_DOCS) + "/user-guide." + GetParam() + ".md").c_str());

 private:
  QTranslator translator_;
  QTranslator qtTranslator_;
};

// The same five sections, and the same worked examples with the Accum each
// gives, run through the calculator again.
TEST_P(TranslatedGuide, HasTheSectionsAndWorkedExamplesOfTheEnglish) {
  ASSERT_FALSE(guide.empty()) << GetParam();
  const auto translated = sections(guide);
  const auto original = sections(english);
  ASSERT_EQ(translated.size(), original.size());
  const auto rows = workedExamples(translated.front().second);
  EXPECT_EQ(rows, workedExamples(original.front().second));
  expectAccumOfEachRow(rows);
}

QuotationMarks marksOf(std::string_view language) {
  if (language == "de") return {"\u201E", "\u201C"};
  if (language == "fr") return {"\u00AB\u00A0", "\u00A0\u00BB"};
  if (language == "es") return {"\u00AB", "\u00BB"};
  return kEnglishMarks;
}

// The section of the keys holds a table in the language with a row for
// each row of the English one, and the same buttons: the symbols on the keys
// stay as they are. That its words are the program's in the language is
// documents_current's check.
TEST_P(TranslatedGuide, KeysSectionHoldsATableOfTheSameKeys) {
  const auto translated = sections(guide);
  const auto original = sections(english);
  ASSERT_GE(translated.size(), 2U) << GetParam();
  const auto rows = keyTableOf(translated.at(1).second);
  const auto englishRows = keyTableOf(original.at(1).second);
  ASSERT_FALSE(rows.empty()) << "no key table between the marks in " << GetParam();
  ASSERT_EQ(rows.size(), englishRows.size());
  EXPECT_NE(rows.front(), englishRows.front()) << "the header is English";
  for (std::size_t i = 2; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), 3U) << i;
    // A button's label is code in both; the window's own commands are named
    // by their menu items, in the language.
    if (englishRows[i][0].front() == '`' && englishRows[i][0] != "`Exit`") {
      EXPECT_EQ(rows[i][0], englishRows[i][0]);
    }
    EXPECT_NE(rows[i][2], englishRows[i][2]) << "row " << englishRows[i][0] << " is English";
  }
}

// Every key held with a modifier that the guide writes ("Strg+C", "Umschalt+Tab")
// is named as Qt names it in the menus and the tooltips of the language:
// Spanish writes "Control+T", where a hand would write "Ctrl+T".
TEST_P(TranslatedGuide, NamesKeysWithAModifierAsTheProgramDoes) {
  static const QRegularExpression kCombination(QStringLiteral("[^\\W\\d_]+\\+\\w+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
  std::set<std::string> named;
  for (const auto& match : kCombination.globalMatch(QString::fromStdString(guide))) {
    const QString written = match.captured();
    const QString asQtNamesIt = QKeySequence::fromString(written, QKeySequence::NativeText)
                                    .toString(QKeySequence::NativeText);
    EXPECT_EQ(written.toStdString(), asQtNamesIt.toStdString());
    named.insert(written.toStdString());
  }
  // The menu's Show tape, and the clipboard's keys (Copy and Paste in the
  // menus; their standard keys need a window system to be looked up).
  for (const QKeySequence& keys :
       {QKeySequence(pennaru::firstKeyFor(DID_SHOW_TAPE)), QKeySequence(Qt::CTRL | Qt::Key_C),
        QKeySequence(Qt::CTRL | Qt::Key_V)}) {
    EXPECT_TRUE(named.contains(keys.toString(QKeySequence::NativeText).toStdString()))
        << keys.toString(QKeySequence::NativeText).toStdString();
  }
}

// The messages section names the message box by its translated title and
// quotes each message as the translated program shows it, and no other
// text.
TEST_P(TranslatedGuide, QuotesEveryMessageAsTheProgramShowsIt) {
  const std::vector<std::string> messagesSection = sections(guide).at(3).second;
  std::set<std::string> messages;
  for (const std::string& message : engineMessages()) {
    messages.insert(tr(pennaru::kMessagesContext, message.c_str()));
  }
  const QuotationMarks marks = marksOf(GetParam());
  EXPECT_EQ(quotedAtItemHeads(messagesSection, marks), messages);
  const std::string title = pennaru::messageTitle().toStdString();
  EXPECT_NE(flowed(messagesSection).find(marks.open + title + marks.close), std::string::npos)
      << title;
}

// The shipped languages, as the build lists them ("de,es,fr"); a language in
// progress has no guide to hold to these checks yet.
std::vector<const char*> shippedLanguages() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    std::istringstream in(PENNARU_LANGUAGES);
    for (std::string name; std::getline(in, name, ',');) out.push_back(name);
    return out;
  }();
  std::vector<const char*> pointers;
  for (const std::string& name : names) pointers.push_back(name.c_str());
  return pointers;
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedGuide, ::testing::ValuesIn(shippedLanguages()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
