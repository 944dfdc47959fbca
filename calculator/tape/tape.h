// The calculator's tape as a list of entries: one for each command that
// changed something or wrote a line, one for each paste, and one for each
// line no key wrote (a notice, a line kept from an earlier run). No window
// system and no engine of its own: the calculator (calculator.h) records,
// corrects and takes back the entries, the tape window shows the lines, the
// keeper keeps the entries.
//
// An entry holds what the command was (its id, or the pasted text, and the
// number a correction gave it), the registers before and after it, the
// message of its outcome as the engine gave it, and a note. Its lines are
// rendered from those with the tape recorder's rules and columns
// (tape_recorder.h), in the words the window hands over (TapeWords: the
// "Paste" label and the messages in the user's language; in English and the
// C locale, the recorder's own), and kept in one list, oldest first, so that
// showing and keeping them costs no rendering. What the tape says about a
// line besides (a correction's old number, a mark on a line that a
// correction changed, a note) is its annotation, shown after the line
// (annotatedLine); the lines themselves stay as the recorder wrote them, so
// that a line copied from the tape pastes back into Entry.
//
// The tape keeps at most kTapeMaxLines lines: when an entry takes it past
// them, whole entries drop off its top, oldest first, and the tape counts
// the lines that went (droppedLines). Entries that write no line (a digit
// key) count against kMaxEntries, so that the tape's memory stays bounded
// however long the calculator runs.
#ifndef PENNARU_CALCULATOR_TAPE_TAPE_H_
#define PENNARU_CALCULATOR_TAPE_TAPE_H_

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculator/engine/tape_format.h"
#include "calculator/engine/translatable.h"
#include "calculator/tape/tape_recorder.h"

namespace pennaru {

// The tape's own words, in English as written here; the window hands over
// their translations (PENNARU_TR_NOOP marks them for the .ts files).
inline constexpr const char* kTapeChangedMark =
    PENNARU_TR_NOOP("pennaru::Tape", "changed by a correction");
//: %1 is the number the line held before it was corrected: "+100"
inline constexpr const char* kTapeWasMark = PENNARU_TR_NOOP("pennaru::Tape", "was %1");
//: %1 is the number of lines: "1234"
inline constexpr const char* kTapeDroppedNote =
    PENNARU_TR_NOOP("pennaru::Tape", "%1 earlier lines are gone from the tape");
//: A total line of an opened tape that its keys, run again, do not give
inline constexpr const char* kTapeNotReproducedMark =
    PENNARU_TR_NOOP("pennaru::Tape", "not what its keys give: %1");

// The tape's own words, as the window hands them to the renderer.
struct TapeWords {
  // The label of a paste's item line.
  std::string paste = kTapePaste;
  // A message of the engine as the user reads it; unset: as the engine
  // wrote it.
  std::function<std::string(const std::string&)> message;
  // The annotations; "%1" stands for the number or the count.
  std::string changed = kTapeChangedMark;
  std::string was = kTapeWasMark;
  std::string dropped = kTapeDroppedNote;
  std::string notReproduced = kTapeNotReproducedMark;
};

enum class EntryKind : std::uint8_t {
  Key,    // a command id sent to the engine's execute
  Paste,  // a text given to the engine's pasteEntry
  Text,   // a line no key wrote: it is shown as it stands, never run again
  Start,  // a new run of the calculator: Entry and Accum start at +0 again
};

struct TapeEntry {
  EntryKind kind = EntryKind::Key;
  unsigned short id = 0;  // Key: the command id
  std::string input;      // Paste: the pasted text; Text: the line
  // Key: the number a correction put in Entry for the command, as the
  // display writes it; the command runs on it in place of Entry.
  std::optional<std::string> operand;
  // The number the item line held before its last correction; empty when
  // never corrected.
  std::string was;
  RegisterSnapshot before;  // as the command ran: with its corrected operand
  RegisterSnapshot after;
  std::string message;  // the outcome's message as the engine gave it, empty when none
  std::string note;     // the user's note, on line noteLine of the entry's lines
  std::size_t noteLine = 0;
  // Lines of this entry that the last correction changed (bit i: line i),
  // or, on an opened tape, totals its keys did not give.
  std::uint8_t changed = 0;
  // An opened tape's total as the file had it, where the replay differs.
  std::string expected;
  std::size_t lineCount = 0;  // how many of the tape's lines are this entry's
  std::uint64_t serial = 0;   // the entry's number on this tape, never reused
};

class Tape {
 public:
  // The most entries the tape holds, lines or none.
  static constexpr std::size_t kMaxEntries = 2 * kTapeMaxLines;

  // Oldest first.
  const std::deque<TapeEntry>& entries() const noexcept { return entries_; }
  // Every line of every entry, oldest first, each one line of at most
  // kTapeMaxLineBytes (oneTapeLine).
  const std::deque<std::string>& lines() const noexcept { return lines_; }
  // How many lines dropped off the top since the tape was last emptied.
  std::size_t droppedLines() const noexcept { return droppedLines_; }
  // Counts every change (an entry added, the tape emptied or rendered anew),
  // so that a reader can tell whether the tape changed since it last looked.
  std::uint64_t revision() const noexcept { return revision_; }
  const TapeWords& words() const noexcept { return words_; }

  // The lines of `entry` as the tape shows them.
  std::vector<std::string> render(const TapeEntry& entry) const;

  // Where a line is: the index of its entry and the line's place among the
  // entry's lines. nullopt past the last line.
  struct Place {
    std::size_t entry = 0;
    std::size_t line = 0;
  };
  std::optional<Place> placeOf(std::size_t line) const noexcept;
  // The index of the entry's first line.
  std::size_t firstLineOf(std::size_t entry) const noexcept;
  // The index of the entry with this serial, or nullopt.
  std::optional<std::size_t> indexOf(std::uint64_t serial) const noexcept;

  // What the tape says about the line besides its text (empty when
  // nothing): its mark, its old number, its note, joined by "; ".
  std::string annotation(std::size_t line) const;
  // The same for line `line` of `entry`, without looking the line up.
  std::string annotationOf(const TapeEntry& entry, std::size_t line) const;
  // The line and its annotation after it, in a column of their own.
  std::string annotatedLine(std::size_t line) const;
  static std::string annotated(std::string line, const std::string& annotation);
  // Every line with its annotation, oldest first.
  std::vector<std::string> annotatedLines() const;
  // The note at the top of a tape whose earlier lines dropped off; empty
  // when none did.
  std::string droppedNote() const;

  // Adds an entry at the end with its lines, numbering it, and returns how
  // many lines dropped off the top to make room; the entries that dropped
  // go to `droppedEntries` when it is given.
  std::size_t append(TapeEntry entry, std::vector<TapeEntry>* droppedEntries = nullptr);
  // Empties the tape.
  void clear() noexcept;
  // Renders every line again in these words.
  void setWords(TapeWords words);

  // For the calculator's corrections and undo: the entries to change in
  // place, then renderAll. The lines stay as they were until then.
  std::deque<TapeEntry>& editEntries() noexcept { return entries_; }
  void setDroppedLines(std::size_t dropped) noexcept { droppedLines_ = dropped; }
  // Numbers an entry that comes onto the tape.
  std::uint64_t nextSerial() noexcept { return ++serial_; }
  // Renders every line again from the entries.
  void renderAll();

 private:
  std::deque<TapeEntry> entries_;
  std::deque<std::string> lines_;
  std::size_t droppedLines_ = 0;
  std::uint64_t revision_ = 0;
  std::uint64_t serial_ = 0;
  TapeWords words_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_TAPE_TAPE_H_
