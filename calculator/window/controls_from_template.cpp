// The window's controls made from the dialog template, on Qt Widgets.
#include "calculator/window/controls_from_template.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <vector>

#include "calculator/engine/commands.h"
#include "calculator/engine/control_ids.h"
#include "calculator/engine/translatable.h"
#include "calculator/layout/window_scale.h"
#include "calculator/window/command_help.h"
#include "calculator/window/spoken_text.h"
#include "calculator/window/window_fonts.h"

namespace pennaru {

namespace {

// Turns the dialog template into Qt widgets and places them again when the window has another
// size. createControls sets up the frame, makes one widget for each item, files it by id in
// TemplateControls, and last describes the displays and sets the Tab order. scaleControls walks
// the same items and finds their widgets by id. The widgets are children of the window, which
// deletes them, so the pointers in TemplateControls own nothing and are good only as long as the
// window lives.
QRect toQRect(PixelRect r) {
  return {r.x, r.y, r.width, r.height};
}

// The calculator's buttons take the focus from the Tab key only, as the
// template's flags say.
Qt::FocusPolicy buttonFocusPolicy(const ControlFlags& flags) {
  // The bits are gathered in an int because the focus policy is an enum. With both flags set the
  // result has the Tab and click bits but not the further bit of Qt::StrongFocus.
  int policy = Qt::NoFocus;
  if (flags.tabStop) policy |= Qt::TabFocus;
  if (flags.focusOnClick) policy |= Qt::ClickFocus;
  return static_cast<Qt::FocusPolicy>(policy);
}

// Only Right and Top are asked for by name; every other value falls back to left and to vertically
// centred.
Qt::Alignment alignmentOf(const ControlFlags& flags) {
  return (flags.horizontal == HorizontalAlignment::Right ? Qt::AlignRight : Qt::AlignLeft) |
         (flags.vertical == VerticalAlignment::Top ? Qt::AlignTop : Qt::AlignVCenter);
}

// The field that shows each register, indexed by RegisterId.
constexpr unsigned short kFieldIds[] = {DID_ENTRY_FIELD, DID_ACCUM_FIELD, DID_MEMORY_FIELD};
// A register added without a field id stops the build here. The order is not checked: it must
// follow RegisterId, because the enum's value is used as the index.
static_assert(std::size(kFieldIds) == kRegisterCount);

// The template's controls, then the window's own.
std::vector<DialogItem> allItems(const DialogTemplate& dialog) {
  // Creation follows this order too, so a window item lies above a template control that it
  // overlaps.
  std::vector<DialogItem> items(dialog.items.begin(), dialog.items.end());
  items.insert(items.end(), dialog.windowItems.begin(), dialog.windowItems.end());
  return items;
}

void setUpFrame(QWidget& window, const DialogTemplate& dialog, CharCell cell) {
  window.setObjectName(QStringLiteral("IDD_CALCULATOR"));
  window.setWindowTitle(QCoreApplication::translate(kTemplateContext, dialog.title));
  window.setFont(dialogFont());
  const QSize client = toQRect(clientRect(dialog, cell)).size();
  if (dialog.frame.resizable) {
    // The least size is derived from the template's size, not from the present one, and is only a
    // lower bound: the window still opens at the template's size.
    const PixelSize least = leastWindowSize({client.width(), client.height()});
    window.setMinimumSize(least.width, least.height);
    window.resize(client);
  } else {
    window.setFixedSize(client);
  }
}

// A push button with its help as tooltip and accessible texts. The pressed
// look of a keyboard key ends after a moment; a mouse button held on the key
// keeps it down, and its release clicks it.
KeyButton createButton(QWidget& window, const DialogItem& item) {
  auto* button = new QPushButton(commandLabelText(item.id), &window);
  button->setFocusPolicy(buttonFocusPolicy(item.flags));
  // Qt makes buttons in a dialog auto-default, so the button with the focus would become the
  // default one. Turned off, the default stays where the template puts it.
  button->setAutoDefault(false);
  button->setDefault(item.flags.defaultButton);
  if (findCommand(item.id) != nullptr) {
    button->setToolTip(toolTipFor(item.id));
    button->setAccessibleName(spokenNameFor(item.id));
    button->setAccessibleDescription(accessibleDescriptionFor(item.id));
  }
  // The timer is the button's child and goes with it. It is only prepared here: whoever sets the
  // button down starts it, and a new start while it runs begins the interval again.
  auto* release = new QTimer(button);
  release->setSingleShot(true);
  release->setInterval(kPressedLookMs);
  QObject::connect(release, &QTimer::timeout, button, [button] {
    // Setting the button up here would lose the click, since Qt emits none when the mouse is
    // released on a button that is not down.
    if (button->underMouse() && QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) return;
    button->setDown(false);
  });
  return {button, release};
}

QWidget* createLabel(QWidget& window, const DialogItem& item) {
  const QString text = QString::fromUtf8(item.text);
  auto* label = new QLabel(text, &window);
  // Left to itself, QLabel guesses the format and could take text that looks like markup for rich
  // text.
  label->setTextFormat(Qt::PlainText);
  // The label shows its text as the template has it ("Entry " ends with a
  // blank); a screen reader gets the words alone.
  label->setAccessibleName(text.trimmed());
  label->setAlignment(alignmentOf(item.flags));
  return label;
}

// A register's display; the program never reads text back from it.
QLineEdit* createDisplay(QWidget& window, const DialogItem& item) {
  auto* display = new QLineEdit(&window);
  display->setReadOnly(item.flags.readOnly);
  display->setFont(fieldFont());
  display->setAlignment(alignmentOf(item.flags));
  display->setText(QStringLiteral("+0"));
  return display;
}

// The labels name their fields, and each field says what it holds.
void describeDisplays(TemplateControls& controls) {
  for (const RegisterId id : kRegisterIds) {
    // Relies on a help entry for every register's field id and on a display item for every
    // register in the template.
    const FieldHelp* help = findFieldHelp(fieldIdOf(id));
    QLineEdit* display = controls.fields[static_cast<std::size_t>(id)];
    if (auto* label = qobject_cast<QLabel*>(controls.byId[help->labelId])) {
      label->setBuddy(display);
    }
    display->setAccessibleDescription(registerHelpFor(help->id));
    display->setToolTip(wrapForToolTip(registerHelpFor(help->id)));
    // The field still shows its starting text here, so this is the spoken name of zero. The name
    // does not follow the text by itself: whoever changes the text sets the name again.
    display->setAccessibleName(spokenName(id, display->text()));
  }
}

}  // namespace

unsigned short fieldIdOf(RegisterId id) {
  return kFieldIds[static_cast<std::size_t>(id)];
}

QString spokenName(RegisterId id, const QString& shown) {
  return QString::fromStdString(spokenDisplay(fieldIdOf(id), shown.toStdString()));
}

TemplateControls createControls(QWidget& window, const DialogTemplate& dialog, CharCell cell) {
  setUpFrame(window, dialog, cell);
  TemplateControls controls;
  for (const DialogItem& item : allItems(dialog)) {
    QWidget* widget = nullptr;
    switch (item.kind) {
      case ControlKind::Button: {
        const KeyButton key = createButton(window, item);
        controls.buttons[item.id] = key;
        widget = key.button;
        break;
      }
      case ControlKind::Label:
        widget = createLabel(window, item);
        break;
      case ControlKind::Display: {
        QLineEdit* display = createDisplay(window, item);
        // A display whose id belongs to no register gets no place in the fields and is found
        // through byId alone.
        for (const RegisterId id : kRegisterIds) {
          if (fieldIdOf(id) == item.id) controls.fields[static_cast<std::size_t>(id)] = display;
        }
        widget = display;
        break;
      }
    }
    widget->setObjectName(QString::fromUtf8(item.name));
    widget->setProperty(kControlIdProperty, item.id);
    widget->setGeometry(toQRect(toPixels(item, dialog.cy, cell)));
    // An item hidden here stays hidden when the window is shown, because Qt then shows only the
    // children that were not explicitly hidden.
    widget->setVisible(item.flags.visible);
    controls.byId[item.id] = widget;
  }
  // Labels and fields may come in either order in the template, so they are joined only after the
  // loop, when both exist. The Tab order waits as well, because it reads the finished geometry.
  describeDisplays(controls);
  orderTabStops(controls.byId);
  return controls;
}

void scaleControls(QWidget& window, const TemplateControls& controls, const DialogTemplate& dialog,
                   CharCell cell) {
  const PixelRect client = clientRect(dialog, cell);
  const PixelSize templateSize{client.width, client.height};
  const PixelSize now{window.width(), window.height()};
  for (const DialogItem& item : allItems(dialog)) {
    const auto found = controls.byId.find(item.id);
    if (found == controls.byId.end()) continue;
    // Each place is worked out from the template, not from the widget's present geometry, so
    // rounding does not add up over many resizes.
    found->second->setGeometry(
        toQRect(scaledRect(toPixels(item, dialog.cy, cell), templateSize, now)));
  }
  // The fonts start afresh from the unscaled ones for the same reason: scaling the current size
  // would multiply one resize by the next.
  const double scale = fontScale(templateSize, now);
  QFont font = dialogFont();
  font.setPointSizeF(font.pointSizeF() * scale);
  // Setting a font passes it down to the children and makes them update, so an equal font is not
  // set again. The displays have a font of their own, which the window's does not replace, and are
  // scaled separately below.
  if (window.font() != font) window.setFont(font);
  QFont displays = fieldFont();
  displays.setPointSizeF(displays.pointSizeF() * scale);
  for (QLineEdit* display : controls.fields) {
    if (display->font() != displays) display->setFont(displays);
  }
}

// The template creates its controls in no order of place, so the order is
// set from the geometry.
void orderTabStops(const std::map<unsigned short, QWidget*>& controls) {
  std::vector<QWidget*> stops;
  for (const auto& [id, widget] : controls) {
    if ((widget->focusPolicy() & Qt::TabFocus) != 0) stops.push_back(widget);
  }
  // Controls with equal tops come out in no fixed order here; the sort by left edge within each
  // row settles it.
  std::sort(stops.begin(), stops.end(), [](const QWidget* a, const QWidget* b) {
    return a->geometry().top() < b->geometry().top();
  });
  std::vector<std::vector<QWidget*>> rows;
  for (QWidget* widget : stops) {
    // The measure is the row's first, topmost control, not the one just added, so a row cannot
    // creep downwards step by step. With a first control at top 100 and height 20 the middle is
    // 109: a top of 109 still joins the row, 110 begins a new one.
    if (rows.empty() || widget->geometry().top() > rows.back().front()->geometry().center().y()) {
      rows.emplace_back();
    }
    rows.back().push_back(widget);
  }
  QWidget* previous = nullptr;
  for (std::vector<QWidget*>& row : rows) {
    std::sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) {
      return a->geometry().left() < b->geometry().left();
    });
    for (QWidget* widget : row) {
      // `previous` is carried over from row to row, so the last control of one row leads to the
      // first of the next.
      if (previous != nullptr) QWidget::setTabOrder(previous, widget);
      previous = widget;
    }
  }
}

}  // namespace pennaru
