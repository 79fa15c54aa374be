// SPDX-License-Identifier: MIT
#include "platform/files/replacement_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

namespace grafolin {

namespace {

constexpr char kHiddenPrefix[] = "/.grafolin-";

// A file system without unnamed files says so in one of these (EISDIR before Linux 3.11).
bool NoUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

std::variant<std::unique_ptr<ReplacementFile>, int> ReplacementFile::MakeIn(
    const std::string& folder, Naming naming) {
  if (naming == Naming::kUnnamedWherePossible) {
    const int descriptor = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor >= 0)
      return std::unique_ptr<ReplacementFile>(new ReplacementFile(descriptor, folder, {}));
    if (!NoUnnamedFiles(errno)) return errno;
  }
  // Held back until the name is in the handler's hands, so that no signal finds it unknown.
  const SignalsHeldBack held;
  std::string name = folder + kHiddenPrefix + "XXXXXX";
  const int descriptor = mkostemp(name.data(), O_CLOEXEC);
  if (descriptor < 0) return errno;
  return std::unique_ptr<ReplacementFile>(new ReplacementFile(descriptor, folder, name));
}

ReplacementFile::ReplacementFile(int descriptor, std::string folder, std::string hiddenName)
    : descriptor_(descriptor), folder_(std::move(folder)), hiddenName_(std::move(hiddenName)) {
  if (!hiddenName_.empty()) removedOnSignal_.emplace(hiddenName_);
}

ReplacementFile::~ReplacementFile() {
  close(descriptor_);
  if (!placed_ && !hiddenName_.empty()) unlink(hiddenName_.c_str());
}

int ReplacementFile::PutInPlaceOf(const std::string& path) {
  if (fsync(descriptor_) != 0) return errno;
  // Between a name given and the rename nothing may end the program but SIGKILL.
  const SignalsHeldBack held;
  if (hiddenName_.empty()) return PutUnnamedInPlaceOf(path);
  if (rename(hiddenName_.c_str(), path.c_str()) != 0) return errno;
  placed_ = true;
  return 0;
}

// An unnamed file can only be linked to a name that is free, so it gets a hidden one for the
// moment of the rename.
int ReplacementFile::PutUnnamedInPlaceOf(const std::string& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(descriptor_);
  const std::string stem = folder_ + kHiddenPrefix + std::to_string(getpid()) + "-";
  for (int attempt = 0;; ++attempt) {
    const std::string name = stem + std::to_string(attempt);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno == EEXIST) continue;
      return errno;
    }
    if (rename(name.c_str(), path.c_str()) != 0) {
      const int error = errno;
      unlink(name.c_str());
      return error;
    }
    placed_ = true;
    return 0;
  }
}

}  // namespace grafolin
