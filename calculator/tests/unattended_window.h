// What a calculator window needs to run with nobody at it, for the window
// tests, the crash test's driver and the tape soak: tones that make no sound
// and a closer of the message boxes a key opens. Qt Widgets only, no QtTest.
#ifndef PENNARU_CALCULATOR_TESTS_UNATTENDED_WINDOW_H_
#define PENNARU_CALCULATOR_TESTS_UNATTENDED_WINDOW_H_

#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

#include "calculator/platform/tone.h"

namespace window_test {

// A tone that makes no sound.
class SilentTone : public pennaru::Tone {
 public:
  void sound() override {}
};

// A tone that only counts.
class CountingTone : public pennaru::Tone {
 public:
  void sound() override { ++count; }
  int count = 0;
};

// Closes every message box as soon as it is shown, and counts them. Install
// it on the application: application.installEventFilter(&closer).
class MessageBoxCloser : public QObject {
 public:
  long closed = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        ++closed;
        QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
      }
    }
    return false;
  }
};

}  // namespace window_test

#endif  // PENNARU_CALCULATOR_TESTS_UNATTENDED_WINDOW_H_
