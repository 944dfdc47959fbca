// Key sequences for the calculator's tests, written as a person reads them:
// "12 + 7 -" for the keys 1, 2, "+", 7, "-".
#ifndef PENNARU_CALCULATOR_TESTS_KEY_SEQUENCE_H_
#define PENNARU_CALCULATOR_TESTS_KEY_SEQUENCE_H_

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calculator/pennaru.h"

namespace pennaru::test {

struct KeyLabel {
  const char* text;
  unsigned short id;
};

// The keys by their labels; the shifts, whose labels hold blanks, go by
// short names.
inline constexpr KeyLabel kKeyLabels[] = {
    {"/", DID_DIVIDE},
    {"x", DID_MULTIPLY},
    {"+/-", DID_CHANGE_SIGN},
    {"+=", DID_ACCUMULATE},
    {"+", DID_ADD},
    {"-", DID_SUBTRACT},
    {"M-", DID_MEMORY_MINUS},
    {"M+", DID_MEMORY_PLUS},
    {"MR", DID_MEMORY_RECALL},
    {"MC", DID_MEMORY_CLEAR},
    {"C", DID_CLEAR},
    {"CE", DID_CLEAR_ENTRY},
    {">>c", DID_SHIFT_RIGHT_COUPLED},
    {">>r", DID_SHIFT_RIGHT_ROUND},
    {">>", DID_SHIFT_RIGHT},
    {"<<", DID_SHIFT_LEFT},
    {"Del", DID_DELETE},
    {"Exit", DID_EXIT},
};

// Blank-separated keys: a run of digits stands for one digit key per digit,
// "#n" for the raw id n, anything else for the key with that label.
inline std::vector<unsigned short> keysOf(const std::string& text) {
  std::vector<unsigned short> ids;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    if (token.find_first_not_of("0123456789") == std::string::npos) {
      for (char c : token) {
        ids.push_back(static_cast<unsigned short>(c == '0' ? DID_DIGIT_0 : DID_DIGIT_1 + c - '1'));
      }
    } else if (token[0] == '#') {
      ids.push_back(static_cast<unsigned short>(std::stoi(token.substr(1))));
    } else {
      bool found = false;
      for (const KeyLabel& label : kKeyLabels) {
        if (token == label.text) {
          ids.push_back(label.id);
          found = true;
        }
      }
      EXPECT_TRUE(found) << "unknown key " << token;
    }
  }
  return ids;
}

}  // namespace pennaru::test

#endif  // PENNARU_CALCULATOR_TESTS_KEY_SEQUENCE_H_
