// The key table and the help texts of the calculator's buttons.
#include "calculator/key_map.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>
#include <array>

#include "calculator/pennaru.h"

namespace pennaru {

namespace {

constexpr Qt::KeyboardModifier kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifier kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifier kAlt = Qt::AltModifier;

// The modifiers a binding is matched on; Shift, the keypad flag and the
// layout switch (AltGr) are left out.
constexpr Qt::KeyboardModifiers kMatchedModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The one key table. The memory keys follow the desktop calculators' Ctrl+P,
// Ctrl+Q, Ctrl+R and Ctrl+L; the two variants of the right shift have letters
// of their own: R for "Rnd" and U for "coUpled" (C would be taken for the "C"
// button, which is Escape).
constexpr std::array kBindings = {
    KeyBinding{Qt::Key_1, kNone, DID_DIGIT_1, "1"},
    KeyBinding{Qt::Key_2, kNone, DID_DIGIT_2, "2"},
    KeyBinding{Qt::Key_3, kNone, DID_DIGIT_3, "3"},
    KeyBinding{Qt::Key_4, kNone, DID_DIGIT_4, "4"},
    KeyBinding{Qt::Key_5, kNone, DID_DIGIT_5, "5"},
    KeyBinding{Qt::Key_6, kNone, DID_DIGIT_6, "6"},
    KeyBinding{Qt::Key_7, kNone, DID_DIGIT_7, "7"},
    KeyBinding{Qt::Key_8, kNone, DID_DIGIT_8, "8"},
    KeyBinding{Qt::Key_9, kNone, DID_DIGIT_9, "9"},
    KeyBinding{Qt::Key_0, kNone, DID_DIGIT_0, "0"},
    KeyBinding{Qt::Key_Slash, kNone, DID_DIVIDE, "/"},
    KeyBinding{Qt::Key_division, kNone, DID_DIVIDE, "\u00F7"},
    KeyBinding{Qt::Key_Asterisk, kNone, DID_MULTIPLY, "*"},
    KeyBinding{Qt::Key_X, kNone, DID_MULTIPLY, "x"},
    KeyBinding{Qt::Key_multiply, kNone, DID_MULTIPLY, "\u00D7"},
    KeyBinding{Qt::Key_F9, kNone, DID_CHANGE_SIGN, "F9"},
    KeyBinding{Qt::Key_Enter, kNone, DID_ACCUMULATE, "Enter"},
    KeyBinding{Qt::Key_Return, kNone, DID_ACCUMULATE, "Return"},
    KeyBinding{Qt::Key_Equal, kNone, DID_ACCUMULATE, "="},
    KeyBinding{Qt::Key_Plus, kNone, DID_ADD, "+"},
    KeyBinding{Qt::Key_Minus, kNone, DID_SUBTRACT, "-"},
    KeyBinding{Qt::Key_Q, kCtrl, DID_MEMORY_MINUS, "Ctrl+Q"},
    KeyBinding{Qt::Key_P, kCtrl, DID_MEMORY_PLUS, "Ctrl+P"},
    KeyBinding{Qt::Key_R, kCtrl, DID_MEMORY_RECALL, "Ctrl+R"},
    KeyBinding{Qt::Key_L, kCtrl, DID_MEMORY_CLEAR, "Ctrl+L"},
    KeyBinding{Qt::Key_Escape, kNone, DID_CLEAR, "Escape"},
    KeyBinding{Qt::Key_Delete, kNone, DID_CLEAR_ENTRY, "Delete"},
    KeyBinding{Qt::Key_F4, kAlt, DID_EXIT, "Alt+F4"},
    KeyBinding{Qt::Key_U, kNone, DID_SHIFT_RIGHT_COUPLED, "U"},
    KeyBinding{Qt::Key_R, kNone, DID_SHIFT_RIGHT_ROUND, "R"},
    KeyBinding{Qt::Key_Greater, kNone, DID_SHIFT_RIGHT, ">"},
    KeyBinding{Qt::Key_Less, kNone, DID_SHIFT_LEFT, "<"},
    KeyBinding{Qt::Key_Backspace, kNone, DID_DELETE, "Backspace"},
};

constexpr CommandHelp kHelp[] = {
    {DID_DIGIT_1, "1", "Appends the digit 1 to Entry, or starts a new number after an operation"},
    {DID_DIGIT_2, "2", "Appends the digit 2 to Entry, or starts a new number after an operation"},
    {DID_DIGIT_3, "3", "Appends the digit 3 to Entry, or starts a new number after an operation"},
    {DID_DIGIT_4, "4", "Appends the digit 4 to Entry, or starts a new number after an operation"},
    {DID_DIGIT_5, "5", "Appends the digit 5 to Entry, or starts a new number after an operation"},
    {DID_DIGIT_6, "6", "Appends the digit 6 to Entry, or starts a new number after an operation"},
    {DID_DIGIT_7, "7", "Appends the digit 7 to Entry, or starts a new number after an operation"},
    {DID_DIGIT_8, "8", "Appends the digit 8 to Entry, or starts a new number after an operation"},
    {DID_DIGIT_9, "9", "Appends the digit 9 to Entry, or starts a new number after an operation"},
    {DID_DIGIT_0, "0", "Appends the digit 0 to Entry, or starts a new number after an operation"},
    {DID_DIVIDE, "Divide", "Divides Accum by Entry, dropping the remainder"},
    {DID_MULTIPLY, "Multiply", "Multiplies Accum by Entry"},
    {DID_CHANGE_SIGN, "Change sign", "Changes the sign of Entry"},
    {DID_ACCUMULATE, "Accumulate", "Adds Entry to Accum and clears Entry"},
    {DID_ADD, "Add", "Adds Entry to Accum"},
    {DID_SUBTRACT, "Subtract", "Subtracts Entry from Accum"},
    {DID_MEMORY_MINUS, "Memory minus", "Subtracts Accum from Memory"},
    {DID_MEMORY_PLUS, "Memory plus", "Adds Accum to Memory"},
    {DID_MEMORY_RECALL, "Memory recall", "Copies Memory into Entry"},
    {DID_MEMORY_CLEAR, "Memory clear", "Clears Memory"},
    {DID_CLEAR, "Clear", "Clears Entry and Accum; Memory stays"},
    {DID_CLEAR_ENTRY, "Clear entry", "Clears Entry"},
    {DID_EXIT, "Exit", "Ends the calculator"},
    {DID_SHIFT_RIGHT_COUPLED, "Shift right, coupled",
     "Shifts Accum right by the number in Entry (n digits); coupled: the digits shifted out go "
     "to Entry"},
    {DID_SHIFT_RIGHT_ROUND, "Shift right, rounded",
     "Shifts Accum right by the number in Entry (n digits), rounded: dropped digits of half or "
     "more round the last kept digit away from zero"},
    {DID_SHIFT_RIGHT, "Shift right",
     "Shifts Accum right by the number in Entry (n digits), dropping the digits shifted out"},
    {DID_SHIFT_LEFT, "Shift left",
     "Shifts Accum left by the number in Entry (n digits), appending n zeros"},
    {DID_DELETE, "Delete digit", "Deletes the last digit of Entry"},
};

}  // namespace

std::span<const KeyBinding> keyBindings() noexcept {
  return kBindings;
}

unsigned short commandForKey(int key, Qt::KeyboardModifiers modifiers) noexcept {
  const Qt::KeyboardModifiers held = modifiers & kMatchedModifiers;
  for (const KeyBinding& binding : kBindings) {
    if (binding.key == key && held == Qt::KeyboardModifiers(binding.modifier)) return binding.id;
  }
  return 0;
}

unsigned short commandForKey(const QKeyEvent& event) noexcept {
  return commandForKey(event.key(), event.modifiers());
}

ClipboardKey clipboardKeyFor(const QKeyEvent& event) {
  if (event.matches(QKeySequence::Copy)) return ClipboardKey::Copy;
  if (event.matches(QKeySequence::Paste)) return ClipboardKey::Paste;
  return ClipboardKey::None;
}

QString keyNamesFor(unsigned short id) {
  QStringList names;
  for (const KeyBinding& binding : kBindings) {
    if (binding.id == id) names << QString::fromUtf8(binding.name);
  }
  if (names.size() < 2) return names.join(QString());
  const QString last = names.takeLast();
  return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

const CommandHelp* commandHelpFor(unsigned short id) noexcept {
  for (const CommandHelp& help : kHelp) {
    if (help.id == id) return &help;
  }
  return nullptr;
}

QString toolTipFor(unsigned short id) {
  const CommandHelp* help = commandHelpFor(id);
  if (help == nullptr) return {};
  const QString keys = keyNamesFor(id);
  const bool several = keys.contains(QStringLiteral(" or "));
  return QString::fromUtf8(help->action) + QLatin1Char('\n') +
         (several ? QStringLiteral("Keys: ") : QStringLiteral("Key: ")) + keys;
}

}  // namespace pennaru
