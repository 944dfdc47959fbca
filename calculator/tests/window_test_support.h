// Helpers of the window tests on Qt's offscreen platform: a calculator window
// on fresh registers with a tone that only counts (unattended_window.h), and a
// watcher that closes the application's modal message box and records what
// it showed.
#ifndef PENNARU_CALCULATOR_TESTS_WINDOW_TEST_SUPPORT_H_
#define PENNARU_CALCULATOR_TESTS_WINDOW_TEST_SUPPORT_H_

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <utility>

#include "calculator/engine/calculator_engine.h"
#include "calculator/tape/calculator.h"
#include "calculator/tests/unattended_window.h"
#include "calculator/window/calculator_dialog.h"
#include "decimal/bcd.h"

namespace window_test {

// A window on fresh registers, with a tone that only counts.
struct Calculator {
  pennaru::BCD entry, accum, memory;
  pennaru::Calculator calculator{entry, accum, memory};
  const pennaru::CalculatorEngine& engine = calculator.engine();
  CountingTone tone;
  pennaru::CalculatorDialog dialog{calculator, tone};

  Calculator() {
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) qWarning("calculator window not exposed");
  }

  // The push button with this label, as the template names it.
  QPushButton* key(const QString& label) const {
    for (auto* button : dialog.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
      if (button->text() == label) return button;
    }
    return nullptr;
  }

  // The push button with this control id.
  QPushButton* button(unsigned short id) const {
    for (auto* button : dialog.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
      if (button->property(pennaru::kControlIdProperty).toInt() == id) {
        return button;
      }
    }
    return nullptr;
  }

  bool click(const QString& label) {
    QPushButton* button = key(label);
    if (button == nullptr) return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
  }

  // Clicks blank-separated labels in turn; false when one is missing.
  bool clickAll(const QString& labels) {
    for (const QString& label : labels.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (!click(label)) return false;
    }
    return true;
  }

  QString shown(pennaru::RegisterId id) const { return dialog.field(id)->text(); }

  void setAllFields(const QString& text) {
    for (pennaru::RegisterId id :
         {pennaru::RegisterId::Entry, pennaru::RegisterId::Accum, pennaru::RegisterId::Memory}) {
      dialog.field(id)->setText(text);
    }
  }
};

// Watches for the application's modal message box; when one is shown it is
// recorded, handed to `inspect` while it is still open, and closed with OK.
class MessageBoxWatcher {
 public:
  explicit MessageBoxWatcher(std::function<void(QMessageBox*)> inspect = {})
      : inspect_(std::move(inspect)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
  }

  int shown = 0;
  QString title, text, informativeText, objectName;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons standardButtons;
  qsizetype buttonCount = 0;
  Qt::WindowModality modality = Qt::NonModal;

 private:
  void poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box == current_) return;
    current_ = box;
    ++shown;
    title = box->windowTitle();
    text = box->text();
    informativeText = box->informativeText();
    objectName = box->objectName();
    icon = box->icon();
    standardButtons = box->standardButtons();
    buttonCount = box->buttons().size();
    modality = box->windowModality();
    if (inspect_) inspect_(box);
    box->button(QMessageBox::Ok)->click();
  }

  std::function<void(QMessageBox*)> inspect_;
  QTimer timer_;
  QMessageBox* current_ = nullptr;
};

}  // namespace window_test

#endif  // PENNARU_CALCULATOR_TESTS_WINDOW_TEST_SUPPORT_H_
