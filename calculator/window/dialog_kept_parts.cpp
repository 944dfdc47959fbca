// The calculator window's kept parts.
#include "calculator/window/dialog_kept_parts.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "calculator/window/calculator_dialog.h"
#include "calculator/window/keeping_mark.h"
#include "calculator/window/note_balloon.h"
#include "calculator/window/tape_window.h"

namespace pennaru {

DialogKeptParts::DialogKeptParts(CalculatorDialog& dialog) : KeptParts(&dialog), dialog_(dialog) {
  connect(&dialog, &CalculatorDialog::digitGroupingToggled, this, &KeptParts::digitGroupingToggled);
  connect(&dialog, &CalculatorDialog::keepingToggled, this, &KeptParts::keepingToggled);
  connect(dialog.tape(), &TapeWindow::shownChanged, this, &KeptParts::tapeShownChanged);
  connect(&dialog, &CalculatorDialog::ending, this, &KeptParts::ending);
}

bool DialogKeptParts::tapeShown() const {
  return dialog_.tape()->isVisible();
}

QSize DialogKeptParts::tapeSize() const {
  return dialog_.tape()->size();
}

void DialogKeptParts::setDigitGrouping(bool on) {
  dialog_.setDigitGrouping(on);
}

void DialogKeptParts::setKeepingChecked(bool on) {
  dialog_.keepAction()->setChecked(on);
}

QSize DialogKeptParts::calculatorSize() const {
  return dialog_.size();
}

void DialogKeptParts::setCalculatorOpeningSize(QSize size) {
  dialog_.fitOnScreen(size);
}

void DialogKeptParts::setTapeOpeningSize(QSize size) {
  dialog_.tape()->setOpeningSize(size);
}

// The tape opens beside the calculator once the calculator is on the screen,
// as Ctrl+T would open it.
void DialogKeptParts::showTapeWhenShown() {
  QTimer::singleShot(0, &dialog_, [this] {
    if (dialog_.isVisible() && !dialog_.tape()->isVisible()) dialog_.toggleTape();
  });
}

void DialogKeptParts::keepingOff(const QString& note, const QString& reason) {
  dialog_.keepingOff(reason);
  QTimer::singleShot(0, &dialog_, [this, note] {
    if (dialog_.isVisible()) dialog_.showNote(note);
  });
}

void DialogKeptParts::stepAsideFromAnother() {
  dialog_.stepAside();
}

void DialogKeptParts::firstStart() {
  QTimer::singleShot(0, &dialog_, [this] {
    if (dialog_.isVisible()) dialog_.noteFirstStart();
  });
}

}  // namespace pennaru

namespace pennaru {

namespace {

// The boxes at the end: plain text, the program's name as the title.
QMessageBox* endBox(CalculatorDialog& dialog, const QString& text, QMessageBox::Icon icon) {
  auto* box =
      new QMessageBox(icon, QStringLiteral("Pennaru"), text, QMessageBox::NoButton, &dialog);
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose, false);
  return box;
}

}  // namespace

// Shown at once in the note too, as a key's refusal is, where the window
// is on the screen; at start, once it is.
void DialogKeptParts::markNotKept(const QString& text) {
  dialog_.keepingMark()->setNotKept(text);
  if (text.isEmpty()) return;
  if (dialog_.isVisible()) {
    dialog_.showNote(text);
  } else {
    QTimer::singleShot(0, &dialog_, [this, text] {
      if (dialog_.isVisible()) dialog_.showNote(text);
    });
  }
}

void DialogKeptParts::noticeSetAside(const QString& text) {
  dialog_.keepingMark()->addNotice(text);
  QTimer::singleShot(0, &dialog_, [this] {
    if (!dialog_.isVisible()) return;
    dialog_.note()->showBelow(*dialog_.field(RegisterId::Entry), dialog_.keepingMark()->text(),
                              NoteBalloon::kFirstStartShownMs);
  });
}

bool DialogKeptParts::askAtEnd(const QString& question, const QString& keep, const QString& drop) {
  std::unique_ptr<QMessageBox> box(endBox(dialog_, question, QMessageBox::Question));
  QPushButton* keepButton = box->addButton(keep, QMessageBox::AcceptRole);
  box->addButton(drop, QMessageBox::RejectRole);
  box->setDefaultButton(keepButton);
  box->exec();
  return box->clickedButton() == keepButton;
}

void DialogKeptParts::sayAtEnd(const QString& text) {
  std::unique_ptr<QMessageBox> box(endBox(dialog_, text, QMessageBox::Warning));
  box->addButton(QMessageBox::Ok);
  box->exec();
}

}  // namespace pennaru
