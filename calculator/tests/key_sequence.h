// Key sequences for the calculator's tests, written as a person reads them:
// "12 + 7 -" for the keys 1, 2, "+", 7, "-".
#ifndef PENNARU_CALCULATOR_TESTS_KEY_SEQUENCE_H_
#define PENNARU_CALCULATOR_TESTS_KEY_SEQUENCE_H_

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/engine/commands.h"

namespace pennaru::test {

// The label of a command as a key sequence writes it: its blanks left out,
// so that ">>n, Rnd" is one word, ">>n,Rnd".
inline std::string sequenceLabel(const Command& command) {
  std::string label;
  for (const char* c = command.label; *c != '\0'; ++c) {
    if (*c != ' ') label += *c;
  }
  return label;
}

// The id of the command whose label (without blanks) is `text`.
inline std::optional<unsigned short> idOfLabel(const std::string& text) {
  for (const Command& command : kCommands) {
    if (sequenceLabel(command) == text) return command.id;
  }
  return std::nullopt;
}

// Blank-separated keys: a run of digits stands for one digit key per digit,
// "#n" for the raw id n, and any other word for the command with that label
// (blanks left out). Digit runs are read first, so that a key labelled with
// digits ("00") never changes what the sequences written before it mean.
inline std::vector<unsigned short> keysOf(const std::string& text) {
  std::vector<unsigned short> ids;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    if (token.find_first_not_of("0123456789") == std::string::npos) {
      for (char c : token) ids.push_back(*idOfLabel(std::string(1, c)));
    } else if (token[0] == '#') {
      ids.push_back(static_cast<unsigned short>(std::stoi(token.substr(1))));
    } else if (const auto id = idOfLabel(token)) {
      ids.push_back(*id);
    } else {
      ADD_FAILURE() << "unknown key " << token;
    }
  }
  return ids;
}

}  // namespace pennaru::test

#endif  // PENNARU_CALCULATOR_TESTS_KEY_SEQUENCE_H_
