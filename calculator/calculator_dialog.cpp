// The calculator window on Qt Widgets.
#include "calculator/calculator_dialog.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "calculator/pennaru.h"
#include "calculator/tone.h"

namespace pennaru {

namespace {

const DialogTemplate& dialogTemplate() {
  return calculatorTemplate;
}

QRect toQRect(PixelRect r) {
  return {r.x, r.y, r.width, r.height};
}

// The window decorations the frame flags ask for: a title bar and a close
// button, nothing else unless the template says so.
Qt::WindowFlags windowFlagsFor(std::uint32_t frameFlags) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
  if (frameFlags & FCF_TITLEBAR) flags |= Qt::WindowTitleHint;
  if (frameFlags & FCF_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (frameFlags & FCF_MINBUTTON) flags |= Qt::WindowMinimizeButtonHint;
  if (frameFlags & FCF_MAXBUTTON) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// A button takes the focus neither from a click (BS_NOPOINTERFOCUS) nor from
// the Tab key (no WS_TABSTOP).
Qt::FocusPolicy buttonFocusPolicy(std::uint32_t style) {
  int policy = Qt::NoFocus;
  if (style & WS_TABSTOP) policy |= Qt::TabFocus;
  if (!(style & BS_NOPOINTERFOCUS)) policy |= Qt::ClickFocus;
  return static_cast<Qt::FocusPolicy>(policy);
}

}  // namespace

CalculatorDialog::CalculatorDialog(CalculatorEngine& engine, Tone& tone, QWidget* parent)
    : QDialog(parent, windowFlagsFor(dialogTemplate().frameFlags)), engine_(engine), tone_(tone) {
  const DialogTemplate& dialog = dialogTemplate();
  setObjectName(QStringLiteral("IDD_CALCULATOR"));
  setWindowTitle(QString::fromUtf8(dialog.title));
  setFont(dialogFont());

  const CharCell cell = charCell();
  const QRect client = toQRect(clientRect(dialog, cell));
  if (dialog.frameFlags & FCF_SIZEBORDER) {
    resize(client.size());
  } else {
    setFixedSize(client.size());
  }

  for (const DialogItem& item : dialog.items) {
    const QString text = QString::fromUtf8(item.text);
    QWidget* widget = nullptr;
    switch (item.controlClass) {
      case ControlClass::WC_BUTTON: {
        auto* button = new QPushButton(text, this);
        button->setFocusPolicy(buttonFocusPolicy(item.style));
        button->setAutoDefault(false);
        button->setDefault((item.style & BS_DEFAULT) != 0);
        const unsigned short id = item.id;
        connect(button, &QPushButton::clicked, this, [this, id] { pressKey(id); });
        widget = button;
        break;
      }
      case ControlClass::WC_STATIC: {
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = label;
        break;
      }
      case ControlClass::WC_SPINBUTTON: {
        // A display the user can select and copy from but not edit; the
        // program never reads text back from it.
        auto* display = new QLineEdit(this);
        display->setReadOnly(true);
        display->setFont(fieldFont());
        display->setAlignment(((item.style & SPBS_JUSTRIGHT) ? Qt::AlignRight : Qt::AlignLeft) |
                              Qt::AlignVCenter);
        display->setText(QStringLiteral("+0"));
        if (item.id == DID_ENTRY_FIELD) entryField_ = display;
        if (item.id == DID_ACCUM_FIELD) accumField_ = display;
        if (item.id == DID_MEMORY_FIELD) memoryField_ = display;
        widget = display;
        break;
      }
    }
    widget->setObjectName(QString::fromUtf8(item.name));
    widget->setProperty(kControlIdProperty, item.id);
    widget->setGeometry(toQRect(toPixels(item, dialog.cy, cell)));
    widget->setVisible((item.style & WS_VISIBLE) != 0);
  }

  // The template places the frame from the lower left corner of the desktop.
  if (const QScreen* screen = this->screen()) {
    const QRect desktop = screen->availableGeometry();
    const int left = desktop.left() + xUnitsToPixels(dialog.x, cell);
    const int bottom = desktop.bottom() + 1 - yUnitsToPixels(dialog.y, cell);
    const int top = std::max(desktop.top(), bottom - client.height());
    move(left, top);
  }
}

void CalculatorDialog::pressKey(unsigned short id) {
  const CommandOutcome outcome = engine_.execute(id);
  if (outcome.beep) tone_.sound();
  if (!outcome.message.empty()) {
    QPointer<CalculatorDialog> self(this);
    showMessage(QString::fromStdString(outcome.message), this);
    if (!self) return;  // the window went away while the box was open
  }
  for (const RegisterId registerId : outcome.refresh) refreshDisplay(registerId);
  if (outcome.dismiss) done(kExitResult);
}

void CalculatorDialog::refreshDisplay(RegisterId id) {
  field(id)->setText(QString::fromStdString(engine_.displayText(id)));
}

void CalculatorDialog::showMessage(const QString& text, QWidget* parent) {
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kMessageTitle), text, QMessageBox::Ok,
                  parent);
  box.setObjectName(QString::fromUtf8(kMessageBoxName));
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

int CalculatorDialog::run() {
  if (exec() != 0) return 0;
  showMessage(QString::fromUtf8(kRegisterClassFailed));
  return 1;
}

QLineEdit* CalculatorDialog::field(RegisterId id) const {
  switch (id) {
    case RegisterId::Entry:
      return entryField_;
    case RegisterId::Accum:
      return accumField_;
    case RegisterId::Memory:
      return memoryField_;
  }
  return entryField_;
}

QFont CalculatorDialog::dialogFont() {
  const FontSpec& spec = dialogTemplate().dialogFont;
  QFont font(QString::fromUtf8(spec.family), spec.pointSize);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont CalculatorDialog::fieldFont() {
  const FontSpec& spec = dialogTemplate().fieldFont;
  QFont font(QString::fromUtf8(spec.family), spec.pointSize);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

CharCell CalculatorDialog::charCell() {
  const QFontMetrics metrics(dialogFont());
  return {metrics.averageCharWidth(), metrics.height()};
}

void CalculatorDialog::reject() {}

void CalculatorDialog::closeEvent(QCloseEvent* event) {
  if (isVisible()) pressKey(DID_EXIT);
  if (isVisible()) {
    event->ignore();
  } else {
    event->accept();
  }
}

}  // namespace pennaru
