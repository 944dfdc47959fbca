// The tape window on Qt Widgets.
#include "calculator/window/tape_window.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "calculator/engine/commands.h"
#include "calculator/engine/digit_groups.h"
#include "calculator/engine/translatable.h"
#include "calculator/layout/beside_placement.h"
#include "calculator/tape/calculator.h"
#include "calculator/tape/tape_recorder.h"
#include "calculator/window/command_help.h"
#include "calculator/window/key_bindings.h"
#include "calculator/window/message_box.h"
#include "calculator/window/refusal_text.h"

namespace pennaru {

namespace {

// The lines the window shows at least when it opens (where the screen has
// room for them), however short the calculator is beside it.
constexpr int kOpeningLines = 15;

// The ASCII digits only, where QChar::isDigit would also take the digits of other scripts.
bool isDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isSign(QChar c) {
  return c == QLatin1Char('+') || c == QLatin1Char('-');
}

// The blanks that group a number's digits (never the plain blank, which
// ends a tape line's number before its label).
bool isGroupBlank(QChar c) {
  return c == QChar(0x2009) || c == QChar(0x202F) || c == QChar(0x00A0);
}

// The number of `line` at or just before `position`: from its sign, if it
// has one, to its last digit, with the group blanks between its digits.
// Empty (start == end) when no digit or sign is there.
std::pair<qsizetype, qsizetype> signedNumberAt(const QString& line, qsizetype position) {
  const qsizetype size = line.size();
  const auto partOfNumber = [&](qsizetype i) {
    return i >= 0 && i < size && (isDigit(line[i]) || isSign(line[i]));
  };
  // A click falls between two characters, so the one before it counts too: in "+123 +" a click at
  // position 4, on the blank, falls back to the 3 at index 3. Position 0 falls back to -1, which
  // partOfNumber turns down.
  qsizetype i = partOfNumber(position) ? position : position - 1;
  if (!partOfNumber(i)) return {0, 0};
  // A sign counts only with a digit right after it, so a key's label such as "+" at the end of a
  // line selects nothing. Stepping onto that digit lets both scans below start inside the digits.
  if (isSign(line[i])) {
    if (i + 1 >= size || !isDigit(line[i + 1])) return {0, 0};
    ++i;
  }
  qsizetype start = i;
  // A group blank is taken only with a digit on its far side; the near side is a digit already, as
  // the scan came from there. With a group blank in "+1 234" and a click on the 4 (index 5), start
  // goes down to 1, the sign below makes it 0, and end is 6.
  while (start > 0 && (isDigit(line[start - 1]) ||
                       (isGroupBlank(line[start - 1]) && start > 1 && isDigit(line[start - 2])))) {
    --start;
  }
  if (start > 0 && isSign(line[start - 1])) --start;
  qsizetype end = i + 1;
  while (end < size && (isDigit(line[end]) ||
                        (isGroupBlank(line[end]) && end + 1 < size && isDigit(line[end + 1])))) {
    ++end;
  }
  return {start, end};
}

PixelRect toPixelRect(const QRect& r) {
  return {r.x(), r.y(), r.width(), r.height()};
}

// The user's documents folder, or the home folder where there is none.
QString defaultOutputFolder() {
  // Qt can name a documents folder that is not there, so its existence is checked before it
  // becomes the folder the dialogs start in.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QDir(documents).exists()) return documents;
  return QDir::homePath();
}

// A tooltip with its key, "... (Ctrl+S)", wrapped as every tooltip is.
QString withKey(const QString& text, QKeySequence::StandardKey key) {
  // On a platform with no key for the action the text is empty, and the tooltip then goes without
  // its brackets.
  const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
  return wrapForToolTip(keys.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, keys));
}

}  // namespace

TapeView::TapeView(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  // Set after setReadOnly, which chooses interaction flags of its own. Selecting by keyboard gives
  // the view a cursor that the arrow keys move, and that cursor tells TapeWindow which line to
  // correct, remove or annotate.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The document's own undo would take back what TapeWindow writes into the view and part the view
  // from the tape. Undoing is the calculator's work, asked for through undoRequested.
  setUndoRedoEnabled(false);
  // Item lines fit the width; a long message wraps at a word rather than
  // hiding behind a horizontal scroll bar.
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// Puts the line actions before Qt's standard entries and the tape's actions, Clear and Help after
// them. With no standard entry `first` is null, and inserting before null appends. The caller owns
// the menu; the line and tape actions in it are only borrowed and outlive it.
QMenu* TapeView::createTapeContextMenu() {
  QMenu* menu = createStandardContextMenu();
  QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().constFirst();
  menu->insertActions(first, lineActions_);
  menu->insertSeparator(first);
  menu->addSeparator();
  menu->addActions(tapeActions_);
  menu->addSeparator();
  QAction* clear = menu->addAction(TapeWindow::tr(TapeWindow::kClearText));
  // Set once is enough, as the menu is built anew each time it is asked for.
  clear->setEnabled(!document()->isEmpty());
  connect(clear, &QAction::triggered, this, &TapeView::clearRequested);
  menu->addSeparator();
  // The calculator's help, with its label and key from the command table.
  QAction* help = menu->addAction(QLatin1Char('&') + commandLabelText(DID_SHOW_HELP));
  help->setShortcut(QKeySequence(firstKeyFor(DID_SHOW_HELP)));
  connect(help, &QAction::triggered, this, &TapeView::helpRequested);
  return menu;
}

// Plain text only: a rich-text paste elsewhere would bring the view's font
// and colours along.
QMimeData* TapeView::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  // Taken through the selection's fragment, whose plain text has ordinary line breaks;
  // QTextCursor::selectedText would give Unicode paragraph separators between the lines.
  data->setText(textCursor().selection().toPlainText());
  return data;
}

// Selects the whole number under the click, sign and group blanks included, so that a copy takes
// all of it. signedNumberAt counts within the block, so the block's position is added to get
// document positions. Away from a number, Qt's usual word selection applies.
void TapeView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    QTextCursor cursor = cursorForPosition(event->position().toPoint());
    const QTextBlock block = cursor.block();
    const auto [start, end] = signedNumberAt(block.text(), cursor.positionInBlock());
    if (start < end) {
      cursor.setPosition(block.position() + static_cast<int>(start));
      cursor.setPosition(block.position() + static_cast<int>(end), QTextCursor::KeepAnchor);
      setTextCursor(cursor);
      event->accept();
      return;
    }
  }
  QPlainTextEdit::mouseDoubleClickEvent(event);
}

// Turns the tape's keys into signals and changes nothing itself; TapeWindow connects each signal
// to the action of the same purpose. Keys not taken here go on to QPlainTextEdit, which moves the
// cursor, selects and copies.
void TapeView::keyPressEvent(QKeyEvent* event) {
  // A text view takes the undo keys for itself; here they are the tape's.
  if (event->matches(QKeySequence::Undo)) {
    emit undoRequested();
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Redo) ||
      event->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
      event->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) {
    emit redoRequested();
    event->accept();
    return;
  }
  const int key = event->key();
  // The keypad modifier is masked out, so that Enter on the number pad counts as a key with
  // nothing held.
  const Qt::KeyboardModifiers held =
      event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (held == Qt::NoModifier &&
      (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2)) {
    emit correctRequested();
  } else if (held == Qt::NoModifier && key == Qt::Key_Delete) {
    emit removeRequested();
  } else if (held == Qt::ShiftModifier && key == Qt::Key_F2) {
    emit noteRequested();
  } else {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  event->accept();
}

void TapeView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createTapeContextMenu();
  // popup() returns at once with the menu still open, so the menu lives on the heap and deletes
  // itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// Builds the view, the buttons and the actions, and joins them so that key, button and menu entry
// all end in the same action. Changes go to the calculator, and the view is written when the
// calculator reports them to follow(), not by the actions. `calculator` is kept by reference and
// must outlive the window.
TapeWindow::TapeWindow(Calculator& calculator, const QFont& font, QWidget* parent)
    : QWidget(parent, Qt::Window),
      calculator_(calculator),
      view_(new TapeView(this)),
      clearButton_(new QPushButton(tr(kClearText), this)),
      saveButton_(new QPushButton(tr(kSaveText), this)),
      printButton_(new QPushButton(tr(kPrintText), this)),
      saveAction_(new QAction(tr(kSaveText), this)),
      printAction_(new QAction(tr(kPrintText), this)),
      undoAction_(new QAction(QLatin1Char('&') + commandLabelText(DID_UNDO), this)),
      redoAction_(new QAction(QLatin1Char('&') + commandLabelText(DID_REDO), this)),
      correctAction_(new QAction(tr(kCorrectText), this)),
      removeAction_(new QAction(tr(kRemoveText), this)),
      noteAction_(new QAction(tr(kNoteText), this)),
      outputFolder_(defaultOutputFolder()),
      font_(font) {
  setObjectName(QStringLiteral("TapeWindow"));
  setWindowTitle(tr(kTitle));
  // The calculator keeps the keyboard when the tape opens beside it.
  setAttribute(Qt::WA_ShowWithoutActivating);

  view_->setObjectName(QStringLiteral("TapeView"));
  view_->setFont(font);
  view_->setAccessibleName(tr("Tape"));
  view_->setAccessibleDescription(
      tr("What each key did, newest line last: the number an operation used and its key, then the "
         "new total marked with a star (*M for Memory, *E for Entry), or the error message"));

  clearButton_->setObjectName(QStringLiteral("ClearTape"));
  clearButton_->setAutoDefault(false);
  clearButton_->setToolTip(tr("Empties the tape"));

  // Save and print: the platform's standard keys, while this window has the
  // keyboard.
  saveAction_->setObjectName(QStringLiteral("SaveTapeAction"));
  saveAction_->setShortcuts(QKeySequence::Save);
  saveAction_->setToolTip(
      withKey(tr("Writes the tape's lines to a text file"), QKeySequence::Save));
  connect(saveAction_, &QAction::triggered, this, &TapeWindow::saveAs);
  addAction(saveAction_);
  printAction_->setObjectName(QStringLiteral("PrintTapeAction"));
  printAction_->setShortcuts(QKeySequence::Print);
  printAction_->setToolTip(
      withKey(tr("Prints the tape, or writes it to a PDF file"), QKeySequence::Print));
  connect(printAction_, &QAction::triggered, this, &TapeWindow::print);
  addAction(printAction_);
  view_->setTapeActions({saveAction_, printAction_});

  // Undo and redo with the platform's keys, while this window has the
  // keyboard; the calculator window binds the same keys (key_bindings.h).
  undoAction_->setObjectName(QStringLiteral("UndoAction"));
  undoAction_->setShortcuts({QKeySequence(firstKeyFor(DID_UNDO))});
  undoAction_->setToolTip(wrapForToolTip(helpFor(DID_UNDO)));
  connect(undoAction_, &QAction::triggered, this, [this] { calculator_.undo(); });
  addAction(undoAction_);
  redoAction_->setObjectName(QStringLiteral("RedoAction"));
  redoAction_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  redoAction_->setToolTip(wrapForToolTip(helpFor(DID_REDO)));
  connect(redoAction_, &QAction::triggered, this, [this] { calculator_.redo(); });
  addAction(redoAction_);
  // The line actions' keys are the view's own (TapeView::keyPressEvent);
  // the menu shows them.
  correctAction_->setObjectName(QStringLiteral("CorrectAction"));
  correctAction_->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Return)});
  // The widget context keeps F2, Return and Delete from acting across the whole window, for
  // instance while a button has the focus. The key press reaches the view instead, which sends its
  // signal.
  correctAction_->setShortcutContext(Qt::WidgetShortcut);
  correctAction_->setToolTip(wrapForToolTip(
      tr("Gives the item line another number; every later line is worked out again")));
  connect(correctAction_, &QAction::triggered, this, &TapeWindow::correctCurrentLine);
  removeAction_->setObjectName(QStringLiteral("RemoveAction"));
  removeAction_->setShortcut(QKeySequence(Qt::Key_Delete));
  removeAction_->setShortcutContext(Qt::WidgetShortcut);
  removeAction_->setToolTip(wrapForToolTip(
      tr("Takes the line's key off the tape; every later line is worked out again")));
  connect(removeAction_, &QAction::triggered, this, &TapeWindow::removeCurrentLine);
  noteAction_->setObjectName(QStringLiteral("NoteAction"));
  noteAction_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F2));
  noteAction_->setShortcutContext(Qt::WidgetShortcut);
  noteAction_->setToolTip(wrapForToolTip(tr("Puts a note on the line; no number changes")));
  connect(noteAction_, &QAction::triggered, this, &TapeWindow::noteCurrentLine);
  view_->setLineActions({correctAction_, removeAction_, noteAction_, undoAction_, redoAction_});
  // Going through the actions keeps one rule for menu and keys: a disabled action ignores
  // trigger(), so a key does nothing on a line where updateLineActions has switched its action
  // off.
  connect(view_, &TapeView::correctRequested, correctAction_, &QAction::trigger);
  connect(view_, &TapeView::removeRequested, removeAction_, &QAction::trigger);
  connect(view_, &TapeView::noteRequested, noteAction_, &QAction::trigger);
  connect(view_, &TapeView::undoRequested, undoAction_, &QAction::trigger);
  connect(view_, &TapeView::redoRequested, redoAction_, &QAction::trigger);
  // Which line actions apply depends on the line the cursor is on, so every move of the cursor, by
  // the user or by setCurrentLine, sets them again.
  connect(view_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    updateLineActions();
    highlightCurrentLine();
  });

  saveButton_->setObjectName(QStringLiteral("SaveTape"));
  printButton_->setObjectName(QStringLiteral("PrintTape"));
  for (const auto& [button, action] :
       {std::pair{saveButton_, saveAction_}, std::pair{printButton_, printAction_}}) {
    button->setAutoDefault(false);
    // Copied once, so this loop has to come after the actions have been given their tooltips.
    button->setToolTip(action->toolTip());
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
  }
  connect(view_->document(), &QTextDocument::contentsChanged, this,
          &TapeWindow::updateOutputActions);
  updateOutputActions();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(saveButton_);
  buttonRow->addWidget(printButton_);
  buttonRow->addWidget(clearButton_);
  layout->addLayout(buttonRow);

  connect(clearButton_, &QPushButton::clicked, this, &TapeWindow::clear);
  connect(view_, &TapeView::clearRequested, this, &TapeWindow::clear);
  connect(view_, &TapeView::helpRequested, this, &TapeWindow::helpRequested);

  // Ctrl+W, the standard key to close a window.
  auto* close = new QAction(this);
  close->setShortcuts(QKeySequence::Close);
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);

  fitWidthToLines();
  const QFontMetrics metrics(font);
  const int viewHeight = metrics.lineSpacing() * kOpeningLines + 2 * view_->frameWidth() +
                         2 * static_cast<int>(view_->document()->documentMargin());
  // Swaps the view's own hint for the wanted height and keeps the room of the margins and the
  // button row. With a line spacing of 20, a frame of 1 and a document margin of 4, viewHeight is
  // 300 + 2 + 8 = 310; a window hint of 300 with 192 for the view then gives 300 - 192 + 310 =
  // 418.
  resize(sizeHint().width(), sizeHint().height() - view_->sizeHint().height() + viewHeight);
  openingHeight_ = height();

  // Registered once the view and the actions are there, since follow() uses both. Lines already on
  // the tape are written by the call below.
  listener_ = calculator_.addListener([this](const CalculatorChange& change) { follow(change); });
  if (!calculator_.tape().lines().empty()) showAllLines();
  updateLineActions();
}

TapeWindow::~TapeWindow() {
  // The listener holds `this`, so it has to go before the window does; a later change of the tape
  // would otherwise call into a destroyed object.
  calculator_.removeListener(listener_);
}

// Wide enough for the widest item line and the scroll bar: the number
// column, a blank and the longest label, one column to spare, and with digit
// groups the separators at the font's own width.
void TapeWindow::fitWidthToLines() {
  // Counts each column as wide as a "0", which fits a fixed-pitch font. The separators are
  // reckoned at their greatest number, so the width does not depend on the numbers on the tape.
  const QFontMetrics metrics(font_);
  const int columns = static_cast<int>(kTapeItemWidth) + 1;
  int text = metrics.horizontalAdvance(QLatin1Char('0')) * columns;
  if (!separator_.empty()) {
    text += metrics.horizontalAdvance(QString::fromStdString(separator_)) *
            static_cast<int>(kMaxGroupSeparators);
  }
  view_->setMinimumWidth(text + 2 * view_->frameWidth() +
                         view_->verticalScrollBar()->sizeHint().width() +
                         2 * static_cast<int>(view_->document()->documentMargin()));
}

// Grouping happens only on the way to the view; the tape's own lines stay ungrouped. Saved and
// printed text comes from the view and so has the separators.
QString TapeWindow::shown(const std::string& line) const {
  return QString::fromStdString(separator_.empty() ? line : groupedTapeLine(line, separator_));
}

void TapeWindow::append(const std::vector<std::string>& lines) {
  calculator_.appendLines(lines);
}

void TapeWindow::clear() {
  calculator_.clearTape();
}

const std::deque<std::string>& TapeWindow::lines() const {
  return calculator_.tape().lines();
}

std::uint64_t TapeWindow::revision() const {
  return calculator_.tape().revision();
}

// Lines added at the end go to the view as they come, all at once, after the
// lines that dropped off the tape's top went off the view's (and the note
// that counts them says the new count); any other change shows the tape
// anew, the cursor kept on its line.
void TapeWindow::follow(const CalculatorChange& change) {
  using TapeChange = CalculatorChange::TapeChange;
  if (change.tape == TapeChange::None) return;
  const Tape& tape = calculator_.tape();
  const std::deque<std::string>& lines = tape.lines();
  // The tape has already changed when this runs, so the number of lines shown before comes from
  // the view, less the note about dropped lines, which is no line of the tape.
  const int shownLines = lineCount() - (droppedShown_ ? 1 : 0);
  // The short way needs some old lines left in the view, all the new ones still on the tape, and,
  // when lines drop, the note already in place. The first drop therefore redraws, to put the note
  // in, and so does an empty view, as no count is below 0. With the note and 10 lines shown, 2
  // dropped and 2 appended take the short way.
  const bool appendOnly = change.tape == TapeChange::Appended &&
                          change.dropped < static_cast<std::size_t>(shownLines) &&
                          change.appended <= lines.size() &&
                          (change.dropped == 0 || droppedShown_ || shownLines == 0);
  if (!appendOnly) {
    // Read before the redraw, which loses the cursor and may change droppedShown_. Only a
    // rewritten tape gets its cursor back; otherwise the view is left scrolled to its end.
    const int line = currentLine();
    showAllLines();
    if (change.tape == TapeChange::Rewritten && line >= 0) setCurrentLine(line);
  } else {
    if (change.dropped > 0) {
      QTextCursor cursor(view_->document());
      cursor.movePosition(QTextCursor::Start);
      // Steps over the note, then selects whole blocks with their line breaks. With 2 lines
      // dropped, blocks 1 and 2 go and the old block 3 follows the note.
      if (droppedShown_) cursor.movePosition(QTextCursor::NextBlock);
      cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor,
                          static_cast<int>(change.dropped));
      cursor.removeSelectedText();
      // Block 0 is sure to be the note here, since lines dropped without it take the redraw above.
      // Its line break stays out of the selection, so the new text replaces just that line.
      QTextCursor note(view_->document());
      note.movePosition(QTextCursor::StartOfBlock);
      note.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      note.insertText(QString::fromStdString(tape.droppedNote()));
    }
    if (change.appended > 0) {
      QStringList added;
      added.reserve(static_cast<qsizetype>(change.appended));
      for (std::size_t i = lines.size() - change.appended; i < lines.size(); ++i) {
        added.push_back(shown(lines[i]));
      }
      view_->appendPlainText(added.join(QLatin1Char('\n')));
    }
    QScrollBar* scroll = view_->verticalScrollBar();
    scroll->setValue(scroll->maximum());
  }
  // Needed even when the cursor stays put: a change of the tape can alter what can be undone,
  // redone, corrected or removed.
  updateLineActions();
  emit linesChanged();
}

// The view is written anew from the tape's lines, at most kMaxLines of them,
// with the dropped-lines note first where lines dropped.
void TapeWindow::showAllLines() {
  const Tape& tape = calculator_.tape();
  const std::deque<std::string>& lines = tape.lines();
  QStringList text;
  text.reserve(static_cast<qsizetype>(lines.size()) + 1);
  // Set before the text is replaced, because slots that run during setPlainText reach
  // currentLine(), which subtracts the note's line by this flag.
  droppedShown_ = tape.droppedLines() > 0;
  if (droppedShown_) text.push_back(QString::fromStdString(tape.droppedNote()));
  std::size_t line = 0;
  for (const TapeEntry& entry : tape.entries()) {
    // `line` runs on across the entries while `i` starts again in each, as an entry may have
    // several lines and its annotation is asked for by the line within it. The bound keeps the
    // index inside the tape's lines.
    for (std::size_t i = 0; i < entry.lineCount && line < lines.size(); ++i, ++line) {
      text.push_back(shownLine(lines[line], tape.annotationOf(entry, i)));
    }
  }
  view_->setPlainText(text.join(QLatin1Char('\n')));
  QScrollBar* scroll = view_->verticalScrollBar();
  scroll->setValue(scroll->maximum());
  highlightCurrentLine();
}

// `line` must be a line of the tape, counted from 0 without the dropped-lines note; it is not
// checked.
QString TapeWindow::shownLine(std::size_t line) const {
  const Tape& tape = calculator_.tape();
  return shownLine(tape.lines()[line], tape.annotation(line));
}

// The annotation starts two blanks after the widest item line as shown,
// grouped or not, so that annotations stand in one column.
QString TapeWindow::shownLine(const std::string& line, const std::string& annotation) const {
  QString text = shown(line);
  if (annotation.empty()) return text;
  const qsizetype width = static_cast<qsizetype>(
      separator_.empty() ? kTapeItemWidth : kTapeItemWidth + kMaxGroupSeparators);
  // A text of 20 characters with a width of 30 gets 10 blanks, and the annotation starts at column
  // 32. A longer line is not cut: its annotation follows two blanks after its end.
  if (text.size() < width) text += QString(width - text.size(), QLatin1Char(' '));
  return text + QStringLiteral("  ") + QString::fromStdString(annotation);
}

int TapeWindow::viewLineOf(int line) const {
  return line + (droppedShown_ ? 1 : 0);
}

int TapeWindow::currentLine() const {
  if (view_->document()->isEmpty()) return -1;
  const int line = view_->textCursor().blockNumber() - (droppedShown_ ? 1 : 0);
  return line >= 0 && static_cast<std::size_t>(line) < calculator_.tape().lines().size() ? line
                                                                                         : -1;
}

// Takes a line of the tape and puts the cursor at its start; a number past the view's end is
// ignored. Moving the cursor also updates the line actions and the highlight, through
// cursorPositionChanged.
void TapeWindow::setCurrentLine(int line) {
  const QTextBlock block = view_->document()->findBlockByNumber(viewLineOf(line));
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  view_->setTextCursor(cursor);
  view_->ensureCursorVisible();
}

// The cursor's line is highlighted across the view, so that the line the
// keys work on is seen.
void TapeWindow::highlightCurrentLine() {
  QTextEdit::ExtraSelection line;
  line.format.setBackground(palette().color(QPalette::AlternateBase));
  line.format.setProperty(QTextFormat::FullWidthSelection, true);
  line.cursor = view_->textCursor();
  // With a selection over several lines, all of them would be painted; cleared, the cursor marks
  // just the line it is on. Setting the list replaces the former one, so the old highlight goes.
  line.cursor.clearSelection();
  view_->setExtraSelections({line});
}

void TapeWindow::correctCurrentLine() {
  const int line = currentLine();
  if (line < 0 || !calculator_.isCorrectable(static_cast<std::size_t>(line))) return;
  const auto at = static_cast<std::size_t>(line);
  QInputDialog dialog(this);
  dialog.setObjectName(QStringLiteral("CorrectDialog"));
  dialog.setWindowTitle(tr("Pennaru - Correct Number"));
  dialog.setLabelText(
      tr("The number for this line, a whole number of at most 32 digits; every later line is "
         "worked out again:"));
  dialog.setTextValue(QString::fromStdString(calculator_.numberOf(at)));
  if (dialog.exec() != QDialog::Accepted) return;
  // The typed text goes to the calculator unchecked, and a refusal comes back as a message with
  // its reason. The message is source text, translated only for showing.
  const CommandOutcome outcome = calculator_.correct(at, dialog.textValue().toStdString());
  if (!outcome.message.empty()) {
    showMessage(QCoreApplication::translate(kMessagesContext, outcome.message.c_str()),
                refusalText(outcome.refusal), this);
    return;
  }
  setCurrentLine(line);
}

void TapeWindow::noteCurrentLine() {
  const int line = currentLine();
  if (line < 0) return;
  const auto at = static_cast<std::size_t>(line);
  // The place is used below without a test and relies on currentLine() having given a line that is
  // on the tape.
  const std::optional<Tape::Place> place = calculator_.tape().placeOf(at);
  QInputDialog dialog(this);
  dialog.setObjectName(QStringLiteral("NoteDialog"));
  dialog.setWindowTitle(tr("Pennaru - Note"));
  dialog.setLabelText(tr("A note on this line (empty for none); no number changes:"));
  const TapeEntry& entry = calculator_.tape().entries()[place->entry];
  // An entry keeps one note together with the line it stands on, so the field starts filled only
  // on that line. The entry is read before exec(), whose event loop could let the tape change
  // under the reference.
  if (entry.noteLine == place->line) dialog.setTextValue(QString::fromStdString(entry.note));
  if (dialog.exec() != QDialog::Accepted) return;
  calculator_.setNote(at, dialog.textValue().toStdString());
  setCurrentLine(line);
}

void TapeWindow::removeCurrentLine() {
  const int line = currentLine();
  if (line < 0 || !calculator_.remove(static_cast<std::size_t>(line))) return;
  setCurrentLine(std::min(line, static_cast<int>(calculator_.tape().lines().size()) - 1));
}

void TapeWindow::updateLineActions() {
  const int line = currentLine();
  correctAction_->setEnabled(line >= 0 &&
                             calculator_.isCorrectable(static_cast<std::size_t>(line)));
  removeAction_->setEnabled(line >= 0 && calculator_.isRemovable(static_cast<std::size_t>(line)));
  noteAction_->setEnabled(line >= 0);
  undoAction_->setEnabled(calculator_.canUndo());
  redoAction_->setEnabled(calculator_.canRedo());
}

void TapeWindow::setGroupSeparator(std::string_view separator) {
  // An unchanged separator skips the redraw, which would move the view to its end. An empty one
  // means no grouping.
  if (separator == separator_) return;
  separator_ = std::string(separator);
  fitWidthToLines();
  // The window only grows to fit the separators; it is not narrowed when they go.
  if (width() < minimumSizeHint().width()) resize(minimumSizeHint().width(), height());
  showAllLines();
}

// Reads the view rather than the tape, so the result has the dropped-lines note, the grouping and
// the annotations. A line wrapped on screen is one block and stays one line. Each line ends with a
// line break, the last too, and an empty view gives an empty text.
QString TapeWindow::text() const {
  QString text;
  const QTextDocument* document = view_->document();
  if (document->isEmpty()) return text;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    text += block.text();
    text += QLatin1Char('\n');
  }
  return text;
}

// Counts the dropped-lines note as well, which follow() takes off. An empty document reports one
// block, hence the test.
int TapeWindow::lineCount() const {
  return view_->document()->isEmpty() ? 0 : view_->document()->blockCount();
}

// Nothing to save or print on an empty tape.
void TapeWindow::updateOutputActions() {
  const bool any = !view_->document()->isEmpty();
  saveAction_->setEnabled(any);
  printAction_->setEnabled(any);
  saveButton_->setEnabled(any);
  printButton_->setEnabled(any);
}

void TapeWindow::setOpeningSize(const QSize& size) {
  resize(size.expandedTo(minimumSizeHint()));
  // Taken from the window after the resize, since the least size may have raised it; placeBeside
  // starts from this height.
  openingHeight_ = height();
}

void TapeWindow::placeBeside(const QWidget& calculator, const QRect& displays) {
  const QScreen* screen = calculator.screen();
  if (screen == nullptr) return;
  const QRect calculatorFrame = calculator.frameGeometry();
  const QRect calculatorInside = calculator.geometry();
  // The window manager frames this window as it frames the calculator.
  const QSize frameExtra = calculatorFrame.size() - calculatorInside.size();

  const QSize least = minimumSizeHint();
  // The width is the present one, but the height is the opening one, so a placing that had to make
  // the window shorter does not limit the next. The sizes include the frame: with a calculator of
  // 408 by 630 outside and 400 by 600 inside, an opening height of 418 is passed as 448.
  const BesideSize size{std::max(width(), least.width()) + frameExtra.width(),
                        openingHeight_ + frameExtra.height(), least.height() + frameExtra.height()};
  const PixelRect placed =
      besidePlacement(toPixelRect(screen->availableGeometry()), toPixelRect(calculatorFrame),
                      toPixelRect(displays), size, kGap);
  // resize() sets the size inside the frame and move() the corner of the frame itself, so the
  // frame is taken off the size but not the position.
  resize(placed.width - frameExtra.width(), placed.height - frameExtra.height());
  move(placed.x, placed.y);
}

void TapeWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  QScrollBar* scroll = view_->verticalScrollBar();
  scroll->setValue(scroll->maximum());
  emit shownChanged(true);
}

// Qt also sends hide and show events when the window system minimises and restores a window, so
// shownChanged can follow those as well as hide() and show().
void TapeWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  emit shownChanged(false);
}

}  // namespace pennaru
