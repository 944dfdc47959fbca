// A short note beside a control, shown by the calculator itself: a small
// tooltip-like window that takes neither the keyboard focus nor a click
// from the calculator, and goes away by itself after kShownMs or when the
// calculator hides it (on the next key). While shown it stays below its
// control when the control's window moves or changes size: a window
// manager that frames the calculator after a note at start moves it, and
// the note goes with it.
//
// The calculator shows it below Entry when a key asks for something it
// cannot do (a decimal point or a percent), when a digit key is refused by
// the tone, and to say something once at start.
//
// For a screen reader the note is an alert (QAccessible::AlertMessage) whose
// name and description are its text: showing it announces it, and each new
// text also sends NameChanged and an Alert event.
#ifndef PENNARU_CALCULATOR_WINDOW_NOTE_BALLOON_H_
#define PENNARU_CALCULATOR_WINDOW_NOTE_BALLOON_H_

#include <QLabel>
#include <QPointer>
#include <QString>

class QTimer;

namespace pennaru {

// The note for a key of a decimal point or a percent.
inline constexpr const char* kWholeNumbersNote =
    QT_TRANSLATE_NOOP("pennaru::NoteBalloon", "Pennaru counts in whole numbers of up to 32 digits");
// The note on the calculator's first start.
inline constexpr const char* kFirstStartNote = QT_TRANSLATE_NOOP(
    "pennaru::NoteBalloon",
    "Pennaru counts like an adding machine: 100 + 7 - gives +93. Press F1 for help.");

// The note when "Keep Memory and tape" is turned off.
inline constexpr const char* kKeepingOffNote = QT_TRANSLATE_NOOP(
    "pennaru::NoteBalloon",
    "Memory and tape are no longer kept, and the kept copy was deleted. Check \"Keep Memory and "
    "tape\" again to keep them.");

class NoteBalloon : public QLabel {
  Q_OBJECT

 public:
  // How long the note stays, in ms: a note on a key, and the longer hint of
  // the first start.
  static constexpr int kShownMs = 4000;
  static constexpr int kFirstStartShownMs = 8000;

  // A window of its own, kept with `parent`.
  explicit NoteBalloon(QWidget* parent);

  // Shows `text` just below `anchor`, right edges level, wholly on the
  // anchor's screen, and starts the time after which it goes away. A text
  // wider than the anchor's window is wrapped to its width.
  void showBelow(const QWidget& anchor, const QString& text, int shownMs = kShownMs);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Sizes and moves the note below the anchor, as showBelow tells.
  void placeBelowAnchor();

  QTimer* hideTimer_;
  QPointer<const QWidget> anchor_;  // the control of the note shown last
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_NOTE_BALLOON_H_
