// The calculator window: a modal dialog built from the template
// IDD_CALCULATOR (dialog_template.h) that sends every key press to the engine
// and carries out what the engine answers.
//
// The road of one key press: a button's click (or, later, a mapped keyboard
// key) calls `pressKey` with the control id; `pressKey` calls the engine's
// `execute` and carries out the `CommandOutcome` in order: the tone or the
// message box first (the box is modal, so the displays wait until it is
// closed), then `refreshDisplay` for each listed register, then the end of the
// dialog with result 1. The window knows nothing of digits: it shows the
// engine's `displayText`.
#ifndef PENNARU_CALCULATOR_CALCULATOR_DIALOG_H_
#define PENNARU_CALCULATOR_CALCULATOR_DIALOG_H_

#include <QDialog>
#include <QFont>
#include <QString>

#include "calculator/calculator_engine.h"
#include "calculator/dialog_template.h"

class QLineEdit;
class QWidget;

namespace pennaru {

class Tone;

class CalculatorDialog : public QDialog {
  Q_OBJECT

 public:
  // The result with which "Exit" ends the dialog.
  static constexpr int kExitResult = 1;
  // The title of every message box of the calculator.
  static constexpr const char* kMessageTitle = "Pennaru - Error/Action Messages";
  // The object name of the message box, after its control id.
  static constexpr const char* kMessageBoxName = "DID_MESSAGE_BOX";
  // Shown when the dialog ends with result 0.
  static constexpr const char* kRegisterClassFailed = "Could Not Register Class";
  // The property that holds each control's id.
  static constexpr const char* kControlIdProperty = "controlId";

  CalculatorDialog(CalculatorEngine& engine, Tone& tone, QWidget* parent = nullptr);

  // The one way into the engine: runs the command with this id and carries
  // out its outcome. Ids outside the engine's table change nothing.
  void pressKey(unsigned short id);

  // Shows the register's `displayText` in its field.
  void refreshDisplay(RegisterId id);

  // The one message box of the calculator: modal, titled kMessageTitle, with
  // the error icon and one OK button. Returns when the user has closed it.
  static void showMessage(const QString& text, QWidget* parent = nullptr);

  // Runs the dialog modally and returns the process's exit code: 0 after
  // "Exit"; after a dialog result of 0, shows "Could Not Register Class" and
  // returns 1.
  int run();

  // The register's display field.
  QLineEdit* field(RegisterId id) const;

  // The fonts the window asks for, from the template.
  static QFont dialogFont();
  static QFont fieldFont();
  // The dialog font's character cell, from which dialog units are measured.
  static CharCell charCell();

 public slots:
  // Escape (and anything else that would reject the dialog) does nothing:
  // only "Exit" and the close button end the calculator.
  void reject() override;

 protected:
  // The window manager's close button ends the calculator like "Exit".
  void closeEvent(QCloseEvent* event) override;

 private:
  CalculatorEngine& engine_;
  Tone& tone_;
  QLineEdit* entryField_ = nullptr;
  QLineEdit* accumField_ = nullptr;
  QLineEdit* memoryField_ = nullptr;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_CALCULATOR_DIALOG_H_
