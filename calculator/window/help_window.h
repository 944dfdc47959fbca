// The help window, "Pennaru - Help": the user guide (docs/user-guide.md and
// its translations, built into the program as resources, user_language.h)
// in the program's language, in a read-only text browser. F1 and the "Help"
// items of the calculator's and the tape's menus open it; it is not modal,
// so the calculator goes on working beside it, and opening it again while
// it is open only raises it where it is. It opens beside the calculator by
// the tape's rules (beside_placement.h), covering none of the calculator
// and none of the tape where the screen has room, and never the three
// displays. Ctrl+W and Escape close it.
#ifndef PENNARU_CALCULATOR_WINDOW_HELP_WINDOW_H_
#define PENNARU_CALCULATOR_WINDOW_HELP_WINDOW_H_

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace pennaru {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = QT_TR_NOOP("Pennaru - Help");
  // The size the window opens at, in characters of the application's font:
  // a line of the guide's widest table and a screenful of text.
  static constexpr int kColumns = 90;
  static constexpr int kLines = 36;
  // The least height of use, in lines: where the screen has no room for
  // kLines beside the calculator, it opens shortened to the room below or
  // above it, down to this.
  static constexpr int kLeastLines = 8;

  // A window of its own, kept above `parent` (the calculator) by the window
  // manager and usable while the calculator runs modally.
  explicit HelpWindow(QWidget* parent = nullptr);

  // The Markdown text of the user guide in `language`, from its resource
  // (guideResource()); English where the guide has no such language.
  static QString guide(const QString& language = {});

  // Shows the window beside `calculator`, clear of `displays` (the
  // rectangle around its three displays) and of `tape` (the tape window's
  // frame, or an empty rectangle when it is not shown), raises it and gives
  // it the keyboard. A window already shown is raised and given the
  // keyboard where it is, wherever the user moved it.
  void open(const QWidget& calculator, const QRect& displays, const QRect& tape);

  QTextBrowser* browser() const { return browser_; }

  // The room between the calculator and the help, in pixels.
  static constexpr int kGap = 8;

 private:
  // Moves and sizes the window as open() says: beside_placement.h, with the
  // tape as the one other window to keep clear of.
  void placeBeside(const QWidget& calculator, const QRect& displays, const QRect& tape);

  QTextBrowser* browser_;
  // The size it opens with, frame excluded: kColumns by kLines.
  QSize openingSize_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_HELP_WINDOW_H_
