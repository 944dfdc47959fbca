// The About box's text. PENNARU_VERSION and PENNARU_DECIMAL_VERSION come from
// the build (calculator/CMakeLists.txt).
#include "calculator/window/about_text.h"

namespace pennaru {

QString aboutText() {
  return QStringLiteral(
             "Pennaru " PENNARU_VERSION
             "\n\nA desktop calculator for exact whole numbers of up to 32 decimal digits, which "
             "counts like an adding machine.\n\nArithmetic by the packed-decimal library "
             "pennaru::BCD " PENNARU_DECIMAL_VERSION
             ", window by Qt %1.\n\nPress F1 for help."
             "\n\nLicense: MIT")
      .arg(QString::fromUtf8(qVersion()));
}

}  // namespace pennaru
