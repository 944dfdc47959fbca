// The engine and its tape: recording, undo, correction by replay.
#include "calculator/tape/calculator.h"

#include <algorithm>
#include <cstring>

#include "calculator/engine/control_ids.h"
#include "calculator/engine/pasted_number.h"

namespace pennaru {

namespace {

// The same digits, sign and condition code.
bool same(const BCD& a, const BCD& b) noexcept {
  // memcmp covers the whole digits array, so two numbers are the same only when stored alike, not
  // merely when equal in value.
  return std::memcmp(a.digits, b.digits, sizeof a.digits) == 0 && a.sign == b.sign &&
         a.getCondCode() == b.getCondCode();
}

// newEntry counts too, so a key that only changes that flag is still a change worth recording and
// undoing.
bool same(const RegisterSnapshot& a, const RegisterSnapshot& b) noexcept {
  return same(a.entry, b.entry) && same(a.accum, b.accum) && same(a.memory, b.memory) &&
         a.newEntry == b.newEntry;
}

// Whether a key or paste writes a line without rendering it: a message,
// a paste, or a key whose command writes one (tape_recorder.h).
bool writesLines(const TapeEntry& entry) noexcept {
  // A paste that reaches this test counts as writing a line, even when it leaves the registers as
  // they were, so record keeps it.
  if (!entry.message.empty() || entry.kind != EntryKind::Key) return true;
  return keyWritesLines(entry.id);
}

}  // namespace

Calculator::Calculator(BCD& entry, BCD& accum, BCD& memory) noexcept
    : engine_(entry, accum, memory) {}

CommandOutcome Calculator::press(unsigned short id) {
  // Taken before the engine runs, because record reads the registers afterwards and compares the
  // two.
  const RegisterSnapshot before = RegisterSnapshot::of(engine_);
  CommandOutcome outcome = engine_.execute(id);
  record(EntryKind::Key, id, {}, before, outcome);
  return outcome;
}

CommandOutcome Calculator::paste(std::string_view text) {
  const RegisterSnapshot before = RegisterSnapshot::of(engine_);
  CommandOutcome outcome = engine_.pasteEntry(text);
  record(EntryKind::Paste, 0, text, before, outcome);
  return outcome;
}

void Calculator::record(EntryKind kind, unsigned short id, std::string_view input,
                        const RegisterSnapshot& before, const CommandOutcome& outcome) {
  // A refusal by the tone changes nothing and writes nothing.
  if (outcome.beep) return;
  TapeEntry entry;
  entry.kind = kind;
  entry.id = id;
  entry.input = std::string(input);
  entry.before = before;
  entry.after = RegisterSnapshot::of(engine_);
  entry.message = outcome.message;
  // Only a command that writes no line can leave the registers as they
  // were and still be worth nothing; the others are rendered once, when
  // the tape takes them.
  if (same(entry.before, entry.after) && !writesLines(entry) && tape_.render(entry).empty()) {
    return;
  }
  // Counted before the append, which may both add lines at the end and drop old ones from the top.
  const std::size_t linesBefore = tape_.lines().size();
  Step step;
  step.kind = Step::Kind::Append;
  std::vector<TapeEntry> dropped;
  const std::size_t droppedLines = tape_.append(std::move(entry), &dropped);
  // The entry has been moved into the tape, so its serial is read back from there; undo finds the
  // entry by it.
  step.serial = tape_.entries().back().serial;
  for (TapeEntry& gone : dropped) step.entries.push_back(std::move(gone));
  // The step is stored before the listeners are told, so that a listener asking canUndo gets the
  // new answer.
  pushStep(std::move(step));
  CalculatorChange change;
  change.tape = CalculatorChange::TapeChange::Appended;
  change.dropped = droppedLines;
  // The drop hides part of the growth, so it is added back: with 10 lines before, 2 dropped and 11
  // now, 11 + 2 - 10 = 3 were appended.
  change.appended = tape_.lines().size() + droppedLines - linesBefore;
  tell(change);
}

void Calculator::pushStep(Step step) {
  // Undone steps refer to the tape as it was before this new step, so they can no longer be
  // redone.
  undone_.clear();
  steps_.push_back(std::move(step));
  if (steps_.size() > kUndoSteps) steps_.pop_front();
}

bool Calculator::undo() {
  if (steps_.empty()) return false;
  Step step = std::move(steps_.back());
  steps_.pop_back();
  // apply turns the step into its own inverse, which is why the same object can go on to undone_
  // for redo.
  apply(step, true);
  undone_.push_back(std::move(step));
  tellRewritten(true);
  return true;
}

bool Calculator::redo() {
  if (undone_.empty()) return false;
  Step step = std::move(undone_.back());
  undone_.pop_back();
  apply(step, false);
  // Not through pushStep, which would clear the steps still waiting to be redone. The depth limit
  // holds anyway: undo and redo only move steps between the two lists.
  steps_.push_back(std::move(step));
  tellRewritten(true);
  return true;
}

void Calculator::apply(Step& step, bool undoing) {
  std::deque<TapeEntry>& entries = tape_.editEntries();
  switch (step.kind) {
    case Step::Kind::Append:
      if (undoing) {
        // Looked up by serial, since an entry's index shifts as others drop off the top or are
        // removed.
        const std::optional<std::size_t> at = tape_.indexOf(step.serial);
        if (!at) break;
        step.entry = std::move(entries[*at]);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*at));
        std::size_t back = 0;
        // Walked from the back because each one is pushed to the front: for A, B the tape gets B
        // and then A, and so begins A, B again.
        for (auto gone = step.entries.rbegin(); gone != step.entries.rend(); ++gone) {
          back += gone->lineCount;
          entries.push_front(std::move(*gone));
        }
        step.entries.clear();
        // The lines that came back no longer count as dropped: 5 dropped with 2 back leaves 3. The
        // min keeps the unsigned difference from going below zero.
        tape_.setDroppedLines(tape_.droppedLines() - std::min(back, tape_.droppedLines()));
        putRegisters(step.entry.before);
      } else {
        // Copied first, because the next append moves the entry out of the step.
        const RegisterSnapshot after = step.entry.after;
        std::vector<TapeEntry> dropped;
        tape_.append(std::move(step.entry), &dropped);
        // The append can push entries off the top again, and they are kept for the next undo.
        for (TapeEntry& gone : dropped) step.entries.push_back(std::move(gone));
        putRegisters(after);
      }
      break;
    case Step::Kind::Edit: {
      const std::optional<std::size_t> at = tape_.indexOf(step.serial);
      if (!at) break;
      TapeEntry& entry = entries[*at];
      // Swapping leaves the previous version in the step, so undo and redo both run these same
      // lines and need not look at `undoing`.
      std::swap(entry.operand, step.entry.operand);
      std::swap(entry.input, step.entry.input);
      std::swap(entry.was, step.entry.was);
      std::swap(entry.note, step.entry.note);
      std::swap(entry.noteLine, step.entry.noteLine);
      if (step.replay) replayFrom(*at, entry.before);
      break;
    }
    case Step::Kind::Remove: {
      if (undoing) {
        // Serial 0, or a serial not found, means the tape's end. Otherwise the entries go in just
        // before the one that followed them.
        const std::size_t at =
            step.serial == 0 ? entries.size() : tape_.indexOf(step.serial).value_or(entries.size());
        // The registers the first removed entry ran from, copied before the entries are moved out;
        // the replay starts there.
        const RegisterSnapshot start = step.entries.front().before;
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at),
                       std::make_move_iterator(step.entries.begin()),
                       std::make_move_iterator(step.entries.end()));
        step.entries.clear();
        replayFrom(at, start);
      } else {
        const std::size_t end =
            step.serial == 0 ? entries.size() : tape_.indexOf(step.serial).value_or(entries.size());
        // The removed entries are those just before the one that follows
        // them; they are as many as were put back.
        const std::size_t count = step.count;
        // With the following entry at index 7 and a count of 3, end is 7 and begin is 4, so
        // entries 4, 5 and 6 go.
        const std::size_t begin = end - std::min(count, end);
        const RegisterSnapshot start = entries[begin].before;
        for (std::size_t i = begin; i < end; ++i) step.entries.push_back(std::move(entries[i]));
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(begin),
                      entries.begin() + static_cast<std::ptrdiff_t>(end));
        // What followed the removed entries now stands at `begin` and runs from the registers the
        // first of them had started with.
        replayFrom(begin, start);
      }
      break;
    }
    case Step::Kind::Swap: {
      // Entries, dropped lines and registers all change places with the step's, with no replay, so
      // a second swap brings back exactly what was there.
      std::swap(entries, step.entries);
      const std::size_t dropped = tape_.droppedLines();
      tape_.setDroppedLines(step.dropped);
      step.dropped = dropped;
      const RegisterSnapshot registers = RegisterSnapshot::of(engine_);
      putRegisters(step.registers);
      step.registers = registers;
      break;
    }
  }
  // The cases above change entries directly, so the tape's lines are rendered anew whichever one
  // ran.
  tape_.renderAll();
}

// `state` is taken by value because callers pass an entry's own `before`, which the loop writes
// to.
void Calculator::replayFrom(std::size_t index, RegisterSnapshot state) {
  std::deque<TapeEntry>& entries = tape_.editEntries();
  // Marks are cleared on the whole tape, also before `index`, so that they show only what the
  // latest replay changed.
  for (TapeEntry& entry : entries) {
    entry.changed = 0;
    entry.expected.clear();
  }
  for (std::size_t i = index; i < entries.size(); ++i) {
    TapeEntry& entry = entries[i];
    // Rendered before the entry is run again, since the run overwrites the registers and message
    // it is compared by.
    const std::vector<std::string> old = tape_.render(entry);
    engine_.restore(state.entry, state.accum, state.memory, state.newEntry);
    CommandOutcome outcome;
    switch (entry.kind) {
      case EntryKind::Key:
        entry.before = state;
        // A corrected key first gets its number pasted into Entry. `before` was set already, so it
        // holds the registers without that number.
        if (entry.operand) engine_.pasteEntry(*entry.operand);
        outcome = engine_.execute(entry.id);
        break;
      case EntryKind::Paste:
        entry.before = state;
        outcome = engine_.pasteEntry(entry.input);
        break;
      case EntryKind::Start:
        // Each run starts a new sum; Memory goes on.
        engine_.restore(BCD(), BCD(), state.memory, false);
        entry.before = state;
        break;
      case EntryKind::Text:
        entry.before = state;
        break;
    }
    entry.after = RegisterSnapshot::of(engine_);
    entry.message = outcome.beep ? std::string() : outcome.message;
    state = entry.after;
    const std::vector<std::string> now = tape_.render(entry);
    for (std::size_t line = 0; line < now.size() && line < 8; ++line) {
      if (line >= old.size() || old[line] != now[line]) entry.changed |= 1u << line;
    }
  }
  putRegisters(state);
}

void Calculator::putRegisters(const RegisterSnapshot& state) noexcept {
  engine_.restore(state.entry, state.accum, state.memory, state.newEntry);
}

bool Calculator::isCorrectable(std::size_t line) const {
  const std::optional<Tape::Place> place = tape_.placeOf(line);
  // Only an entry's first line can be its item line.
  if (!place || place->line != 0) return false;
  const TapeEntry& entry = tape_.entries()[place->entry];
  if (entry.kind == EntryKind::Key) return itemLineShowsEntry(entry.id);
  return entry.kind == EntryKind::Paste && entry.message.empty();
}

std::string Calculator::numberOf(std::size_t line) const {
  if (!isCorrectable(line)) return {};
  const TapeEntry& entry = tape_.entries()[tape_.placeOf(line)->entry];
  if (entry.kind == EntryKind::Key && entry.operand) return *entry.operand;
  // A key works on the number Entry held before it ran, while a paste's number is in Entry only
  // afterwards.
  return CalculatorEngine::displayTextOf(entry.kind == EntryKind::Key ? entry.before.entry
                                                                      : entry.after.entry);
}

CommandOutcome Calculator::correct(std::size_t line, std::string_view text) {
  CommandOutcome outcome;
  if (!isCorrectable(line)) return outcome;
  const PastedNumber pasted = pastedNumber(text);
  if (!pasted.value) {
    outcome.message = CalculatorEngine::kPasteRefused;
    outcome.refusal = {pasted.refusal, std::string(pasted.character)};
    return outcome;
  }
  const std::size_t index = tape_.placeOf(line)->entry;
  TapeEntry& entry = tape_.editEntries()[index];
  // The number is kept as the display would write it, not as the user typed it.
  const std::string number = CalculatorEngine::displayTextOf(*pasted.value);
  Step step;
  step.kind = Step::Kind::Edit;
  step.serial = entry.serial;
  // apply swaps all five fields, so those that must not change are filled with their present
  // values. A key takes the number as its operand and keeps its input; a paste does the reverse.
  step.entry.operand = number;
  step.entry.input = number;
  // Read before apply, while the line still has its old number; after a second correction it is
  // the first correction's number.
  step.entry.was = numberOf(line);
  step.entry.note = entry.note;
  step.entry.noteLine = entry.noteLine;
  if (entry.kind == EntryKind::Key) step.entry.input = entry.input;
  if (entry.kind == EntryKind::Paste) step.entry.operand = entry.operand;
  apply(step, false);
  pushStep(std::move(step));
  tellRewritten(true);
  outcome.refresh = {RegisterId::Entry, RegisterId::Accum};
  return outcome;
}

bool Calculator::isRemovable(std::size_t line) const {
  const std::optional<Tape::Place> place = tape_.placeOf(line);
  if (!place) return false;
  const EntryKind kind = tape_.entries()[place->entry].kind;
  return kind == EntryKind::Key || kind == EntryKind::Paste;
}

bool Calculator::remove(std::size_t line) {
  if (!isRemovable(line)) return false;
  const std::deque<TapeEntry>& entries = tape_.entries();
  const std::size_t index = tape_.placeOf(line)->entry;
  // The keys just before it that wrote no line keyed its number.
  std::size_t begin = index;
  // For the keys +, 1, 2, + with the last one removed, begin moves from 3 to 1, where the first +
  // wrote a line and stops it; count is then 3.
  while (begin > 0 && entries[begin - 1].kind == EntryKind::Key &&
         entries[begin - 1].lineCount == 0) {
    --begin;
  }
  Step step;
  step.kind = Step::Kind::Remove;
  step.serial = index + 1 < entries.size() ? entries[index + 1].serial : 0;
  step.count = index + 1 - begin;
  apply(step, false);
  pushStep(std::move(step));
  tellRewritten(true);
  return true;
}

bool Calculator::setNote(std::size_t line, std::string_view note) {
  const std::optional<Tape::Place> place = tape_.placeOf(line);
  if (!place) return false;
  const TapeEntry& entry = tape_.entries()[place->entry];
  Step step;
  step.kind = Step::Kind::Edit;
  step.serial = entry.serial;
  // A note alters no number, so no replay is needed and the marks of earlier corrections stay.
  step.replay = false;
  step.entry.operand = entry.operand;
  step.entry.input = entry.input;
  step.entry.was = entry.was;
  step.entry.note = std::string(oneTapeLine(note));
  // An entry holds one note, so a note on another of its lines replaces the one before.
  step.entry.noteLine = place->line;
  apply(step, false);
  pushStep(std::move(step));
  tellRewritten(true);
  return true;
}

bool Calculator::restoreMemory(std::string_view text) {
  if (!engine_.restoreMemory(text)) return false;
  CalculatorChange change;
  change.registers = true;
  tell(change);
  return true;
}

void Calculator::appendLines(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  const std::size_t linesBefore = tape_.lines().size();
  std::size_t dropped = 0;
  // Only the lines the tape keeps are taken.
  const std::size_t first = lines.size() > kTapeMaxLines ? lines.size() - kTapeMaxLines : 0;
  for (std::size_t i = first; i < lines.size(); ++i) {
    TapeEntry entry;
    entry.kind = EntryKind::Text;
    entry.input = std::string(oneTapeLine(lines[i]));
    // Both snapshots are the present registers, as a text line computes nothing. No undo step is
    // pushed for it.
    entry.before = entry.after = RegisterSnapshot::of(engine_);
    dropped += tape_.append(std::move(entry));
  }
  CalculatorChange change;
  change.tape = CalculatorChange::TapeChange::Appended;
  // Listeners can only drop lines they have seen. When more went than stood there before, some new
  // lines went too, and the change is told as a rewrite below.
  change.dropped = std::min(dropped, linesBefore);
  change.appended = tape_.lines().size() + change.dropped - linesBefore;
  if (dropped > linesBefore) change.tape = CalculatorChange::TapeChange::Rewritten;
  tell(change);
}

void Calculator::clearTape() {
  if (tape_.entries().empty() && tape_.droppedLines() == 0) return;
  Step step;
  step.kind = Step::Kind::Swap;
  // The step starts with an empty tape, no dropped lines and the present registers, so swapping it
  // in empties the tape and leaves the registers alone.
  step.registers = RegisterSnapshot::of(engine_);
  apply(step, false);
  pushStep(std::move(step));
  tellRewritten(true);
}

void Calculator::restoreTape(std::vector<TapeEntry> entries, const RegisterSnapshot& start,
                             std::size_t droppedLines) {
  std::deque<TapeEntry>& tape = tape_.editEntries();
  tape.clear();
  // The marks of the corrections made before are kept with the entries.
  std::vector<std::pair<std::uint8_t, std::string>> marks;
  for (TapeEntry& entry : entries) {
    entry.serial = tape_.nextSerial();
    // Copied here because replayFrom clears the marks on every entry.
    marks.emplace_back(entry.changed, entry.expected);
    tape.push_back(std::move(entry));
  }
  if (!tape.empty() && tape.back().kind != EntryKind::Start) {
    // Inside this block the name hides the parameter `start`, which the replay below uses.
    TapeEntry start;
    start.kind = EntryKind::Start;
    start.serial = tape_.nextSerial();
    tape.push_back(std::move(start));
  }
  tape_.setDroppedLines(droppedLines);
  replayFrom(0, start);
  for (std::size_t i = 0; i < tape.size(); ++i) {
    // A Start entry added above has no saved mark and gets none.
    tape[i].changed = i < marks.size() ? marks[i].first : 0;
    tape[i].expected = i < marks.size() ? std::move(marks[i].second) : std::string();
  }
  tape_.renderAll();
  // The old steps name serials and entries of the tape just replaced.
  steps_.clear();
  undone_.clear();
  tellRewritten(true);
}

RegisterSnapshot Calculator::startOfTape() const {
  if (tape_.entries().empty()) return RegisterSnapshot::of(engine_);
  return tape_.entries().front().before;
}

void Calculator::setWords(TapeWords words) {
  tape_.setWords(std::move(words));
  // Only the wording changes, so the register displays need no redraw.
  tellRewritten(false);
}

void Calculator::tellRewritten(bool registers) {
  CalculatorChange change;
  change.tape = CalculatorChange::TapeChange::Rewritten;
  change.registers = registers;
  tell(change);
}

int Calculator::addListener(Listener listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  // The number goes up with each listener and is not given back on removal, so an old number
  // cannot remove a newer listener.
  return nextListener_++;
}

void Calculator::removeListener(int id) {
  std::erase_if(listeners_, [id](const auto& listener) { return listener.first == id; });
}

void Calculator::tell(const CalculatorChange& change) {
  // Listeners are called in the order they were added. The loop walks listeners_ itself, so a
  // listener must not add or remove one while it is being called.
  for (const auto& [id, listener] : listeners_) listener(change);
}

}  // namespace pennaru
