// The meaning of every key of the calculator.
#include "calculator/engine/calculator_engine.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "calculator/engine/control_ids.h"
#include "calculator/engine/pasted_number.h"
#include "calculator/engine/translatable.h"

namespace pennaru {

namespace {

// Every text the engine can show, exactly as the user sees it in English;
// the window shows it translated (translatable.h).
constexpr const char* kDivideByZero = PENNARU_TR_NOOP(
    "pennaru::Messages", "Divide by zero error ");  // the trailing blank belongs to it
constexpr const char* kMultiplyOverflow =
    PENNARU_TR_NOOP("pennaru::Messages", "Multiply overflow error");
constexpr const char* kAdderFailed =
    PENNARU_TR_NOOP("pennaru::Messages", "non-zero condition code from BCD Adder");
constexpr const char* kShiftAmountTooLarge =
    PENNARU_TR_NOOP("pennaru::Messages", "Shift Amount in Entry Register is > 32");
constexpr const char* kShiftLeftTooLarge =
    PENNARU_TR_NOOP("pennaru::Messages", "Shft Amt + Sig Digits is > 32");
constexpr const char* kShiftRightFailed =
    PENNARU_TR_NOOP("pennaru::Messages", "Non-zero condcode returned on shift right");
constexpr const char* kShiftRightRoundFailed =
    PENNARU_TR_NOOP("pennaru::Messages", "Non-zero condcode returned on shift right, round");
constexpr const char* kShiftRightCoupledFailed =
    PENNARU_TR_NOOP("pennaru::Messages", "Non-zero condcode returned on shift right coupled");
constexpr const char* kShiftLeftFailed =
    PENNARU_TR_NOOP("pennaru::Messages", "Non-zero condcode returned on shift left");
constexpr const char* kDeleteFailed =
    PENNARU_TR_NOOP("pennaru::Messages", "Non-zero condcode returned on delete/shift right");

constexpr const char* kExecuteMessages[] = {
    kDivideByZero,      kMultiplyOverflow, kAdderFailed,           kShiftAmountTooLarge,
    kShiftLeftTooLarge, kShiftRightFailed, kShiftRightRoundFailed, kShiftRightCoupledFailed,
    kShiftLeftFailed,   kDeleteFailed,
};

CommandOutcome redraw(std::vector<RegisterId> registers) {
  CommandOutcome outcome;
  outcome.refresh = std::move(registers);
  return outcome;
}

CommandOutcome failWith(const char* message) {
  CommandOutcome outcome;
  outcome.message = message;
  return outcome;
}

}  // namespace

CalculatorEngine::CalculatorEngine(BCD& entry, BCD& accum, BCD& memory) noexcept
    : entry_(entry), accum_(accum), memory_(memory) {}

std::span<const char* const> CalculatorEngine::executeMessages() noexcept {
  return kExecuteMessages;
}

CommandOutcome CalculatorEngine::execute(unsigned short id) {
  switch (id) {
    case DID_DIGIT_1:
    case DID_DIGIT_2:
    case DID_DIGIT_3:
    case DID_DIGIT_4:
    case DID_DIGIT_5:
    case DID_DIGIT_6:
    case DID_DIGIT_7:
    case DID_DIGIT_8:
    case DID_DIGIT_9:
    case DID_DIGIT_0:
      return digitKey(id % 10);

    case DID_DIVIDE:
    case DID_MULTIPLY:
    case DID_ADD:
    case DID_SUBTRACT:
    case DID_ACCUMULATE:
      return arithmeticKey(id);

    case DID_MEMORY_PLUS:
    case DID_MEMORY_MINUS:
      return memoryArithmeticKey(id);

    case DID_SHIFT_RIGHT:
    case DID_SHIFT_RIGHT_ROUND:
    case DID_SHIFT_RIGHT_COUPLED:
    case DID_SHIFT_LEFT:
      return shiftKey(id);

    case DID_CHANGE_SIGN:
    case DID_DELETE:
    case DID_MEMORY_RECALL:
    case DID_MEMORY_CLEAR:
    case DID_CLEAR:
    case DID_CLEAR_ENTRY:
    case DID_EXIT:
      return otherKey(id);

    default:
      return CommandOutcome{};  // not a command: nothing changes
  }
}

// A pasted number, taken like "MR" takes Memory.
CommandOutcome CalculatorEngine::pasteEntry(std::string_view text) {
  const PastedNumber pasted =
      pastedNumber(text, PasteLocale{pasteGroupSeparator_, pasteDecimalSeparator_});
  if (!pasted.value) {
    CommandOutcome outcome = failWith(kPasteRefused);
    outcome.refusal = {pasted.refusal, std::string(pasted.character)};
    return outcome;
  }
  entry_ = *pasted.value;
  newEntry_ = 0;
  return redraw({RegisterId::Entry});
}

void CalculatorEngine::setPasteLocale(std::string_view groupSeparator,
                                      std::string_view decimalSeparator) {
  pasteGroupSeparator_ = std::string(groupSeparator);
  pasteDecimalSeparator_ = std::string(decimalSeparator);
}

void CalculatorEngine::restore(const BCD& entry, const BCD& accum, const BCD& memory,
                               bool newEntry) noexcept {
  entry_ = entry;
  accum_ = accum;
  memory_ = memory;
  newEntry_ = newEntry ? 1 : 0;
}

// Only what displayText writes is taken: a sign and digits, nothing the text
// constructor would also accept (blanks, a point and a fraction, no sign).
// The constructor refuses more than 32 significant digits with code 16.
bool CalculatorEngine::restoreMemory(std::string_view text) {
  if (text.size() < 2 || (text.front() != '+' && text.front() != '-')) return false;
  for (const char c : text.substr(1)) {
    if (c < '0' || c > '9') return false;
  }
  const BCD value(std::string(text).c_str());
  if (value.getCondCode() != BCD::kCompleted) return false;
  memory_ = value;
  return true;
}

std::string CalculatorEngine::displayText(RegisterId id) const {
  return displayTextOf(id == RegisterId::Entry   ? entry_
                       : id == RegisterId::Accum ? accum_
                                                 : memory_);
}

std::string CalculatorEngine::displayTextOf(const BCD& value) {
  char text[BCD::kFormatSize];
  value.format(text, 0);
  return text;
}

// A digit key appends its digit to the magnitude of Entry and keeps Entry's
// sign, so -12 followed by 3 gives -123 and a '-' zero followed by 4 gives -4.
// Right after an operation it starts a new number instead. A full Entry is
// refused with the tone before anything else is looked at; the outcome says
// why, so that the window can show it beside the tone.
CommandOutcome CalculatorEngine::digitKey(int digit) {
  if (entry_.sigDigits() >= BCD::kMaxDigits) {
    CommandOutcome outcome;
    outcome.beep = true;
    outcome.refusal.reason = RefusalReason::EntryFull;
    return outcome;
  }
  if (newEntry_) {
    entry_ = BCD(digit);
    newEntry_ = 0;
  } else {
    // Work on the magnitude alone, so that the sum cannot cancel against a
    // negative sign, then put Entry's own sign back. The shift cannot be
    // refused and the sum cannot overflow: Entry has at most 31 digits here.
    BCD magnitude(entry_.digits, '+', BCD::kCompleted);
    magnitude.shiftLeft(1);
    const BCD appended = magnitude + BCD(digit);
    entry_ = BCD(appended.digits, entry_.sign, appended.getCondCode());
  }
  return redraw({RegisterId::Entry});
}

// "/", "x", "+", "-" and "+=": Accum combined with Entry, into Accum.
CommandOutcome CalculatorEngine::arithmeticKey(unsigned short id) {
  const char* failure = kAdderFailed;
  switch (id) {
    case DID_DIVIDE:
      accum_ = accum_ / entry_;  // a failed division keeps the dividend's digits and sign
      failure = kDivideByZero;
      break;
    case DID_MULTIPLY:
      accum_ = accum_ * entry_;  // a failed product keeps the left operand's digits and sign
      failure = kMultiplyOverflow;
      break;
    case DID_SUBTRACT:
      assignKeepingOnFailure(accum_, accum_ - entry_);
      break;
    default:  // DID_ADD, DID_ACCUMULATE
      assignKeepingOnFailure(accum_, accum_ + entry_);
      break;
  }

  CommandOutcome outcome = redraw({RegisterId::Entry, RegisterId::Accum});
  if (accum_.getCondCode() != BCD::kCompleted) {
    outcome.message = failure;
  } else if (id == DID_ACCUMULATE) {
    entry_ = BCD(0);
  } else {
    newEntry_ = 1;
  }
  return outcome;
}

// "M+" and "M-": Memory combined with Accum (not Entry), into Memory.
CommandOutcome CalculatorEngine::memoryArithmeticKey(unsigned short id) {
  assignKeepingOnFailure(memory_, id == DID_MEMORY_PLUS ? memory_ + accum_ : memory_ - accum_);

  CommandOutcome outcome = redraw({RegisterId::Entry, RegisterId::Memory});
  if (memory_.getCondCode() != BCD::kCompleted) {
    outcome.message = kAdderFailed;
  } else {
    newEntry_ = 1;
  }
  return outcome;
}

// The four shifts of Accum by the count in Entry. A count out of range is
// refused before the shift is called: nothing changes and nothing is redrawn.
CommandOutcome CalculatorEngine::shiftKey(unsigned short id) {
  const int count = shiftCountFromEntry();
  const bool refused =
      id == DID_SHIFT_LEFT ? count + accum_.sigDigits() > BCD::kMaxDigits : count > BCD::kMaxDigits;
  if (refused) {
    return failWith(id == DID_SHIFT_LEFT ? kShiftLeftTooLarge : kShiftAmountTooLarge);
  }

  const auto digits = static_cast<unsigned short>(count);
  int code = 0;
  const char* failure = nullptr;
  CommandOutcome outcome = redraw({RegisterId::Accum});
  switch (id) {
    case DID_SHIFT_RIGHT:
      code = accum_.shiftRight(digits);
      failure = kShiftRightFailed;
      break;
    case DID_SHIFT_RIGHT_ROUND:
      code = accum_.shiftRightRound(digits);
      failure = kShiftRightRoundFailed;
      break;
    case DID_SHIFT_RIGHT_COUPLED:
      code = accum_.shiftRightCoupled(entry_, digits);
      failure = kShiftRightCoupledFailed;
      outcome.refresh = {RegisterId::Entry, RegisterId::Accum};
      break;
    default:  // DID_SHIFT_LEFT
      code = accum_.shiftLeft(digits);
      failure = kShiftLeftFailed;
      break;
  }

  if (code != 0) {
    outcome.message = failure;
  } else {
    newEntry_ = 1;
  }
  return outcome;
}

// "+/-", "Del", "MR", "MC", "C", "CE" and "Exit".
CommandOutcome CalculatorEngine::otherKey(unsigned short id) {
  switch (id) {
    case DID_CHANGE_SIGN:
      entry_ = -entry_;  // negation flips the sign in place, also of a zero
      return redraw({RegisterId::Entry, RegisterId::Accum});
    case DID_DELETE: {
      CommandOutcome outcome = redraw({RegisterId::Entry});
      if (entry_.shiftRight(1) != 0) outcome.message = kDeleteFailed;
      return outcome;
    }
    case DID_MEMORY_RECALL:
      entry_ = memory_;
      newEntry_ = 0;
      return redraw({RegisterId::Entry, RegisterId::Accum});
    case DID_MEMORY_CLEAR:
      memory_ = BCD(0);
      return redraw({RegisterId::Memory});
    case DID_CLEAR:
      entry_ = BCD(0);
      accum_ = BCD(0);
      return redraw({RegisterId::Entry, RegisterId::Accum});
    case DID_CLEAR_ENTRY:
      entry_ = BCD(0);
      return redraw({RegisterId::Entry});
    default: {  // DID_EXIT
      CommandOutcome outcome;
      outcome.dismiss = true;
      return outcome;
    }
  }
}

// The magnitude of Entry as a shift count; the sign is ignored. Entry may hold
// up to 32 digits, far more than an int: any magnitude of three digits or more
// is above 32 anyway, so the count is saturated at 33, which every comparison
// with 32 (also count plus the length of Accum) treats like the true value.
int CalculatorEngine::shiftCountFromEntry() const noexcept {
  std::uint64_t magnitude = 0;
  if (!entry_.magnitudeAsUnsigned(magnitude, 2) || magnitude > BCD::kMaxDigits)
    return BCD::kMaxDigits + 1;
  return static_cast<int>(magnitude);
}

// Assigns the result of an addition or subtraction to its target. When the
// sum did not fit, the target keeps its own digits and sign and only takes the
// failure's condition code: the user's total is not replaced by the low 32
// digits of an overflowed sum. (Multiplication and division already hand back
// their left operand on failure.)
void CalculatorEngine::assignKeepingOnFailure(BCD& target, const BCD& result) noexcept {
  if (result.getCondCode() == BCD::kCompleted) {
    target = result;
  } else {
    target = BCD(target.digits, target.sign, result.getCondCode());
  }
}

}  // namespace pennaru
