// The calculator as the window and the keeper see it: the engine and its
// tape together. Every key press and paste goes through here: the engine
// runs it, the tape records it, and the outcome goes back to the caller to
// be carried out (the tone or the message box first, then the refreshes).
// No window system.
//
// Whoever shows or keeps the registers or the tape listens (addListener):
// each change is told once, after the registers and the tape are both
// updated, and before press or paste returns its outcome, so that a message
// box shows over a tape that already holds the message.
#ifndef PENNARU_CALCULATOR_TAPE_CALCULATOR_H_
#define PENNARU_CALCULATOR_TAPE_CALCULATOR_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/engine/calculator_engine.h"
#include "calculator/tape/tape.h"
#include "decimal/bcd.h"

namespace pennaru {

// What changed.
struct CalculatorChange {
  enum class TapeChange {
    None,
    Appended,   // `appended` lines at the end, after `dropped` lines went off the top
    Rewritten,  // any other change: the tape's lines are to be read anew
  };
  TapeChange tape = TapeChange::None;
  std::size_t dropped = 0;
  std::size_t appended = 0;
  // The registers changed otherwise than by a key press or paste, whose
  // outcome lists the displays to redraw: every display is to be redrawn.
  bool registers = false;
};

class Calculator {
 public:
  using Listener = std::function<void(const CalculatorChange&)>;

  // The engine on these registers (the process's, registers.h; tests give
  // fresh ones).
  Calculator(BCD& entry, BCD& accum, BCD& memory) noexcept;
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  // Runs the command with this id through the engine, records it on the
  // tape, and returns its outcome (CalculatorEngine::execute). A command that
  // changes nothing and writes no line (an id that is no command, "Exit", a
  // digit refused by the tone) is not recorded.
  CommandOutcome press(unsigned short id);
  // Pastes `text` into Entry (CalculatorEngine::pasteEntry), records it and
  // returns the outcome.
  CommandOutcome paste(std::string_view text);

  // Memory as it was kept from an earlier run (CalculatorEngine::restoreMemory).
  bool restoreMemory(std::string_view text);
  // Lines no key wrote, at the end of the tape: a notice, or the lines kept
  // from an earlier run. They are shown as they stand.
  void appendLines(const std::vector<std::string>& lines);
  // Empties the tape; the registers stay.
  void clearTape();
  // The words the tape's lines are rendered in.
  void setWords(TapeWords words);

  const CalculatorEngine& engine() const noexcept { return engine_; }
  const Tape& tape() const noexcept { return tape_; }

  // Calls `listener` after every change, until removeListener with the
  // number this returns.
  int addListener(Listener listener);
  void removeListener(int id);

 private:
  // Records the command or paste that took the registers from `before` to
  // now, with its outcome.
  void record(EntryKind kind, unsigned short id, std::string_view input,
              const RegisterSnapshot& before, const CommandOutcome& outcome);
  void tell(const CalculatorChange& change);

  CalculatorEngine engine_;
  Tape tape_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 0;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_TAPE_CALCULATOR_H_
