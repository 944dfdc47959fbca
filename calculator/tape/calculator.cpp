// The engine and its tape.
#include "calculator/tape/calculator.h"

#include <algorithm>
#include <cstring>

namespace pennaru {

namespace {

// The same digits, sign and condition code.
bool same(const BCD& a, const BCD& b) noexcept {
  return std::memcmp(a.digits, b.digits, sizeof a.digits) == 0 && a.sign == b.sign &&
         a.getCondCode() == b.getCondCode();
}

bool same(const RegisterSnapshot& a, const RegisterSnapshot& b) noexcept {
  return same(a.entry, b.entry) && same(a.accum, b.accum) && same(a.memory, b.memory) &&
         a.newEntry == b.newEntry;
}

}  // namespace

Calculator::Calculator(BCD& entry, BCD& accum, BCD& memory) noexcept
    : engine_(entry, accum, memory) {}

CommandOutcome Calculator::press(unsigned short id) {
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
  if (same(entry.before, entry.after) && tape_.render(entry).empty()) return;
  const std::size_t linesBefore = tape_.lines().size();
  const std::size_t dropped = tape_.append(std::move(entry));
  CalculatorChange change;
  change.tape = CalculatorChange::TapeChange::Appended;
  change.dropped = dropped;
  change.appended = tape_.lines().size() + dropped - linesBefore;
  tell(change);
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
    entry.before = entry.after = RegisterSnapshot::of(engine_);
    dropped += tape_.append(std::move(entry));
  }
  CalculatorChange change;
  change.tape = CalculatorChange::TapeChange::Appended;
  change.dropped = std::min(dropped, linesBefore);
  change.appended = tape_.lines().size() + change.dropped - linesBefore;
  if (dropped > linesBefore) change.tape = CalculatorChange::TapeChange::Rewritten;
  tell(change);
}

void Calculator::clearTape() {
  tape_.clear();
  CalculatorChange change;
  change.tape = CalculatorChange::TapeChange::Rewritten;
  tell(change);
}

void Calculator::setWords(TapeWords words) {
  tape_.setWords(std::move(words));
  CalculatorChange change;
  change.tape = CalculatorChange::TapeChange::Rewritten;
  tell(change);
}

int Calculator::addListener(Listener listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void Calculator::removeListener(int id) {
  std::erase_if(listeners_, [id](const auto& listener) { return listener.first == id; });
}

void Calculator::tell(const CalculatorChange& change) {
  for (const auto& [id, listener] : listeners_) listener(change);
}

}  // namespace pennaru
