// Matching key presses against the key bindings.
#include "calculator/window/key_bindings.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>

namespace pennaru {

namespace {

// The modifiers a binding is matched on; the keypad flag and the layout
// switch (AltGr) are left out.
constexpr Qt::KeyboardModifiers kMatchedModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier;

}  // namespace

const KeyBinding* findBinding(std::span<const KeyBinding> bindings, int key,
                              Qt::KeyboardModifiers modifiers) noexcept {
  const Qt::KeyboardModifiers held = modifiers & kMatchedModifiers;
  for (const KeyBinding& binding : bindings) {
    if (binding.keys.key() == key && binding.keys.keyboardModifiers() == held) return &binding;
  }
  // Shift held beyond what a row names, on a row that ignores it.
  if (!held.testFlag(Qt::ShiftModifier)) return nullptr;
  const Qt::KeyboardModifiers withoutShift = held & ~Qt::ShiftModifier;
  for (const KeyBinding& binding : bindings) {
    if (binding.shift == Shift::Ignored && binding.keys.key() == key &&
        binding.keys.keyboardModifiers() == withoutShift) {
      return &binding;
    }
  }
  return nullptr;
}

unsigned short commandForKey(int key, Qt::KeyboardModifiers modifiers) noexcept {
  const KeyBinding* binding = findBinding(kKeyBindings, key, modifiers);
  return binding != nullptr ? binding->id : 0;
}

unsigned short commandForKey(const QKeyEvent& event) noexcept {
  return commandForKey(event.key(), event.modifiers());
}

QKeyCombination firstKeyFor(unsigned short id) noexcept {
  for (const KeyBinding& binding : kKeyBindings) {
    if (binding.id == id) return binding.keys;
  }
  return QKeyCombination(Qt::Key(0));
}

ClipboardKey clipboardKeyFor(const QKeyEvent& event) {
  if (event.matches(QKeySequence::Copy)) return ClipboardKey::Copy;
  if (event.matches(QKeySequence::Paste)) return ClipboardKey::Paste;
  return ClipboardKey::None;
}

QString keyNameOf(const KeyBinding& binding) {
  // Qt's menus name "Show tape"'s Ctrl+T, "Copy"'s Ctrl+C and the tape's
  // Ctrl+S so; a name of our own would differ where Qt's translation says
  // "Control+T".
  if (binding.keys.keyboardModifiers() != Qt::NoModifier) {
    return QKeySequence(binding.keys).toString(QKeySequence::NativeText);
  }
  return QCoreApplication::translate(kKeysContext, binding.name);
}

QStringList keyNameListFor(unsigned short id) {
  QStringList names;
  for (const KeyBinding& binding : kKeyBindings) {
    if (binding.id != id) continue;
    const QString name = keyNameOf(binding);
    if (!names.contains(name)) names << name;
  }
  return names;
}

QString keyNamesFor(unsigned short id) {
  return keysListed(keyNameListFor(id));
}

QString keysListed(QStringList names) {
  if (names.size() < 2) return names.join(QString());
  const QString last = names.takeLast();
  //: The last two of a button's keys: "Enter, Return or ="
  return QCoreApplication::translate("pennaru::KeyBindings", "%1 or %2")
      .arg(names.join(QStringLiteral(", ")), last);
}

int keyCountFor(unsigned short id) {
  return static_cast<int>(keyNameListFor(id).size());
}

}  // namespace pennaru
