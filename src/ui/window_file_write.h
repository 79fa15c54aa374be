// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace grafolin {

// The window's file written whole through the one write rule: a picture, a table or a print
// already made in memory. A FIFO nobody reads fails at once rather than hold the window.
// Nothing when it is written, otherwise why not, in the window's language.
std::optional<QString> WriteWindowFile(const QString& path, std::string_view bytes);

}  // namespace grafolin
