// The help window, "Pennaru - Help": the user guide (docs/user-guide.md and
// its translations, built into the program as resources, user_language.h)
// in the program's language, in a read-only text browser. F1 and the "Help" items of the
// calculator's and the tape's menus open it; it is not modal, so the calculator goes on working
// beside it, and opening it again while it is open only raises it. Ctrl+W and Escape close it.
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

  // A window of its own, kept above `parent` (the calculator) by the window
  // manager and usable while the calculator runs modally.
  explicit HelpWindow(QWidget* parent = nullptr);

  // The Markdown text of the user guide in `language`, from its resource
  // (guideResource()); English where the guide has no such language.
  static QString guide(const QString& language = {});

  // Shows the window beside `calculator` the first time, raises it and gives
  // it the keyboard; a window already shown is only raised.
  void open(const QWidget& calculator);

  QTextBrowser* browser() const { return browser_; }

  // Where a window of this outer size goes: right of the calculator's frame
  // when it fits in the available area, else left of it, else in the area's
  // middle; always wholly inside the area (a window larger than the area
  // keeps its top left corner in it). The top edge is level with the
  // calculator's where it fits.
  static QPoint placement(const QRect& available, const QRect& calculatorFrame,
                          const QSize& window);

  // The room between the calculator and the help, in pixels.
  static constexpr int kGap = 8;

 private:
  QTextBrowser* browser_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_HELP_WINDOW_H_
