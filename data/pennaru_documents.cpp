// Writes the documents that are made from the calculator's tables and the
// user guide:
//
//   pennaru_documents man TEMPLATE GUIDE OUTPUT [LANGUAGE]
//     the manual page pennaru(1) from its template (man_page.h); at build time.
//     With LANGUAGE, from the guide in that language (docs/user-guide.de.md)
//     with the program's translation and Qt's installed, as for its key
//     table; the English guide beside it tells which of its sections the
//     page takes (the same places, under the language's headings).
//   pennaru_documents write ROOT
//     the generated parts of the committed guide, its translations and the
//     README under the project's root ROOT (committed_documents.h): the
//     build's target docs-regenerate, `make docs-regenerate`. A translated
//     guide's part is written with the program's translation into its
//     language (PENNARU_QM_DIR, as the build makes it) and Qt's own
//     installed.
//   pennaru_documents check ROOT
//     ends with exit code 1, naming the first line that differs, while a
//     committed document is not as `write` would leave it (the test
//     documents_current)
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/committed_documents.h"
#include "data/guide_markdown.h"
#include "data/man_page.h"

namespace {

constexpr const char* kRegenerate = "make docs-regenerate";

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

int fail(const std::string& why) {
  std::fprintf(stderr, "pennaru_documents: %s\n", why.c_str());
  return 1;
}

// The first line where `is` and `wanted` differ: its number and both texts.
std::string firstDifference(const std::string& is, const std::string& wanted) {
  std::istringstream a(is);
  std::istringstream b(wanted);
  std::string lineA;
  std::string lineB;
  for (int number = 1;; ++number) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return "line endings differ";
    if (moreA != moreB || lineA != lineB) {
      return "line " + std::to_string(number) + " is\n  " + (moreA ? lineA : "(the end)") +
             "\nand should be\n  " + (moreB ? lineB : "(the end)");
    }
  }
}

// The program's translation into a language and Qt's own, installed while
// it lives; `error` says what is missing when one cannot be loaded.
class InstalledLanguage {
 public:
  explicit InstalledLanguage(const std::string& language) {
    const QString name = QString::fromStdString(language);
    if (!program_.load(QStringLiteral("pennaru_") + name, QStringLiteral(PENNARU_QM_DIR))) {
      error = "no translation pennaru_" + language + ".qm in " PENNARU_QM_DIR;
      return;
    }
    if (!qt_.load(QStringLiteral("qtbase_") + name,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      error = "no Qt translation qtbase_" + language + ".qm (qt6-translations-l10n)";
      return;
    }
    QCoreApplication::installTranslator(&program_);
    QCoreApplication::installTranslator(&qt_);
  }
  ~InstalledLanguage() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&program_);
  }
  InstalledLanguage(const InstalledLanguage&) = delete;
  InstalledLanguage& operator=(const InstalledLanguage&) = delete;

  std::string error;

 private:
  QTranslator program_;
  QTranslator qt_;
};

// The translated guide's headings of the sections the page takes: those at
// the places of the English guide's.
std::optional<pennaru::ManPageSections> translatedSections(const std::string& english,
                                                           const std::string& translated,
                                                           std::string& error) {
  const std::vector<std::string> from = pennaru::markdownHeadings(english);
  const std::vector<std::string> to = pennaru::markdownHeadings(translated);
  if (from.size() != to.size()) {
    error = "the translated guide has not the English guide's sections";
    return std::nullopt;
  }
  pennaru::ManPageSections sections;
  for (std::string* heading : {&sections.counting, &sections.keeping}) {
    const auto at = std::find(from.begin(), from.end(), *heading);
    if (at == from.end()) {
      error = "the English guide has no section \"## " + *heading + "\"";
      return std::nullopt;
    }
    *heading = to[static_cast<std::size_t>(at - from.begin())];
  }
  return sections;
}

int man(const char* pageTemplate, const std::string& guidePath, const char* output,
        const std::string& language) {
  const std::optional<std::string> text = readFile(pageTemplate);
  if (!text) return fail(std::string("cannot read ") + pageTemplate);
  const std::optional<std::string> guide = readFile(guidePath);
  if (!guide) return fail("cannot read " + guidePath);
  std::string error;
  pennaru::ManPageSections sections;
  std::optional<InstalledLanguage> installed;
  if (!language.empty()) {
    const std::string englishPath =
        std::filesystem::path(guidePath).replace_filename("user-guide.md").string();
    const std::optional<std::string> english = readFile(englishPath);
    if (!english) return fail("cannot read " + englishPath);
    const auto translated = translatedSections(*english, *guide, error);
    if (!translated) return fail(guidePath + ": " + error);
    sections = *translated;
    installed.emplace(language);
    if (!installed->error.empty()) return fail(installed->error + " for " + output);
  }
  const std::optional<std::string> page = pennaru::manPage(*text, *guide, error, sections);
  if (!page) return fail(error);
  if (!writeFile(output, *page)) return fail(std::string("cannot write ") + output);
  return 0;
}

// Writes `wanted` at `path` (from the root), or with `write` false says how
// the committed text differs; 1 when it is not as it should be.
int putDocument(const std::string& root, const std::string& path, const std::string& now,
                const std::string& wanted, bool write) {
  if (now == wanted) return 0;
  if (write) {
    if (!writeFile(root + "/" + path, wanted)) return fail("cannot write " + root + "/" + path);
    std::printf("pennaru_documents: wrote %s\n", path.c_str());
    return 0;
  }
  return fail(path + " is not as the tables and the guide make it (" + kRegenerate +
              " writes it): " + firstDifference(now, wanted));
}

// The languages of the translated guides under the root: "de" for
// docs/user-guide.de.md.
std::vector<std::string> guideLanguages(const std::string& root) {
  std::vector<std::string> languages;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(root + "/docs", error)) {
    const std::string name = entry.path().filename().string();
    constexpr std::string_view kStart = "user-guide.";
    constexpr std::string_view kEnd = ".md";
    if (name.size() > kStart.size() + kEnd.size() && name.starts_with(kStart) &&
        name.ends_with(kEnd)) {
      languages.push_back(name.substr(kStart.size(), name.size() - kStart.size() - kEnd.size()));
    }
  }
  std::sort(languages.begin(), languages.end());
  return languages;
}

// The translated guide's key table, written with the translations of its
// language installed while it is made.
int translatedGuide(const std::string& root, const std::string& language, bool write) {
  const std::string path = pennaru::translatedGuidePath(language);
  const std::optional<std::string> guide = readFile(root + "/" + path);
  if (!guide) return fail("cannot read " + root + "/" + path);
  std::string error;
  std::optional<std::string> wanted;
  {
    const InstalledLanguage installed(language);
    if (!installed.error.empty()) return fail(installed.error + " for " + path);
    wanted = pennaru::regenerateTranslatedGuide(*guide, path, error);
  }
  if (!wanted) return fail(error);
  return putDocument(root, path, *guide, *wanted, write);
}

int committed(const std::string& root, bool write) {
  const std::optional<std::string> guide = readFile(root + "/" + pennaru::kGuidePath);
  const std::optional<std::string> readme = readFile(root + "/" + pennaru::kReadmePath);
  if (!guide || !readme) return fail("cannot read the guide and the README under " + root);
  std::string error;
  const auto documents = pennaru::regenerateDocuments(*guide, *readme, error);
  if (!documents) return fail(error);
  int status = 0;
  for (const pennaru::CommittedDocument& document : *documents) {
    const std::string& now =
        std::string_view(document.path) == pennaru::kGuidePath ? *guide : *readme;
    status |= putDocument(root, document.path, now, document.text, write);
  }
  for (const std::string& language : guideLanguages(root)) {
    status |= translatedGuide(root, language, write);
  }
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  // Translations are installed in an application object; nothing else of
  // Qt's is asked for, and no window system.
  int qtArgc = 1;
  if (mode == "man" && (argc == 5 || argc == 6)) {
    QCoreApplication application(qtArgc, argv);
    return man(argv[2], argv[3], argv[4], argc == 6 ? argv[5] : "");
  }
  if ((mode == "write" || mode == "check") && argc == 3) {
    QCoreApplication application(qtArgc, argv);
    return committed(argv[2], mode == "write");
  }
  std::fputs(
      "usage: pennaru_documents man TEMPLATE GUIDE OUTPUT [LANGUAGE]\n"
      "       pennaru_documents write|check ROOT\n",
      stderr);
  return 2;
}
