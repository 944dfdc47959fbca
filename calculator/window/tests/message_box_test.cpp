// The calculator's one message box on the offscreen platform: its title,
// icon, button and modality, its text taken as plain text, and its width,
// which leaves a window manager room for the whole title.
#include "calculator/window/message_box.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>
#include <QtTest>

#include "calculator/tests/window_test_support.h"

using window_test::MessageBoxWatcher;

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // Two sides of three buttons, each two text heights: 12 text heights
  // beside the title.
  void titleBarWidthLeavesRoomForThreeButtonsOnEachSide() {
    QCOMPARE(pennaru::titleBarWidth(200, 15), 380);
    QCOMPARE(pennaru::titleBarWidth(0, 10), 120);
    QCOMPARE(pennaru::titleBarWidth(250, 0), 250);
  }

  void showsTheTextUnderTheOneTitle() {
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QWidget* parent = nullptr;
    Qt::TextFormat format = Qt::AutoText;
    QString shownText;
    MessageBoxWatcher watcher([&](QMessageBox* box) {
      parent = box->parentWidget();
      format = box->textFormat();
      if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        shownText = label->text();
      }
    });
    pennaru::showMessage(QStringLiteral("<b>Divide by zero error </b>"), &owner);
    QCOMPARE(watcher.shown, 1);
    QCOMPARE(watcher.title, QStringLiteral("Pennaru - Error/Action Messages"));
    QCOMPARE(watcher.text, QStringLiteral("<b>Divide by zero error </b>"));
    QCOMPARE(watcher.icon, QMessageBox::Critical);
    QCOMPARE(watcher.buttonCount, 1);
    QCOMPARE(watcher.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(watcher.modality, Qt::ApplicationModal);
    QCOMPARE(watcher.objectName, QStringLiteral("DID_MESSAGE_BOX"));
    QCOMPARE(parent, &owner);
    // Markup in a message is shown as it stands, never interpreted.
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shownText, QStringLiteral("<b>Divide by zero error </b>"));
  }

  // A reason goes below the message, which stays as it is; both are plain
  // text.
  void showsTheReasonBelowTheMessage() {
    Qt::TextFormat reasonFormat = Qt::AutoText;
    MessageBoxWatcher watcher([&](QMessageBox* box) {
      if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        reasonFormat = label->textFormat();
      }
    });
    pennaru::showMessage(QStringLiteral("Clipboard does not hold a whole number"),
                         QStringLiteral("It holds \"<\", which is not a digit."), nullptr);
    QCOMPARE(watcher.shown, 1);
    QCOMPARE(watcher.text, QStringLiteral("Clipboard does not hold a whole number"));
    QCOMPARE(watcher.informativeText, QStringLiteral("It holds \"<\", which is not a digit."));
    QCOMPARE(reasonFormat, Qt::PlainText);
  }

  // A short text gives a box as wide as the title bar needs for the title in
  // bold: at the offscreen platform's 96 dpi, at least 360 pixels.
  void isWideEnoughForItsTitle() {
    int width = 0;
    MessageBoxWatcher watcher([&](QMessageBox* box) { width = box->width(); });
    pennaru::showMessage(QStringLiteral("x"));
    QCOMPARE(watcher.shown, 1);

    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int titleWidth = metrics.horizontalAdvance(watcher.title);
    QVERIFY2(width >= pennaru::titleBarWidth(titleWidth, metrics.height()),
             qPrintable(QStringLiteral("%1 px for a title of %2 px").arg(width).arg(titleWidth)));
    QVERIFY2(width >= pennaru::messageBoxMinimumWidth(), qPrintable(QString::number(width)));
    QVERIFY2(width >= 360, qPrintable(QString::number(width)));
  }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
