// How the documents are read and written: the guide's sections as blocks,
// the generated parts of a committed file, the key table's rows and the
// committed documents made from them, also in a translation's language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <string>
#include <vector>

#include "data/committed_documents.h"
#include "data/guide_markdown.h"
#include "data/key_table.h"

namespace {

using pennaru::MarkdownBlock;
using Kind = pennaru::MarkdownBlock::Kind;

constexpr const char* kGuide =
    "# Title\n"
    "\n"
    "## First\n"
    "\n"
    "One paragraph\n"
    "on two lines.\n"
    "\n"
    "| Keys | What | Accum |\n"
    "|---|---|---|\n"
    "| `1 +` | adds | +1 |\n"
    "| `2 -` | takes | -2 |\n"
    "\n"
    "- an item\n"
    "  that goes on\n"
    "- another item\n"
    "\n"
    "```\n"
    "pennaru-state 1\n"
    "## not a heading\n"
    "                  +42 +\n"
    "```\n"
    "\n"
    "Last paragraph.\n"
    "\n"
    "## Second\n"
    "\n"
    "Not in the first.\n";

TEST(GuideMarkdown, SectionAsBlocks) {
  const std::vector<MarkdownBlock> blocks = pennaru::markdownSection(kGuide, "First");
  ASSERT_EQ(blocks.size(), 7U);
  EXPECT_EQ(blocks[0].kind, Kind::Paragraph);
  EXPECT_EQ(blocks[0].text, "One paragraph on two lines.");
  // The header and its dashes are no rows.
  EXPECT_EQ(blocks[1].kind, Kind::TableRow);
  EXPECT_EQ(blocks[1].cells, (std::vector<std::string>{"`1 +`", "adds", "+1"}));
  EXPECT_EQ(blocks[2].cells, (std::vector<std::string>{"`2 -`", "takes", "-2"}));
  EXPECT_EQ(blocks[3].kind, Kind::ListItem);
  EXPECT_EQ(blocks[3].text, "an item that goes on");
  EXPECT_EQ(blocks[4].kind, Kind::ListItem);
  EXPECT_EQ(blocks[4].text, "another item");
  // A code block keeps its lines as they are, a "## " among them too.
  EXPECT_EQ(blocks[5].kind, Kind::Code);
  EXPECT_EQ(blocks[5].text, "pennaru-state 1\n## not a heading\n                  +42 +\n");
  EXPECT_EQ(blocks[6].kind, Kind::Paragraph);
  EXPECT_EQ(blocks[6].text, "Last paragraph.");
}

TEST(GuideMarkdown, MissingSectionIsEmpty) {
  EXPECT_TRUE(pennaru::markdownSection(kGuide, "Third").empty());
  EXPECT_TRUE(pennaru::markdownSection(kGuide, "Firs").empty());
  ASSERT_EQ(pennaru::markdownSection(kGuide, "Second").size(), 1U);
}

TEST(GuideMarkdown, GeneratedPartIsReplacedBetweenItsMarks) {
  const std::string file =
      "before\n"
      "<!-- generated: key table, from the command table -->\n"
      "old\n"
      "<!-- end of generated: key table -->\n"
      "after\n";
  EXPECT_EQ(pennaru::replaceGeneratedPart(file, "key table", "new\nlines\n"),
            "before\n"
            "<!-- generated: key table, from the command table -->\n"
            "new\nlines\n"
            "<!-- end of generated: key table -->\n"
            "after\n");
  // Another name, a name that only starts the same, marks missing, doubled or
  // the wrong way round: no part.
  EXPECT_FALSE(pennaru::replaceGeneratedPart(file, "key", "x"));
  EXPECT_FALSE(pennaru::replaceGeneratedPart(file, "taste", "x"));
  const std::string cases[] = {
      "<!-- generated: key table -->\n",
      "<!-- end of generated: key table -->\n<!-- generated: key table -->\n",
      "<!-- generated: key table -->\n<!-- generated: key table -->\n"
      "<!-- end of generated: key table -->\n",
      "<!-- generated: key table -->\n<!-- end of generated: key table -->\n"
      "<!-- end of generated: key table -->\n",
      "<!-- generated: key tables -->\n<!-- end of generated: key table -->\n",
  };
  for (const std::string& text : cases) {
    EXPECT_FALSE(pennaru::findGeneratedPart(text, "key table")) << text;
  }
  EXPECT_TRUE(pennaru::findGeneratedPart(
      "<!-- generated: key table -->\n<!-- end of generated: key table -->\n", "key table"));
}

// The rows as the documents show them, pinned for a few commands: the digits
// as one row, keys in the order of the bindings, the label put into the
// sentence, the window's own commands by their menu items.
TEST(KeyTable, MarkdownRows) {
  const std::string table = pennaru::keyTableMarkdown();
  EXPECT_EQ(table.rfind("| Button | Keys | What it does |\n|---|---|---|\n", 0), 0U);
  for (const char* row : {
           "| `0` to `9` | `0` to `9` | appends the digit to Entry, or starts a new number after "
           "an operation |\n",
           "| `x` | `*`, `x`, `\u00D7` | multiplies Accum by Entry |\n",
           "| `+=` | Enter, Return, `=` | adds Entry to Accum and clears Entry |\n",
           "| `M-` | Ctrl+M | subtracts Accum from Memory |\n",
           "| Show tape | Ctrl+T | opens or closes the tape beside the calculator: what each key "
           "did |\n",
       }) {
    EXPECT_NE(table.find(row), std::string::npos) << row;
  }
  EXPECT_EQ(table.find("| `5` |"), std::string::npos);
}

TEST(KeyTable, RoffRows) {
  const std::string list = pennaru::keyTableRoff();
  for (const char* entry : {
           ".TP\n\\fB0\\fR to \\fB9\\fR (\\fB0\\fR to \\fB9\\fR)\nAppends the digit to Entry, or "
           "starts a new number after an operation.\n",
           ".TP\n\\fB+=\\fR (\\fBEnter\\fR, \\fBReturn\\fR or \\fB=\\fR)\nAdds Entry to Accum and "
           "clears Entry.\n",
           ".TP\n\\fBM\\-\\fR (\\fBCtrl+M\\fR)\nSubtracts Accum from Memory.\n",
       }) {
    EXPECT_NE(list.find(entry), std::string::npos) << entry;
  }
}

// The README's parts: the guide's first two paragraphs of how the calculator
// counts as they stand, and the key table, each between blank lines; the
// guide's own key table written too.
TEST(CommittedDocuments, PartsWrittenFromTheGuideAndTheTables) {
  const std::string guide =
      "# Guide\n\n## How the calculator counts\n\nFirst paragraph,\nits second line.\n\n\n"
      "Second paragraph.\n\nThird paragraph.\n\n## The keys\n\n"
      "<!-- generated: key table -->\nstale\n<!-- end of generated: key table -->\n";
  const std::string readme =
      "# Readme\n<!-- generated: how it counts, from the guide -->\n"
      "<!-- end of generated: how it counts -->\nmiddle\n"
      "<!-- generated: key table -->\n<!-- end of generated: key table -->\nend\n";
  std::string error;
  const auto documents = pennaru::regenerateDocuments(guide, readme, error);
  ASSERT_TRUE(documents) << error;
  ASSERT_EQ(documents->size(), 2U);
  const std::string table = pennaru::keyTableMarkdown();
  EXPECT_STREQ((*documents)[0].path, "docs/user-guide.md");
  EXPECT_EQ((*documents)[0].text,
            "# Guide\n\n## How the calculator counts\n\nFirst paragraph,\nits second line.\n\n\n"
            "Second paragraph.\n\nThird paragraph.\n\n## The keys\n\n"
            "<!-- generated: key table -->\n\n" +
                table + "\n<!-- end of generated: key table -->\n");
  EXPECT_STREQ((*documents)[1].path, "README.md");
  EXPECT_EQ((*documents)[1].text,
            "# Readme\n<!-- generated: how it counts, from the guide -->\n\n"
            "First paragraph,\nits second line.\n\nSecond paragraph.\n\n"
            "<!-- end of generated: how it counts -->\nmiddle\n"
            "<!-- generated: key table -->\n\n" +
                table + "\n<!-- end of generated: key table -->\nend\n");
}

TEST(CommittedDocuments, MissingMarksOrSectionAreNamed) {
  const std::string guide =
      "## How the calculator counts\n\nText.\n"
      "<!-- generated: key table -->\n<!-- end of generated: key table -->\n";
  const std::string readme =
      "<!-- generated: how it counts -->\n<!-- end of generated: how it counts -->\n"
      "<!-- generated: key table -->\n<!-- end of generated: key table -->\n";
  std::string error;
  // The taste ends where a mark, not a paragraph, follows.
  const auto documents = pennaru::regenerateDocuments(guide, readme, error);
  ASSERT_TRUE(documents) << error;
  EXPECT_EQ(
      (*documents)[1].text.rfind(
          "<!-- generated: how it counts -->\n\nText.\n\n<!-- end of generated: how it counts", 0),
      0U);
  EXPECT_FALSE(
      pennaru::regenerateDocuments("## How the calculator counts\n\nText.\n", readme, error));
  EXPECT_NE(error.find("docs/user-guide.md needs one pair of marks"), std::string::npos) << error;
  EXPECT_FALSE(pennaru::regenerateDocuments(guide, "no marks\n", error));
  EXPECT_NE(error.find("README.md needs"), std::string::npos) << error;
  EXPECT_FALSE(pennaru::regenerateDocuments(
      "## Other\n\n<!-- generated: key table -->\n<!-- end of generated: key table -->\n", readme,
      error));
  EXPECT_NE(error.find("How the calculator counts"), std::string::npos) << error;
}

// A translated guide's key table, written with the German translations
// installed as the program installs them: in the words the German program
// shows, Qt's for a key held with a modifier; a stale table is replaced.
TEST(CommittedDocuments, TranslatedGuideGetsTheTableInItsLanguage) {
  static int argc = 1;
  static char name[] = "documents_test";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
  QTranslator program;
  ASSERT_TRUE(program.load(QStringLiteral("pennaru_de"), QStringLiteral(PENNARU_QM_DIR)));
  QTranslator qt;
  ASSERT_TRUE(
      qt.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      << "Qt's translations (qt6-translations-l10n)";
  QCoreApplication::installTranslator(&program);
  QCoreApplication::installTranslator(&qt);
  const std::string path = pennaru::translatedGuidePath("de");
  EXPECT_EQ(path, "docs/user-guide.de.md");
  std::string error;
  const auto guide = pennaru::regenerateTranslatedGuide(
      "## Die Tasten\n\n<!-- generated: key table -->\n| `M+` | Ctrl+P | adds |\n"
      "<!-- end of generated: key table -->\nDanach.\n",
      path, error);
  const auto unmarked = pennaru::regenerateTranslatedGuide("## Die Tasten\n", path, error);
  QCoreApplication::removeTranslator(&qt);
  QCoreApplication::removeTranslator(&program);
  ASSERT_TRUE(guide) << error;
  EXPECT_EQ(guide->rfind("## Die Tasten\n\n<!-- generated: key table -->\n\n"
                         "| Schaltfläche | Tasten | Was sie tut |\n|---|---|---|\n"
                         "| `0` bis `9` | `0` bis `9` | hängt die Ziffer",
                         0),
            0U)
      << *guide;
  for (const char* row :
       {"| `M+` | Strg+P | addiert Accum zu Memory |\n",
        "| `+=` | Enter, Eingabe, `=` | addiert Entry zu Accum und löscht Entry |\n",
        "| `Beenden` | Alt+F4, Strg+Q, Strg+W | beendet den Rechner |\n"}) {
    EXPECT_NE(guide->find(row), std::string::npos) << row;
  }
  EXPECT_EQ(guide->find("Ctrl+P"), std::string::npos);
  EXPECT_NE(guide->find(" |\n\n<!-- end of generated: key table -->\nDanach.\n"),
            std::string::npos);
  EXPECT_FALSE(unmarked);
  EXPECT_NE(error.find("docs/user-guide.de.md needs one pair of marks"), std::string::npos)
      << error;
  // Without the translations, English again.
  EXPECT_EQ(pennaru::keyTableMarkdown().rfind("| Button | Keys | What it does |\n", 0), 0U);
}

}  // namespace
