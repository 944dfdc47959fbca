// The last save before Qt ends a process whose display server has gone.
#include "calculator/platform/display_loss.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <utility>

namespace pennaru {

namespace {

std::function<void()> lastWork;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, text).toLocal8Bit().constData());
  if (type == QtDebugMsg || type == QtInfoMsg || !saysDisplayLost(text) || !lastWork) return;
  // Only on the thread that runs the calculator; its objects live there.
  const QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || QThread::currentThread() != application->thread()) return;
  std::exchange(lastWork, nullptr)();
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
