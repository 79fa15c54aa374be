// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace grafolin {

// Writes a file whole or not at all. What write puts out goes to a new file in the target's
// folder, which is flushed to the disk and then renamed over the target, so that a full disk,
// a quota or a write error leaves whatever was there before untouched and nothing beside it.
// The target is what path's symbolic links lead to, so a link stays a link; the new file has
// the mode of the file it replaces, or that of any new file under the umask. A device or a
// pipe is written into as it is, since a file in its place would no longer be one. Returns
// nothing when the file was written, else the reason it was not.
std::optional<std::string> WriteFileAtomically(const std::string& path,
                                               const std::function<bool(std::ostream&)>& write);

}  // namespace grafolin
