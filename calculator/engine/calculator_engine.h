// The calculator's engine: the meaning of every key, with no window system.
//
// The engine works on three registers it is given by reference (the process
// has one set, see registers.h; tests hand it fresh ones) and keeps one flag
// of its own, newEntry. `execute` takes the command id of a key (control_ids.h),
// changes the registers and the flag, and returns what the window must do:
// sound the tone or show a message, then redraw registers in order, then
// perhaps end the dialog.
#ifndef PENNARU_CALCULATOR_ENGINE_CALCULATOR_ENGINE_H_
#define PENNARU_CALCULATOR_ENGINE_CALCULATOR_ENGINE_H_

#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/engine/refusal.h"
#include "calculator/engine/translatable.h"
#include "decimal/bcd.h"

namespace pennaru {

enum class RegisterId { Entry, Accum, Memory };

// Every register, in the order of RegisterId's values.
inline constexpr RegisterId kRegisterIds[] = {RegisterId::Entry, RegisterId::Accum,
                                              RegisterId::Memory};
inline constexpr std::size_t kRegisterCount = std::size(kRegisterIds);

// What one key asks of the window, to be carried out in field order: the
// tone or the message first (the message box is modal; the refreshes wait for
// it to close), then each refresh in list order, then the dismissal.
// At most one of `message` and `beep` is set. `refusal` changes nothing of
// that order: it tells the window which refusal the tone or the message
// stands for, so that it can say why beside them.
struct CommandOutcome {
  std::string message;              // text for the message box, empty when none
  bool beep = false;                // sound the error tone (120 Hz, 100 ms)
  std::vector<RegisterId> refresh;  // registers to redraw, in this order (at most two)
  bool dismiss = false;             // end the dialog with result 1
  Refusal refusal;                  // why the command was refused; reason None when it was not
};

class CalculatorEngine {
 public:
  CalculatorEngine(BCD& entry, BCD& accum, BCD& memory) noexcept;

  // Runs the command with this id. An id that is no command changes nothing
  // and returns an empty outcome.
  CommandOutcome execute(unsigned short id);

  // Every message `execute` can put in an outcome, exactly as the user sees
  // it (one of them ends with a blank), in the order of the keys that show
  // them. The message of a refused paste is kPasteRefused.
  static std::span<const char* const> executeMessages() noexcept;

  // The message of a refused paste.
  static constexpr const char* kPasteRefused = PENNARU_TR_NOOP(
      "pennaru::Messages", "Clipboard does not hold a whole number of at most 32 digits");

  // Puts a pasted number into Entry the way "MR" puts Memory there: Entry
  // takes the value (condition code 0), newEntry becomes false, and the
  // outcome redraws Entry. `text` is UTF-8; what it may hold is told in
  // pasted_number.h: a whole number of at most 32 significant digits, its
  // digits grouped in threes or not, or a line copied from the tape. Any
  // other text changes nothing and returns kPasteRefused as the message,
  // with the reason (a Paste RefusalReason) in the outcome's refusal.
  // Every text displayText produces is accepted and gives back the same
  // value.
  CommandOutcome pasteEntry(std::string_view text);

  // The user's locale's digit-group and decimal separators (UTF-8), which
  // pasteEntry reads as that locale writes numbers (PasteLocale in
  // pasted_number.h): the window hands them over once. Until then, and with
  // an empty group separator, only the usual separators are taken.
  void setPasteLocale(std::string_view groupSeparator, std::string_view decimalSeparator);

  // Memory as it was kept from an earlier run: `text` is a text displayText
  // wrote ("+42", "-0"), a sign followed by decimal digits, at most 32 of
  // them significant. Memory takes that value with condition code 0, and
  // nothing else changes; the window redraws Memory. Any other text leaves
  // Memory as it was and returns false.
  bool restoreMemory(std::string_view text);

  // Puts the three registers (digits, sign and condition code) and newEntry
  // back exactly as they were at an earlier moment, as taking a key back
  // needs. No key does this; nothing is computed.
  void restore(const BCD& entry, const BCD& accum, const BCD& memory, bool newEntry) noexcept;

  // The register as shown: format with 0 decimals ("+0", "-123"; at most 33
  // characters).
  std::string displayText(RegisterId id) const;
  // The same text for any value.
  static std::string displayTextOf(const BCD& value);

  const BCD& entry() const noexcept { return entry_; }
  const BCD& accum() const noexcept { return accum_; }
  const BCD& memory() const noexcept { return memory_; }
  bool isNewEntry() const noexcept { return newEntry_ != 0; }

 private:
  CommandOutcome digitKey(int digit);
  CommandOutcome arithmeticKey(unsigned short id);
  CommandOutcome memoryArithmeticKey(unsigned short id);
  CommandOutcome shiftKey(unsigned short id);
  CommandOutcome otherKey(unsigned short id);

  int shiftCountFromEntry() const noexcept;
  static void assignKeepingOnFailure(BCD& target, const BCD& result) noexcept;

  BCD& entry_;
  BCD& accum_;
  BCD& memory_;
  std::string pasteGroupSeparator_;
  std::string pasteDecimalSeparator_ = ".";
  int newEntry_ = 0;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_ENGINE_CALCULATOR_ENGINE_H_
