// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

namespace grafolin {

// Where a window opens, frame included, so that the whole of it is within the screen's free
// area (the screen less its panels): at the place and size asked for where they fit; moved in
// where only the place does not; as large as the area where the size does not, its contents
// then scrolling inside.
QRect FitWindowIntoScreen(QRect outer, QRect available);

}  // namespace grafolin
