// The help of the buttons and menu items, from the command table and the key
// bindings.
#include "calculator/window/command_help.h"

#include <QStringList>

#include "calculator/engine/commands.h"
#include "calculator/window/key_bindings.h"

namespace pennaru {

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
