// SIGTERM, SIGHUP and SIGINT heard on the event loop, and the former
// handlers put back afterwards.
#include "calculator/platform/termination_signals.h"

#include <signal.h>

#include <QSignalSpy>
#include <QtTest>

using pennaru::TerminationSignals;

class TerminationSignalsTest : public QObject {
  Q_OBJECT

 private slots:
  void eachSignalIsHeardOnTheEventLoop() {
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
      TerminationSignals signals_;
      QVERIFY(signals_.installed());
      QSignalSpy received(&signals_, &TerminationSignals::received);
      QVERIFY(::raise(number) == 0);
      // Nothing happens inside the handler: only the event loop tells.
      QCOMPARE(received.count(), 0);
      QTRY_COMPARE(received.count(), 1);
      QCOMPARE(received.front().front().toInt(), number);
    }
  }

  void theFormerHandlersComeBack() {
    ::signal(SIGHUP, SIG_IGN);
    { TerminationSignals signals_; }
    struct sigaction now {};
    ::sigaction(SIGHUP, nullptr, &now);
    QVERIFY(now.sa_handler == SIG_IGN);
    ::signal(SIGHUP, SIG_DFL);
  }
};

QTEST_GUILESS_MAIN(TerminationSignalsTest)
#include "termination_signals_test.moc"
