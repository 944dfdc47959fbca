// The About box's text.
#ifndef PENNARU_CALCULATOR_WINDOW_ABOUT_TEXT_H_
#define PENNARU_CALCULATOR_WINDOW_ABOUT_TEXT_H_

#include <QString>

namespace pennaru {

// The program's name and version, what it is in a sentence, the versions of
// the decimal library and of Qt, where the help is, and the license; its
// paragraphs separated by blank lines.
QString aboutText();

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_ABOUT_TEXT_H_
