// The key map and the button help, from the command table.
#include "calculator/key_map.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>
#include <array>

#include "calculator/commands.h"

namespace pennaru {

namespace {

// The modifiers a binding is matched on; Shift, the keypad flag and the
// layout switch (AltGr) are left out.
constexpr Qt::KeyboardModifiers kMatchedModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

constexpr std::size_t bindingCount() {
  std::size_t n = 0;
  for (const Command& command : kCommands) n += keyCount(command);
  return n;
}

// The command table's keys as one list.
constexpr auto kBindings = [] {
  std::array<KeyBinding, bindingCount()> bindings{};
  std::size_t i = 0;
  for (const Command& command : kCommands) {
    for (std::size_t k = 0; k < keyCount(command); ++k) {
      const CommandKey& key = command.keys[k];
      bindings[i++] = {key.key, key.modifier, command.id, key.name};
    }
  }
  return bindings;
}();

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

QString helpFor(unsigned short id) {
  const Command* command = findCommand(id);
  if (command == nullptr) return {};
  return QString::fromUtf8(command->help)
      .replace(QStringLiteral("%1"), QString::fromUtf8(command->label));
}

QString keysLineFor(unsigned short id) {
  const QString keys = keyNamesFor(id);
  const bool several = keys.contains(QStringLiteral(" or "));
  return (several ? QStringLiteral("Keys: ") : QStringLiteral("Key: ")) + keys;
}

QString toolTipFor(unsigned short id) {
  if (findCommand(id) == nullptr) return {};
  return wrapForToolTip(helpFor(id) + QLatin1Char('\n') + keysLineFor(id));
}

QString accessibleDescriptionFor(unsigned short id) {
  if (findCommand(id) == nullptr) return {};
  return helpFor(id) + QStringLiteral(". ") + keysLineFor(id);
}

QString wrapForToolTip(const QString& text) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (!line.isEmpty() && line.size() + 1 + word.size() > kToolTipWidth) {
        lines << line;
        line.clear();
      }
      line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << line;
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace pennaru
