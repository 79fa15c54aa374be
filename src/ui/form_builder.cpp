#include "ui/form_builder.h"

#include <QLabel>
#include <QMenuBar>
#include <algorithm>

#include "platform/widgets/memo.h"
#include "platform/widgets/picture_view.h"
#include "platform/widgets/push_button.h"
#include "platform/widgets/qt_bridge.h"
#include "platform/widgets/text_field.h"

namespace grafolin {

namespace {

QColor ToQColor(design::Rgb rgb) {
  return QColor::fromRgb(static_cast<QRgb>(rgb));
}

void SetColor(QWidget* control, QPalette::ColorRole role, design::Rgb rgb) {
  QPalette palette = control->palette();
  palette.setColor(role, ToQColor(rgb));
  control->setPalette(palette);
}

// A label's box has its designed size and grows only where its text would not fit, so a face
// a little wider than the designed one never cuts a text short.
QLabel* MakeLabel(QWidget* client, const design::Control& design) {
  auto* label = new QLabel(ToQString(design.text), client);
  if (design.font) label->setFont(ToQFont(*design.font));
  const QSize needed = label->sizeHint();
  QRect box = ToQRect(design.bounds);
  box.setWidth(std::max(box.width(), needed.width()));
  box.setHeight(std::max(box.height(), needed.height()));
  label->setGeometry(box);
  if (design.background) {
    label->setAutoFillBackground(true);
    SetColor(label, QPalette::Window, *design.background);
  }
  if (design.textColor) SetColor(label, QPalette::WindowText, *design.textColor);
  return label;
}

QWidget* MakeControl(QWidget* client, const design::Control& design) {
  const QRect bounds = ToQRect(design.bounds);
  const QString text = ToQString(design.text);
  switch (design.kind) {
    case design::ControlKind::Label:
    case design::ControlKind::Heading:
      return MakeLabel(client, design);
    case design::ControlKind::Picture:
      return new PictureView(client, bounds);
    case design::ControlKind::Field:
      return new TextField(client, bounds, text);
    case design::ControlKind::Button: {
      auto* button = new PushButton(client, bounds, text,
                                    design.font ? ToQFont(*design.font) : client->font());
      if (design.textColor) SetColor(button, QPalette::ButtonText, *design.textColor);
      return button;
    }
    case design::ControlKind::Memo: {
      auto* memo = new Memo(text, client);
      memo->setGeometry(bounds);
      return memo;
    }
  }
  std::abort();
}

}  // namespace

QRect ToQRect(const design::Bounds& bounds) {
  return QRect(bounds.left, bounds.top, bounds.width, bounds.height);
}

QFont ToQFont(const design::Font& font) {
  return DesignFont(font.pixelHeight, font.bold);
}

DesignedControls BuildFromDesign(Form& form, const design::FormDesign& design) {
  DesignedControls made;
  if (design.menu) {
    QMenuBar* menuBar = form.AddMenuBar();
    menuBar->setObjectName(ToQString(design.menu->name));
    made.controls_[design.menu->name] = menuBar;
    for (const design::MenuItem& item : design.menu->items)
      made.actions_[item.name] = menuBar->addAction(ToQString(item.caption));
  }
  for (const design::Control& control : design.controls) {
    QWidget* widget = MakeControl(form.Client(), control);
    widget->setObjectName(ToQString(control.name));
    if (!control.accessibleName.empty())
      widget->setAccessibleName(ToQString(control.accessibleName));
    made.controls_[control.name] = widget;
  }
  for (const design::Control& control : design.controls) {
    if (!control.focusControl.empty())
      made.Get<QWidget>(control.focusControl)->setAccessibleName(ToQString(control.text));
  }
  for (std::size_t i = 1; i < design.tabOrder.size(); ++i)
    QWidget::setTabOrder(made.Get<QWidget>(design.tabOrder[i - 1]),
                         made.Get<QWidget>(design.tabOrder[i]));
  return made;
}

}  // namespace grafolin
