// The calculator's message box.
#include "calculator/window/message_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

namespace pennaru {

QString messageTitle() {
  return QCoreApplication::translate("pennaru::MessageBox", kMessageTitle);
}

void showMessage(const QString& text, QWidget* parent) {
  showMessage(text, QString(), parent);
}

void showMessage(const QString& text, const QString& reason, QWidget* parent) {
  QMessageBox box(QMessageBox::Critical, messageTitle(), text, QMessageBox::Ok, parent);
  box.setObjectName(QString::fromUtf8(kMessageBoxName));
  box.setTextFormat(Qt::PlainText);
  if (!reason.isEmpty()) {
    box.setInformativeText(reason);
    // Plain text as well: the box leaves its own label for it at AutoText.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
      label->setTextFormat(Qt::PlainText);
    }
  }
  // A spacer across the box's layout keeps it wide enough for the title.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(messageBoxMinimumWidth(), 0, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  box.setDefaultButton(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

// The window manager writes the title in a font of its own; the bolder of
// the application's and the platform's title font stands in for it.
int messageBoxMinimumWidth() {
  const QString title = messageTitle();
  int width = 0;
  for (QFont font : {QApplication::font(), QFontDatabase::systemFont(QFontDatabase::TitleFont)}) {
    font.setBold(true);
    const QFontMetrics metrics(font);
    width = std::max(width, titleBarWidth(metrics.horizontalAdvance(title), metrics.height()));
  }
  return width;
}

}  // namespace pennaru
