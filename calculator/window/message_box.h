// The one message box of the calculator, through which every message is
// shown: modal for the whole application, titled "Pennaru - Error/Action
// Messages", with the error icon and one OK button.
//
// QMessageBox sizes itself to its text, and a short text such as "Divide by
// zero error " would give a box whose title the window manager cuts short.
// The box is therefore made at least as wide as its title bar needs
// (titleBarWidth).
#ifndef PENNARU_CALCULATOR_WINDOW_MESSAGE_BOX_H_
#define PENNARU_CALCULATOR_WINDOW_MESSAGE_BOX_H_

#include <QString>

class QWidget;

namespace pennaru {

// The title of every message box of the calculator.
inline constexpr const char* kMessageTitle =
    QT_TRANSLATE_NOOP("pennaru::MessageBox", "Pennaru - Error/Action Messages");

// The title in the program's language.
QString messageTitle();
// The box's object name, after its control id DID_MESSAGE_BOX.
inline constexpr const char* kMessageBoxName = "DID_MESSAGE_BOX";

// Shows `text` in the message box over `parent` (or over no window) and
// returns when the user has closed it.
void showMessage(const QString& text, QWidget* parent = nullptr);
// The same, with `reason` (why, a sentence of its own) shown below `text`,
// which stays as it is.
void showMessage(const QString& text, const QString& reason, QWidget* parent);

// A window manager draws the title centred between the frame's buttons:
// the window menu on one side; close, maximise and minimise on the other.
// Centred, the title needs the room of the fuller side on both sides. A
// button with its gap is taken as two text heights wide, as title bars are
// about one and a half text heights high and their buttons square.
inline constexpr int kTitleBarButtonsPerSide = 3;
inline constexpr int kTitleBarButtonTextHeights = 2;

// The width of a title bar that shows a title `titleWidth` pixels wide,
// written in a font `textHeight` pixels high, whole.
constexpr int titleBarWidth(int titleWidth, int textHeight) noexcept {
  return titleWidth + 2 * kTitleBarButtonsPerSide * kTitleBarButtonTextHeights * textHeight;
}

// The least width of the message box: the title bar's width for its title in
// bold, in the application's font or the platform's title font, whichever
// needs more.
int messageBoxMinimumWidth();

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_MESSAGE_BOX_H_
