// The calculator window on Qt Widgets.
#include "calculator/window/calculator_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "calculator/engine/control_ids.h"
#include "calculator/engine/digit_groups.h"
#include "calculator/engine/translatable.h"
#include "calculator/layout/window_placement.h"
#include "calculator/layout/window_scale.h"
#include "calculator/platform/tone.h"
#include "calculator/window/command_help.h"
#include "calculator/window/failed_value.h"
#include "calculator/window/help_window.h"
#include "calculator/window/keeping_mark.h"
#include "calculator/window/key_bindings.h"
#include "calculator/window/message_box.h"
#include "calculator/window/note_balloon.h"
#include "calculator/window/refusal_text.h"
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

// The outcome with its message in the program's language, as the message
// box shows it.
CommandOutcome inUserLanguage(CommandOutcome outcome) {
  if (!outcome.message.empty()) {
    outcome.message =
        QCoreApplication::translate(kMessagesContext, outcome.message.c_str()).toStdString();
  }
  return outcome;
}

// The tape's own words in the program's language: the paste's label and
// the engine's messages as the message box shows them.
TapeWords tapeWordsInUserLanguage() {
  TapeWords words;
  words.paste = QCoreApplication::translate(kTapeContext, kTapePaste).toStdString();
  words.message = [](const std::string& message) {
    return QCoreApplication::translate(kMessagesContext, message.c_str()).toStdString();
  };
  return words;
}

// The clipboard's text as the engine reads it. A tape line copied in the
// user's language ends with the paste's label in that language ("+5
// Einfügen"), while the engine knows the tape's labels as the tape model
// writes them in English: that label is handed over as "Paste".
std::string pastedText(const QString& text) {
  const QString label = QCoreApplication::translate(kTapeContext, kTapePaste);
  if (label == QLatin1String(kTapePaste)) return text.toStdString();
  const QRegularExpression translatedLabel(
      QStringLiteral("(\\s)") + QRegularExpression::escape(label) + QStringLiteral("(\\s*)$"));
  return QString(text)
      .replace(translatedLabel,
               QStringLiteral("\\1") + QLatin1String(kTapePaste) + QStringLiteral("\\2"))
      .toStdString();
}

}  // namespace

CalculatorDialog::CalculatorDialog(Calculator& calculator, Tone& tone, QWidget* parent)
    : QDialog(parent, windowFlagsFor(dialogTemplate().frame)),
      calculator_(calculator),
      tone_(tone) {
  cell_ = dialogCharCell();
  controls_ = createControls(*this, dialogTemplate(), cell_);
  wireControls();
  // The keyboard starts in Entry, the register the keys work on.
  field(RegisterId::Entry)->setFocus();
  fitOnScreen(size());
  // The tape window records from the start, shown or not, and goes away with
  // the calculator.
  calculator_.setWords(tapeWordsInUserLanguage());
  // A paste is read as the user's locale writes numbers ("1.234.567" under
  // de_DE); the engine takes the separators as data.
  const QLocale locale;
  calculator_.setPasteLocale(locale.groupSeparator().toStdString(),
                             locale.decimalPoint().toStdString());
  tape_ = new TapeWindow(calculator_, fieldFont(), this);
  connect(this, &QDialog::finished, tape_, &QWidget::hide);
  menus_ = new WindowMenus(*this, *tape_);
  wireMenus();
  note_ = new NoteBalloon(this);
  keepingMark_ = new KeepingMark(this);
  keepingMark_->placeBetween(controls_.byId.at(DID_DIGIT_0), controls_.byId.at(DID_DELETE));
  connect(keepingMark_, &KeepingMark::textRequested, this, &CalculatorDialog::showNote);
  listener_ = calculator_.addListener([this](const CalculatorChange& change) {
    if (!change.registers) return;
    for (const RegisterId id : kRegisterIds) refreshDisplay(id);
  });
}

CalculatorDialog::~CalculatorDialog() {
  calculator_.removeListener(listener_);
}

// A button's click sends its id; the displays hand their keys to the dialog
// (eventFilter) and open their own menu.
void CalculatorDialog::wireControls() {
  for (const auto& [id, key] : controls_.buttons) {
    if (id == DID_WINDOW_MENU) {
      connect(key.button, &QPushButton::clicked, this, &CalculatorDialog::openWindowMenu);
      continue;
    }
    connect(key.button, &QPushButton::clicked, this, [this, id = id] { pressKey(id); });
  }
  for (const RegisterId id : kRegisterIds) {
    QLineEdit* display = field(id);
    display->installEventFilter(this);
    display->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(display, &QWidget::customContextMenuRequested, this, [this, id](const QPoint& at) {
      QMenu* menu = createFieldMenu(id);
      menu->setAttribute(Qt::WA_DeleteOnClose);
      menu->popup(field(id)->mapToGlobal(at));
    });
  }
}

void CalculatorDialog::wireMenus() {
  connect(menus_, &WindowMenus::tapeToggleRequested, this, &CalculatorDialog::toggleTape);
  connect(menus_, &WindowMenus::copyRequested, this, &CalculatorDialog::copyDisplay);
  connect(menus_, &WindowMenus::pasteRequested, this, &CalculatorDialog::pasteIntoEntry);
  connect(menus_, &WindowMenus::helpRequested, this, &CalculatorDialog::showHelp);
  connect(tape_, &TapeWindow::helpRequested, this, &CalculatorDialog::showHelp);
  connect(menus_, &WindowMenus::digitGroupingToggled, this, [this](bool on) {
    setDigitGrouping(on);
    emit digitGroupingToggled(on);
  });
  connect(menus_->orderHintsAction(), &QAction::toggled, this,
          [this](bool on) { orderHint_.setEnabled(on); });
  connect(menus_, &WindowMenus::keepingToggled, this, [this](bool on) {
    emit keepingToggled(on);
    // Turning keeping off deletes what was kept: the note says so, and how
    // to have it written again from what the window holds.
    if (!on) showNote(QCoreApplication::translate("pennaru::NoteBalloon", kKeepingOffNote));
  });
}

void CalculatorDialog::fitOnScreen(QSize wanted) {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const PixelRect pixelArea{area.x(), area.y(), area.width(), area.height()};
  const QSize frame = frameGeometry().size() - size();
  const PixelSize fitted = fittedSize(wanted);
  const PixelPoint at = windowPlacement(pixelArea, fitted.width + frame.width(),
                                        fitted.height + frame.height(), dialogTemplate(), cell_);
  // move() places the frame's top left corner.
  move(at.x, at.y);
}

PixelSize CalculatorDialog::fittedSize(QSize wanted) {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return {width(), height()};
  const QRect area = screen->availableGeometry();
  const PixelRect client = clientRect(dialogTemplate(), cell_);
  // What the window manager adds around the window; nothing until it has
  // framed it.
  const QSize frame = frameGeometry().size() - size();
  const PixelSize fitted = openingSize(
      {area.x(), area.y(), area.width(), area.height()}, {wanted.width(), wanted.height()},
      {client.width, client.height}, {frame.width(), frame.height()});
  resize(fitted.width, fitted.height);
  return fitted;
}

void CalculatorDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  scaleControls(*this, controls_, dialogTemplate(), cell_);
}

void CalculatorDialog::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  if (frameSeen_ || !isVisible() || frameGeometry().size() == size()) return;
  frameSeen_ = true;
  const QScreen* screen = this->screen();
  if (screen == nullptr || screen->availableGeometry().contains(frameGeometry())) return;
  // Smaller where the frame leaves too little room, and moved the least
  // into the screen.
  fittedSize(size());
  move(keptOnScreen(frameGeometry().topLeft()));
}

QPoint CalculatorDialog::keptOnScreen(QPoint at) const {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return at;
  const QRect area = screen->availableGeometry();
  const QSize frame = frameGeometry().size();
  at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
  at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
  return at;
}

// The calculator writes the tape before the outcome is carried out, so that a
// message box shows over a tape that already holds the message.
void CalculatorDialog::pressKey(unsigned short id) {
  note_->hide();
  const CalculatorEngine& engine = calculator_.engine();
  const std::string entryBefore = engine.displayText(RegisterId::Entry);
  const std::string accumBefore = engine.displayText(RegisterId::Accum);
  const CommandOutcome outcome = calculator_.press(id);
  emit commandCarriedOut();
  const QString hint =
      orderHint_.afterKey(id, entryBefore, accumBefore, engine.displayText(RegisterId::Accum),
                          outcome.message.empty() && !outcome.beep);
  QPointer<CalculatorDialog> self(this);
  // Below the engine's message, a plain sentence of what happened.
  carryOut(inUserLanguage(outcome), messageExplanation(outcome.message));
  if (self && !hint.isEmpty() && isVisible()) showNote(hint);
}

void CalculatorDialog::carryOut(const CommandOutcome& outcome, const QString& explanation) {
  if (outcome.beep) {
    tone_.sound();
    // The tone alone passes unseen without sound: the note below Entry says
    // what was refused and what to do (a full Entry).
    if (outcome.refusal.reason != RefusalReason::None) showNote(refusalText(outcome.refusal));
  }
  if (!outcome.message.empty()) {
    QPointer<CalculatorDialog> self(this);
    // The engine's message as it is, and below it why, where the engine
    // says (a refused paste).
    showMessage(QString::fromStdString(outcome.message),
                explanation.isEmpty() ? refusalText(outcome.refusal) : explanation, this);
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
  const std::string text = calculator_.engine().displayText(id);
  display->setText(
      QString::fromStdString(groupSeparator_.empty() ? text : groupDigits(text, groupSeparator_)));
  // A value whose operation failed stays marked until the register is
  // given a new one.
  const bool failed = registerOf(id).getCondCode() != BCD::kCompleted;
  markFailedValue(*display, failed, wrapForToolTip(registerHelpFor(fieldIdOf(id))));
  QString spoken = spokenName(id, QString::fromStdString(text));
  if (failed) {
    spoken += QStringLiteral(", ") +
              QCoreApplication::translate("pennaru::FailedValue", kNotCorrectSpoken);
  }
  display->setAccessibleName(spoken);
}

const BCD& CalculatorDialog::registerOf(RegisterId id) const {
  const CalculatorEngine& engine = calculator_.engine();
  switch (id) {
    case RegisterId::Entry:
      return engine.entry();
    case RegisterId::Accum:
      return engine.accum();
    case RegisterId::Memory:
      break;
  }
  return engine.memory();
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
  groupDigitsAction()->setChecked(on);
}

void CalculatorDialog::copyDisplay() {
  QLineEdit* source = nullptr;
  auto* focused = qobject_cast<QLineEdit*>(focusWidget());
  if (isDisplayField(focused) && focused->hasSelectedText()) source = focused;
  for (const RegisterId id : {RegisterId::Memory, RegisterId::Accum, RegisterId::Entry}) {
    if (source == nullptr && field(id)->hasSelectedText()) source = field(id);
  }
  QApplication::clipboard()->setText(
      ungrouped(source != nullptr ? source->selectedText() : field(RegisterId::Accum)->text()));
}

// The clipboard takes the number as other programs read it: without the
// group separators the display may show.
QString CalculatorDialog::ungrouped(QString text) const {
  if (!groupSeparator_.empty()) text.remove(QString::fromStdString(groupSeparator_));
  return text;
}

QMenu* CalculatorDialog::createFieldMenu(RegisterId id) {
  return menus_->createFieldMenu(*field(id), id == RegisterId::Entry, [this, id] {
    const QLineEdit* display = field(id);
    QApplication::clipboard()->setText(
        ungrouped(display->hasSelectedText() ? display->selectedText() : display->text()));
  });
}

void CalculatorDialog::pasteIntoEntry() {
  const CommandOutcome outcome =
      inUserLanguage(calculator_.paste(pastedText(QApplication::clipboard()->text())));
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
  if (id == DID_UNDO || id == DID_REDO) {
    // The registers and the tape change back together; the displays follow
    // the calculator's change.
    (id == DID_UNDO ? tape_->undoAction() : tape_->redoAction())->trigger();
    return true;
  }
  if (id == DID_WHOLE_NUMBERS_NOTE) {
    noteWholeNumbers();
    return true;
  }
  if (id == DID_WINDOW_MENU) {
    openWindowMenu();
    return true;
  }
  showPressed(id);
  pressKey(id);
  return true;
}

// The button shows as pressed while its command runs and for a moment after;
// the command itself is sent once, by the caller, never by the button.
void CalculatorDialog::showPressed(unsigned short id) {
  const auto found = controls_.buttons.find(id);
  if (found == controls_.buttons.end()) return;
  found->second.button->setDown(true);
  found->second.release->start();
}

bool CalculatorDialog::isDisplayField(const QObject* object) const {
  return object != nullptr && std::find(controls_.fields.begin(), controls_.fields.end(), object) !=
                                  controls_.fields.end();
}

void CalculatorDialog::keyPressEvent(QKeyEvent* event) {
  if (handleKey(*event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool CalculatorDialog::eventFilter(QObject* watched, QEvent* event) {
  // The Menu key opens the window menu, which holds a display's Copy and
  // Paste too, rather than the display's own menu.
  if (event->type() == QEvent::ContextMenu && isDisplayField(watched) &&
      static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    openWindowMenu();
    return true;
  }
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
  showMessage(tr(kRegisterClassFailed));
  return 1;
}

QLineEdit* CalculatorDialog::field(RegisterId id) const {
  return controls_.fields[static_cast<std::size_t>(id)];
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
  note_->showBelow(*field(RegisterId::Entry),
                   QCoreApplication::translate("pennaru::NoteBalloon", kWholeNumbersNote));
}

void CalculatorDialog::showNote(const QString& text) {
  note_->showBelow(*field(RegisterId::Entry), text);
}

void CalculatorDialog::noteFirstStart() {
  note_->showBelow(*field(RegisterId::Entry),
                   QCoreApplication::translate("pennaru::NoteBalloon", kFirstStartNote),
                   NoteBalloon::kFirstStartShownMs);
}

void CalculatorDialog::keepingOff(const QString& reason) {
  menus_->keepingOff(reason);
}

// A step of two lines of the dialog's font: the other window's title bar
// stays in sight.
void CalculatorDialog::stepAside() {
  const int step = 2 * fontMetrics().height();
  move(keptOnScreen(pos() + QPoint(step, step)));
}

void CalculatorDialog::end() {
  // Each box closes as if its Escape button was pressed; a few at most are
  // open at once.
  for (int i = 0; i < 8; ++i) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == this) break;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->done(0);
    } else {
      modal->close();
    }
  }
  if (isVisible()) pressKey(DID_EXIT);
}

void CalculatorDialog::showHelp() {
  if (help_ == nullptr) {
    // Made when first asked for; it goes away with the calculator.
    help_ = new HelpWindow(this);
    connect(this, &QDialog::finished, help_, &QWidget::hide);
  }
  help_->open(*this, displaysOnScreen(), tape_->isVisible() ? tape_->frameGeometry() : QRect());
}

void CalculatorDialog::openWindowMenu() {
  // The Menu key arrives twice on X11 and Wayland, as a keyboard context
  // menu and as the key: the menu opens once.
  if (windowMenu()->isVisible()) return;
  const QWidget* button = controls_.byId.at(DID_WINDOW_MENU);
  // Below the menu button, its first item active, so that the arrow keys
  // and Enter work at once; Qt keeps it on the screen.
  QMenu* menu = windowMenu();
  menu->popup(button->mapToGlobal(QPoint(0, button->height())));
  menu->setActiveAction(menu->actions().value(0));
}

void CalculatorDialog::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Keyboard) {
    openWindowMenu();
    event->accept();
    return;
  }
  if (event->reason() == QContextMenuEvent::Mouse) {
    const QWidget* under = childAt(event->pos());
    if (qobject_cast<const QPushButton*>(under) != nullptr || isDisplayField(under)) {
      event->ignore();
      return;
    }
  }
  windowMenu()->popup(event->globalPos());
  event->accept();
}

}  // namespace pennaru
