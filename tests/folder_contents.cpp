// SPDX-License-Identifier: MIT
#include "folder_contents.h"

#include <fstream>
#include <iterator>

namespace grafolin {

// Walks the tree recursively and keys a sorted map by relative path, so two snapshots compare
// equal whatever order the directory iteration gives.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    // Asked first because the checks below follow links: a link to a folder would come out as
    // "folder", and a dangling one as "special file".
    if (entry.is_symlink()) {
      contents[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      contents[name] = "folder";
    } else if (!entry.is_regular_file()) {
      // Never opened: a FIFO's open would wait for a writer.
      contents[name] = "special file";
    } else {
      std::ifstream file(entry.path(), std::ios::binary);
      contents[name] = {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
  }
  return contents;
}

}  // namespace grafolin
