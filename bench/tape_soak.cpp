// The tape soak: a million random keys through the real calculator window,
// with the tape shown, on Qt's offscreen platform. It reports the resident
// memory (VmRSS) at the start, when the tape is first full, and at every
// quarter of the run: once the tape holds its last 10,000 lines the figure
// must stay flat. At the end it says what a key costs with the tape full:
// Memory's keys (saved at once while keeping is on) and the others.
//
//   build/release/bench/tape_soak [KEYS] [SEED] [nokeep]   (default 1000000 keys, seed 1)
//
// Not a test: it runs for minutes and prints figures for people to read
// (bench/RESULTS.md keeps the last ones). A message box opened by a key is
// closed as soon as it is shown, so the run never waits for a click.
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calculator/engine/calculator_engine.h"
#include "calculator/engine/commands.h"
#include "calculator/engine/control_ids.h"
#include "calculator/keeping/keeper.h"
#include "calculator/keeping/settings.h"
#include "calculator/keeping/state_store.h"
#include "calculator/tape/calculator.h"
#include "calculator/tests/unattended_window.h"
#include "calculator/window/calculator_dialog.h"
#include "calculator/window/dialog_kept_parts.h"
#include "calculator/window/tape_window.h"
#include "decimal/bcd.h"

namespace {

// The processor time of the calling thread.
std::chrono::nanoseconds threadTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The resident memory of this process in kB, from /proc/self/status.
long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string field;
  while (status >> field) {
    if (field == "VmRSS:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
    status.ignore(1 << 12, '\n');
  }
  return -1;
}

// Every button of the command table but "Exit" in the order of their ids,
// after the digit keys once more so that numbers of some length come about,
// and the paste (0). The order keeps the figures of earlier runs
// (bench/RESULTS.md) comparable for the same seed.
std::vector<unsigned short> soakKeys() {
  std::vector<unsigned short> buttons;
  for (const pennaru::Command& command : pennaru::kCommands) {
    if (command.kind == pennaru::CommandKind::Button && command.id != DID_EXIT) {
      buttons.push_back(command.id);
    }
  }
  std::sort(buttons.begin(), buttons.end());
  std::vector<unsigned short> keys;
  for (unsigned short id : buttons) {
    if (id >= DID_DIGIT_1 && id <= DID_DIGIT_0) keys.push_back(id);
  }
  keys.insert(keys.end(), buttons.begin(), buttons.end());
  keys.push_back(0);
  return keys;
}

}  // namespace

int main(int argc, char* argv[]) {
  const long keyCount = argc > 1 ? std::atol(argv[1]) : 1000000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1u;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  window_test::MessageBoxCloser closer;
  application.installEventFilter(&closer);

  pennaru::BCD entry, accum, memory;
  pennaru::Calculator calculator(entry, accum, memory);
  window_test::SilentTone tone;
  pennaru::CalculatorDialog dialog(calculator, tone);
  // Memory and the tape kept as the calculator keeps them (a save at most
  // once a second), in a temporary directory, never the real home.
  QTemporaryDir kept;
  pennaru::Settings settings(kept.path() + QStringLiteral("/pennaru.conf"));
  pennaru::StateStore store(kept.path());
  pennaru::DialogKeptParts keptParts(dialog);
  pennaru::Keeper keeper(calculator, keptParts, settings, store);
  keeper.start();
  // "nokeep" as the third argument turns keeping off, as its menu item does,
  // to compare the keys' speed with and without it.
  if (argc > 3 && std::string(argv[3]) == "nokeep") dialog.keepAction()->trigger();
  dialog.show();
  dialog.toggleTape();
  pennaru::TapeWindow& tape = *dialog.tape();
  QApplication::processEvents();

  const std::vector<unsigned short> keys = soakKeys();
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
  std::uniform_int_distribution<int> pasted(-999999, 999999);

  std::printf("tape soak: %ld keys, seed %u, tape keeps %d lines\n", keyCount, seed,
              pennaru::TapeWindow::kMaxLines);
  std::printf("%10s %8s %10s %10s\n", "keys", "lines", "VmRSS kB", "seconds");
  const auto start = std::chrono::steady_clock::now();
  auto report = [&](long done) {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%10ld %8d %10ld %10.1f\n", done, tape.lineCount(), residentKb(), seconds);
    std::fflush(stdout);
  };
  report(0);

  // What one key costs once the tape is full, Memory's keys (each one a save
  // handed to the writer while keeping is on) apart from the rest: the
  // time on the clock, and the processor time of the window's own thread,
  // which other work on a busy machine does not lengthen.
  struct KeyCost {
    long keys = 0;
    std::chrono::nanoseconds wall{0};
    std::chrono::nanoseconds thread{0};
  };
  KeyCost memoryKeys, otherKeys;
  bool fullReported = false;
  for (long done = 1; done <= keyCount; ++done) {
    const unsigned short id = keys[pick(random)];
    const auto before = std::chrono::steady_clock::now();
    const auto threadBefore = threadTime();
    if (id == 0) {
      QApplication::clipboard()->setText(QString::number(pasted(random)));
      dialog.pasteIntoEntry();
    } else {
      dialog.pressKey(id);
    }
    if (fullReported) {
      const bool memoryKey =
          id == DID_MEMORY_PLUS || id == DID_MEMORY_MINUS || id == DID_MEMORY_CLEAR;
      KeyCost& cost = memoryKey ? memoryKeys : otherKeys;
      ++cost.keys;
      cost.wall += std::chrono::steady_clock::now() - before;
      cost.thread += threadTime() - threadBefore;
    }
    // Let the window paint now and then, as it would between key presses.
    if (done % 64 == 0) QApplication::processEvents();
    if (!fullReported && tape.lineCount() == pennaru::TapeWindow::kMaxLines) {
      fullReported = true;
      report(done);
    }
    if (done % (keyCount / 4 > 0 ? keyCount / 4 : 1) == 0) report(done);
  }
  auto microseconds = [](std::chrono::nanoseconds total, long keys) {
    return keys > 0 ? std::chrono::duration<double, std::micro>(total).count() /
                          static_cast<double>(keys)
                    : 0.0;
  };
  for (const auto& [name, cost] :
       {std::pair{"M+, M-, MC", memoryKeys}, {"other keys", otherKeys}}) {
    std::printf("%s with a full tape: %ld keys, %.1f us a key (%.1f us of the window's thread)\n",
                name, cost.keys, microseconds(cost.wall, cost.keys),
                microseconds(cost.thread, cost.keys));
  }
  std::printf("message boxes shown and closed: %ld\n", closer.closed);
  return tape.isVisible() ? 0 : 1;
}
