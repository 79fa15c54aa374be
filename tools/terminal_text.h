// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace grafolin {

// A name as a message on a terminal shows it: its control characters escaped as C writes them,
// so that none of them moves the cursor, rings, or starts an escape sequence. \a \b \t \n \v \f
// \r are named, every other control character of ASCII is \xHH (ESC is \x1b), those of
// Unicode's C1 range \u0080 to \u009f, a byte that is not UTF-8 \xHH, and a backslash \\, so
// that the escapes cannot be mistaken for the name's own text.
std::string ShownOnTerminal(std::string_view name);

}  // namespace grafolin
