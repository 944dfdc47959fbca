// The calculator's settings, kept with QSettings in the XDG config directory:
// $XDG_CONFIG_HOME/pennaru/pennaru.conf, by default ~/.config/pennaru/pennaru.conf,
// an INI file a person can read and edit:
//
//   [tape]
//   shown=true          the tape window was open at the last exit
//   size=@Size(520 400) the tape window's size; where it opens stays the rule
//   [window]
//   size=@Size(500 268) the calculator's size; it opens smaller where that
//                       does not fit on the screen
//   [display]
//   groupDigits=false   digits in groups of three in the displays, tape and copy
//   [keep]
//   memoryAndTape=true  Memory and the tape kept between runs
//
// A missing or unreadable file gives the defaults: tape hidden, the tape's
// own opening size, no digit groups, keeping on. A yes-or-no setting is read
// as true, yes, on or 1, or false, no, off or 0, in any case; any other
// value gives that setting's default, with one line on stderr. A size of no
// area is no size.
//
// A start with no file at that name at all is the calculator's first start
// (existedAtStart).
//
// A file QSettings cannot read as INI (garbage, a line half written by hand)
// is moved aside likewise, and said, instead of being written over with the
// defaults. $XDG_CONFIG_HOME counts only when it is an absolute path.
// QSettings' own lock file beside it ("pennaru.conf.lock") is cleared before
// each write when it is no live writer's (a FIFO, or one a crash left), so
// that a write never waits on it.
//
// Only a regular file is read: a FIFO, a device, a socket or a directory at
// that name (which QSettings would block on or misread) is moved aside,
// unopened, to "pennaru.conf.damaged" and the defaults are used, with one line
// on stderr (notice). Where it cannot be moved aside it is left as it is,
// and the settings of this run are not written to the disk.
#ifndef PENNARU_CALCULATOR_KEEPING_SETTINGS_H_
#define PENNARU_CALCULATOR_KEEPING_SETTINGS_H_

#include <QSet>
#include <QSettings>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVariantHash>
#include <memory>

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
  // The calculator window's size; invalid when none was kept.
  QSize calculatorSize() const;
  void setCalculatorSize(const QSize& size);
  bool groupDigits() const;
  void setGroupDigits(bool on);
  bool keepMemoryAndTape() const;
  void setKeepMemoryAndTape(bool on);

  // Writes what changed to the file now (QSettings also does so on its own).
  void sync();

  // Whether anything was at the file's name when the settings were made:
  // false on the calculator's first start.
  bool existedAtStart() const { return existedAtStart_; }

  // What was wrong with the file at the start, for the user: a file that is
  // no regular file, moved aside or left alone. Empty when there was nothing.
  QString notice() const { return notice_; }
  // Where the file was moved at the start, or empty when it was not.
  QString movedTo() const { return movedTo_; }

  static constexpr const char* kDamagedSuffix = ".damaged";

  // Qt's own settings in `configDirectory` ("QtProject.conf", which Qt's
  // file dialog reads and writes, and its lock): a FIFO or other file that
  // is no regular file there is moved aside, and a lock no live writer
  // holds is removed, so that the file dialog never waits on them.
  static void clearQtSettingsFile(const QString& configDirectory);

  // Whether the settings file can be written (its directory is made if
  // missing), and the directory it is in.
  bool canWrite() const;
  QString directory() const;

 private:
  // Moves the file aside and says `moved` (%1 the file, %2 where it went),
  // or, where it cannot be moved, says `left`; true when it was moved.
  bool moveAside(const char* moved, const char* left);
  QVariant value(const QString& key) const;
  void setValue(const QString& key, const QVariant& value);
  // The yes-or-no setting `key`, or `fallback` (said once on stderr) when
  // its value is none of the words for yes or no.
  bool boolValue(const QString& key, bool fallback) const;

  QString filePath_;
  bool existedAtStart_ = false;
  QString notice_;
  QString movedTo_;
  // Null when the file at filePath_ may not be touched; the settings of the
  // run are then held here.
  std::unique_ptr<QSettings> settings_;
  QVariantHash held_;
  mutable QSet<QString> saidInvalid_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_KEEPING_SETTINGS_H_
