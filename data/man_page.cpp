// Writes the manual page pennaru(1): copies its template and puts the list of
// keys in place of the line `.\" key table`, one entry per command in the
// order of the calculator's command table, with the label of its button, so
// the page names exactly the keys the window binds; and the user guide's
// section on how the calculator counts, with its worked examples, in place of
// the line `.\" examples`, so the page and the help say the same.
//
//   pennaru_man_page TEMPLATE GUIDE OUTPUT
#include <cstdio>
#include <fstream>
#include <string>

#include "data/man_page_examples.h"
#include "data/man_page_keys.h"

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fputs("usage: pennaru_man_page TEMPLATE GUIDE OUTPUT\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "pennaru_man_page: cannot read %s\n", argv[1]);
    return 1;
  }
  std::ifstream guide(argv[2]);
  const std::string examples = guide ? pennaru::manPageExamples(guide) : std::string();
  if (examples.empty()) {
    std::fprintf(stderr, "pennaru_man_page: %s has no section '## How the calculator counts'\n",
                 argv[2]);
    return 1;
  }
  std::string page;
  int placed = 0;
  for (std::string line; std::getline(in, line);) {
    if (line == ".\\\" key table") {
      page += pennaru::manPageKeyList();
      ++placed;
    } else if (line == ".\\\" examples") {
      page += examples;
      ++placed;
    } else {
      page += line + '\n';
    }
  }
  if (placed != 2) {
    std::fprintf(stderr,
                 "pennaru_man_page: %s needs the lines '.\\\" key table' and "
                 "'.\\\" examples'\n",
                 argv[1]);
    return 1;
  }
  std::ofstream out(argv[3], std::ios::binary);
  out << page;
  out.close();
  if (!out) {
    std::fprintf(stderr, "pennaru_man_page: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
