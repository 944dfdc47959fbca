// The calculator window's kept parts.
#include "calculator/window/dialog_kept_parts.h"

#include <QAction>
#include <QTimer>

#include "calculator/window/calculator_dialog.h"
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
