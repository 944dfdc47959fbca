// Saving and printing the tape, on the offscreen platform: the text file
// holds the lines as shown and is replaced whole; the printed tape, made a
// PDF file and read back with pdftotext, holds every line once, in order,
// over as many pages as it needs, each page under a header with the title,
// the date and time and "page N of M"; the keys, buttons and menu items that do
// it, and the dialogs they open.
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calculator/tests/standalone_tape.h"
#include "calculator/window/message_box.h"
#include "calculator/window/note_balloon.h"
#include "calculator/window/tape_window.h"

using pennaru::TapeWindow;

namespace {

QFont tapeFont() {
  QFont font(QStringLiteral("Liberation Mono"), 10);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

// Tape lines as the recorder writes them: an item line is 34 columns, the
// number right-aligned before its key; a message stands alone, trailing
// blank included; grouped digits are separated by thin spaces (U+2009).
const std::vector<std::string> kLines = {
    "                             +100 +", "                               +7 -",
    "                              +93 *", "Divide by zero error ",
    "           +12\u2009345\u2009679 x",
};

QByteArray readAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
  return file.readAll();
}

// The text of a PDF file by pdftotext (poppler-utils), pages separated by
// form feeds; a null string when pdftotext cannot be run.
QString pdfText(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    qWarning("pdftotext failed: %s", process.readAllStandardError().constData());
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The non-blank lines of a text, blanks at either end taken off.
QStringList trimmedLines(const QString& text) {
  QStringList lines;
  for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\n\f]")))) {
    if (!line.trimmed().isEmpty()) lines.append(line.trimmed());
  }
  return lines;
}

// The lines as pdftotext gives them back: it reads the narrow spaces
// between digit groups as plain blanks.
QStringList asExtracted(const QString& text) {
  QString plain = text;
  plain.replace(QChar(0x2009), QLatin1Char(' '));
  return trimmedLines(plain);
}

// A printed tape as pdftotext gives it back: each page's header line (its
// words one blank apart) and the lines below it, trimmed as above.
struct PrintedPage {
  QString header;
  QStringList lines;
};

QList<PrintedPage> printedPages(const QString& text) {
  QList<PrintedPage> pages;
  QStringList sheets = text.split(QLatin1Char('\f'));
  // pdftotext ends every page, the last one too, with a form feed.
  if (!sheets.isEmpty() && sheets.back().trimmed().isEmpty()) sheets.removeLast();
  for (const QString& sheet : sheets) {
    QStringList lines = asExtracted(sheet);
    PrintedPage page;
    if (!lines.isEmpty()) page.header = lines.takeFirst().simplified();
    page.lines = lines;
    pages.append(page);
  }
  return pages;
}

// The tape's lines of all pages, headers left out.
QStringList printedLines(const QList<PrintedPage>& pages) {
  QStringList lines;
  for (const PrintedPage& page : pages) lines += page.lines;
  return lines;
}

// Calls `act` with the application's modal dialog of type T once it is
// open (polling, as the dialog runs its own event loop).
template <typename T>
void whenModal(std::function<void(T*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(dialog);
    }
  });
  timer->start();
}

QAction* actionNamed(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

}  // namespace

class TapeOutputTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt's file dialog keeps its history in the settings: here, not in the
  // user's.
  void initTestCase() {
    QVERIFY(configHome_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome_.path()));
  }

  void savesTheLinesAsShownAndReplacesAnOldFileWhole() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tape.txt"));
    {
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write(QByteArray(5000, 'x'));
    }
    window_test::StandaloneTape taped(tapeFont());
    TapeWindow& tape = taped.window;
    tape.append(kLines);
    QCOMPARE(tape.saveTo(path), QString());
    QCOMPARE(readAll(path), QByteArray("                             +100 +\n"
                                       "                               +7 -\n"
                                       "                              +93 *\n"
                                       "Divide by zero error \n"
                                       "           +12\xE2\x80\x89"
                                       "345\xE2\x80\x89"
                                       "679 x\n"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tape.txt"});
  }

  void aFailedSaveSaysWhyAndLeavesNoFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    window_test::StandaloneTape taped(tapeFont());
    TapeWindow& tape = taped.window;
    tape.append(kLines);
    const QString intoMissingFolder = dir.filePath(QStringLiteral("missing/tape.txt"));
    const QString error = tape.saveTo(intoMissingFolder);
    QVERIFY2(error.startsWith(QStringLiteral("The tape could not be saved to ") +
                              intoMissingFolder + QStringLiteral(": ")),
             qPrintable(error));
    QVERIFY(error.size() > intoMissingFolder.size() + 32);  // a reason follows
    QVERIFY(!QFile::exists(intoMissingFolder));
    // A folder where the file should go is not replaced.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(!tape.saveTo(dir.filePath(QStringLiteral("folder"))).isEmpty());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
  }

  void printsEveryLineOnceInOrderOverSeveralPages() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    window_test::StandaloneTape taped(tapeFont());
    TapeWindow& tape = taped.window;
    tape.append(kLines);
    std::vector<std::string> numbered;
    for (int i = 1; i <= 150; ++i) numbered.push_back("line " + std::to_string(i));
    tape.append(numbered);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("tape.pdf"));
    printer.setOutputFileName(pdf);
    QCOMPARE(tape.printTo(printer, QDateTime(QDate(2026, 12, 17), QTime(9, 5))), QString());

    const QString text = pdfText(pdf);
    QVERIFY2(!text.isNull(), "pdftotext (poppler-utils) is needed: scripts/install-deps.sh");
    const QStringList want = asExtracted(tape.text());
    QCOMPARE(want.size(), 155);
    const QList<PrintedPage> pages = printedPages(text);
    QCOMPARE(printedLines(pages), want);
    // 155 lines of a 10-point font need more than one page; each has the
    // header, with its own number and the count of pages.
    QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
    for (qsizetype i = 0; i < pages.size(); ++i) {
      QCOMPARE(pages[i].header, QStringLiteral("Pennaru tape 2026-12-17 09:05 page %1 of %2")
                                    .arg(i + 1)
                                    .arg(pages.size()));
    }
  }

  // One page has its header too; the saved text has none.
  void aShortTapePrintsOnePageUnderItsHeader() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    window_test::StandaloneTape taped(tapeFont());
    TapeWindow& tape = taped.window;
    tape.append(kLines);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("tape.pdf"));
    printer.setOutputFileName(pdf);
    QCOMPARE(tape.printTo(printer, QDateTime(QDate(2027, 1, 2), QTime(23, 59))), QString());
    const QList<PrintedPage> pages = printedPages(pdfText(pdf));
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].header, QStringLiteral("Pennaru tape 2027-01-02 23:59 page 1 of 1"));
    QCOMPARE(pages[0].lines, asExtracted(tape.text()));
    QVERIFY(!tape.text().contains(QStringLiteral("Pennaru tape")));
  }

  void aFailedPrintSaysWhy() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    window_test::StandaloneTape taped(tapeFont());
    TapeWindow& tape = taped.window;
    tape.append(kLines);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("missing/tape.pdf"));
    printer.setOutputFileName(pdf);
    QCOMPARE(tape.printTo(printer), QStringLiteral("The tape could not be printed to ") + pdf +
                                        QStringLiteral(": the file cannot be written"));
  }

  void saveAndPrintNeedLinesAndSitBesideClear() {
    window_test::StandaloneTape taped(tapeFont());
    TapeWindow& tape = taped.window;
    const auto enabled = [&tape] {
      return QList<bool>{tape.saveAction()->isEnabled(), tape.printAction()->isEnabled(),
                         tape.saveButton()->isEnabled(), tape.printButton()->isEnabled()};
    };
    QCOMPARE(enabled(), (QList<bool>{false, false, false, false}));
    tape.append({"                               +1 +"});
    QCOMPARE(enabled(), (QList<bool>{true, true, true, true}));
    tape.clear();
    QCOMPARE(enabled(), (QList<bool>{false, false, false, false}));

    QCOMPARE(tape.saveButton()->text(), QStringLiteral("Save tape as..."));
    QCOMPARE(tape.printButton()->text(), QStringLiteral("Print tape..."));
    QCOMPARE(tape.saveAction()->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(tape.printAction()->shortcut(), QKeySequence(QKeySequence::Print));
    QCOMPARE(tape.saveAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(tape.printAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QVERIFY(tape.saveButton()->toolTip().contains(QStringLiteral("(Ctrl+S)")));
    QVERIFY(tape.printButton()->toolTip().contains(QStringLiteral("(Ctrl+P)")));
    // In one row, left to right, at the bottom of the window.
    tape.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tape));
    QCOMPARE(tape.saveButton()->y(), tape.clearButton()->y());
    QCOMPARE(tape.printButton()->y(), tape.clearButton()->y());
    QVERIFY(tape.saveButton()->x() < tape.printButton()->x());
    QVERIFY(tape.printButton()->x() < tape.clearButton()->x());
    QVERIFY(tape.clearButton()->geometry().right() < tape.width());

    // The context menu: the standard items, then save and print with their
    // keys, then "Clear tape" (and the help).
    tape.append({"                               +1 +"});
    std::unique_ptr<QMenu> menu(tape.view()->createTapeContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) texts.append(action->text());
    }
    const qsizetype save = texts.indexOf(QStringLiteral("Save tape as..."));
    QVERIFY2(save > 0, qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(texts.mid(save, 3), (QStringList{"Save tape as...", "Print tape...", "Clear tape"}));
    QCOMPARE(actionNamed(*menu, QStringLiteral("Save tape as..."))->shortcut(),
             QKeySequence(QKeySequence::Save));
  }

  void ctrlSSavesThroughTheFileDialog() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    window_test::StandaloneTape taped(tapeFont());
    TapeWindow& tape = taped.window;
    tape.setOutputFolder(dir.path());
    tape.append(kLines);
    tape.show();
    tape.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tape));

    // The dialog suggests tape.txt in the output folder; it is taken as it
    // stands (a name typed into Qt's own dialog races with its folder view).
    QString suggested;
    QString title;
    whenModal<QFileDialog>([&](QFileDialog* dialog) {
      title = dialog->windowTitle();
      suggested = dialog->selectedFiles().value(0);
      static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept is protected
    });
    QTest::keyClick(tape.view(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(title, QStringLiteral("Pennaru - Save Tape"));
    QCOMPARE(suggested, dir.filePath(QStringLiteral("tape.txt")));
    QCOMPARE(readAll(suggested), tape.text().toUtf8());
    // Said when done, below the Save button.
    auto* note = tape.findChild<pennaru::NoteBalloon*>();
    QVERIFY(note != nullptr && note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Tape saved to ") + suggested);

    // A failure shows in the calculator's message box: here the folder goes
    // away while the dialog is open.
    const QString gone = dir.filePath(QStringLiteral("gone"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("gone")));
    tape.setOutputFolder(gone);
    QString message;
    whenModal<QFileDialog>([&](QFileDialog* dialog) {
      QDir(gone).removeRecursively();
      whenModal<QMessageBox>([&](QMessageBox* box) {
        message = box->windowTitle() + QLatin1Char('|') + box->text();
        box->accept();
      });
      static_cast<QDialog*>(dialog)->accept();
    });
    tape.saveButton()->click();
    QVERIFY2(message.startsWith(QString::fromUtf8(pennaru::kMessageTitle) +
                                QStringLiteral("|The tape could not be saved to ") + gone +
                                QStringLiteral("/tape.txt: ")),
             qPrintable(message));
  }

  // Margins below 15 mm are raised to it; wider ones stay as they are.
  void printMarginsAreAtLeastFifteenMillimetres() {
    QPrinter printer;
    printer.setPageMargins(QMarginsF(5, 20, 10, 30), QPageLayout::Millimeter);
    TapeWindow::setLeastMargins(printer);
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    QCOMPARE(margins.left(), 15.0);
    QCOMPARE(margins.top(), 20.0);
    QCOMPARE(margins.right(), 15.0);
    QCOMPARE(margins.bottom(), 30.0);
  }

  void ctrlPPrintsToAPdfFileWhereNoPrinterIsSetUp() {
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
      QSKIP("a printer is set up here; the test would print on it");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    window_test::StandaloneTape taped(tapeFont());
    TapeWindow& tape = taped.window;
    tape.setOutputFolder(dir.path());
    tape.append(kLines);
    tape.show();
    tape.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tape));

    bool shown = false;
    QMarginsF margins;
    whenModal<QPrintDialog>([&](QPrintDialog* dialog) {
      shown = true;
      margins = dialog->printer()->pageLayout().margins(QPageLayout::Millimeter);
      dialog->accept();
    });
    QTest::keyClick(tape.view(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(shown);
    // The dialog offers margins of at least 15 mm.
    for (const qreal side : {margins.left(), margins.top(), margins.right(), margins.bottom()}) {
      QVERIFY2(side >= 15.0 - 0.01, qPrintable(QString::number(side)));
    }
    const QString text = pdfText(dir.filePath(QStringLiteral("tape.pdf")));
    QVERIFY2(!text.isNull(), "no PDF file, or pdftotext (poppler-utils) is missing");
    const QList<PrintedPage> pages = printedPages(text);
    QCOMPARE(printedLines(pages), asExtracted(tape.text()));
    // Printed now: today's date in the header.
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages[0].header.startsWith(QStringLiteral("Pennaru tape ") +
                                        QDate::currentDate().toString(Qt::ISODate)),
             qPrintable(pages[0].header));
    QVERIFY(pages[0].header.endsWith(QStringLiteral(" page 1 of 1")));
  }

 private:
  QTemporaryDir configHome_;
};

QTEST_MAIN(TapeOutputTest)
#include "tape_output_test.moc"
