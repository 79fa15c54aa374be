// SPDX-License-Identifier: MIT
#include "platform/widgets/accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>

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

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleControl);
    return true;
  }();
  static_cast<void>(installed);
}

void Announce(const QString& text) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return;
  const QString description = focus->accessibleDescription();
  focus->setAccessibleDescription(text);
  focus->setAccessibleDescription(description);
}

}  // namespace grafolin
