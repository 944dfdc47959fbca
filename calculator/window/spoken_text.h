// What the register displays say to a screen reader. A display's accessible
// name is the register's name followed by the value it shows, with the sign
// spoken as a word: "Accumulator, plus 123", "Entry, minus 5". The window
// sets it whenever the display changes, so assistive technology reads the
// new value.
#ifndef PENNARU_CALCULATOR_WINDOW_SPOKEN_TEXT_H_
#define PENNARU_CALCULATOR_WINDOW_SPOKEN_TEXT_H_

#include <string>
#include <string_view>

namespace pennaru {

// The accessible name of the display field `fieldId` (DID_*_FIELD) while it
// shows `shown`. A leading '+' or '-' becomes "plus " or "minus "; any other
// text is said as it stands.
std::string spokenDisplay(unsigned short fieldId, std::string_view shown);

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_SPOKEN_TEXT_H_
