// The calculator as the keeper (keeper.h) sees it: what it reads to keep,
// what it puts back at start, and what it hears while the calculator runs.
// The window implements it (window/dialog_kept_parts.h); the keeper knows no
// window.
#ifndef PENNARU_CALCULATOR_KEEPING_KEPT_PARTS_H_
#define PENNARU_CALCULATOR_KEEPING_KEPT_PARTS_H_

#include <QObject>
#include <QSize>
#include <QString>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace pennaru {

class KeptParts : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // What is kept.
  // Memory as the display shows it without digit groups ("+123").
  virtual std::string memory() const = 0;
  // The tape's lines as the tape recorder wrote them, and a count of their
  // changes (equal counts: the same lines).
  virtual const std::deque<std::string>& tapeLines() const = 0;
  virtual std::uint64_t tapeRevision() const = 0;
  // Whether the tape is shown, and its size.
  virtual bool tapeShown() const = 0;
  virtual QSize tapeSize() const = 0;

  // What is put back.
  // Memory from its kept text; false, changing nothing, when the text is not
  // a number Memory can hold.
  virtual bool restoreMemory(const std::string& text) = 0;
  virtual void appendToTape(const std::vector<std::string>& lines) = 0;
  virtual void setDigitGrouping(bool on) = 0;
  // The menu item "Keep Memory and tape".
  virtual void setKeepingChecked(bool on) = 0;
  // The size the tape opens with.
  virtual void setTapeOpeningSize(QSize size) = 0;
  // Opens the tape as Ctrl+T would, once the calculator is on the screen.
  virtual void showTapeWhenShown() = 0;

  // Keeping is off for this run, for a reason the user did not choose: the
  // menu item "Keep Memory and tape" is disabled and says `reason`, and the
  // note says `note` once the calculator is on the screen.
  virtual void keepingOff(const QString& note, const QString& reason) = 0;
  // Another calculator keeps on the same files, and stands where this one
  // would open: this one opens a step aside.
  virtual void stepAsideFromAnother() = 0;
  // The calculator's first start: the note says once, once the calculator
  // is on the screen, how it counts and where its help is.
  virtual void firstStart() = 0;

 signals:
  // A key or a paste was carried out, or the tape changed: what is kept may
  // have changed.
  void changed();
  // The user turned digit groups or keeping on or off.
  void digitGroupingToggled(bool on);
  void keepingToggled(bool on);
  // The tape was shown or hidden.
  void tapeShownChanged(bool shown);
  // The calculator is about to end; the tape is still as the user left it.
  void ending();
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_KEEPING_KEPT_PARTS_H_
