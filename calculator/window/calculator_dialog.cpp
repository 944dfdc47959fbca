// The calculator window on Qt Widgets.
#include "calculator/window/calculator_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <vector>

#include "calculator/engine/commands.h"
#include "calculator/engine/control_ids.h"
#include "calculator/engine/digit_groups.h"
#include "calculator/engine/tape_recorder.h"
#include "calculator/keeping/settings_items.h"
#include "calculator/layout/window_placement.h"
#include "calculator/platform/tone.h"
#include "calculator/window/about_text.h"
#include "calculator/window/command_help.h"
#include "calculator/window/help_window.h"
#include "calculator/window/key_bindings.h"
#include "calculator/window/message_box.h"
#include "calculator/window/note_balloon.h"
#include "calculator/window/spoken_text.h"
#include "calculator/window/tape_window.h"
#include "calculator/window/window_fonts.h"

namespace pennaru {

namespace {

bool isModifierKey(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
         key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

const DialogTemplate& dialogTemplate() {
  return calculatorTemplate;
}

QRect toQRect(PixelRect r) {
  return {r.x, r.y, r.width, r.height};
}

// The window decorations the frame flags ask for: a title bar and a close
// button, nothing else unless the template says so.
Qt::WindowFlags windowFlagsFor(const FrameFlags& frame) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
  if (frame.titleBar) flags |= Qt::WindowTitleHint;
  if (frame.closeButton) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (frame.minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
  if (frame.maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// The calculator's buttons take the focus from the Tab key only, as the
// template's flags say.
Qt::FocusPolicy buttonFocusPolicy(const ControlFlags& flags) {
  int policy = Qt::NoFocus;
  if (flags.tabStop) policy |= Qt::TabFocus;
  if (flags.focusOnClick) policy |= Qt::ClickFocus;
  return static_cast<Qt::FocusPolicy>(policy);
}

Qt::Alignment alignmentOf(const ControlFlags& flags) {
  return (flags.horizontal == HorizontalAlignment::Right ? Qt::AlignRight : Qt::AlignLeft) |
         (flags.vertical == VerticalAlignment::Top ? Qt::AlignTop : Qt::AlignVCenter);
}

// The field that shows each register, indexed by RegisterId.
constexpr unsigned short kFieldIds[] = {DID_ENTRY_FIELD, DID_ACCUM_FIELD, DID_MEMORY_FIELD};
static_assert(std::size(kFieldIds) == kRegisterCount);

constexpr unsigned short fieldIdOf(RegisterId id) {
  return kFieldIds[static_cast<std::size_t>(id)];
}

// The accessible name of a register's field while it shows `shown`.
QString spokenName(RegisterId id, const QString& shown) {
  return QString::fromStdString(spokenDisplay(fieldIdOf(id), shown.toStdString()));
}

}  // namespace

CalculatorDialog::CalculatorDialog(CalculatorEngine& engine, Tone& tone, QWidget* parent)
    : QDialog(parent, windowFlagsFor(dialogTemplate().frame)), engine_(engine), tone_(tone) {
  const DialogTemplate& dialog = dialogTemplate();
  const CharCell cell = dialogCharCell();
  setUpFrame(dialog, cell);
  for (const DialogItem& item : dialog.items) createControl(item, dialog.cy, cell);
  describeDisplays();
  orderTabStops();
  // The keyboard starts in Entry, the register the keys work on.
  field(RegisterId::Entry)->setFocus();
  placeOnScreen(dialog, cell);
  createTape();
  createWindowMenu();
  note_ = new NoteBalloon(this);
  createSettingsItems();
}

void CalculatorDialog::setUpFrame(const DialogTemplate& dialog, CharCell cell) {
  setObjectName(QStringLiteral("IDD_CALCULATOR"));
  setWindowTitle(QString::fromUtf8(dialog.title));
  setFont(dialogFont());
  const QSize client = toQRect(clientRect(dialog, cell)).size();
  if (dialog.frame.resizable) {
    resize(client);
  } else {
    setFixedSize(client);
  }
}

void CalculatorDialog::createControl(const DialogItem& item, int dialogHeight, CharCell cell) {
  QWidget* widget = nullptr;
  switch (item.kind) {
    case ControlKind::Button:
      widget = createButton(item);
      break;
    case ControlKind::Label:
      widget = createLabel(item);
      break;
    case ControlKind::Display:
      widget = createDisplay(item);
      break;
  }
  widget->setObjectName(QString::fromUtf8(item.name));
  widget->setProperty(kControlIdProperty, item.id);
  widget->setGeometry(toQRect(toPixels(item, dialogHeight, cell)));
  widget->setVisible(item.flags.visible);
  controls_[item.id] = widget;
}

// A push button that sends its id, with its help as tooltip and accessible
// texts.
QWidget* CalculatorDialog::createButton(const DialogItem& item) {
  auto* button = new QPushButton(QString::fromUtf8(item.text), this);
  button->setFocusPolicy(buttonFocusPolicy(item.flags));
  button->setAutoDefault(false);
  button->setDefault(item.flags.defaultButton);
  const unsigned short id = item.id;
  connect(button, &QPushButton::clicked, this, [this, id] { pressKey(id); });
  if (const Command* command = findCommand(id)) {
    button->setToolTip(toolTipFor(id));
    button->setAccessibleName(QString::fromUtf8(command->spokenName));
    button->setAccessibleDescription(accessibleDescriptionFor(id));
  }
  // The pressed look of a keyboard key ends after a moment; a mouse button
  // held on the key keeps it down, and its release clicks it.
  auto* release = new QTimer(button);
  release->setSingleShot(true);
  release->setInterval(kPressedLookMs);
  connect(release, &QTimer::timeout, button, [button] {
    if (button->underMouse() && QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) return;
    button->setDown(false);
  });
  buttons_[id] = {button, release};
  return button;
}

QWidget* CalculatorDialog::createLabel(const DialogItem& item) {
  const QString text = QString::fromUtf8(item.text);
  auto* label = new QLabel(text, this);
  label->setTextFormat(Qt::PlainText);
  // The label shows its text as the template has it ("Entry " ends with a
  // blank); a screen reader gets the words alone.
  label->setAccessibleName(text.trimmed());
  label->setAlignment(alignmentOf(item.flags));
  return label;
}

// A register's display; the program never reads text back from it.
QWidget* CalculatorDialog::createDisplay(const DialogItem& item) {
  auto* display = new QLineEdit(this);
  display->setReadOnly(item.flags.readOnly);
  display->setFont(fieldFont());
  display->setAlignment(alignmentOf(item.flags));
  display->setText(QStringLiteral("+0"));
  display->installEventFilter(this);
  for (const RegisterId id : kRegisterIds) {
    if (fieldIdOf(id) != item.id) continue;
    fields_[static_cast<std::size_t>(id)] = display;
    display->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(display, &QWidget::customContextMenuRequested, this, [this, id](const QPoint& at) {
      QMenu* menu = createFieldMenu(id);
      menu->setAttribute(Qt::WA_DeleteOnClose);
      menu->popup(field(id)->mapToGlobal(at));
    });
  }
  return display;
}

// The labels name their fields, and each field says what it holds.
void CalculatorDialog::describeDisplays() {
  for (const RegisterId id : kRegisterIds) {
    const FieldHelp* help = findFieldHelp(fieldIdOf(id));
    QLineEdit* display = field(id);
    if (auto* label = qobject_cast<QLabel*>(controls_[help->labelId])) label->setBuddy(display);
    display->setAccessibleDescription(QString::fromUtf8(help->help));
    display->setToolTip(wrapForToolTip(QString::fromUtf8(help->help)));
    display->setAccessibleName(spokenName(id, display->text()));
  }
}

// The template creates its controls in no order of place, so the Tab key's
// order is set from the geometry: rows from top to bottom, each from left to
// right. A control belongs to the row of the control above it when its top
// edge lies above that control's middle ("Exit" sits a unit lower than "0"
// and "Del", in the same row).
void CalculatorDialog::orderTabStops() {
  std::vector<QWidget*> stops;
  for (const auto& [id, widget] : controls_) {
    if ((widget->focusPolicy() & Qt::TabFocus) != 0) stops.push_back(widget);
  }
  std::sort(stops.begin(), stops.end(), [](const QWidget* a, const QWidget* b) {
    return a->geometry().top() < b->geometry().top();
  });
  std::vector<std::vector<QWidget*>> rows;
  for (QWidget* widget : stops) {
    if (rows.empty() || widget->geometry().top() > rows.back().front()->geometry().center().y()) {
      rows.emplace_back();
    }
    rows.back().push_back(widget);
  }
  QWidget* previous = nullptr;
  for (std::vector<QWidget*>& row : rows) {
    std::sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) {
      return a->geometry().left() < b->geometry().left();
    });
    for (QWidget* widget : row) {
      if (previous != nullptr) setTabOrder(previous, widget);
      previous = widget;
    }
  }
}

void CalculatorDialog::placeOnScreen(const DialogTemplate& dialog, CharCell cell) {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const PixelPoint at = windowPlacement({area.x(), area.y(), area.width(), area.height()}, width(),
                                        height(), dialog, cell);
  move(at.x, at.y);
}

// The tape is written before the outcome is carried out, so that a message
// box shows over a tape that already holds the message.
void CalculatorDialog::pressKey(unsigned short id) {
  note_->hide();
  const RegisterSnapshot before = RegisterSnapshot::of(engine_);
  const CommandOutcome outcome = engine_.execute(id);
  tape_->append(tapeLines(id, before, RegisterSnapshot::of(engine_), outcome));
  emit commandCarriedOut();
  carryOut(outcome);
}

void CalculatorDialog::carryOut(const CommandOutcome& outcome) {
  if (outcome.beep) tone_.sound();
  if (!outcome.message.empty()) {
    QPointer<CalculatorDialog> self(this);
    showMessage(QString::fromStdString(outcome.message), this);
    if (!self) return;  // the window went away while the box was open
  }
  for (const RegisterId registerId : outcome.refresh) refreshDisplay(registerId);
  if (outcome.dismiss) {
    emit ending();
    done(kExitResult);
  }
}

void CalculatorDialog::refreshDisplay(RegisterId id) {
  QLineEdit* display = field(id);
  const std::string text = engine_.displayText(id);
  display->setText(
      QString::fromStdString(groupSeparator_.empty() ? text : groupDigits(text, groupSeparator_)));
  display->setAccessibleName(spokenName(id, QString::fromStdString(text)));
}

void CalculatorDialog::setDigitGrouping(bool on) {
  if (on == digitGrouping()) return;
  if (on) {
    const QList<uint> locale = QLocale().groupSeparator().toUcs4();
    groupSeparator_ = std::string(groupSeparatorFor(locale.isEmpty() ? 0 : locale.front()));
  } else {
    groupSeparator_.clear();
  }
  for (const RegisterId id : kRegisterIds) refreshDisplay(id);
  tape_->setGroupSeparator(groupSeparator_);
  groupDigitsAction_->setChecked(on);
}

void CalculatorDialog::copyDisplay() {
  QLineEdit* source = nullptr;
  auto* focused = qobject_cast<QLineEdit*>(focusWidget());
  if (isDisplayField(focused) && focused->hasSelectedText()) source = focused;
  for (const RegisterId id : {RegisterId::Memory, RegisterId::Accum, RegisterId::Entry}) {
    if (source == nullptr && field(id)->hasSelectedText()) source = field(id);
  }
  QApplication::clipboard()->setText(source != nullptr ? source->selectedText()
                                                       : field(RegisterId::Accum)->text());
}

QMenu* CalculatorDialog::createFieldMenu(RegisterId id) {
  QLineEdit* display = field(id);
  auto* menu = new QMenu(display);
  menu->setObjectName(QStringLiteral("fieldMenu"));
  QAction* copy = menu->addAction(QStringLiteral("&Copy"), display, [display] {
    QApplication::clipboard()->setText(display->hasSelectedText() ? display->selectedText()
                                                                  : display->text());
  });
  copy->setShortcut(QKeySequence::Copy);
  if (id == RegisterId::Entry) {
    QAction* paste = menu->addAction(QStringLiteral("&Paste"), this, [this] { pasteIntoEntry(); });
    paste->setShortcut(QKeySequence::Paste);
  }
  menu->addSeparator();
  QAction* selectAll =
      menu->addAction(QStringLiteral("Select &All"), display, [display] { display->selectAll(); });
  selectAll->setShortcut(QKeySequence::SelectAll);
  return menu;
}

void CalculatorDialog::pasteIntoEntry() {
  const CommandOutcome outcome =
      engine_.pasteEntry(QApplication::clipboard()->text().toStdString());
  tape_->append(pasteTapeLines(RegisterSnapshot::of(engine_), outcome));
  emit commandCarriedOut();
  carryOut(outcome);
}

bool CalculatorDialog::handleKey(const QKeyEvent& event) {
  // A note goes away on the next key; Shift or Ctrl alone, on the way to a
  // key, leave it.
  if (!isModifierKey(event.key())) note_->hide();
  switch (clipboardKeyFor(event)) {
    case ClipboardKey::Copy:
      copyDisplay();
      return true;
    case ClipboardKey::Paste:
      pasteIntoEntry();
      return true;
    case ClipboardKey::None:
      break;
  }
  const unsigned short id = commandForKey(event);
  if (id == 0) return false;
  if (id == DID_SHOW_TAPE) {
    toggleTape();
    return true;
  }
  if (id == DID_SHOW_HELP) {
    showHelp();
    return true;
  }
  if (id == DID_WHOLE_NUMBERS_NOTE) {
    noteWholeNumbers();
    return true;
  }
  showPressed(id);
  pressKey(id);
  return true;
}

// The button shows as pressed while its command runs and for a moment after;
// the command itself is sent once, by the caller, never by the button.
void CalculatorDialog::showPressed(unsigned short id) {
  const auto found = buttons_.find(id);
  if (found == buttons_.end()) return;
  found->second.button->setDown(true);
  found->second.release->start();
}

bool CalculatorDialog::isDisplayField(const QObject* object) const {
  return object != nullptr && std::find(fields_.begin(), fields_.end(), object) != fields_.end();
}

void CalculatorDialog::keyPressEvent(QKeyEvent* event) {
  if (handleKey(*event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool CalculatorDialog::eventFilter(QObject* watched, QEvent* event) {
  // A display holds one number: a double-click selects all of it, sign
  // included, where a word selection would leave the sign out.
  if (event->type() == QEvent::MouseButtonDblClick && isDisplayField(watched) &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    static_cast<QLineEdit*>(watched)->selectAll();
    return true;
  }
  if (event->type() == QEvent::KeyPress && isDisplayField(watched) &&
      handleKey(*static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

int CalculatorDialog::run() {
  if (exec() != 0) return 0;
  showMessage(QString::fromUtf8(kRegisterClassFailed));
  return 1;
}

QLineEdit* CalculatorDialog::field(RegisterId id) const {
  return fields_[static_cast<std::size_t>(id)];
}

void CalculatorDialog::reject() {}

void CalculatorDialog::closeEvent(QCloseEvent* event) {
  if (isVisible()) pressKey(DID_EXIT);
  if (isVisible()) {
    event->ignore();
  } else {
    event->accept();
  }
}

// The tape window records from the start, shown or not, and goes away with
// the calculator.
void CalculatorDialog::createTape() {
  tape_ = new TapeWindow(fieldFont(), this);
  connect(this, &QDialog::finished, tape_, &QWidget::hide);
}

void CalculatorDialog::toggleTape() {
  if (tape_->isVisible()) {
    tape_->hide();
    return;
  }
  tape_->placeBeside(*this, displaysOnScreen());
  tape_->show();
}

QRect CalculatorDialog::displaysOnScreen() const {
  QRect displays;
  for (const RegisterId id : kRegisterIds) {
    const QLineEdit* display = field(id);
    displays |= QRect(display->mapToGlobal(QPoint(0, 0)), display->size());
  }
  return displays;
}

void CalculatorDialog::noteWholeNumbers() {
  tone_.sound();
  note_->showBelow(*field(RegisterId::Entry), QString::fromUtf8(kWholeNumbersNote));
}

void CalculatorDialog::showHelp() {
  if (help_ == nullptr) {
    // Made when first asked for; it goes away with the calculator.
    help_ = new HelpWindow(this);
    connect(this, &QDialog::finished, help_, &QWidget::hide);
  }
  help_->open(*this);
}

QString CalculatorDialog::menuText(const char* label) {
  return QLatin1Char('&') + QString::fromUtf8(label);
}

// Every item's mnemonic is its first letter, and no two items share one.
void CalculatorDialog::createWindowMenu() {
  windowMenu_ = new QMenu(this);
  windowMenu_->setObjectName(QStringLiteral("WindowMenu"));

  // "Show tape" and "Help" come from the command table, their keys from the
  // key bindings.
  const Command& showTape = *findCommand(DID_SHOW_TAPE);
  showTapeAction_ = windowMenu_->addAction(menuText(showTape.label));
  showTapeAction_->setCheckable(true);
  showTapeAction_->setShortcut(QKeySequence(firstKeyFor(DID_SHOW_TAPE)));
  showTapeAction_->setToolTip(helpFor(DID_SHOW_TAPE));
  connect(showTapeAction_, &QAction::triggered, this, [this] {
    if (showTapeAction_->isChecked() != tape_->isVisible()) toggleTape();
  });
  connect(tape_, &TapeWindow::shownChanged, showTapeAction_, &QAction::setChecked);
  // The same key closes the tape from its own window.
  tape_->addAction(showTapeAction_);

  windowMenu_->addSeparator();
  QAction* copy = windowMenu_->addAction(menuText("Copy"), this, &CalculatorDialog::copyDisplay);
  copy->setShortcut(QKeySequence::Copy);
  QAction* paste =
      windowMenu_->addAction(menuText("Paste"), this, &CalculatorDialog::pasteIntoEntry);
  paste->setShortcut(QKeySequence::Paste);

  windowMenu_->addSeparator();
  const Command& help = *findCommand(DID_SHOW_HELP);
  QAction* helpAction =
      windowMenu_->addAction(menuText(help.label), this, &CalculatorDialog::showHelp);
  helpAction->setShortcut(QKeySequence(firstKeyFor(DID_SHOW_HELP)));
  helpAction->setToolTip(helpFor(DID_SHOW_HELP));
  // F1 and the Help item of its menu open the help from the tape as well.
  tape_->addAction(helpAction);
  connect(tape_, &TapeWindow::helpRequested, this, &CalculatorDialog::showHelp);
  windowMenu_->addAction(menuText(kAboutTitle), this, &CalculatorDialog::showAbout);
}

// "Group digits" and "Keep Memory and tape" go right after "Show tape":
// they change what the window shows and keeps.
void CalculatorDialog::createSettingsItems() {
  const QList<QAction*> items = windowMenu_->actions();
  const qsizetype next = items.indexOf(showTapeAction_) + 1;
  QAction* before = next > 0 && next < items.size() ? items[next] : nullptr;
  auto addItem = [&](const SettingsItem& item, bool checked) {
    auto* action = new QAction(menuText(item.label), windowMenu_);
    action->setCheckable(true);
    action->setChecked(checked);
    action->setToolTip(QString::fromUtf8(item.help));
    windowMenu_->insertAction(before, action);
    return action;
  };
  groupDigitsAction_ = addItem(kGroupDigitsItem, false);
  connect(groupDigitsAction_, &QAction::triggered, this, [this](bool on) {
    setDigitGrouping(on);
    emit digitGroupingToggled(on);
  });
  keepAction_ = addItem(kKeepItem, true);
  connect(keepAction_, &QAction::triggered, this, &CalculatorDialog::keepingToggled);
}

void CalculatorDialog::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Mouse) {
    const QWidget* under = childAt(event->pos());
    if (qobject_cast<const QPushButton*>(under) != nullptr || isDisplayField(under)) {
      event->ignore();
      return;
    }
  }
  windowMenu_->popup(event->globalPos());
  event->accept();
}

void CalculatorDialog::showAbout() {
  QMessageBox box(QMessageBox::Information, QString::fromUtf8(kAboutTitle), aboutText(),
                  QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("AboutBox"));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace pennaru
