// The About box's text. PENNARU_VERSION and PENNARU_DECIMAL_VERSION come from
// the build (calculator/CMakeLists.txt).
#include "calculator/window/about_text.h"

#include <QCoreApplication>

namespace pennaru {

QString aboutText() {
  //: The About box: the program's version, what it is, the versions of the decimal library and
  //: of Qt, where the help is, and the license
  return QCoreApplication::translate(
             "pennaru::AboutText",
             "Pennaru %1\n\nA desktop calculator for exact whole numbers of up to 32 decimal "
             "digits, which counts like an adding machine.\n\nArithmetic by the packed-decimal "
             "library pennaru::BCD %2, window by Qt %3.\n\nPress F1 for help.\n\nLicense: MIT")
      .arg(QStringLiteral(PENNARU_VERSION), QStringLiteral(PENNARU_DECIMAL_VERSION),
           QString::fromUtf8(qVersion()));
}

}  // namespace pennaru
