// A calculator killed with SIGKILL, for keep_crash_test.sh: in the middle of
// its saves, and at a given time after M+.
//
//   keep_crash_driver run DIRECTORY SEED
//                                     presses keys and pastes on Qt's offscreen
//                                     platform, saving after each, until killed
//   keep_crash_driver memory DIRECTORY MS SEED
//                                     keeps as the calculator does, pastes a
//                                     number, adds it, presses M+, prints "memory
//                                     +N" (what Memory now holds) and kills
//                                     itself MS milliseconds after the key
//   keep_crash_driver check DIRECTORY loads the kept file as the calculator's
//                                     start does: exit code 0 when it loads
//                                     whole (printing "memory +N, L tape
//                                     lines"), 2 when there is none, 1 when it
//                                     is damaged (it is then moved aside)
//
// The settings go to DIRECTORY/pennaru.conf, the kept file to
// DIRECTORY/state.txt. SEED starts the numbers pasted and the keys chosen,
// so that a failing round can be run again as it was.
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>

#include "calculator/engine/calculator_engine.h"
#include "calculator/engine/control_ids.h"
#include "calculator/keeping/keeper.h"
#include "calculator/keeping/settings.h"
#include "calculator/keeping/state_store.h"
#include "calculator/tape/calculator.h"
#include "calculator/tests/unattended_window.h"
#include "calculator/window/calculator_dialog.h"
#include "calculator/window/dialog_kept_parts.h"
#include "decimal/bcd.h"

namespace {

int check(const QString& directory) {
  pennaru::StateStore store(directory);
  const pennaru::StateStore::LoadResult loaded = store.load();
  switch (loaded.status) {
    case pennaru::StateStore::Status::Missing:
      return 2;
    case pennaru::StateStore::Status::Damaged:
      return 1;
    case pennaru::StateStore::Status::Loaded:
      break;
  }
  pennaru::BCD entry, accum, memory;
  pennaru::CalculatorEngine engine(entry, accum, memory);
  if (!engine.restoreMemory(loaded.state.memory)) return 1;
  std::printf("memory %s, %zu tape lines\n", loaded.state.memory.c_str(), loaded.state.tape.size());
  return 0;
}

// M+ of a pasted number in a calculator that keeps as the real one does,
// then SIGKILL `delayMs` after the key, from a thread of its own so that the
// window's event loop runs on meanwhile as it would.
int killAfterMemoryPlus(const QString& directory, int delayMs, unsigned seed) {
  int qtArgc = 1;
  char programName[] = "keep_crash_driver";
  char* qtArgv[] = {programName, nullptr};
  QApplication application(qtArgc, qtArgv);
  window_test::MessageBoxCloser closer;
  application.installEventFilter(&closer);

  pennaru::BCD entry, accum, memory;
  pennaru::Calculator calculator(entry, accum, memory);
  const pennaru::CalculatorEngine& engine = calculator.engine();
  window_test::SilentTone tone;
  pennaru::CalculatorDialog dialog(calculator, tone);
  pennaru::Settings settings(directory + QStringLiteral("/pennaru.conf"));
  pennaru::StateStore store(directory);
  pennaru::DialogKeptParts keptParts(dialog);
  pennaru::Keeper keeper(calculator, keptParts, settings, store);
  keeper.start();
  dialog.show();

  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pasted(1, 999999999);
  QTimer::singleShot(100, &dialog, [&] {
    QApplication::clipboard()->setText(QString::number(pasted(random)));
    dialog.pasteIntoEntry();
    dialog.pressKey(DID_ADD);
    dialog.pressKey(DID_MEMORY_PLUS);
    // Said before the kill is set going: a kill at 0 ms could otherwise come
    // before the line is out.
    std::printf("memory %s\n", engine.displayText(pennaru::RegisterId::Memory).c_str());
    std::fflush(stdout);
    std::thread([delayMs] {
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
      ::kill(::getpid(), SIGKILL);
    }).detach();
  });
  return dialog.run();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: keep_crash_driver run DIRECTORY SEED | memory DIRECTORY MS SEED | "
                 "check DIRECTORY\n");
    return 64;
  }
  const QString directory = QString::fromLocal8Bit(argv[2]);
  if (std::strcmp(argv[1], "check") == 0) return check(directory);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (std::strcmp(argv[1], "memory") == 0 && argc == 5) {
    return killAfterMemoryPlus(directory, std::atoi(argv[3]),
                               static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)));
  }
  if (std::strcmp(argv[1], "run") != 0 || argc != 4) return 64;
  const auto seed = static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10));

  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  window_test::MessageBoxCloser closer;
  application.installEventFilter(&closer);

  pennaru::BCD entry, accum, memory;
  pennaru::Calculator calculator(entry, accum, memory);
  window_test::SilentTone tone;
  pennaru::CalculatorDialog dialog(calculator, tone);
  pennaru::Settings settings(directory + QStringLiteral("/pennaru.conf"));
  pennaru::StateStore store(directory);
  pennaru::DialogKeptParts keptParts(dialog);
  pennaru::Keeper keeper(calculator, keptParts, settings, store);
  keeper.setSaveInterval(0);
  keeper.start();
  dialog.show();

  // Numbers pasted and added into Memory, so that Memory and the tape change
  // with every step and each save writes a new file.
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pasted(-999999999, 999999999);
  const unsigned short operations[] = {DID_ADD, DID_SUBTRACT, DID_MEMORY_PLUS, DID_MEMORY_MINUS,
                                       DID_ACCUMULATE};
  std::uniform_int_distribution<std::size_t> pick(0, std::size(operations) - 1);
  std::printf("running\n");
  std::fflush(stdout);
  for (long step = 0;; ++step) {
    QApplication::clipboard()->setText(QString::number(pasted(random)));
    dialog.pasteIntoEntry();
    dialog.pressKey(operations[pick(random)]);
    if (step % 50 == 49) dialog.pressKey(DID_CLEAR);
    // The keeper's timer fires here: one save a step.
    QApplication::processEvents();
  }
}
