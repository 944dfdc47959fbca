// The tape window's saving and printing, apart from its view: the text
// file written whole or not at all, and the printed pages with their
// headers (tape_window.h says what each does).
#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QTextDocument>
#include <algorithm>

#include "calculator/window/message_box.h"
#include "calculator/window/note_balloon.h"
#include "calculator/window/tape_window.h"

namespace pennaru {

namespace {

constexpr const char* kSaveDialogTitle =
    QT_TRANSLATE_NOOP("pennaru::TapeWindow", "Pennaru - Save Tape");
constexpr const char* kPrintDialogTitle =
    QT_TRANSLATE_NOOP("pennaru::TapeWindow", "Pennaru - Print Tape");

}  // namespace

void TapeWindow::setLeastMargins(QPrinter& printer) {
  // The platform's (or the printer's) default margins, each at least
  // kLeastMarginMm, so that the header is not lost in the unprintable edge.
  QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
  margins.setLeft(std::max(margins.left(), kLeastMarginMm));
  margins.setTop(std::max(margins.top(), kLeastMarginMm));
  margins.setRight(std::max(margins.right(), kLeastMarginMm));
  margins.setBottom(std::max(margins.bottom(), kLeastMarginMm));
  printer.setPageMargins(margins, QPageLayout::Millimeter);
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
  // Said where the user looks, and to a screen reader as an alert.
  if (savedNote_ == nullptr) savedNote_ = new NoteBalloon(this);
  savedNote_->showBelow(*saveButton_, tr(kSavedNote).arg(QDir::toNativeSeparators(path)));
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
  setLeastMargins(printer);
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

}  // namespace pennaru
