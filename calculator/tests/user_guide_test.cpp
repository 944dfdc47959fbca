// The user guide (docs/user-guide.md), which is the calculator's help and the
// source of the manual page's examples: its key table is the command table,
// its worked examples give what it says when the engine runs them, it quotes
// every message of the engine word for word and no other, the README points
// to it instead of carrying a copy, and the manual page carries its examples.
#include <gtest/gtest.h>

#include <QString>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/engine/calculator_engine.h"
#include "calculator/window/key_bindings.h"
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

TEST_F(UserGuide, KeyTableIsTheCommandTable) {
  ASSERT_FALSE(guide.empty()) << PENNARU_USER_GUIDE;
  const std::string expected = pennaru::keyTableMarkdown();
  EXPECT_NE(guide.find(expected), std::string::npos) << "The guide's key table should read:\n"
                                                     << expected;
}

// The guide opens with how the calculator counts, then the keys, the
// registers, the messages and the tape.
TEST_F(UserGuide, SectionsComeInOrder) {
  std::vector<std::string> headings;
  for (const std::string& line : lines(guide)) {
    if (line.rfind("## ", 0) == 0) headings.push_back(line.substr(3));
  }
  const std::vector<std::string> expected = {"How the calculator counts", "The keys",
                                             "The registers", "Messages", "The tape"};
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

// Every row of the worked examples, keyed into a fresh calculator, leaves
// Accum as the row says; among them the one a pocket calculator's user types.
TEST_F(UserGuide, WorkedExamplesGiveTheAccumTheySay) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : section(guide, "How the calculator counts")) {
    if (line.rfind("| `", 0) == 0) rows.push_back(cells(line));
  }
  ASSERT_GE(rows.size(), 4U);
  std::set<std::string> keyed;
  for (const std::vector<std::string>& row : rows) {
    ASSERT_EQ(row.size(), 3U);
    const std::string keys = row[0].substr(1, row[0].size() - 2);  // without the backticks
    keyed.insert(keys);
    pennaru::BCD entry, accum, memory;
    pennaru::CalculatorEngine engine(entry, accum, memory);
    for (const unsigned short id : commandsFor(keys)) {
      const pennaru::CommandOutcome outcome = engine.execute(id);
      EXPECT_EQ(outcome.message, "") << keys;
    }
    EXPECT_EQ(engine.displayText(pennaru::RegisterId::Accum), row[2]) << keys;
  }
  // The surprise, and what to type instead.
  EXPECT_TRUE(keyed.contains("100 - 7 ="));
  EXPECT_TRUE(keyed.contains("100 + 7 -"));
}

// The messages section quotes each message exactly (the division's with its
// trailing blank), and quotes no text that is no message of the calculator.
TEST_F(UserGuide, QuotesEveryMessageWordForWordAndNoOther) {
  std::set<std::string> messages(pennaru::CalculatorEngine::executeMessages().begin(),
                                 pennaru::CalculatorEngine::executeMessages().end());
  messages.insert(pennaru::CalculatorEngine::kPasteRefused);
  ASSERT_EQ(messages.size(), 11U);
  ASSERT_TRUE(messages.contains("Divide by zero error "));

  // Each list item of the section, flowed into one line; the quoted texts
  // that lead an item, before the colon that ends them, are its messages.
  const std::string text = flowed(section(guide, "Messages"));
  std::set<std::string> quoted;
  std::istringstream items(text);
  for (std::string item; std::getline(items, item);) {
    if (item.rfind("- ", 0) != 0) continue;
    const std::string lead = item.substr(0, item.find("\": ") + 1);
    for (std::size_t open = lead.find('"'); open != std::string::npos;) {
      const std::size_t close = lead.find('"', open + 1);
      if (close == std::string::npos) break;
      quoted.insert(lead.substr(open + 1, close - open - 1));
      open = lead.find('"', close + 1);
    }
  }
  EXPECT_EQ(quoted, messages);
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

}  // namespace
