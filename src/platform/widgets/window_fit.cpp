// SPDX-License-Identifier: MIT
#include "platform/widgets/window_fit.h"

#include <algorithm>

namespace grafolin {

// Shrinks the window before moving it, so that neither clamp gets a lower limit above its upper
// one; an empty area leaves it as asked.
QRect FitWindowIntoScreen(QRect outer, QRect available) {
  if (available.isEmpty()) return outer;
  QRect fitted(outer.topLeft(), outer.size().boundedTo(available.size()));
  // QRect's right() is left + width - 1, hence the + 1.
  fitted.moveLeft(
      std::clamp(fitted.left(), available.left(), available.right() - fitted.width() + 1));
  fitted.moveTop(
      std::clamp(fitted.top(), available.top(), available.bottom() - fitted.height() + 1));
  return fitted;
}

}  // namespace grafolin
