// The lasting mark while nothing is kept.
#include "calculator/window/keeping_mark.h"

#include <QAccessible>
#include <QEvent>
#include <QStyle>
#include <algorithm>

namespace pennaru {

KeepingMark::KeepingMark(QWidget* parent) : QToolButton(parent) {
  setAutoRaise(true);
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setFocusPolicy(Qt::TabFocus);
  // text() here is this class's own, the whole text, not the short word the button shows.
  connect(this, &QToolButton::clicked, this, [this] { emit textRequested(text()); });
  hide();
}

// Neither key may be null, as the filters are installed at once. The mark is placed right away
// because no move or resize of the keys need follow.
void KeepingMark::placeBetween(QWidget* left, QWidget* right) {
  left_ = left;
  right_ = right;
  left_->installEventFilter(this);
  right_->installEventFilter(this);
  place();
}

bool KeepingMark::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == left_ || watched == right_) &&
      (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    place();
  }
  return QToolButton::eventFilter(watched, event);
}

// The room between the two keys, less a small gap on each side.
void KeepingMark::place() {
  if (left_ == nullptr || right_ == nullptr) return;
  const int gap = left_->height() / 4;
  // QRect::right() is the last pixel inside, hence the + 1. With the left key at x 10, 40 wide and
  // 32 high, and the right key at 150, gap is 8, x is 58 and width is 84.
  const int x = left_->geometry().right() + 1 + gap;
  const int width = right_->geometry().left() - gap - x;
  setGeometry(x, left_->y(), std::max(width, 0), left_->height());
  fitWord();
}

void KeepingMark::fitWord() {
  // The word is put back before measuring; with the icon alone the hint would stay small, and the
  // word would not return when the room grows.
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  if (sizeHint().width() > width()) setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void KeepingMark::setNotKept(const QString& text) {
  notKept_ = text;
  update();
}

void KeepingMark::addNotice(const QString& text) {
  if (!notices_.contains(text)) notices_ << text;
  update();
}

QString KeepingMark::text() const {
  QStringList parts;
  if (!notKept_.isEmpty()) parts << notKept_;
  parts << notices_;
  return parts.join(QLatin1Char('\n'));
}

void KeepingMark::update() {
  const bool notKept = !notKept_.isEmpty();
  //: The lasting mark's word while Memory and the tape are not kept
  const QString word = notKept ? tr("Not kept")
                               //: The mark's word after a file was set aside at start
                               : tr("Set aside");
  QToolButton::setText(word);
  setIcon(style()->standardIcon(notKept ? QStyle::SP_MessageBoxWarning
                                        : QStyle::SP_MessageBoxInformation));
  // With both a reason and notices the word is "Not kept", while the tooltip and description carry
  // both.
  const QString whole = text();
  setToolTip(whole);
  setAccessibleName(word);
  setAccessibleDescription(whole);
  // Comes after the word and icon are set, since the size hint depends on them.
  fitWord();
  setVisible(!whole.isEmpty());
  if (!whole.isEmpty()) {
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

}  // namespace pennaru
