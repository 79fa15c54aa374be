// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace grafolin {

// Everything under folder, by each entry's path relative to it: a file's bytes, a symbolic
// link's "link to " and its target, a folder's "folder", a FIFO's or a device's "special file". Two
// of these are equal when nothing under the folder was added, removed or changed.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder);

}  // namespace grafolin
