// The XDG base directories as the calculator uses them. The XDG rules say a
// relative path in any of their variables is invalid and is to be ignored:
// a relative XDG_CONFIG_HOME would otherwise put the settings wherever the
// calculator happened to be started.
#ifndef PENNARU_CALCULATOR_KEEPING_XDG_DIRECTORIES_H_
#define PENNARU_CALCULATOR_KEEPING_XDG_DIRECTORIES_H_

#include <QString>

namespace pennaru {

// $`variable` when it is an absolute path, else the home directory and
// `inHome` ("XDG_CONFIG_HOME", ".config" gives ~/.config).
QString xdgDirectory(const char* variable, const char* inHome);

// Unsets each XDG base-directory variable that holds a relative path, and
// drops the relative entries of XDG_CONFIG_DIRS and XDG_DATA_DIRS, so that
// Qt (its file dialog, its standard paths) ignores them as the calculator
// does. Called first thing in main, before any thread starts.
void dropRelativeXdgPaths();

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_KEEPING_XDG_DIRECTORIES_H_
