// The help of the buttons and menu items, from the command table and the key
// bindings.
#include "calculator/window/command_help.h"

#include <QCoreApplication>
#include <QStringList>

#include "calculator/engine/commands.h"
#include "calculator/engine/translatable.h"
#include "calculator/window/key_bindings.h"

namespace pennaru {

QString helpFor(unsigned short id) {
  const Command* command = findCommand(id);
  if (command == nullptr) return {};
  return QCoreApplication::translate(kCommandsContext, command->help)
      .replace(QStringLiteral("%1"), commandLabelText(id));
}

QString commandLabelText(unsigned short id) {
  const Command* command = findCommand(id);
  if (command == nullptr) return {};
  return QCoreApplication::translate(kCommandsContext, command->label);
}

QString spokenNameFor(unsigned short id) {
  const Command* command = findCommand(id);
  if (command == nullptr) return {};
  return QCoreApplication::translate(kCommandsContext, command->spokenName);
}

QString registerHelpFor(unsigned short fieldId) {
  const FieldHelp* field = findFieldHelp(fieldId);
  if (field == nullptr) return {};
  return QCoreApplication::translate(kRegistersContext, field->help);
}

QString keysLineFor(unsigned short id) {
  const QString keys = keyNamesFor(id);
  //: Before the keyboard keys of a button: "Keys: Enter, Return or ="
  return keyCountFor(id) > 1
             ? QCoreApplication::translate("pennaru::CommandHelp", "Keys: %1").arg(keys)
             //: Before the one keyboard key of a button: "Key: +"
             : QCoreApplication::translate("pennaru::CommandHelp", "Key: %1").arg(keys);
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
