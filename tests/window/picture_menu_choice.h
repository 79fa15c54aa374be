// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "ui/Unit1.h"

namespace grafolin {

// Opens the picture's menu by a right click over the picture, through the window as a user
// makes it, and chooses the item `text`; a test failure names what was missing.
void ChooseFromPictureMenu(TForm1& form, const QString& text);

}  // namespace grafolin
