// The calculator as the window and the keeper see it: the engine and its
// tape together. Every key press and paste goes through here: the engine
// runs it, the tape records it, and the outcome goes back to the caller to
// be carried out (the tone or the message box first, then the refreshes).
// No window system.
//
// The tape is a working document:
// - Undo takes back the last step (a key, a paste, "Clear tape", a
//   correction, a removal, a note, an opened tape) and redo does it again,
//   kUndoSteps deep. Undoing a key puts the registers back exactly as they
//   were before it (digits, sign, condition code and newEntry) and takes its
//   lines off the tape; redoing it puts them where the key left them. Nothing
//   is computed anew.
// - A correction gives an item line another number (read by the paste's
//   rules): the command runs again through the engine on it, from the
//   registers it ran from, and so does every later entry, in order, as it
//   was pressed; the registers end where that replay ends. Every line whose
//   text the replay changed is marked, and the corrected line says what it
//   held before. Removing an entry (with the digit keys that keyed its
//   number) replays the rest the same way. Both are undoable: undo runs the
//   replay again on the entries as they were, which gives back the lines
//   they had, since the engine is the same.
// - A note on a line changes no number.
//
// Whoever shows or keeps the registers or the tape listens (addListener):
// each change is told once, after the registers and the tape are both
// updated, and before press or paste returns its outcome, so that a message
// box shows over a tape that already holds the message.
#ifndef PENNARU_CALCULATOR_TAPE_CALCULATOR_H_
#define PENNARU_CALCULATOR_TAPE_CALCULATOR_H_

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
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

  // How many steps undo takes back at most.
  static constexpr std::size_t kUndoSteps = 100;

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
  // The user's locale's separators for the pastes, replayed ones too
  // (CalculatorEngine::setPasteLocale).
  void setPasteLocale(std::string_view groupSeparator, std::string_view decimalSeparator) {
    engine_.setPasteLocale(groupSeparator, decimalSeparator);
  }

  // Takes back the last step, or does again the last one taken back; false
  // when there is none.
  bool undo();
  bool redo();
  bool canUndo() const noexcept { return !steps_.empty(); }
  bool canRedo() const noexcept { return !undone_.empty(); }

  // Whether line `line` of the tape is an item line whose number can be
  // corrected: that of an arithmetic or shift key (the number Entry gave
  // it) or of a paste.
  bool isCorrectable(std::size_t line) const;
  // The number the item line shows, as the display writes it ("+100").
  std::string numberOf(std::size_t line) const;
  // Gives the item line `line` the number in `text` and replays the tape
  // from it. A text the paste would refuse changes nothing and comes back
  // as the paste's outcome (kPasteRefused, with the reason); so does a line
  // that cannot be corrected, with an empty outcome. The outcome of a
  // correction redraws every register.
  CommandOutcome correct(std::size_t line, std::string_view text);
  // Whether line `line` belongs to a key or paste that can be removed.
  bool isRemovable(std::size_t line) const;
  // Removes the entry of line `line`, with the keys before it that wrote no
  // line (the digits of its number), and replays the rest. False when the
  // line belongs to no key or paste.
  bool remove(std::size_t line);
  // Puts a note (one line of at most kTapeMaxLineBytes) on line `line`; an
  // empty one takes the note away. False past the last line.
  bool setNote(std::size_t line, std::string_view note);

  // Memory as it was kept from an earlier run (CalculatorEngine::restoreMemory).
  bool restoreMemory(std::string_view text);
  // Lines no key wrote, at the end of the tape: a notice, or the lines kept
  // from an earlier run. They are shown as they stand and cannot be
  // corrected.
  void appendLines(const std::vector<std::string>& lines);
  // Empties the tape (undoable); the registers stay.
  void clearTape();
  // The tape kept from an earlier run: its entries are run again through
  // the engine from `start`, the registers the first of them ran from, and
  // a new run begins after them (Entry and Accum +0, Memory as the replay
  // left it). Not undoable; the tape before is gone.
  void restoreTape(std::vector<TapeEntry> entries, const RegisterSnapshot& start,
                   std::size_t droppedLines);
  // The registers the tape's first entry ran from.
  RegisterSnapshot startOfTape() const;
  // The words the tape's lines are rendered in.
  void setWords(TapeWords words);

  const CalculatorEngine& engine() const noexcept { return engine_; }
  const Tape& tape() const noexcept { return tape_; }

  // Calls `listener` after every change, until removeListener with the
  // number this returns.
  int addListener(Listener listener);
  void removeListener(int id);

 private:
  // One step undo takes back. A step that changes entries in place (a
  // correction, a note, a whole tape put in place of another) holds the
  // other version and swaps it in, so that undoing and redoing it are the
  // same work.
  struct Step {
    enum class Kind { Append, Edit, Remove, Swap };
    Kind kind = Kind::Append;
    // Append: the entry (while undone); Edit: the entry's other version.
    TapeEntry entry;
    // Append: the entries that dropped off the top for it; Remove: the
    // removed entries; Swap: the other tape.
    std::deque<TapeEntry> entries;
    // Edit: the entry changed; Append: the appended entry; Remove: the
    // entry after the removed ones (0: they were the last).
    std::uint64_t serial = 0;
    // Remove: how many entries are removed.
    std::size_t count = 0;
    // Swap: the other tape's dropped lines and registers.
    std::size_t dropped = 0;
    RegisterSnapshot registers;
    // Edit: whether the tape is replayed from the entry (a note is not).
    bool replay = true;
  };

  // Records the command or paste that took the registers from `before` to
  // now, with its outcome.
  void record(EntryKind kind, unsigned short id, std::string_view input,
              const RegisterSnapshot& before, const CommandOutcome& outcome);
  void pushStep(Step step);
  // Takes `step` back or does it again; the step then holds what undoes that.
  // The caller tells the listeners, once the step is where undo and redo
  // find it.
  void apply(Step& step, bool undoing);
  // Runs the entries from `index` on again through the engine from `state`,
  // marks the lines that changed, and leaves the registers where it ends.
  void replayFrom(std::size_t index, RegisterSnapshot state);
  void putRegisters(const RegisterSnapshot& state) noexcept;
  void tellRewritten(bool registers);
  void tell(const CalculatorChange& change);

  CalculatorEngine engine_;
  Tape tape_;
  std::deque<Step> steps_;
  std::vector<Step> undone_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 0;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_TAPE_CALCULATOR_H_
