// The calculator window's menus: the background menu and the display
// fields' right-click menu. They make their items and say what was chosen;
// the window (calculator_dialog.h) acts on it.
//
// The window menu, opened by the menu button at the foot of the window, by
// F10, Shift+F10 and the Menu key from any control, and by a right click on
// the background: "Show tape", "Group digits", "Keep Memory and tape", "Save
// tape as...", "Print tape...", "Copy", "Paste", "Help" and "About Pennaru",
// each with its first letter as mnemonic, or its first free one, and no two
// items share one. "Show tape" and "Help" come from the
// command table, their keys from the key bindings; both work from the tape
// window as well. "About Pennaru" shows the About box itself.
//
// A field's menu: Copy (the selection, or the whole text when nothing is
// selected) and Select All, and for Entry also Paste.
#ifndef PENNARU_CALCULATOR_WINDOW_WINDOW_MENUS_H_
#define PENNARU_CALCULATOR_WINDOW_WINDOW_MENUS_H_

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace pennaru {

class TapeWindow;

class WindowMenus : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kAboutTitle = QT_TR_NOOP("About Pennaru");

  // The background menu of `window`; "Show tape" follows whether `tape` is
  // shown, and its key and Help's work in the tape window too.
  WindowMenus(QWidget& window, TapeWindow& tape);

  QMenu* windowMenu() const { return windowMenu_; }
  // The checkable items "Group digits" (unchecked at first) and "Keep Memory
  // and tape" (checked at first).
  QAction* groupDigitsAction() const { return groupDigitsAction_; }
  QAction* keepAction() const { return keepAction_; }
  // The checkable item "Order hints" (checked at first).
  QAction* orderHintsAction() const { return orderHintsAction_; }

  // The right-click menu of a display field; with Paste when `withPaste`.
  // Its Copy calls `copy`. The caller owns it.
  QMenu* createFieldMenu(QLineEdit& display, bool withPaste, std::function<void()> copy);

  // "Keep Memory and tape" disabled and unchecked, its text and tooltip
  // saying why: keeping is off for this run for `reason`.
  void keepingOff(const QString& reason);

  // The About box, modal over the window.
  void showAbout();

 signals:
  // "Show tape" was checked while the tape is hidden, or unchecked while it
  // is shown.
  void tapeToggleRequested();
  void copyRequested();
  void pasteRequested();
  void helpRequested();
  // The user turned digit groups or keeping on or off.
  void digitGroupingToggled(bool on);
  void keepingToggled(bool on);

 private:
  void addSettingsItems();
  void addTapeItems(TapeWindow& tape);

  QWidget& window_;
  QMenu* windowMenu_;
  QAction* showTapeAction_ = nullptr;
  QAction* groupDigitsAction_ = nullptr;
  QAction* keepAction_ = nullptr;
  QAction* orderHintsAction_ = nullptr;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_WINDOW_MENUS_H_
