// The tape's entries and lines.
#include "calculator/tape/tape.h"

#include <utility>

namespace pennaru {

std::vector<std::string> Tape::render(const TapeEntry& entry) const {
  std::vector<std::string> lines;
  CommandOutcome outcome;
  if (!entry.message.empty()) {
    outcome.message = words_.message ? words_.message(entry.message) : entry.message;
  }
  switch (entry.kind) {
    case EntryKind::Key:
      lines = tapeLines(entry.id, entry.before, entry.after, outcome);
      break;
    case EntryKind::Paste:
      lines = pasteTapeLines(entry.after, outcome, words_.paste.c_str());
      break;
    case EntryKind::Text:
      lines.push_back(entry.input);
      break;
  }
  for (std::string& line : lines) line = std::string(oneTapeLine(line));
  return lines;
}

std::size_t Tape::append(TapeEntry entry) {
  std::vector<std::string> added = render(entry);
  entry.lineCount = added.size();
  for (std::string& line : added) lines_.push_back(std::move(line));
  entries_.push_back(std::move(entry));
  std::size_t dropped = 0;
  while (entries_.size() > 1 && (lines_.size() > kTapeMaxLines || entries_.size() > kMaxEntries)) {
    const std::size_t count = entries_.front().lineCount;
    for (std::size_t i = 0; i < count; ++i) lines_.pop_front();
    entries_.pop_front();
    dropped += count;
  }
  droppedLines_ += dropped;
  ++revision_;
  return dropped;
}

void Tape::clear() noexcept {
  entries_.clear();
  lines_.clear();
  droppedLines_ = 0;
  ++revision_;
}

void Tape::setWords(TapeWords words) {
  words_ = std::move(words);
  renderAll();
}

void Tape::renderAll() {
  lines_.clear();
  for (TapeEntry& entry : entries_) {
    std::vector<std::string> lines = render(entry);
    entry.lineCount = lines.size();
    for (std::string& line : lines) lines_.push_back(std::move(line));
  }
  ++revision_;
}

}  // namespace pennaru
