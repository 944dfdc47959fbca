// A tape window on a calculator of its own, on fresh registers: the tape
// window's tests put lines on it without a calculator window.
#ifndef PENNARU_CALCULATOR_TESTS_STANDALONE_TAPE_H_
#define PENNARU_CALCULATOR_TESTS_STANDALONE_TAPE_H_

#include <QFont>
#include <QWidget>

#include "calculator/tape/calculator.h"
#include "calculator/window/tape_window.h"
#include "decimal/bcd.h"

namespace window_test {

struct StandaloneTape {
  pennaru::BCD entry, accum, memory;
  pennaru::Calculator calculator{entry, accum, memory};
  pennaru::TapeWindow window;

  explicit StandaloneTape(const QFont& font, QWidget* parent = nullptr)
      : window(calculator, font, parent) {}
};

}  // namespace window_test

#endif  // PENNARU_CALCULATOR_TESTS_STANDALONE_TAPE_H_
