// SPDX-License-Identifier: MIT
#include "ui/form_builder.h"

#include <QLabel>
#include <QMenuBar>
#include <algorithm>

#include "platform/raster/readable_text_color.h"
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
QFont ScaledFont(const Form& form, const design::Font& font) {
  return DesignFont(form.Scaled(font.pixelHeight), font.bold);
}

QLabel* MakeLabel(const Form& form, const design::Control& design) {
  auto* label = new QLabel(Translated(design.text), form.Client());
  if (design.font) label->setFont(ScaledFont(form, *design.font));
  const QSize needed = label->sizeHint();
  QRect box = form.Scaled(ToQRect(design.bounds));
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

// The designed text colour on a button stays where it reads on the desktop's button face;
// under a dark palette the palette's own button text takes its place.
void SetButtonTextColor(QPushButton* button, design::Rgb designed) {
  const QPalette& palette = button->palette();
  const QColor face = palette.color(QPalette::Active, QPalette::Button);
  const QColor themed = palette.color(QPalette::Active, QPalette::ButtonText);
  QPalette adjusted = palette;
  const QColor color = ToQColor(designed);
  adjusted.setColor(QPalette::ButtonText, ReadsOn(ToColor(color), ToColor(face)) ? color : themed);
  button->setPalette(adjusted);
}

QWidget* MakeControl(const Form& form, const design::Control& design) {
  QWidget* client = form.Client();
  const QRect bounds = form.Scaled(ToQRect(design.bounds));
  switch (design.kind) {
    case design::ControlKind::Label:
    case design::ControlKind::Heading:
      return MakeLabel(form, design);
    case design::ControlKind::Picture:
      return new PictureView(client, bounds);
    case design::ControlKind::Field:
      return new TextField(client, bounds, ToQString(design.text));
    case design::ControlKind::Button: {
      auto* button = new PushButton(client, bounds, Translated(design.text),
                                    design.font ? ScaledFont(form, *design.font) : client->font());
      if (design.textColor) SetButtonTextColor(button, *design.textColor);
      return button;
    }
    case design::ControlKind::Memo: {
      // A memo wraps words at its width and has no scroll bars. Its text comes last, so that
      // it is laid out once, in the window's font and wrapped at the memo's width.
      auto* memo = new Memo(QString(), client);
      memo->setGeometry(bounds);
      memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      memo->setWordWrapMode(QTextOption::WordWrap);
      memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      memo->setPlainText(Translated(design.text));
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
      made.actions_[item.name] = menuBar->addAction(Translated(item.caption));
  }
  for (const design::Control& control : design.controls) {
    QWidget* widget = MakeControl(form, control);
    widget->setObjectName(ToQString(control.name));
    if (!control.accessibleName.empty())
      widget->setAccessibleName(Translated(control.accessibleName));
    made.controls_[control.name] = widget;
  }
  for (const design::Control& control : design.controls) {
    if (!control.focusControl.empty())
      made.Get<QWidget>(control.focusControl)->setAccessibleName(Translated(control.text));
  }
  for (std::size_t i = 1; i < design.tabOrder.size(); ++i)
    QWidget::setTabOrder(made.Get<QWidget>(design.tabOrder[i - 1]),
                         made.Get<QWidget>(design.tabOrder[i]));
  return made;
}

}  // namespace grafolin
