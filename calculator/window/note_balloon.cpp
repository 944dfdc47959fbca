// The calculator's short notes, tooltip-like.
#include "calculator/window/note_balloon.h"

#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace pennaru {

namespace {

// The room between the anchor and the note, in pixels.
constexpr int kGap = 2;

}  // namespace

NoteBalloon::NoteBalloon(QWidget* parent)
    : QLabel(parent, Qt::ToolTip | Qt::FramelessWindowHint), hideTimer_(new QTimer(this)) {
  setObjectName(QStringLiteral("NoteBalloon"));
  setTextFormat(Qt::PlainText);
  // Drawn as the platform draws tooltips.
  setForegroundRole(QPalette::ToolTipText);
  setBackgroundRole(QPalette::ToolTipBase);
  setAutoFillBackground(true);
  setFrameShape(QFrame::Box);
  setMargin(4);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  hideTimer_->setSingleShot(true);
  hideTimer_->setInterval(kShownMs);
  connect(hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void NoteBalloon::showBelow(const QWidget& anchor, const QString& text) {
  setText(text);
  setAccessibleName(text);
  adjustSize();
  const QPoint anchorBottomRight = anchor.mapToGlobal(QPoint(anchor.width(), anchor.height()));
  QPoint at(anchorBottomRight.x() - width(), anchorBottomRight.y() + kGap);
  if (const QScreen* screen = anchor.screen()) {
    const QRect area = screen->availableGeometry();
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - height())));
  }
  move(at);
  show();
  raise();
  hideTimer_->start();
}

}  // namespace pennaru
