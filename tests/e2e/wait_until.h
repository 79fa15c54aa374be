// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace grafolin {

// Polls until done() holds, for as long as a loaded machine may need to open a window, repaint
// it or hand over the keyboard; the last answer of done() once that time is up. A test waits for
// the state its next step needs, never for a fixed time.
bool WaitUntil(const std::function<bool()>& done);

}  // namespace grafolin
