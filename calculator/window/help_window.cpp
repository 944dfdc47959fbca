// The help window on Qt Widgets.
#include "calculator/window/help_window.h"

#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QKeySequence>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

#include "calculator/layout/beside_placement.h"
#include "calculator/window/user_language.h"

// The guide's resource lives in a static library, where nothing else would
// keep it linked in; Q_INIT_RESOURCE names it outside any namespace.
static void initHelpResource() {
  Q_INIT_RESOURCE(help);
}

namespace pennaru {

namespace {

PixelRect toPixelRect(const QRect& r) {
  return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace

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
  openingSize_ = QSize(metrics.averageCharWidth() * kColumns, metrics.lineSpacing() * kLines);
  resize(openingSize_);
}

QString HelpWindow::guide(const QString& language) {
  initHelpResource();
  QFile file(guideResource(language));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

void HelpWindow::open(const QWidget& calculator, const QRect& displays, const QRect& tape) {
  if (!isVisible()) placeBeside(calculator, displays, tape);
  show();
  raise();
  activateWindow();
}

void HelpWindow::placeBeside(const QWidget& calculator, const QRect& displays, const QRect& tape) {
  const QScreen* screen = calculator.screen();
  if (screen == nullptr) return;
  // The window manager frames this window as it frames the calculator.
  const QRect frame = calculator.frameGeometry();
  const QSize extra = frame.size() - calculator.geometry().size();
  const QFontMetrics metrics(browser_->font());
  const BesideSize size{openingSize_.width() + extra.width(),
                        openingSize_.height() + extra.height(),
                        metrics.lineSpacing() * kLeastLines + extra.height()};
  // At a fractional scale the area's logical size is rounded, up to half a
  // pixel beyond the screen's last device pixel; a window as wide or as tall
  // as the area would cross the edge by one device pixel. The area is taken
  // a logical pixel smaller there.
  QRect area = screen->availableGeometry();
  const qreal scale = screen->devicePixelRatio();
  if (scale != std::floor(scale)) area.adjust(0, 0, -1, -1);
  std::vector<PixelRect> others;
  if (!tape.isEmpty()) others.push_back(toPixelRect(tape));
  const PixelRect placed = besidePlacement(toPixelRect(area), toPixelRect(frame),
                                           toPixelRect(displays), size, kGap, others);
  resize(placed.width - extra.width(), placed.height - extra.height());
  // move() places the frame's top left corner, as besidePlacement gives it.
  move(placed.x, placed.y);
}

}  // namespace pennaru
