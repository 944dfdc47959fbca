// The calculator window's menus on Qt Widgets.
#include "calculator/window/window_menus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

#include "calculator/engine/commands.h"
#include "calculator/engine/control_ids.h"
#include "calculator/keeping/settings_items.h"
#include "calculator/window/about_text.h"
#include "calculator/window/command_help.h"
#include "calculator/window/key_bindings.h"
#include "calculator/window/tape_window.h"

namespace pennaru {

namespace {

// A menu item's text: the label with its first letter as mnemonic, unless
// its translation marks another letter with '&' (where first letters would
// clash).
QString menuText(const QString& label) {
  return label.contains(QLatin1Char('&')) ? label : QLatin1Char('&') + label;
}

}  // namespace

WindowMenus::WindowMenus(QWidget& window, TapeWindow& tape)
    : QObject(&window), window_(window), windowMenu_(new QMenu(&window)) {
  windowMenu_->setObjectName(QStringLiteral("WindowMenu"));

  showTapeAction_ = windowMenu_->addAction(menuText(commandLabelText(DID_SHOW_TAPE)));
  showTapeAction_->setCheckable(true);
  showTapeAction_->setShortcut(QKeySequence(firstKeyFor(DID_SHOW_TAPE)));
  showTapeAction_->setToolTip(helpFor(DID_SHOW_TAPE));
  connect(showTapeAction_, &QAction::triggered, this, [this, &tape] {
    if (showTapeAction_->isChecked() != tape.isVisible()) emit tapeToggleRequested();
  });
  connect(&tape, &TapeWindow::shownChanged, showTapeAction_, &QAction::setChecked);
  // The same key closes the tape from its own window.
  tape.addAction(showTapeAction_);

  windowMenu_->addSeparator();
  QAction* copy = windowMenu_->addAction(tr("&Copy"), this, &WindowMenus::copyRequested);
  copy->setShortcut(QKeySequence::Copy);
  QAction* paste = windowMenu_->addAction(tr("&Paste"), this, &WindowMenus::pasteRequested);
  paste->setShortcut(QKeySequence::Paste);

  windowMenu_->addSeparator();
  QAction* helpAction = windowMenu_->addAction(menuText(commandLabelText(DID_SHOW_HELP)), this,
                                               &WindowMenus::helpRequested);
  helpAction->setShortcut(QKeySequence(firstKeyFor(DID_SHOW_HELP)));
  helpAction->setToolTip(helpFor(DID_SHOW_HELP));
  // F1 and the Help item of its menu open the help from the tape as well.
  tape.addAction(helpAction);
  windowMenu_->addAction(tr("&About Pennaru"), this, &WindowMenus::showAbout);

  addSettingsItems();
}

// "Group digits" and "Keep Memory and tape" go right after "Show tape":
// they change what the window shows and keeps.
void WindowMenus::addSettingsItems() {
  const QList<QAction*> items = windowMenu_->actions();
  const qsizetype next = items.indexOf(showTapeAction_) + 1;
  QAction* before = next > 0 && next < items.size() ? items[next] : nullptr;
  auto addItem = [&](const SettingsItem& item, bool checked) {
    auto* action = new QAction(
        menuText(QCoreApplication::translate(kSettingsItemsContext, item.label)), windowMenu_);
    action->setCheckable(true);
    action->setChecked(checked);
    action->setToolTip(QCoreApplication::translate(kSettingsItemsContext, item.help));
    windowMenu_->insertAction(before, action);
    return action;
  };
  groupDigitsAction_ = addItem(kGroupDigitsItem, false);
  connect(groupDigitsAction_, &QAction::triggered, this, &WindowMenus::digitGroupingToggled);
  keepAction_ = addItem(kKeepItem, true);
  connect(keepAction_, &QAction::triggered, this, &WindowMenus::keepingToggled);
}

QMenu* WindowMenus::createFieldMenu(QLineEdit& display, bool withPaste) {
  auto* menu = new QMenu(&display);
  menu->setObjectName(QStringLiteral("fieldMenu"));
  QAction* copy = menu->addAction(tr("&Copy"), &display, [&display] {
    QApplication::clipboard()->setText(display.hasSelectedText() ? display.selectedText()
                                                                 : display.text());
  });
  copy->setShortcut(QKeySequence::Copy);
  if (withPaste) {
    QAction* paste = menu->addAction(tr("&Paste"), this, &WindowMenus::pasteRequested);
    paste->setShortcut(QKeySequence::Paste);
  }
  menu->addSeparator();
  QAction* selectAll =
      menu->addAction(tr("Select &All"), &display, [&display] { display.selectAll(); });
  selectAll->setShortcut(QKeySequence::SelectAll);
  return menu;
}

void WindowMenus::keepingOff(const QString& reason) {
  keepAction_->setChecked(false);
  keepAction_->setEnabled(false);
  keepAction_->setText(keepAction_->text() + QStringLiteral(" (off: %1)").arg(reason));
  keepAction_->setToolTip(reason);
}

void WindowMenus::showAbout() {
  QMessageBox box(QMessageBox::Information, tr(kAboutTitle), aboutText(), QMessageBox::Ok,
                  &window_);
  box.setObjectName(QStringLiteral("AboutBox"));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace pennaru
