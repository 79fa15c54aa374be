// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace grafolin {

// Makes a folder read-only, for this thread and the processes it starts, until it goes out of
// scope: for a user by its permission bits, and for root, whom they do not stop, by mounting
// the folder over itself read-only in a mount namespace of this thread's own, which no other
// process sees.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder);
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  // Empty when the folder is read-only, else why it could not be made so.
  const std::string& Failure() const { return failure_; }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
  std::string failure_;
};

}  // namespace grafolin
