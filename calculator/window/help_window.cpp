// The help window on Qt Widgets.
#include "calculator/window/help_window.h"

#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QKeySequence>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "calculator/window/user_language.h"

// The guide's resource lives in a static library, where nothing else would
// keep it linked in; Q_INIT_RESOURCE names it outside any namespace.
static void initHelpResource() {
  Q_INIT_RESOURCE(help);
}

namespace pennaru {

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr(kTitle));

  browser_->setObjectName(QStringLiteral("HelpText"));
  browser_->setOpenExternalLinks(true);
  browser_->setMarkdown(guide(programLanguage()));
  browser_->setAccessibleName(tr("Help"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);

  // Ctrl+W, the standard key to close a window, and Escape.
  auto* close = new QAction(this);
  close->setShortcuts({QKeySequence(QKeySequence::Close), QKeySequence(Qt::Key_Escape)});
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);

  const QFontMetrics metrics(browser_->font());
  resize(metrics.averageCharWidth() * kColumns, metrics.lineSpacing() * kLines);
}

QString HelpWindow::guide(const QString& language) {
  initHelpResource();
  QFile file(guideResource(language));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

void HelpWindow::open(const QWidget& calculator) {
  if (!isVisible()) {
    if (const QScreen* screen = calculator.screen()) {
      const QRect available = screen->availableGeometry();
      // The window manager frames this window as it frames the calculator.
      const QRect frame = calculator.frameGeometry();
      const QRect inside = calculator.geometry();
      const QSize extra = frame.size() - inside.size();
      resize(size().boundedTo(available.size() - extra));
      // move() places the frame's top left corner, as placement() gives it.
      move(placement(available, frame, size() + extra));
    }
    show();
  }
  raise();
  activateWindow();
}

QPoint HelpWindow::placement(const QRect& available, const QRect& calculatorFrame,
                             const QSize& window) {
  const int right = calculatorFrame.right() + 1 + kGap;
  const int left = calculatorFrame.left() - kGap - window.width();
  int x = available.left() + (available.width() - window.width()) / 2;
  if (right + window.width() <= available.right() + 1) {
    x = right;
  } else if (left >= available.left()) {
    x = left;
  }
  x = std::max(available.left(), std::min(x, available.right() + 1 - window.width()));
  const int y = std::max(available.top(),
                         std::min(calculatorFrame.top(), available.bottom() + 1 - window.height()));
  return {x, y};
}

}  // namespace pennaru
