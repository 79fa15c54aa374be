// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace grafolin {

// A full file system mounted on folder, for this thread and the processes it starts, until it
// goes out of scope: a tmpfs of a few kilobytes in a mount namespace of this thread's own, which
// no other process sees, holding the file keptName with the bytes kept, and a filler that
// leaves no room for any more. Needs root, as mounting does.
class FullFileSystem {
 public:
  FullFileSystem(std::filesystem::path folder, const std::string& keptName,
                 const std::string& kept);
  ~FullFileSystem();
  FullFileSystem(const FullFileSystem&) = delete;
  FullFileSystem& operator=(const FullFileSystem&) = delete;

  // Empty when it is mounted and full, else why it could not be.
  const std::string& Failure() const { return failure_; }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
  std::string failure_;
};

}  // namespace grafolin
