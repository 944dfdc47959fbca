// Writes the manual page pennaru(1): copies its template and puts the list of
// keys in place of the line `.\" key table`, one entry per command in the
// order of the calculator's command table, with the label of its button, so
// the page names exactly the keys the window binds.
//
//   pennaru_man_page TEMPLATE OUTPUT
#include <cstdio>
#include <fstream>
#include <string>

#include "data/man_page_keys.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: pennaru_man_page TEMPLATE OUTPUT\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "pennaru_man_page: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string page;
  bool placed = false;
  for (std::string line; std::getline(in, line);) {
    if (line == ".\\\" key table") {
      page += pennaru::manPageKeyList();
      placed = true;
    } else {
      page += line + '\n';
    }
  }
  if (!placed) {
    std::fprintf(stderr, "pennaru_man_page: %s has no line '.\\\" key table'\n", argv[1]);
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << page;
  out.close();
  if (!out) {
    std::fprintf(stderr, "pennaru_man_page: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
