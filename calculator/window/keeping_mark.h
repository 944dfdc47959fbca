// The calculator window's lasting mark while Memory and the tape are not
// kept (the second window, a state directory that cannot be written, a disk
// that is full), and while it has something to say about what was set aside
// at start (a kept file or settings that could not be read).
//
// A small flat button in the free room of the keys' bottom row, between
// "0" and "Del": an icon and a short word ("Not kept", "Set aside"), the
// icon alone where the word does not fit (the word stays its accessible
// name); its
// tooltip, accessible name and description carry the whole text, and a
// click (or Space and Enter, from the keyboard) asks the window to show the
// whole text in its note. It follows the two keys it sits between when they
// move or change size. Hidden while there is nothing to say.
#ifndef PENNARU_CALCULATOR_WINDOW_KEEPING_MARK_H_
#define PENNARU_CALCULATOR_WINDOW_KEEPING_MARK_H_

#include <QString>
#include <QStringList>
#include <QToolButton>

namespace pennaru {

class KeepingMark : public QToolButton {
  Q_OBJECT

 public:
  explicit KeepingMark(QWidget* parent);

  // Sits between `left` and `right` (children of the same window), level
  // with `left`.
  void placeBetween(QWidget* left, QWidget* right);

  // Why Memory and the tape are not kept now; empty while they are.
  void setNotKept(const QString& text);
  // Something set aside at start, said until the run ends.
  void addNotice(const QString& text);

  // The whole text: why nothing is kept, then the notices.
  QString text() const;
  bool notKept() const { return !notKept_.isEmpty(); }

 signals:
  // The user asked for the whole text.
  void textRequested(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void update();
  void place();
  void fitWord();

  QWidget* left_ = nullptr;
  QWidget* right_ = nullptr;
  QString notKept_;
  QStringList notices_;
};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_KEEPING_MARK_H_
