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
// The tape is a working document. The view's cursor is a line cursor (the
// arrow keys, Home and End, Ctrl+Home to the first line, Ctrl+End to the
// last, the mouse), its line highlighted. Enter or F2 on an item line opens
// its number for correcting (Calculator::correct): Enter confirms, Escape
// cancels, and a number the paste would refuse is refused with the paste's
// message. Delete removes the line's entry (Calculator::remove). Shift+F2
// puts a note on the line. Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z, Ctrl+Y)
// take back and do again any step, as they do in the calculator window. All
// of them are in the view's context menu. A line's annotations (what a
// correction changed, the number it held before, its note) stand after it,
// in a column of their own, read by a screen reader with the line; when
// earlier lines dropped off the tape, its first line says how many.
//
// Saving and printing are in a file of their own (tape_output.cpp).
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

class NoteBalloon;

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
  // The actions on the cursor's line, first in the context menu: correct,
  // remove, note, undo, redo.
  void setLineActions(QList<QAction*> actions) { lineActions_ = std::move(actions); }

 signals:
  void clearRequested();
  void helpRequested();
  void correctRequested();
  void removeRequested();
  void noteRequested();
  void undoRequested();
  void redoRequested();

 protected:
  // Enter and F2 correct, Delete removes, Shift+F2 notes; the rest as a
  // read-only text view has them.
  void keyPressEvent(QKeyEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // A double-click on a number selects all of it, sign included, where a
  // word selection would leave the sign out; elsewhere it selects a word.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QList<QAction*> tapeActions_;
  QList<QAction*> lineActions_;
};

class TapeWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = QT_TR_NOOP("Pennaru - Tape");
  static constexpr const char* kClearText = QT_TR_NOOP("Clear tape");
  static constexpr const char* kSaveText = QT_TR_NOOP("Save tape as...");
  static constexpr const char* kPrintText = QT_TR_NOOP("Print tape...");
  static constexpr const char* kCorrectText = QT_TR_NOOP("Correct number...");
  static constexpr const char* kRemoveText = QT_TR_NOOP("Remove entry");
  static constexpr const char* kNoteText = QT_TR_NOOP("Note...");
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
  // The note below the Save button once a save is done (%1: the file).
  static constexpr const char* kSavedNote = QT_TR_NOOP("Tape saved to %1");
  // The least page margin of a printout, in millimetres: most printers
  // cannot print nearer the paper's edge.
  static constexpr double kLeastMarginMm = 15.0;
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
  QAction* undoAction() const { return undoAction_; }
  QAction* redoAction() const { return redoAction_; }
  QAction* correctAction() const { return correctAction_; }
  QAction* removeAction() const { return removeAction_; }
  QAction* noteAction() const { return noteAction_; }

  // The tape's line under the view's cursor (0 for its first line), or -1
  // on the dropped-lines note or an empty tape.
  int currentLine() const;
  // Puts the view's cursor on the tape's line `line`.
  void setCurrentLine(int line);
  // Asks for the current item line's new number and corrects it; asks for
  // the current line's note and puts it there; removes the current line's
  // entry. Nothing happens on a line where it cannot be done.
  void correctCurrentLine();
  void noteCurrentLine();
  void removeCurrentLine();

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
  // Raises the printer's default page margins to at least kLeastMarginMm
  // on every side; print() does so before its dialog, which shows them.
  static void setLeastMargins(QPrinter& printer);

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
  // The view's line of the tape's line `line`, and back.
  int viewLineOf(int line) const;
  // The tape's line as shown: grouped, with its annotation.
  QString shownLine(std::size_t line) const;
  QString shownLine(const std::string& line, const std::string& annotation) const;
  void updateLineActions();
  void highlightCurrentLine();
  // A line as the view shows it.
  QString shown(const std::string& line) const;
  // The least width that shows an item line whole, with or without groups.
  void fitWidthToLines();

  Calculator& calculator_;
  int listener_ = -1;
  TapeView* view_;
  QPushButton* clearButton_;
  QPushButton* saveButton_;
  // The note that a save is done; made at the first save.
  NoteBalloon* savedNote_ = nullptr;
  QPushButton* printButton_;
  QAction* saveAction_;
  QAction* printAction_;
  QAction* undoAction_;
  QAction* redoAction_;
  QAction* correctAction_;
  QAction* removeAction_;
  QAction* noteAction_;
  // Whether the view's first line is the dropped-lines note.
  bool droppedShown_ = false;
  QString outputFolder_;
  // The height the window opens with, frame excluded.
  int openingHeight_ = 0;
  QFont font_;
  std::string separator_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_TAPE_WINDOW_H_
