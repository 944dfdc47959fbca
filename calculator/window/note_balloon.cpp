// The calculator's short notes, tooltip-like.
#include "calculator/window/note_balloon.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace pennaru {

namespace {

// The room between the anchor and the note, in pixels.
constexpr int kGap = 2;

// The note as assistive technology sees it: an alert, which screen readers
// speak when it appears, named by its text.
class NoteAccessible : public QAccessibleWidget {
 public:
  explicit NoteAccessible(QWidget* note) : QAccessibleWidget(note, QAccessible::AlertMessage) {}

  QString text(QAccessible::Text t) const override {
    const auto* note = static_cast<const QLabel*>(widget());
    if (t == QAccessible::Name || t == QAccessible::Description) return note->text();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* noteAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String(NoteBalloon::staticMetaObject.className()) && object != nullptr &&
      object->isWidgetType()) {
    return new NoteAccessible(static_cast<QWidget*>(object));
  }
  return nullptr;
}

}  // namespace

NoteBalloon::NoteBalloon(QWidget* parent)
    // A click on it goes through to the key below, where the platform allows.
    : QLabel(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput),
      hideTimer_(new QTimer(this)) {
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
  // Once in the process, before the first note is asked for its interface.
  static const bool accessibleMade = [] {
    QAccessible::installFactory(noteAccessible);
    return true;
  }();
  (void)accessibleMade;
  hideTimer_->setSingleShot(true);
  hideTimer_->setInterval(kShownMs);
  connect(hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void NoteBalloon::showBelow(const QWidget& anchor, const QString& text, int shownMs) {
  setText(text);
  setAccessibleName(text);
  setAccessibleDescription(text);
  if (anchor_ != &anchor) {
    if (anchor_ && anchor_->window() != nullptr) anchor_->window()->removeEventFilter(this);
    anchor_ = &anchor;
    // The window is only watched: the filter lets every event through.
    anchor.window()->installEventFilter(this);
  }
  placeBelowAnchor();
  show();
  raise();
  // Shown without the focus, the note is announced as an alert: the window
  // appearing (Qt says nothing of a tooltip window's showing by itself), its
  // new name, and the alert itself.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
  hideTimer_->start(shownMs);
}

// One line, unless that reaches past the left edge of the anchor's window:
// then as many lines of the width up to that edge as the text needs.
void NoteBalloon::placeBelowAnchor() {
  if (!anchor_) return;
  const QWidget& anchor = *anchor_;
  setWordWrap(false);
  QSize size = sizeHint();
  const int room = anchor.mapTo(anchor.window(), QPoint(anchor.width(), 0)).x();
  if (size.width() > room && room > 0) {
    setWordWrap(true);
    size = QSize(room, heightForWidth(room));
  }
  resize(size);
  const QPoint anchorBottomRight = anchor.mapToGlobal(QPoint(anchor.width(), anchor.height()));
  QPoint at(anchorBottomRight.x() - width(), anchorBottomRight.y() + kGap);
  if (const QScreen* screen = anchor.screen()) {
    const QRect area = screen->availableGeometry();
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - height())));
  }
  move(at);
}

bool NoteBalloon::eventFilter(QObject* watched, QEvent* event) {
  if (isVisible() && anchor_ && watched == anchor_->window() &&
      (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    placeBelowAnchor();
  }
  return QLabel::eventFilter(watched, event);
}

}  // namespace pennaru
