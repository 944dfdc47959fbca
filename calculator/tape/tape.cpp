// The tape's entries and lines.
#include "calculator/tape/tape.h"

#include <utility>

#include "calculator/engine/pasted_number.h"

namespace pennaru {

namespace {

// `text` with its "%1" replaced by `value`.
std::string filled(const std::string& text, const std::string& value) {
  std::string result = text;
  const std::size_t at = result.find("%1");
  if (at != std::string::npos) result.replace(at, 2, value);
  return result;
}

}  // namespace

std::vector<std::string> Tape::render(const TapeEntry& entry) const {
  std::vector<std::string> lines;
  CommandOutcome outcome;
  if (!entry.message.empty()) {
    outcome.message = words_.message ? words_.message(entry.message) : entry.message;
  }
  switch (entry.kind) {
    case EntryKind::Key:
      if (entry.operand) {
        // The command ran on its corrected number in place of Entry.
        RegisterSnapshot before = entry.before;
        if (const PastedNumber operand = pastedNumber(*entry.operand); operand.value) {
          before.entry = *operand.value;
        }
        lines = tapeLines(entry.id, before, entry.after, outcome);
      } else {
        lines = tapeLines(entry.id, entry.before, entry.after, outcome);
      }
      break;
    case EntryKind::Paste:
      lines = pasteTapeLines(entry.after, outcome, words_.paste.c_str());
      break;
    case EntryKind::Text:
      lines.push_back(entry.input);
      break;
    case EntryKind::Start:
      break;
  }
  for (std::string& line : lines) line = std::string(oneTapeLine(line));
  return lines;
}

std::optional<Tape::Place> Tape::placeOf(std::size_t line) const noexcept {
  if (line >= lines_.size()) return std::nullopt;
  // From the nearer end: the line cursor is mostly on the newest lines.
  if (line >= lines_.size() / 2) {
    std::size_t end = lines_.size();
    for (std::size_t i = entries_.size(); i-- > 0;) {
      const std::size_t first = end - entries_[i].lineCount;
      if (line >= first && entries_[i].lineCount > 0) return Place{i, line - first};
      end = first;
    }
    return std::nullopt;
  }
  std::size_t first = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const std::size_t count = entries_[i].lineCount;
    if (line < first + count) return Place{i, line - first};
    first += count;
  }
  return std::nullopt;
}

std::size_t Tape::firstLineOf(std::size_t entry) const noexcept {
  std::size_t first = 0;
  for (std::size_t i = 0; i < entry && i < entries_.size(); ++i) first += entries_[i].lineCount;
  return first;
}

std::optional<std::size_t> Tape::indexOf(std::uint64_t serial) const noexcept {
  // Serials grow along the tape (an entry put back keeps its own), so the
  // search could halve; a tape is short enough to walk from the newest end.
  for (std::size_t i = entries_.size(); i-- > 0;) {
    if (entries_[i].serial == serial) return i;
  }
  return std::nullopt;
}

std::string Tape::annotation(std::size_t line) const {
  const std::optional<Place> place = placeOf(line);
  if (!place) return {};
  return annotationOf(entries_[place->entry], place->line);
}

std::string Tape::annotationOf(const TapeEntry& entry, std::size_t line) const {
  std::string text;
  const auto add = [&text](const std::string& part) {
    if (!text.empty()) text += "; ";
    text += part;
  };
  // A corrected line says what it was instead.
  const bool corrected = line == 0 && !entry.was.empty();
  if (line < 8 && (entry.changed & (1u << line)) != 0 && !corrected) {
    add(entry.expected.empty() ? words_.changed : filled(words_.notReproduced, entry.expected));
  }
  if (line == 0 && !entry.was.empty()) add(filled(words_.was, entry.was));
  // A note stays on the entry's last line when a correction took its own.
  const std::size_t noteLine = entry.noteLine < entry.lineCount || entry.lineCount == 0
                                   ? entry.noteLine
                                   : entry.lineCount - 1;
  if (line == noteLine && !entry.note.empty()) add(entry.note);
  return text;
}

std::string Tape::annotatedLine(std::size_t line) const {
  if (line >= lines_.size()) return {};
  return annotated(lines_[line], annotation(line));
}

// The annotations start in one column, two blanks after the widest item
// line; a longer line (a message) takes them two blanks after its end.
std::string Tape::annotated(std::string line, const std::string& annotation) {
  if (annotation.empty()) return line;
  if (line.size() < kTapeItemWidth) line.resize(kTapeItemWidth, ' ');
  line += "  ";
  line += annotation;
  return line;
}

std::vector<std::string> Tape::annotatedLines() const {
  std::vector<std::string> lines;
  lines.reserve(lines_.size());
  std::size_t line = 0;
  for (const TapeEntry& entry : entries_) {
    for (std::size_t i = 0; i < entry.lineCount && line < lines_.size(); ++i, ++line) {
      // A line is cut to one line when it is rendered; only an annotated
      // one has to be cut again. Most lines have none, and are copied as
      // they are: a save of a full tape copies 10,000 lines.
      std::string annotation = annotationOf(entry, i);
      if (annotation.empty()) {
        lines.push_back(lines_[line]);
      } else {
        lines.push_back(std::string(oneTapeLine(annotated(lines_[line], annotation))));
      }
    }
  }
  return lines;
}

std::string Tape::droppedNote() const {
  if (droppedLines_ == 0) return {};
  return filled(words_.dropped, std::to_string(droppedLines_));
}

std::size_t Tape::append(TapeEntry entry, std::vector<TapeEntry>* droppedEntries) {
  std::vector<std::string> added = render(entry);
  entry.lineCount = added.size();
  if (entry.serial == 0) entry.serial = nextSerial();
  for (std::string& line : added) lines_.push_back(std::move(line));
  entries_.push_back(std::move(entry));
  std::size_t dropped = 0;
  while (entries_.size() > 1 && (lines_.size() > kTapeMaxLines || entries_.size() > kMaxEntries)) {
    const std::size_t count = entries_.front().lineCount;
    for (std::size_t i = 0; i < count; ++i) lines_.pop_front();
    if (droppedEntries != nullptr) droppedEntries->push_back(std::move(entries_.front()));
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
