// The calculator window: a modal dialog built from the template
// IDD_CALCULATOR (dialog_template.h) that sends every key press to the engine
// and carries out what the engine answers.
//
// The road of one key press: a button's click, or a keyboard key bound to
// the same id in the key bindings (key_bindings.h), calls `pressKey` with the
// control id; `pressKey` hands it to the calculator (calculator/tape/
// calculator.h), whose engine runs it and whose tape records it (the tape
// window shows the new lines as the calculator tells them), and carries out
// the `CommandOutcome` it returns in order: the tone or the message box first (the box is
// modal, so the displays wait until it is closed; a refusal by tone is also
// said in the note below Entry, see refusal_text.h), then `refreshDisplay` for
// each listed register, then the end of the dialog with result 1. A keyboard
// key also shows its button pressed for a moment. The window knows nothing of
// digits: it shows the engine's `displayText`, and a paste hands the
// clipboard's text to the calculator's `paste`, whose outcome is carried out
// the same way. A change of the registers that is no key (Memory put back at
// start) redraws every display.
//
// Every button has a tooltip (what it does and its keys) and an accessible
// name and description; each display field's accessible name follows the
// value it shows ("Accumulator, plus 123", spoken_text.h).
//
// Beside the window, each in a file of its own: its controls made from the
// template, with the Tab key's order (controls_from_template.h), its menus
// (window_menus.h), where it opens on the screen (window_placement.h), its
// fonts and the dialog units' character cell (window_fonts.h) and the message
// box (message_box.h). The window only wires them to the engine.
#ifndef PENNARU_CALCULATOR_WINDOW_CALCULATOR_DIALOG_H_
#define PENNARU_CALCULATOR_WINDOW_CALCULATOR_DIALOG_H_

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <string>

#include "calculator/engine/calculator_engine.h"
#include "calculator/layout/window_scale.h"
#include "calculator/tape/calculator.h"
#include "calculator/window/controls_from_template.h"
#include "calculator/window/order_hint.h"
#include "calculator/window/window_menus.h"

class QContextMenuEvent;
class QKeyEvent;
class QMoveEvent;
class QResizeEvent;
class QLineEdit;
class QMenu;

namespace pennaru {

class HelpWindow;
class KeepingMark;
class NoteBalloon;
class TapeWindow;
class Tone;

class CalculatorDialog : public QDialog {
  Q_OBJECT

 public:
  // The result with which "Exit" ends the dialog.
  static constexpr int kExitResult = 1;
  // Shown when the dialog ends with result 0.
  static constexpr const char* kRegisterClassFailed = QT_TR_NOOP("Could Not Register Class");

  CalculatorDialog(Calculator& calculator, Tone& tone, QWidget* parent = nullptr);
  ~CalculatorDialog() override;

  // The one way into the engine: the calculator runs and records the command
  // with this id, and the window carries out its outcome. Ids outside the
  // engine's table change nothing.
  void pressKey(unsigned short id);

  // Shows the register's `displayText` in its field, and tells assistive
  // technology the new value through the field's accessible name.
  void refreshDisplay(RegisterId id);

  // Copy (Ctrl+C): puts the selected text of a display field on the
  // clipboard, or, when no field has a selection, the Accum field's text,
  // either without digit-group separators, as other programs read numbers.
  void copyDisplay();

  // Paste (Ctrl+V): hands the clipboard's text to the calculator's `paste`
  // and carries out its outcome: Entry redrawn, or the message box when the
  // clipboard holds no whole number of at most 32 digits, with the reason
  // (a decimal point or comma, a character that is not a digit, too many
  // digits, an empty clipboard) below the message.
  void pasteIntoEntry();

  // Opens the tape window beside the calculator, never over the three
  // displays, or closes it (Ctrl+T).
  void toggleTape();
  // The rectangle around the three register displays, in screen coordinates.
  QRect displaysOnScreen() const;
  // The tape window: it records every key from the start, shown or not.
  TapeWindow* tape() const { return tape_; }

  // Opens the help window (F1) beside the calculator, clear of it and of the
  // tape where the screen has room, never over the three displays; raises
  // it where it is when it is open already.
  void showHelp();
  // The help window; nullptr until the help is first opened.
  HelpWindow* help() const { return help_; }

  // A key of something the calculator cannot do (a decimal point, a
  // percent): the tone, and a note below Entry that Pennaru counts in whole
  // numbers. Registers, tape and focus stay as they are.
  void noteWholeNumbers();
  // The note below Entry; hidden until a key asks for it (a key of a
  // fraction, a digit key refused by tone), and again on the next key.
  NoteBalloon* note() const { return note_; }
  // Shows `text` in the note below Entry.
  void showNote(const QString& text);
  // The first start: the note says for a few seconds, or until the first
  // key, how the calculator counts and that F1 opens the help.
  void noteFirstStart();

  // Keeping is off for this run for `reason`: the menu item says so.
  void keepingOff(const QString& reason);
  // The lasting mark while Memory and the tape are not kept (keeping_mark.h),
  // between "0" and "Del"; its click shows its whole text in the note.
  KeepingMark* keepingMark() const { return keepingMark_; }
  // Moves the window a step right and down of where it opens, wholly on the
  // screen: another calculator stands where this one would open.
  void stepAside();

  // Ends the calculator as "Exit" does, from outside the window (a SIGTERM):
  // a box open over it is closed first.
  void end();

  // Sizes the window to `wanted` where that fits on its screen with its
  // frame, else to the largest that fits (window_scale.h), and places it
  // (window_placement.h).
  void fitOnScreen(QSize wanted);

  // Opens the window menu below the menu button: the button, F10,
  // Shift+F10 and the Menu key, from any control of the window.
  void openWindowMenu();

  // The menu of the window's background (window_menus.h).
  QMenu* windowMenu() const { return menus_->windowMenu(); }

  // The right-click menu of a register's display (window_menus.h); Entry's
  // Paste is Ctrl+V's paste with its refusals. The caller owns it.
  QMenu* createFieldMenu(RegisterId id);

  // Runs the dialog modally and returns the process's exit code: 0 after
  // "Exit"; after a dialog result of 0, shows "Could Not Register Class" and
  // returns 1.
  int run();

  // The register's display field.
  QLineEdit* field(RegisterId id) const;

  // Digit groups (digit_groups.h) in the displays and the tape (Copy takes
  // the numbers without them); off at first. The separator is the locale's when it
  // groups with a blank, else the thin space. The spoken names stay
  // ungrouped.
  void setDigitGrouping(bool on);
  bool digitGrouping() const { return !groupSeparator_.empty(); }
  // The background menu's checkable items "Group digits" and "Keep Memory
  // and tape". Keeping is checked at first; the window itself keeps nothing,
  // it only says when the item is toggled (keepingToggled).
  QAction* groupDigitsAction() const { return menus_->groupDigitsAction(); }
  QAction* keepAction() const { return menus_->keepAction(); }

 signals:
  // A key or a paste was carried out: the registers or the tape may have
  // changed.
  void commandCarriedOut();
  // The user turned digit groups or keeping on or off in the menu.
  void digitGroupingToggled(bool on);
  void keepingToggled(bool on);
  // "Exit" (or Ctrl+Q, or the close button) is about to end the dialog; the
  // tape window is still as the user left it.
  void ending();

 public slots:
  // A reject does nothing (Escape is the "C" key): only "Exit" and the close
  // button end the calculator.
  void reject() override;

 protected:
  // The window manager's close button ends the calculator like "Exit".
  void closeEvent(QCloseEvent* event) override;

  // A right click on the background (not on a key or a field), or the menu
  // key, opens the window menu.
  void contextMenuEvent(QContextMenuEvent* event) override;

  // Bound keys (key_bindings.h), copy and paste; the rest goes to QDialog.
  void keyPressEvent(QKeyEvent* event) override;

  // The controls and fonts scale with the window (window_scale.h).
  void resizeEvent(QResizeEvent* event) override;
  // Once the window manager has framed the window, a frame that reaches
  // off the screen makes the window fit again.
  void moveEvent(QMoveEvent* event) override;

  // The display fields hand the keyboard's keys to the dialog: a read-only
  // line edit would otherwise swallow Backspace, Delete and Ctrl+V. Keys
  // that move the cursor or select stay with the field.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Sizes the window to `wanted`, or to the largest that fits on its screen
  // with its frame; returns the size.
  PixelSize fittedSize(QSize wanted);
  // `at`, the frame's top left corner, moved the least to bring the whole
  // frame onto the screen.
  QPoint keptOnScreen(QPoint at) const;
  void wireControls();
  void wireMenus();

  // Acts on a bound key or a clipboard key; false for other keys.
  bool handleKey(const QKeyEvent& event);
  void showPressed(unsigned short id);
  // Carries out the outcome; `explanation` is the sentence below its
  // message, where there is one.
  void carryOut(const CommandOutcome& outcome, const QString& explanation = {});
  // The register a display shows.
  const BCD& registerOf(RegisterId id) const;
  bool isDisplayField(const QObject* object) const;
  // `text` of a display without the digit-group separators.
  QString ungrouped(QString text) const;

  Calculator& calculator_;
  int listener_ = -1;
  Tone& tone_;
  TemplateControls controls_;
  TapeWindow* tape_ = nullptr;
  HelpWindow* help_ = nullptr;
  NoteBalloon* note_ = nullptr;
  KeepingMark* keepingMark_ = nullptr;
  WindowMenus* menus_ = nullptr;
  // The pocket-calculator habit, caught when it happens.
  OrderHint orderHint_;
  // The dialog font's character cell at the template's size.
  CharCell cell_{};
  // Whether the window manager's frame has been seen (fitOnScreen then
  // knows it).
  bool frameSeen_ = false;
  // The digit-group separator (UTF-8) while digits are grouped, else empty.
  std::string groupSeparator_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_CALCULATOR_DIALOG_H_
