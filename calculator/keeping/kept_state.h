// The file that keeps Memory and the tape between runs: its format, written
// and read as text, with no file system and no window system.
//
// Plain UTF-8 text a person can read, lines ended by '\n':
//
//   pennaru-state 1                  the format and its version
//   memory +42                       Memory as the display shows it, ungrouped
//   tape 3                           how many tape lines follow
//                               +100 -
//                               +100 *      the tape lines, as the tape
//   --------------------------------- C     writes them (ungrouped), newest last
//   end                              the end of the file
//
// Nothing may follow "end". A file that ends early, holds fewer or more tape
// lines than it says, or has any other first line is refused as a whole, so
// a reader never takes half a file. So is one the tape could not hold as it
// stands: more lines than the tape keeps (kTapeMaxLines), a line longer than
// the tape holds (kTapeMaxLineBytes) or one with a character that would show
// it as two (oneTapeLine). Such a file was not written by this program, and
// taking only its newest or shortened lines would be taking half of it.
// Accum, Entry and the settings are not in it.
#ifndef PENNARU_CALCULATOR_KEEPING_KEPT_STATE_H_
#define PENNARU_CALCULATOR_KEEPING_KEPT_STATE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/engine/tape_format.h"

namespace pennaru {

// The first line of the format's current version. A later version would
// change the number; this reader refuses any other.
inline constexpr std::string_view kKeptStateHeader = "pennaru-state 1";

// No file of this format is larger: every line at most kTapeMaxLineBytes and
// its '\n', the tape's lines and four more. A reader need not look further.
inline constexpr std::size_t kMaxKeptStateBytes = (kTapeMaxLines + 4) * (kTapeMaxLineBytes + 1);

struct KeptState {
  std::string memory = "+0";      // Memory's displayText
  std::vector<std::string> tape;  // the tape's lines, oldest first, without '\n'

  friend bool operator==(const KeptState&, const KeptState&) = default;
};

// The file's text, always one the reader takes back: the newest
// kTapeMaxLines lines, each as the tape holds it (oneTapeLine; the tape's
// lines always are), and Memory's text likewise.
std::string writeKeptState(const KeptState& state);

// The state a file's text holds, or nullopt when the text is not a whole file
// of this format. The memory text is taken as it stands: whether it is a
// number is for the engine to say (CalculatorEngine::restoreMemory).
std::optional<KeptState> readKeptState(std::string_view text);

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_KEEPING_KEPT_STATE_H_
