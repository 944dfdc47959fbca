// Writes the documents that are made from the calculator's tables and the
// user guide:
//
//   pennaru_documents man TEMPLATE GUIDE OUTPUT
//     the manual page pennaru(1) from its template (man_page.h); at build time
//   pennaru_documents write ROOT
//     the generated parts of the committed guide and README under the
//     project's root ROOT (committed_documents.h): the build's target
//     docs-regenerate, `make docs-regenerate`
//   pennaru_documents check ROOT
//     ends with exit code 1, naming the first line that differs, while a
//     committed document is not as `write` would leave it (the test
//     documents_current)
#include <cstdio>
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

int committed(const std::string& root, bool write) {
  const std::optional<std::string> guide = readFile(root + "/" + pennaru::kGuidePath);
  const std::optional<std::string> readme = readFile(root + "/" + pennaru::kReadmePath);
  if (!guide || !readme) return fail("cannot read the guide and the README under " + root);
  std::string error;
  const auto documents = pennaru::regenerateDocuments(*guide, *readme, error);
  if (!documents) return fail(error);
  int status = 0;
  for (const pennaru::CommittedDocument& document : *documents) {
    const std::string path = root + "/" + document.path;
    const std::string& now =
        std::string_view(document.path) == pennaru::kGuidePath ? *guide : *readme;
    if (now == document.text) continue;
    if (write) {
      if (!writeFile(path, document.text)) return fail("cannot write " + path);
      std::printf("pennaru_documents: wrote %s\n", document.path);
    } else {
      status = fail(std::string(document.path) + " is not as the tables and the guide make it (" +
                    kRegenerate + " writes it): " + firstDifference(now, document.text));
    }
  }
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "man" && argc == 5) return man(argv[2], argv[3], argv[4]);
  if ((mode == "write" || mode == "check") && argc == 3) return committed(argv[2], mode == "write");
  std::fputs(
      "usage: pennaru_documents man TEMPLATE GUIDE OUTPUT\n"
      "       pennaru_documents write|check ROOT\n",
      stderr);
  return 2;
}
