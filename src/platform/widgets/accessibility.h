// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace grafolin {

// Gives screen readers the roles of the program's own controls: the windows as a frame and a
// dialog, the picture as a graphic that is there to be read although it takes no input.
// Called once before the first window is made; later calls do nothing.
void InstallAccessibleRoles();

// Has a screen reader speak the text without moving the focus. Qt 6.4 has no announcement
// event, so the text becomes the description of the window's focused control, whose change a
// screen reader speaks; the control gets its own description back when the focus leaves it.
void Announce(QWidget& window, const QString& text);

}  // namespace grafolin
