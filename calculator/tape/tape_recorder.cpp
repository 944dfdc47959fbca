// The tape lines of one command.
#include "calculator/tape/tape_recorder.h"

#include "calculator/engine/commands.h"
#include "calculator/engine/control_ids.h"

namespace pennaru {

namespace {

// A number right-aligned in the number column, a blank and a label. No
// register's text is wider than the column.
std::string line(const std::string& number, const char* label) {
  std::string text;
  if (number.size() < kTapeNumberWidth) text.assign(kTapeNumberWidth - number.size(), ' ');
  text += number;
  text += ' ';
  text += label;
  return text;
}

std::string line(const BCD& value, const char* label) {
  return line(CalculatorEngine::displayTextOf(value), label);
}

// The key's label as the window shows it on the button.
const char* keyLabel(unsigned short id) {
  const char* label = commandLabel(id);
  return label != nullptr ? label : "";
}

// A row of dashes across the number column, then the key's label.
std::string separator(unsigned short id) {
  return std::string(kTapeNumberWidth, '-') + ' ' + keyLabel(id);
}

}  // namespace

bool itemLineShowsEntry(unsigned short id) noexcept {
  switch (id) {
    case DID_ADD:
    case DID_SUBTRACT:
    case DID_MULTIPLY:
    case DID_DIVIDE:
    case DID_ACCUMULATE:
    case DID_SHIFT_LEFT:
    case DID_SHIFT_RIGHT:
    case DID_SHIFT_RIGHT_ROUND:
    case DID_SHIFT_RIGHT_COUPLED:
      return true;
    default:
      return false;
  }
}

// The keys tapeLines below writes lines for.
bool keyWritesLines(unsigned short id) noexcept {
  return itemLineShowsEntry(id) || id == DID_MEMORY_PLUS || id == DID_MEMORY_MINUS ||
         id == DID_MEMORY_RECALL || id == DID_MEMORY_CLEAR || id == DID_CLEAR ||
         id == DID_CLEAR_ENTRY;
}

std::vector<std::string> tapeLines(unsigned short id, const RegisterSnapshot& before,
                                   const RegisterSnapshot& after, const CommandOutcome& outcome) {
  std::vector<std::string> lines;
  if (outcome.beep) return lines;
  const bool failed = !outcome.message.empty();

  if (itemLineShowsEntry(id)) {
    // Entry is the right operand of the arithmetic keys and the count of the
    // shifts; the result is in Accum, and the coupled shift's dropped digits
    // in Entry.
    lines.push_back(line(before.entry, keyLabel(id)));
    if (failed) {
      lines.push_back(outcome.message);
    } else {
      lines.push_back(line(after.accum, kTapeAccumTotal));
      if (id == DID_SHIFT_RIGHT_COUPLED) lines.push_back(line(after.entry, kTapeEntryTotal));
    }
    return lines;
  }
  switch (id) {
    case DID_MEMORY_PLUS:
    case DID_MEMORY_MINUS:
      lines.push_back(line(before.accum, keyLabel(id)));
      if (!failed) lines.push_back(line(after.memory, kTapeMemoryTotal));
      break;
    case DID_MEMORY_RECALL:
      lines.push_back(line(after.entry, keyLabel(id)));
      break;
    case DID_MEMORY_CLEAR:
      // What was lost, as an adding machine prints memory when clearing it.
      lines.push_back(line(before.memory, keyLabel(id)));
      break;
    case DID_CLEAR:
    case DID_CLEAR_ENTRY:
      lines.push_back(separator(id));
      break;
    default:
      // Digits, "Del", "+/-" and "Exit" write nothing of their own.
      break;
  }
  if (failed) lines.push_back(outcome.message);
  return lines;
}

std::vector<std::string> pasteTapeLines(const RegisterSnapshot& after,
                                        const CommandOutcome& outcome, const char* label) {
  if (!outcome.message.empty()) return {outcome.message};
  return {line(after.entry, label)};
}

std::string groupedTapeLine(std::string_view line, std::string_view separator) {
  if (line.size() <= kTapeNumberWidth || line[kTapeNumberWidth] != ' ') return std::string(line);
  const std::string_view column = line.substr(0, kTapeNumberWidth);
  const std::string_view label = line.substr(kTapeNumberWidth);  // with its blank
  if (column.find_first_not_of('-') == std::string_view::npos) {
    return std::string(kTapeGroupedNumberWidth, '-') + std::string(label);
  }
  const std::size_t start = column.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::string(line);
  const std::string_view number = column.substr(start);
  const bool isNumber = number.size() >= 2 && (number.front() == '+' || number.front() == '-') &&
                        number.find_first_not_of("0123456789", 1) == std::string_view::npos;
  if (!isNumber) return std::string(line);
  const std::string grouped = groupDigits(number, separator);
  // Each separator counts as one character, whatever its length in UTF-8.
  const std::size_t separators = groupSeparatorCount(number.size() - 1);
  std::string text(kTapeGroupedNumberWidth - number.size() - separators, ' ');
  text += grouped;
  text += label;
  return text;
}

}  // namespace pennaru
