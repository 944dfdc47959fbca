// The display server going away while the calculator runs. Qt then ends the
// process itself from inside its event loop, with exit code 1 (X11: "The
// X11 connection broke", Wayland: "The Wayland connection broke"), so that
// nothing after the event loop runs: no "Exit", no last save. Qt says so in
// a warning just before it ends the process; this hears that warning and
// runs `last` first, on the event loop's thread, once. Where Qt says it on
// a thread of its own (Wayland's event thread), that thread waits for the
// event loop's thread to run it, at most a few seconds.
//
// Qt's other messages are written as Qt writes them (qFormatLogMessage on
// stderr).
#ifndef PENNARU_CALCULATOR_PLATFORM_DISPLAY_LOSS_H_
#define PENNARU_CALCULATOR_PLATFORM_DISPLAY_LOSS_H_

#include <QString>
#include <functional>

namespace pennaru {

// Whether a message of Qt's says that the connection to the display server
// broke.
bool saysDisplayLost(const QString& message);

// Runs `last` when Qt says the display server has gone, before Qt ends the
// process. Installs a Qt message handler; call once the window system is
// up.
void whenDisplayIsLost(std::function<void()> last);

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_PLATFORM_DISPLAY_LOSS_H_
