// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) heard on
// the event loop, so that the calculator can end as "Exit" ends it, keeping
// what it keeps, with exit code 0.
//
// The handler only writes the signal's number to a pipe (the self-pipe: all
// a handler may safely do); a QSocketNotifier reads it on the event loop and
// emits `received`. One object at a time; the signals' former handlers are
// put back when it goes away.
#ifndef PENNARU_CALCULATOR_PLATFORM_TERMINATION_SIGNALS_H_
#define PENNARU_CALCULATOR_PLATFORM_TERMINATION_SIGNALS_H_

#include <QObject>
#include <array>

class QSocketNotifier;

namespace pennaru {

class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // Whether the handlers are in place (false when the pipe could not be made).
  bool installed() const { return notifier_ != nullptr; }

 signals:
  // One of the signals arrived; its number.
  void received(int signalNumber);

 private:
  void readPipe();

  std::array<int, 2> pipe_{-1, -1};
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_PLATFORM_TERMINATION_SIGNALS_H_
