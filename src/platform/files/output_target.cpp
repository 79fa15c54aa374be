// SPDX-License-Identifier: MIT
#include "platform/files/output_target.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <optional>

namespace grafolin {

namespace {

namespace fs = std::filesystem;

// The kernel's own limit on a chain of symbolic links.
constexpr int kMaxLinks = 40;

WriteFailure SystemFailure(int error) {
  return {WriteFailure::Cause::kSystem, error};
}

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// The kernel's fs.protected_symlinks rule, applied here as well so that it holds on every
// machine: in a sticky folder anyone may write to, only links of the user or of the folder's
// owner are followed, since anyone else could point one at the user's files.
bool MayFollow(const fs::path& link, const struct stat& linkStatus) {
  if (linkStatus.st_uid == geteuid()) return true;
  struct stat folder;
  if (stat(FolderOf(link).c_str(), &folder) != 0) return true;
  const mode_t stickyAndOpen = S_ISVTX | S_IWOTH;
  if ((folder.st_mode & stickyAndOpen) != stickyAndOpen) return true;
  return folder.st_uid == linkStatus.st_uid;
}

bool AllDigits(const std::string& text) {
  return !text.empty() && text.size() < 10 && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c));
  });
}

// The program's descriptor a name such as /dev/fd/3 or /proc/self/fd/3 stands for: its links
// lead nowhere a file could be put in place of (a pipe's is "pipe:[…]"), and opening them anew
// would lose how they were opened, for appending among others.
std::optional<int> OwnDescriptorNamed(const fs::path& path) {
  const std::string number = path.filename().string();
  if (!AllDigits(number)) return std::nullopt;
  char folder[PATH_MAX];
  if (realpath(FolderOf(path).c_str(), folder) == nullptr) return std::nullopt;
  const std::string process = "/proc/" + std::to_string(getpid());
  const std::string thread = process + "/task/" + std::to_string(gettid()) + "/fd";
  if (folder != process + "/fd" && folder != thread) return std::nullopt;
  return std::stoi(number);
}

std::variant<OutputTarget, WriteFailure> OwnDescriptor(int descriptor) {
  const int flags = fcntl(descriptor, F_GETFL);
  if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) return SystemFailure(EBADF);
  return OutputTarget{OutputTarget::Kind::kOpenDescriptor, {}, descriptor};
}

}  // namespace

std::variant<OutputTarget, WriteFailure> FindOutputTarget(const std::string& given) {
  fs::path path = given;
  for (int links = 0;; ++links) {
    if (const std::optional<int> descriptor = OwnDescriptorNamed(path))
      return OwnDescriptor(*descriptor);
    struct stat status;
    if (lstat(path.c_str(), &status) != 0) {
      if (errno != ENOENT) return SystemFailure(errno);
      if (links > 0) return WriteFailure{WriteFailure::Cause::kDanglingLink};
      return OutputTarget{OutputTarget::Kind::kNewFile, path.string()};
    }
    if (S_ISDIR(status.st_mode)) return SystemFailure(EISDIR);
    if (S_ISREG(status.st_mode))
      return OutputTarget{OutputTarget::Kind::kRegularFile, path.string()};
    if (!S_ISLNK(status.st_mode)) return OutputTarget{OutputTarget::Kind::kInPlace, path.string()};
    if (links == kMaxLinks) return SystemFailure(ELOOP);
    if (!MayFollow(path, status)) return SystemFailure(EACCES);
    std::error_code error;
    const fs::path target = fs::read_symlink(path, error);
    if (error) return SystemFailure(error.value());
    path = FolderOf(path) / target;
  }
}

}  // namespace grafolin
