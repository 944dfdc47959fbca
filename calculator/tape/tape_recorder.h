// The calculator's tape lines: what each key did, written the way an adding
// machine prints its paper tape. No window system: the tape (tape.h) renders
// each of its entries with these rules, and the tape window shows the lines.
//
// The calculator counts like an adding machine: a number is keyed into Entry
// and the operation key then applies it to Accum ("100", "-" takes 100 off
// Accum). The tape makes that visible. Each command that uses a number writes
// an item line: the number, right-aligned in a column as wide as the longest
// register text (33 characters: the sign and 32 digits), a blank, and the
// key's label. A total line follows with the register's new value and a
// total marker in the label column:
//
//                                +100 -        "-" took Entry (+100) off Accum
//                                -100 *        Accum now holds -100
//                                  +7 +=       "+=" added +7 to Accum
//                                 -93 *
//
// Numbers are written as the display fields show them, sign included, so a
// number copied from the tape pastes back into Entry unchanged.
//
// What each command writes:
//   "+", "-", "x", "/", "+="     Entry (before) and the key; Accum's new value, "*"
//   "M+", "M-"                   Accum and the key; Memory's new value, "*M"
//   "<<n", ">>n", ">>n, Rnd"     the count n (Entry) and the key; Accum's new value, "*"
//   ">>n, Cpld"                  as the other shifts, then what went to Entry, "*E"
//   "MR"                         the value recalled into Entry and "MR"
//   "MC"                         the value Memory held before it was cleared, and "MC"
//   "C", "CE"                    a separator: a row of dashes and the key
//   paste                        the number pasted into Entry and "Paste"
//   digits, "Del", "+/-"         nothing: the number appears when an operation uses it
//   "Exit", an id that is no command: nothing
// A command whose outcome carries a message writes the message, exactly as
// the message box shows it, in place of its total lines (after the item
// line, so a refused shift shows the count it refused). A refusal by tone
// (a digit on a full Entry) writes nothing.
#ifndef PENNARU_CALCULATOR_TAPE_TAPE_RECORDER_H_
#define PENNARU_CALCULATOR_TAPE_TAPE_RECORDER_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/engine/calculator_engine.h"
#include "calculator/engine/digit_groups.h"
#include "calculator/engine/tape_format.h"
#include "decimal/bcd.h"

namespace pennaru {

// The three registers and the engine's newEntry flag at one moment: taken
// before a command and after it.
struct RegisterSnapshot {
  BCD entry;
  BCD accum;
  BCD memory;
  bool newEntry = false;

  static RegisterSnapshot of(const CalculatorEngine& engine) noexcept {
    return {engine.entry(), engine.accum(), engine.memory(), engine.isNewEntry()};
  }
};

// Whether the item line of the key with this id shows the number Entry gave
// it: the arithmetic keys' right operand, the shifts' count.
bool itemLineShowsEntry(unsigned short id) noexcept;

// Whether the key with this id writes lines of its own when it succeeds
// (digits, "Del", "+/-" and "Exit" write none).
bool keyWritesLines(unsigned short id) noexcept;

// The tape lines of the command with this id, given the registers before and
// after it and its outcome. Empty when the command writes nothing.
std::vector<std::string> tapeLines(unsigned short id, const RegisterSnapshot& before,
                                   const RegisterSnapshot& after, const CommandOutcome& outcome);

// The tape lines of a paste into Entry (CalculatorEngine::pasteEntry), given
// the registers after it and its outcome: the pasted number and `label`
// (kTapePaste, or its word in the user's language), or the message of a
// refused paste.
std::vector<std::string> pasteTapeLines(const RegisterSnapshot& after,
                                        const CommandOutcome& outcome,
                                        const char* label = kTapePaste);

// A tape line as it is shown with digits in groups of three (digit_groups.h):
// the number of an item or total line grouped with `separator` and
// right-aligned in the wider column of kTapeGroupedNumberWidth characters, a
// separator row's dashes drawn across that column, and every other line (a
// message) as it is. The label column stays level on every line.
std::string groupedTapeLine(std::string_view line, std::string_view separator);

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_TAPE_TAPE_RECORDER_H_
