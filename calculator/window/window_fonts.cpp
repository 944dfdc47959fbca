// The calculator window's fonts.
#include "calculator/window/window_fonts.h"

#include <QFontMetrics>
#include <QString>

namespace pennaru {

QFont dialogFont() {
  const FontSpec& face = calculatorTemplate.dialogFont;
  QFont font(QString::fromUtf8(face.family), face.pointSize);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont fieldFont() {
  const FontSpec& face = calculatorTemplate.fieldFont;
  QFont font(QString::fromUtf8(face.family), face.pointSize);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

CharCell dialogCharCell() {
  const QFontMetrics metrics(dialogFont());
  return {metrics.averageCharWidth(), metrics.height()};
}

}  // namespace pennaru
