// The last save before Qt ends a process whose display server has gone.
#include "calculator/platform/display_loss.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <utility>

namespace pennaru {

namespace {

constexpr int kWaitSeconds = 5;

// Set once before the event loop runs; read and cleared on its thread.
std::function<void()> lastWork;

// The last work, once, on the thread that runs the calculator (its objects
// live there).
void runLast() {
  if (lastWork) std::exchange(lastWork, nullptr)();
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, text).toLocal8Bit().constData());
  if (type == QtDebugMsg || type == QtInfoMsg || !saysDisplayLost(text)) return;
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return;
  if (QThread::currentThread() == application->thread()) {
    runLast();
    return;
  }
  // Qt's Wayland client hears of it on its event thread, and ends the
  // process from there once this returns: the event loop's thread does the
  // work while this one waits, at most kWaitSeconds, should that thread
  // itself be stuck waiting for the display.
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  QMetaObject::invokeMethod(
      application,
      [done] {
        runLast();
        done->set_value();
      },
      Qt::QueuedConnection);
  finished.wait_for(std::chrono::seconds(kWaitSeconds));
}

}  // namespace

bool saysDisplayLost(const QString& message) {
  return message.contains(QLatin1String("connection broke"));
}

void whenDisplayIsLost(std::function<void()> last) {
  lastWork = std::move(last);
  qInstallMessageHandler(handler);
}

}  // namespace pennaru
