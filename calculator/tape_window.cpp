// The tape window on Qt Widgets.
#include "calculator/tape_window.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "calculator/commands.h"
#include "calculator/key_bindings.h"
#include "calculator/tape_placement.h"
#include "calculator/tape_recorder.h"

namespace pennaru {

namespace {

// The lines the window shows at least when it opens (where the screen has
// room for them), however short the calculator is beside it.
constexpr int kOpeningLines = 15;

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
  qsizetype i = partOfNumber(position) ? position : position - 1;
  if (!partOfNumber(i)) return {0, 0};
  if (isSign(line[i])) {
    if (i + 1 >= size || !isDigit(line[i + 1])) return {0, 0};
    ++i;
  }
  qsizetype start = i;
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

}  // namespace

TapeView::TapeView(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
  // Item lines fit the width; a long message wraps at a word rather than
  // hiding behind a horizontal scroll bar.
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

QMenu* TapeView::createTapeContextMenu() {
  QMenu* menu = createStandardContextMenu();
  menu->addSeparator();
  QAction* clear = menu->addAction(QString::fromUtf8(TapeWindow::kClearText));
  clear->setEnabled(!document()->isEmpty());
  connect(clear, &QAction::triggered, this, &TapeView::clearRequested);
  menu->addSeparator();
  // The calculator's help, with its label and key from the command table.
  QAction* help =
      menu->addAction(QLatin1Char('&') + QString::fromUtf8(findCommand(DID_SHOW_HELP)->label));
  help->setShortcut(QKeySequence(firstKeyFor(DID_SHOW_HELP)));
  connect(help, &QAction::triggered, this, &TapeView::helpRequested);
  return menu;
}

// Plain text only: a rich-text paste elsewhere would bring the view's font
// and colours along.
QMimeData* TapeView::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(textCursor().selection().toPlainText());
  return data;
}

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

void TapeView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createTapeContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

TapeWindow::TapeWindow(const QFont& font, QWidget* parent)
    : QWidget(parent, Qt::Window),
      view_(new TapeView(this)),
      clearButton_(new QPushButton(QString::fromUtf8(kClearText), this)) {
  setObjectName(QStringLiteral("TapeWindow"));
  setWindowTitle(QString::fromUtf8(kTitle));
  // The calculator keeps the keyboard when the tape opens beside it.
  setAttribute(Qt::WA_ShowWithoutActivating);

  view_->setObjectName(QStringLiteral("TapeView"));
  view_->setFont(font);
  view_->setMaximumBlockCount(kMaxLines);
  view_->setAccessibleName(QStringLiteral("Tape"));
  view_->setAccessibleDescription(QStringLiteral(
      "What each key did, newest line last: the number an operation used and its key, then the "
      "new total marked with a star (*M for Memory, *E for Entry), or the error message"));

  clearButton_->setObjectName(QStringLiteral("ClearTape"));
  clearButton_->setAutoDefault(false);
  clearButton_->setToolTip(QStringLiteral("Empties the tape"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_);
  layout->addWidget(clearButton_, 0, Qt::AlignRight);

  connect(clearButton_, &QPushButton::clicked, this, &TapeWindow::clear);
  connect(view_, &TapeView::clearRequested, this, &TapeWindow::clear);
  connect(view_, &TapeView::helpRequested, this, &TapeWindow::helpRequested);

  // Ctrl+W, the standard key to close a window.
  auto* close = new QAction(this);
  close->setShortcuts(QKeySequence::Close);
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);

  // Wide enough for an item line and the scroll bar.
  const QFontMetrics metrics(font);
  const int columns = static_cast<int>(kTapeItemWidth) + 1;
  view_->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('0')) * columns +
                         2 * view_->frameWidth() + view_->verticalScrollBar()->sizeHint().width() +
                         2 * static_cast<int>(view_->document()->documentMargin()));
  const int viewHeight = metrics.lineSpacing() * kOpeningLines + 2 * view_->frameWidth() +
                         2 * static_cast<int>(view_->document()->documentMargin());
  resize(sizeHint().width(), sizeHint().height() - view_->sizeHint().height() + viewHeight);
  openingHeight_ = height();
}

void TapeWindow::append(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  for (const std::string& line : lines) view_->appendPlainText(QString::fromStdString(line));
  QScrollBar* scroll = view_->verticalScrollBar();
  scroll->setValue(scroll->maximum());
}

void TapeWindow::clear() {
  view_->clear();
}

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

int TapeWindow::lineCount() const {
  return view_->document()->isEmpty() ? 0 : view_->document()->blockCount();
}

void TapeWindow::placeBeside(const QWidget& calculator, const QRect& displays) {
  const QScreen* screen = calculator.screen();
  if (screen == nullptr) return;
  const QRect calculatorFrame = calculator.frameGeometry();
  const QRect calculatorInside = calculator.geometry();
  // The window manager frames this window as it frames the calculator.
  const QSize frameExtra = calculatorFrame.size() - calculatorInside.size();

  const QSize least = minimumSizeHint();
  const TapeSize size{std::max(width(), least.width()) + frameExtra.width(),
                      openingHeight_ + frameExtra.height(), least.height() + frameExtra.height()};
  const PixelRect placed =
      tapePlacement(toPixelRect(screen->availableGeometry()), toPixelRect(calculatorFrame),
                    toPixelRect(displays), size, kGap);
  resize(placed.width - frameExtra.width(), placed.height - frameExtra.height());
  move(placed.x, placed.y);
}

void TapeWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  QScrollBar* scroll = view_->verticalScrollBar();
  scroll->setValue(scroll->maximum());
  emit shownChanged(true);
}

void TapeWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  emit shownChanged(false);
}

}  // namespace pennaru
