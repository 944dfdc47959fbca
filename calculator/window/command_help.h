// The help of the calculator's buttons and menu items, made from the command
// table (commands.h) and the key bindings (key_bindings.h): what a command
// does, the line that names its keys, the tooltip and the text for assistive
// technology.
#ifndef PENNARU_CALCULATOR_WINDOW_COMMAND_HELP_H_
#define PENNARU_CALCULATOR_WINDOW_COMMAND_HELP_H_

#include <QString>

namespace pennaru {

// What a command does, one sentence, with its label put in ("Appends the
// digit 7 to Entry, ..."). Empty when the id is no command.
QString helpFor(unsigned short id);

// A command's label (the text on its button or menu item) and the name a
// screen reader says for it, in the program's language; the symbols on the
// keys ("M+", ">>n") read the same in every language. Empty when the id is
// no command.
QString commandLabelText(unsigned short id);
QString spokenNameFor(unsigned short id);

// What a register display holds (the help of the display with this id), in
// the program's language; empty when the id is no display.
QString registerHelpFor(unsigned short fieldId);

// A command's keys as one line: "Key: +", "Keys: Enter, Return or =".
QString keysLineFor(unsigned short id);

// A button's tooltip: what it does, then its keys, wrapped at a readable
// width (wrapForToolTip). Empty when the id is no command.
QString toolTipFor(unsigned short id);

// What a button says to assistive technology: what it does and its keys, as
// one unwrapped text ("Adds Entry to Accum. Key: +").
QString accessibleDescriptionFor(unsigned short id);

// The widest line of a tooltip, in characters.
inline constexpr int kToolTipWidth = 45;

// The text broken into lines of at most kToolTipWidth characters at blanks
// (a longer word stays whole on a line of its own); its own line breaks stay.
QString wrapForToolTip(const QString& text);

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_COMMAND_HELP_H_
