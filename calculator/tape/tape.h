// The calculator's tape as a list of entries: one for each command that
// changed something or wrote a line, one for each paste, and one for each
// line no key wrote (a notice, a line kept from an earlier run). No window
// system and no engine of its own: the calculator (calculator.h) records the
// entries, the tape window shows the lines, the keeper keeps them.
//
// An entry holds what the command was (its id, or the pasted text), the
// registers before and after it, the message of its outcome as the engine
// gave it, and a note. Its lines are rendered from those with the tape
// recorder's rules and columns (tape_recorder.h), in the words the window
// hands over (TapeWords: the "Paste" label and the messages in the user's
// language; in English and the C locale, the recorder's own), and kept in
// one list, oldest first, so that showing and keeping them costs no
// rendering.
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
#include <string>
#include <vector>

#include "calculator/engine/tape_format.h"
#include "calculator/tape/tape_recorder.h"

namespace pennaru {

// The tape's own words, as the window hands them to the renderer.
struct TapeWords {
  // The label of a paste's item line.
  std::string paste = kTapePaste;
  // A message of the engine as the user reads it; unset: as the engine
  // wrote it.
  std::function<std::string(const std::string&)> message;
};

enum class EntryKind : std::uint8_t {
  Key,    // a command id sent to the engine's execute
  Paste,  // a text given to the engine's pasteEntry
  Text,   // a line no key wrote: it is shown as it stands, never run again
};

struct TapeEntry {
  EntryKind kind = EntryKind::Key;
  unsigned short id = 0;  // Key: the command id
  std::string input;      // Paste: the pasted text; Text: the line
  RegisterSnapshot before;
  RegisterSnapshot after;
  std::string message;        // the outcome's message as the engine gave it, empty when none
  std::string note;           // the user's note on the entry's lines, empty when none
  std::size_t lineCount = 0;  // how many of the tape's lines are this entry's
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

  // The lines of `entry` as the tape shows them.
  std::vector<std::string> render(const TapeEntry& entry) const;

  // Adds an entry at the end with its lines, and returns how many lines
  // dropped off the top to make room.
  std::size_t append(TapeEntry entry);
  // Empties the tape.
  void clear() noexcept;
  // Renders every line again in these words.
  void setWords(TapeWords words);

 private:
  void renderAll();

  std::deque<TapeEntry> entries_;
  std::deque<std::string> lines_;
  std::size_t droppedLines_ = 0;
  std::uint64_t revision_ = 0;
  TapeWords words_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_TAPE_TAPE_H_
