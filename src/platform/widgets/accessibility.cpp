// SPDX-License-Identifier: MIT
#include "platform/widgets/accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QVariant>
#include <memory>

#include "platform/widgets/form.h"
#include "platform/widgets/picture_view.h"

namespace grafolin {

namespace {

// The picture is disabled only so that it ignores the mouse; a reader that heard it as
// unavailable would skip the graph it shows.
class AccessiblePicture : public QAccessibleWidget {
 public:
  explicit AccessiblePicture(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.disabled = false;
    return state;
  }
};

QAccessibleInterface* AccessibleControl(const QString&, QObject* object) {
  if (auto* picture = dynamic_cast<PictureView*>(object)) return new AccessiblePicture(picture);
  if (auto* form = dynamic_cast<Form*>(object)) {
    return new QAccessibleWidget(
        form, form->WindowKind() == Form::Kind::Main ? QAccessible::Window : QAccessible::Dialog);
  }
  return nullptr;
}

const char* const kOwnDescription = "grafolinOwnDescription";

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleControl);
    return true;
  }();
  static_cast<void>(installed);
}

// A screen reader reads the new description back from the control when the change reaches
// it, so the text stays until the focus moves on.
void Announce(QWidget& window, const QString& text) {
  QWidget* focus = window.focusWidget();
  if (!focus) focus = &window;
  if (!focus->property(kOwnDescription).isValid()) {
    focus->setProperty(kOwnDescription, focus->accessibleDescription());
    auto restore = std::make_shared<QMetaObject::Connection>();
    *restore = QObject::connect(
        qApp, &QApplication::focusChanged, focus, [focus, restore](QWidget* old, QWidget*) {
          if (old != focus) return;
          focus->setAccessibleDescription(focus->property(kOwnDescription).toString());
          focus->setProperty(kOwnDescription, QVariant());
          QObject::disconnect(*restore);
        });
  }
  focus->setAccessibleDescription(text);
}

}  // namespace grafolin
