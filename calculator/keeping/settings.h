// The calculator's settings, kept with QSettings in the XDG config directory:
// $XDG_CONFIG_HOME/pennaru/pennaru.conf, by default ~/.config/pennaru/pennaru.conf,
// an INI file a person can read and edit:
//
//   [tape]
//   shown=true          the tape window was open at the last exit
//   size=@Size(520 400) the tape window's size; where it opens stays the rule
//   [display]
//   groupDigits=false   digits in groups of three in the displays, tape and copy
//   [keep]
//   memoryAndTape=true  Memory and the tape kept between runs
//
// A missing or unreadable file gives the defaults: tape hidden, the tape's
// own opening size, no digit groups, keeping on.
#ifndef PENNARU_CALCULATOR_KEEPING_SETTINGS_H_
#define PENNARU_CALCULATOR_KEEPING_SETTINGS_H_

#include <QSettings>
#include <QSize>
#include <QString>

namespace pennaru {

class Settings {
 public:
  // The settings in this file; the default is the XDG config directory's.
  explicit Settings(const QString& filePath = defaultFilePath());

  // $XDG_CONFIG_HOME/pennaru/pennaru.conf, or ~/.config/pennaru/pennaru.conf.
  static QString defaultFilePath();

  bool tapeShown() const;
  void setTapeShown(bool shown);
  // The tape window's size; invalid when none was kept.
  QSize tapeSize() const;
  void setTapeSize(const QSize& size);
  bool groupDigits() const;
  void setGroupDigits(bool on);
  bool keepMemoryAndTape() const;
  void setKeepMemoryAndTape(bool on);

  // Writes what changed to the file now (QSettings also does so on its own).
  void sync();

 private:
  QSettings settings_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_KEEPING_SETTINGS_H_
