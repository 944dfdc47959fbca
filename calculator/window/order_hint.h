// The pocket-calculator habit caught when it happens. Pennaru counts like an
// adding machine: `100 + 7 -` works out 100 - 7, while the pocket-calculator
// order `100 - 7 =` takes 100 off an empty Accum and then adds 7 (-93).
// When the keys show that order, an operation ("-", "x" or "/") on an Accum
// of zero followed by "=" ("+="), the note below Entry says how to type it
// the adding-machine way with the user's own numbers, a few times a run at
// most; the window menu's "Order hints" turns it off. (`100 + 7 =` needs no
// hint: it gives 107 either way.)
#ifndef PENNARU_CALCULATOR_WINDOW_ORDER_HINT_H_
#define PENNARU_CALCULATOR_WINDOW_ORDER_HINT_H_

#include <QString>
#include <string>

namespace pennaru {

// The note, with the first number (%1), the operation's label (%2), the
// second number (%3) and Accum as it now stands (%4).
inline constexpr const char* kOrderHintNote = QT_TRANSLATE_NOOP(
    "pennaru::OrderHint",
    "Pennaru counts like an adding machine: for %1 %2 %3, type %1 + %3 %2. Accum now holds %4; "
    "press C to start again.");
// The menu item that turns the hint on and off, and its tooltip.
inline constexpr const char* kOrderHintsItem =
    QT_TRANSLATE_NOOP("pennaru::OrderHint", "Order hints");
inline constexpr const char* kOrderHintsHelp = QT_TRANSLATE_NOOP(
    "pennaru::OrderHint",
    "Says how to type a calculation the adding-machine way when the keys show the "
    "pocket-calculator order");

class OrderHint {
 public:
  // How many hints a run shows at most.
  static constexpr int kMostPerRun = 3;

  // Follows a key that ran: its id, Entry's and Accum's display texts
  // before it, and whether it succeeded. Returns the note to show, empty
  // when none is due.
  QString afterKey(unsigned short id, const std::string& entryBefore,
                   const std::string& accumBefore, const std::string& accumAfter, bool succeeded);

  void setEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }

 private:
  bool enabled_ = true;
  int shown_ = 0;
  // The operation pressed on an empty Accum, and the number it took; 0
  // while none is waiting for "=".
  unsigned short operation_ = 0;
  std::string first_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_ORDER_HINT_H_
