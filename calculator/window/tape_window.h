// The tape window, "Pennaru - Tape": the calculator's paper tape on screen.
//
// It shows the lines of the calculator's tape (calculator/tape/tape.h) in a
// read-only, selectable text view in the register displays' fixed-pitch font,
// newest line last and always scrolled into view, and follows every change
// the calculator tells. The tape keeps its last kMaxLines lines; older ones
// drop off the top, so the memory it takes stays bounded however long the
// calculator runs. Ctrl+A and Ctrl+C copy the tape as plain text;
// "Clear tape" (a button, and an item of the view's context menu) empties the
// calculator's tape;
// "Help" in that menu asks for the calculator's help.
// Ctrl+T and Ctrl+W close it.
//
// "Save tape as..." (Ctrl+S) writes the lines as shown to a plain text file,
// atomically: a crash or a full disk leaves the old file whole. "Print
// tape..." (the platform's Print key, Ctrl+P) prints them in the tape's font
// through the platform's print dialog, which offers a PDF file where no
// printer is set up; every printed page has a header, "Pennaru tape", the
// date and time of printing and "page N of M", so that a printed tape is a
// record of its own. Both are buttons beside "Clear tape" and items of the
// context menu, and need a tape that is not empty. Their keys work while the
// tape window has the keyboard; in the calculator window Ctrl+P stays "M+".
//
// The lines stay in the tape model as the tape wrote them; with digit groups
// on (setGroupSeparator) the window shows, and copies, each line grouped
// (groupedTapeLine), and it is wide enough for the widest grouped line.
//
// It records whether it is shown or not; the calculator window opens it
// beside itself (placeBeside), never over its displays, without taking the
// keyboard focus away from the keys.
#ifndef PENNARU_CALCULATOR_WINDOW_TAPE_WINDOW_H_
#define PENNARU_CALCULATOR_WINDOW_TAPE_WINDOW_H_

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/engine/tape_format.h"

class QAction;
class QMenu;
class QMimeData;
class QPrinter;
class QPushButton;

namespace pennaru {

class Calculator;
struct CalculatorChange;

// The tape's text view: copies plain text only, selects a signed number
// whole on a double-click, and offers the tape's own actions, "Clear tape"
// and "Help" in its context menu.
class TapeView : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TapeView(QWidget* parent = nullptr);

  // The standard menu of a read-only text view (copy, select all) with the
  // tape's actions (setTapeActions), "Clear tape" and "Help" added. The
  // caller owns it.
  QMenu* createTapeContextMenu();

  // The actions the context menu offers after the standard ones.
  void setTapeActions(QList<QAction*> actions) { tapeActions_ = std::move(actions); }

 signals:
  void clearRequested();
  void helpRequested();

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // A double-click on a number selects all of it, sign included, where a
  // word selection would leave the sign out; elsewhere it selects a word.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QList<QAction*> tapeActions_;
};

class TapeWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = QT_TR_NOOP("Pennaru - Tape");
  static constexpr const char* kClearText = QT_TR_NOOP("Clear tape");
  static constexpr const char* kSaveText = QT_TR_NOOP("Save tape as...");
  static constexpr const char* kPrintText = QT_TR_NOOP("Print tape...");
  // The title in the header of every printed page.
  static constexpr const char* kPrintTitle = QT_TR_NOOP("Pennaru tape");
  // The name the save and print dialogs suggest, in outputFolder(), in the
  // user's language.
  //: The file name the save dialog suggests for the tape: a word of the
  //: language for the tape, in small letters, with ".txt"
  static constexpr const char* kTextFileName = QT_TR_NOOP("tape.txt");
  //: The file name the print dialog suggests where it prints to a PDF file:
  //: the same word as the text file's, with ".pdf"
  static constexpr const char* kPdfFileName = QT_TR_NOOP("tape.pdf");
  // How the date and time of printing stand in each page's header, as
  // QDateTime::toString reads the form.
  //: The date and time in the header of each printed page, as
  //: QDateTime::toString reads it (dd day, MM month, yyyy year, HH:mm the
  //: time): write the language's usual order and marks
  static constexpr const char* kPrintedAtForm = QT_TR_NOOP("yyyy-MM-dd HH:mm");
  // The lines the tape keeps.
  static constexpr int kMaxLines = static_cast<int>(kTapeMaxLines);
  // The room between the calculator and the tape, in pixels.
  static constexpr int kGap = 8;

  // A window of its own, kept above `parent` (the calculator) by the window
  // manager and usable while the calculator runs modally, showing the tape
  // of `calculator`. The lines are shown in `font`, a fixed-pitch one.
  TapeWindow(Calculator& calculator, const QFont& font, QWidget* parent = nullptr);
  ~TapeWindow() override;

  // Adds lines no key wrote at the end of the calculator's tape
  // (Calculator::appendLines) and scrolls to the newest. Each is kept and
  // shown as one line of at most kTapeMaxLineBytes (oneTapeLine), whatever it
  // holds.
  void append(const std::vector<std::string>& lines);
  // Empties the calculator's tape.
  void clear();
  // The whole tape as shown, lines ended by '\n'.
  QString text() const;
  int lineCount() const;
  // The tape's lines as the tape wrote them (without digit groups), oldest
  // first.
  const std::deque<std::string>& lines() const;
  // The tape's count of its changes (Tape::revision).
  std::uint64_t revision() const;

  // Shows the lines with digits in groups of three and this separator (UTF-8),
  // or as written when it is empty.
  void setGroupSeparator(std::string_view separator);
  const std::string& groupSeparator() const { return separator_; }

  TapeView* view() const { return view_; }
  QPushButton* clearButton() const { return clearButton_; }
  QPushButton* saveButton() const { return saveButton_; }
  QPushButton* printButton() const { return printButton_; }
  QAction* saveAction() const { return saveAction_; }
  QAction* printAction() const { return printAction_; }

  // Asks for a file name and saves the tape there (saveTo); a failure is
  // shown in the calculator's message box.
  void saveAs();
  // Writes text() to `path` as UTF-8 through QSaveFile: a new file beside the
  // old one, renamed over it only once it is whole. Returns an empty string,
  // or the reason it failed.
  QString saveTo(const QString& path) const;
  // Opens the print dialog and prints the tape on the printer chosen there;
  // a failure is shown in the calculator's message box. Where no printer is
  // set up, the dialog proposes a PDF file in outputFolder().
  void print();
  // Prints the lines on `printer`, in the tape's font, page after page, a
  // line never split between pages, each page under a header: kPrintTitle
  // at the left, `printedAt` (local time, "2026-12-17 10:49") in the middle
  // and "page N of M" at the right. Returns an empty string, or the reason
  // it failed.
  QString printTo(QPrinter& printer,
                  const QDateTime& printedAt = QDateTime::currentDateTime()) const;

  // The folder the save and print dialogs start in: the user's documents
  // folder (the home folder when there is none), then the folder of the
  // last file saved.
  QString outputFolder() const { return outputFolder_; }
  void setOutputFolder(const QString& folder) { outputFolder_ = folder; }

  // Moves the window next to the calculator's frame (beside_placement.h): to
  // its right, left, below or above, wholly on the calculator's screen and
  // clear of it where there is room; otherwise over the fewest of its keys
  // and never over `displays` (the rectangle around its three displays, in
  // screen coordinates), shortened rather than laid over them. It opens
  // with room for 15 lines, or as tall as the calculator beside it, and keeps
  // the width it was given.
  void placeBeside(const QWidget& calculator, const QRect& displays);

  // The size the window opens with (frame excluded), in place of its own: a
  // size kept from an earlier run. Where it opens stays placeBeside's rule.
  void setOpeningSize(const QSize& size);

 signals:
  // The window was shown or hidden (by any means, its close button included).
  void shownChanged(bool shown);
  // "Help" was chosen in the tape's menu.
  void helpRequested();
  // The lines changed: appended to, cleared or rendered anew.
  void linesChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void updateOutputActions();
  // Shows the calculator's change of the tape.
  void follow(const CalculatorChange& change);
  // Shows every line of the tape anew.
  void showAllLines();
  // A line as the view shows it.
  QString shown(const std::string& line) const;
  // The least width that shows an item line whole, with or without groups.
  void fitWidthToLines();

  Calculator& calculator_;
  int listener_ = -1;
  TapeView* view_;
  QPushButton* clearButton_;
  QPushButton* saveButton_;
  QPushButton* printButton_;
  QAction* saveAction_;
  QAction* printAction_;
  QString outputFolder_;
  // The height the window opens with, frame excluded.
  int openingHeight_ = 0;
  QFont font_;
  std::string separator_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_TAPE_WINDOW_H_
