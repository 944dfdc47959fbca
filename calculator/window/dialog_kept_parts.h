// The calculator window's kept parts (kept_parts.h): the settings' menu
// items, the tape window's size and whether it is shown, and the window's
// signals passed on to the keeper. Built beside the window and handed to the
// keeper with the calculator, whose Memory and tape it keeps:
//
//   DialogKeptParts parts(dialog);
//   Keeper keeper(calculator, parts, settings, store);
#ifndef PENNARU_CALCULATOR_WINDOW_DIALOG_KEPT_PARTS_H_
#define PENNARU_CALCULATOR_WINDOW_DIALOG_KEPT_PARTS_H_

#include "calculator/keeping/kept_parts.h"

namespace pennaru {

class CalculatorDialog;

class DialogKeptParts : public KeptParts {
  Q_OBJECT

 public:
  explicit DialogKeptParts(CalculatorDialog& dialog);

  bool tapeShown() const override;
  QSize tapeSize() const override;
  QSize calculatorSize() const override;

  void setDigitGrouping(bool on) override;
  void setKeepingChecked(bool on) override;
  void setTapeOpeningSize(QSize size) override;
  void setCalculatorOpeningSize(QSize size) override;
  void showTapeWhenShown() override;
  void keepingOff(const QString& note, const QString& reason) override;
  void stepAsideFromAnother() override;
  void firstStart() override;
  void markNotKept(const QString& text) override;
  void noticeSetAside(const QString& text) override;
  bool askAtEnd(const QString& question, const QString& keep, const QString& drop) override;
  void sayAtEnd(const QString& text) override;

 private:
  CalculatorDialog& dialog_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_DIALOG_KEPT_PARTS_H_
