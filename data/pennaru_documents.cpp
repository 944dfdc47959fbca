// Writes the documents that are made from the calculator's tables and the
// user guide:
//
//   pennaru_documents man TEMPLATE GUIDE OUTPUT
//     the manual page pennaru(1) from its template (man_page.h); at build time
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

int man(const char* pageTemplate, const char* guidePath, const char* output) {
  const std::optional<std::string> text = readFile(pageTemplate);
  if (!text) return fail(std::string("cannot read ") + pageTemplate);
  const std::optional<std::string> guide = readFile(guidePath);
  if (!guide) return fail(std::string("cannot read ") + guidePath);
  std::string error;
  const std::optional<std::string> page = pennaru::manPage(*text, *guide, error);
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
  const QString name = QString::fromStdString(language);
  QTranslator program;
  if (!program.load(QStringLiteral("pennaru_") + name, QStringLiteral(PENNARU_QM_DIR))) {
    return fail("no translation pennaru_" + language + ".qm in " PENNARU_QM_DIR " for " + path);
  }
  QTranslator qt;
  if (!qt.load(QStringLiteral("qtbase_") + name,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return fail("no Qt translation qtbase_" + language + ".qm (qt6-translations-l10n) for " + path);
  }
  QCoreApplication::installTranslator(&program);
  QCoreApplication::installTranslator(&qt);
  std::string error;
  const std::optional<std::string> wanted = pennaru::regenerateTranslatedGuide(*guide, path, error);
  QCoreApplication::removeTranslator(&qt);
  QCoreApplication::removeTranslator(&program);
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
  if (mode == "man" && argc == 5) return man(argv[2], argv[3], argv[4]);
  if ((mode == "write" || mode == "check") && argc == 3) {
    // Translations are installed in an application object; nothing else of
    // Qt's is asked for, and no window system.
    int qtArgc = 1;
    QCoreApplication application(qtArgc, argv);
    return committed(argv[2], mode == "write");
  }
  std::fputs(
      "usage: pennaru_documents man TEMPLATE GUIDE OUTPUT\n"
      "       pennaru_documents write|check ROOT\n",
      stderr);
  return 2;
}
