// The tape window on Qt Widgets.
#include "calculator/window/tape_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSaveFile>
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
#include "calculator/layout/beside_placement.h"
#include "calculator/tape/calculator.h"
#include "calculator/tape/tape_recorder.h"
#include "calculator/window/command_help.h"
#include "calculator/window/key_bindings.h"
#include "calculator/window/message_box.h"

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

constexpr const char* kSaveDialogTitle =
    QT_TRANSLATE_NOOP("pennaru::TapeWindow", "Pennaru - Save Tape");
constexpr const char* kPrintDialogTitle =
    QT_TRANSLATE_NOOP("pennaru::TapeWindow", "Pennaru - Print Tape");

// The user's documents folder, or the home folder where there is none.
QString defaultOutputFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QDir(documents).exists()) return documents;
  return QDir::homePath();
}

// A tooltip with its key, "... (Ctrl+S)", wrapped as every tooltip is.
QString withKey(const QString& text, QKeySequence::StandardKey key) {
  const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
  return wrapForToolTip(keys.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, keys));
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
  menu->addActions(tapeActions_);
  menu->addSeparator();
  QAction* clear = menu->addAction(TapeWindow::tr(TapeWindow::kClearText));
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

TapeWindow::TapeWindow(Calculator& calculator, const QFont& font, QWidget* parent)
    : QWidget(parent, Qt::Window),
      calculator_(calculator),
      view_(new TapeView(this)),
      clearButton_(new QPushButton(tr(kClearText), this)),
      saveButton_(new QPushButton(tr(kSaveText), this)),
      printButton_(new QPushButton(tr(kPrintText), this)),
      saveAction_(new QAction(tr(kSaveText), this)),
      printAction_(new QAction(tr(kPrintText), this)),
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

  saveButton_->setObjectName(QStringLiteral("SaveTape"));
  printButton_->setObjectName(QStringLiteral("PrintTape"));
  for (const auto& [button, action] :
       {std::pair{saveButton_, saveAction_}, std::pair{printButton_, printAction_}}) {
    button->setAutoDefault(false);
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
  resize(sizeHint().width(), sizeHint().height() - view_->sizeHint().height() + viewHeight);
  openingHeight_ = height();

  listener_ = calculator_.addListener([this](const CalculatorChange& change) { follow(change); });
  if (!calculator_.tape().lines().empty()) showAllLines();
}

TapeWindow::~TapeWindow() {
  calculator_.removeListener(listener_);
}

// Wide enough for the widest item line and the scroll bar: the number
// column, a blank and the longest label, one column to spare, and with digit
// groups the separators at the font's own width.
void TapeWindow::fitWidthToLines() {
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
// lines that dropped off the tape's top went off the view's; any other
// change shows the tape anew.
void TapeWindow::follow(const CalculatorChange& change) {
  using TapeChange = CalculatorChange::TapeChange;
  if (change.tape == TapeChange::None) return;
  const std::deque<std::string>& lines = calculator_.tape().lines();
  const int shownLines = lineCount();
  if (change.tape == TapeChange::Rewritten ||
      change.dropped >= static_cast<std::size_t>(shownLines) || change.appended > lines.size()) {
    showAllLines();
  } else {
    if (change.dropped > 0) {
      QTextCursor cursor(view_->document());
      cursor.movePosition(QTextCursor::Start);
      cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor,
                          static_cast<int>(change.dropped));
      cursor.removeSelectedText();
    }
    if (change.appended > 0) {
      QStringList added;
      added.reserve(static_cast<qsizetype>(change.appended));
      for (std::size_t i = lines.size() - change.appended; i < lines.size(); ++i) {
        added.push_back(shown(lines[i]));
      }
      view_->appendPlainText(added.join(QLatin1Char('\n')));
    }
  }
  QScrollBar* scroll = view_->verticalScrollBar();
  scroll->setValue(scroll->maximum());
  emit linesChanged();
}

// The view is written anew from the tape's lines, at most kMaxLines of them.
void TapeWindow::showAllLines() {
  QStringList text;
  const std::deque<std::string>& lines = calculator_.tape().lines();
  text.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) text.push_back(shown(line));
  view_->setPlainText(text.join(QLatin1Char('\n')));
  QScrollBar* scroll = view_->verticalScrollBar();
  scroll->setValue(scroll->maximum());
}

void TapeWindow::setGroupSeparator(std::string_view separator) {
  if (separator == separator_) return;
  separator_ = std::string(separator);
  fitWidthToLines();
  if (width() < minimumSizeHint().width()) resize(minimumSizeHint().width(), height());
  showAllLines();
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

// Nothing to save or print on an empty tape.
void TapeWindow::updateOutputActions() {
  const bool any = !view_->document()->isEmpty();
  saveAction_->setEnabled(any);
  printAction_->setEnabled(any);
  saveButton_->setEnabled(any);
  printButton_->setEnabled(any);
}

void TapeWindow::saveAs() {
  if (!saveAction_->isEnabled()) return;
  QFileDialog dialog(this, tr(kSaveDialogTitle), QDir(outputFolder_).filePath(tr(kTextFileName)),
                     tr("Text files (*.txt);;All files (*)"));
  dialog.setObjectName(QStringLiteral("SaveTapeDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().constFirst();
  const QString error = saveTo(path);
  if (!error.isEmpty()) {
    showMessage(error, this);
    return;
  }
  outputFolder_ = QFileInfo(path).absolutePath();
}

QString TapeWindow::saveTo(const QString& path) const {
  const auto failed = [&path](const QString& reason) {
    return tr("The tape could not be saved to %1: %2").arg(QDir::toNativeSeparators(path), reason);
  };
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failed(file.errorString());
  const QByteArray bytes = text().toUtf8();
  if (file.write(bytes) != bytes.size()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return failed(reason);
  }
  if (!file.commit()) return failed(file.errorString());
  return {};
}

void TapeWindow::print() {
  if (!printAction_->isEnabled()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(tr(kTitle));
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir(outputFolder_).filePath(tr(kPdfFileName)));
  }
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("PrintTapeDialog"));
  dialog.setWindowTitle(tr(kPrintDialogTitle));
  if (dialog.exec() != QDialog::Accepted) return;
  const QString error = printTo(printer);
  if (!error.isEmpty()) {
    showMessage(error, this);
    return;
  }
  if (!printer.outputFileName().isEmpty()) {
    outputFolder_ = QFileInfo(printer.outputFileName()).absolutePath();
  }
}

QString TapeWindow::printTo(QPrinter& printer, const QDateTime& printedAt) const {
  const QFont font = view_->font();
  // Every page starts with its header: the title at the left, the date and
  // time in the middle, "page N of M" at the right, a rule below them, and
  // a blank line before the tape's lines.
  const QFontMetricsF metrics(font, &printer);
  const qreal headerHeight = 2 * metrics.lineSpacing();
  const qreal ruleY = metrics.lineSpacing() + metrics.descent();

  QTextDocument document;
  document.setDefaultFont(font);
  document.setPlainText(text());
  // Laid out for the printer, so that the font keeps its size in points, and
  // paginated below the header: a line that would cross the end of a page
  // starts the next.
  document.documentLayout()->setPaintDevice(&printer);
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSizeF body(page.width(), page.height() - headerHeight);
  document.setPageSize(body);

  QPainter painter;
  if (!painter.begin(&printer)) {
    return printer.outputFileName().isEmpty()
               ? tr("The tape could not be printed: the printer cannot be reached")
               : tr("The tape could not be printed to %1: the file cannot be written")
                     .arg(QDir::toNativeSeparators(printer.outputFileName()));
  }
  const int pages = document.pageCount();
  const QString printed = printedAt.toString(tr(kPrintedAtForm));
  for (int i = 0; i < pages; ++i) {
    if (i > 0) printer.newPage();
    painter.setFont(font);
    const QRectF headerLine(0, 0, page.width(), metrics.lineSpacing());
    painter.drawText(headerLine, Qt::AlignLeft | Qt::AlignTop, tr(kPrintTitle));
    painter.drawText(headerLine, Qt::AlignHCenter | Qt::AlignTop, printed);
    painter.drawText(headerLine, Qt::AlignRight | Qt::AlignTop,
                     tr("page %1 of %2").arg(i + 1).arg(pages));
    painter.drawLine(QPointF(0, ruleY), QPointF(page.width(), ruleY));

    const QRectF shown(0, i * body.height(), body.width(), body.height());
    painter.save();
    painter.translate(0, headerHeight - shown.top());
    document.drawContents(&painter, shown);
    painter.restore();
  }
  painter.end();
  return {};
}

void TapeWindow::setOpeningSize(const QSize& size) {
  resize(size.expandedTo(minimumSizeHint()));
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
  const BesideSize size{std::max(width(), least.width()) + frameExtra.width(),
                        openingHeight_ + frameExtra.height(), least.height() + frameExtra.height()};
  const PixelRect placed =
      besidePlacement(toPixelRect(screen->availableGeometry()), toPixelRect(calculatorFrame),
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
