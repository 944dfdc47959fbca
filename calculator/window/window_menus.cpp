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
#include <QSet>

#include "calculator/engine/commands.h"
#include "calculator/engine/control_ids.h"
#include "calculator/keeping/settings_items.h"
#include "calculator/window/about_text.h"
#include "calculator/window/command_help.h"
#include "calculator/window/key_bindings.h"
#include "calculator/window/order_hint.h"
#include "calculator/window/tape_window.h"

namespace pennaru {

namespace {

// A menu item's text: the label with its first letter as mnemonic, unless
// its translation marks another letter with '&' (where first letters would
// clash).
QString menuText(const QString& label) {
  return label.contains(QLatin1Char('&')) ? label : QLatin1Char('&') + label;
}

// The letter a menu item's text marks with '&', lower-cased; empty without.
QString markedLetter(const QString& text) {
  const qsizetype at = text.indexOf(QLatin1Char('&'));
  return at >= 0 && at + 1 < text.size() ? text.mid(at + 1, 1).toLower() : QString();
}

// Where two items of a menu would mark the same letter (French "Afficher la
// bande" and "Aide"), the earlier one marks the first letter of one of its
// later words of three letters or more instead ("Afficher la &bande"), so
// that the later one keeps its usual letter. Items are taken from the last.
void giveEachItemItsOwnLetter(const QMenu& menu) {
  QSet<QString> taken;
  const QList<QAction*> actions = menu.actions();
  for (auto item = actions.rbegin(); item != actions.rend(); ++item) {
    QAction* action = *item;
    if (action->isSeparator()) continue;
    const QString letter = markedLetter(action->text());
    if (!taken.contains(letter)) {
      taken.insert(letter);
      continue;
    }
    QString label = action->text();
    label.remove(label.indexOf(QLatin1Char('&')), 1);
    const QStringList words = label.split(QLatin1Char(' '));
    qsizetype at = words.front().size() + 1;
    for (qsizetype word = 1; word < words.size(); at += words[word].size() + 1, ++word) {
      const QString first = words[word].left(1).toLower();
      if (words[word].size() < 3 || !words[word].front().isLetter() || taken.contains(first)) {
        continue;
      }
      action->setText(label.left(at) + QLatin1Char('&') + label.mid(at));
      taken.insert(first);
      break;
    }
  }
}

// The mnemonic letters the menu's items have taken, in lower case.
QString mnemonicsOf(const QMenu& menu) {
  QString taken;
  for (const QAction* action : menu.actions()) {
    const QString text = action->text();
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    if (at >= 0 && at + 1 < text.size()) taken += text[at + 1].toLower();
  }
  return taken;
}

// `label` with its first letter that no item of `menu` has taken as
// mnemonic; as it is when every letter is taken.
QString withFreeMnemonic(const QString& label, const QMenu& menu) {
  const QString taken = mnemonicsOf(menu);
  for (qsizetype i = 0; i < label.size(); ++i) {
    if (label[i].isLetter() && !taken.contains(label[i].toLower())) {
      return QString(label).insert(i, QLatin1Char('&'));
    }
  }
  return label;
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
  addTapeItems(tape);
  // "Order hints" after the settings, checked at first (order_hint.h).
  {
    const QList<QAction*> items = windowMenu_->actions();
    const qsizetype next = items.indexOf(keepAction_) + 1;
    QAction* before = next > 0 && next < items.size() ? items[next] : nullptr;
    orderHintsAction_ = new QAction(
        menuText(QCoreApplication::translate("pennaru::OrderHint", kOrderHintsItem)), windowMenu_);
    orderHintsAction_->setCheckable(true);
    orderHintsAction_->setChecked(true);
    orderHintsAction_->setToolTip(
        QCoreApplication::translate("pennaru::OrderHint", kOrderHintsHelp));
    windowMenu_->insertAction(before, orderHintsAction_);
  }
  giveEachItemItsOwnLetter(*windowMenu_);
}

// The tape's saving and printing go after the settings, as its buttons do
// them and only while it holds lines; their keys belong to the tape window
// (Ctrl+P is M+ here). Their mnemonics are the first letters the other
// items leave free.
void WindowMenus::addTapeItems(TapeWindow& tape) {
  const QList<QAction*> items = windowMenu_->actions();
  const qsizetype next = items.indexOf(keepAction_) + 1;
  QAction* before = next > 0 && next < items.size() ? items[next] : nullptr;
  for (QAction* tapeAction : {tape.saveAction(), tape.printAction()}) {
    auto* item = new QAction(withFreeMnemonic(tapeAction->text(), *windowMenu_), windowMenu_);
    item->setObjectName(tapeAction->objectName() + QStringLiteral("InMenu"));
    item->setToolTip(tapeAction->toolTip());
    item->setEnabled(tapeAction->isEnabled());
    connect(tapeAction, &QAction::enabledChanged, item, &QAction::setEnabled);
    connect(item, &QAction::triggered, tapeAction, &QAction::trigger);
    windowMenu_->insertAction(before, item);
  }
  // Undo and Redo are the tape's too: they take back keys, pastes and the
  // tape's own steps alike. They go before Copy, with the first letters
  // left free.
  QAction* copy = nullptr;
  for (QAction* action : windowMenu_->actions()) {
    if (action->shortcut() == QKeySequence(QKeySequence::Copy)) copy = action;
  }
  for (QAction* tapeAction : {tape.undoAction(), tape.redoAction()}) {
    QString label = tapeAction->text();
    label.remove(QLatin1Char('&'));
    auto* item = new QAction(withFreeMnemonic(label, *windowMenu_), windowMenu_);
    item->setObjectName(tapeAction->objectName() + QStringLiteral("InMenu"));
    item->setShortcuts(tapeAction->shortcuts());
    item->setToolTip(tapeAction->toolTip());
    item->setEnabled(tapeAction->isEnabled());
    connect(tapeAction, &QAction::enabledChanged, item, &QAction::setEnabled);
    connect(item, &QAction::triggered, tapeAction, &QAction::trigger);
    windowMenu_->insertAction(copy, item);
  }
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

QMenu* WindowMenus::createFieldMenu(QLineEdit& display, bool withPaste,
                                    std::function<void()> copyText) {
  auto* menu = new QMenu(&display);
  menu->setObjectName(QStringLiteral("fieldMenu"));
  QAction* copy = menu->addAction(tr("&Copy"), &display, std::move(copyText));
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
  //: A settings item that cannot be turned on, and why: "Keep Memory and
  //: tape (off: another Pennaru keeps them)"
  keepAction_->setText(tr("%1 (off: %2)").arg(keepAction_->text(), reason));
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
