// The calculator window's kept parts (kept_parts.h): Memory from the engine,
// the tape from the tape window, the settings' menu items, and the window's
// signals passed on to the keeper. Built beside the window and handed to the
// keeper:
//
//   DialogKeptParts parts(dialog, engine);
//   Keeper keeper(parts, settings, store);
#ifndef PENNARU_CALCULATOR_WINDOW_DIALOG_KEPT_PARTS_H_
#define PENNARU_CALCULATOR_WINDOW_DIALOG_KEPT_PARTS_H_

#include "calculator/keeping/kept_parts.h"

namespace pennaru {

class CalculatorDialog;
class CalculatorEngine;

class DialogKeptParts : public KeptParts {
  Q_OBJECT

 public:
  DialogKeptParts(CalculatorDialog& dialog, CalculatorEngine& engine);

  std::string memory() const override;
  const std::deque<std::string>& tapeLines() const override;
  std::uint64_t tapeRevision() const override;
  bool tapeShown() const override;
  QSize tapeSize() const override;

  bool restoreMemory(const std::string& text) override;
  void appendToTape(const std::vector<std::string>& lines) override;
  void setDigitGrouping(bool on) override;
  void setKeepingChecked(bool on) override;
  void setTapeOpeningSize(QSize size) override;
  void showTapeWhenShown() override;
  void keepingOff(const QString& note, const QString& reason) override;
  void stepAsideFromAnother() override;
  void firstStart() override;

 private:
  CalculatorDialog& dialog_;
  CalculatorEngine& engine_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_DIALOG_KEPT_PARTS_H_
