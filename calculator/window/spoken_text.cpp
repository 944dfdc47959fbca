// What the register displays say to a screen reader.
#include "calculator/window/spoken_text.h"

#include <QCoreApplication>
#include <QString>

#include "calculator/engine/commands.h"
#include "calculator/engine/translatable.h"

namespace pennaru {

std::string spokenDisplay(unsigned short fieldId, std::string_view shown) {
  QString value = QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
  if (shown.starts_with('+')) {
    //: A register's positive value, said by a screen reader: "plus 123"
    value = QCoreApplication::translate("pennaru::SpokenText", "plus %1").arg(value.mid(1));
  } else if (shown.starts_with('-')) {
    //: A register's negative value, said by a screen reader: "minus 5"
    value = QCoreApplication::translate("pennaru::SpokenText", "minus %1").arg(value.mid(1));
  }
  if (const FieldHelp* field = findFieldHelp(fieldId)) {
    //: A register display said by a screen reader: its name, then its value
    value = QCoreApplication::translate("pennaru::SpokenText", "%1, %2")
                .arg(QCoreApplication::translate(kRegistersContext, field->name), value);
  }
  return value.toStdString();
}

}  // namespace pennaru
