// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace grafolin {

// Gives screen readers the roles of the program's own controls: the windows as a frame and a
// dialog, the picture as a graphic that is there to be read although it takes no input.
// Called once before the first window is made; later calls do nothing.
void InstallAccessibleRoles();

// Has a screen reader speak the text without moving the focus: Qt 6.4 has no announcement,
// so the text becomes for a moment the description of the control with the focus, whose
// description change a screen reader speaks.
void Announce(const QString& text);

}  // namespace grafolin
