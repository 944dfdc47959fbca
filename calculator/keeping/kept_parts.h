// The calculator window as the keeper (keeper.h) sees it: the settings it
// reads and puts back, and what it hears while the calculator runs. Memory
// and the tape the keeper reads from the calculator itself
// (calculator/tape/calculator.h). The window implements it
// (window/dialog_kept_parts.h); the keeper knows no window.
#ifndef PENNARU_CALCULATOR_KEEPING_KEPT_PARTS_H_
#define PENNARU_CALCULATOR_KEEPING_KEPT_PARTS_H_

#include <QObject>
#include <QSize>
#include <QString>

namespace pennaru {

class KeptParts : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // What is kept.
  // Whether the tape is shown, and its size.
  virtual bool tapeShown() const = 0;
  virtual QSize tapeSize() const = 0;
  // The calculator window's size.
  virtual QSize calculatorSize() const = 0;

  // What is put back.
  virtual void setDigitGrouping(bool on) = 0;
  // The menu item "Keep Memory and tape".
  virtual void setKeepingChecked(bool on) = 0;
  // The size the tape opens with.
  virtual void setTapeOpeningSize(QSize size) = 0;
  // The size the calculator opens with, where it fits on the screen.
  virtual void setCalculatorOpeningSize(QSize size) = 0;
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

  // The lasting mark in the window while Memory and the tape are not kept,
  // for a reason the user did not choose: `text` says why and what happens
  // now. An empty text takes the mark away.
  virtual void markNotKept(const QString& text) = 0;
  // Says in the window, until the user closes it, what was set aside at
  // start (a kept file that could not be read) and where it lies.
  virtual void noticeSetAside(const QString& text) = 0;
  // At the end of a run that keeps nothing: asks the user `question`, with
  // a button for each answer; true for `keep`. Not called when nobody is
  // there to answer (a SIGTERM).
  virtual bool askAtEnd(const QString& question, const QString& keep, const QString& drop) = 0;
  // At the end: says `text` (what is lost, and why) until the user closes it.
  virtual void sayAtEnd(const QString& text) = 0;

 signals:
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
