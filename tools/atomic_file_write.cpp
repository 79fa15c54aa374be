// SPDX-License-Identifier: MIT
#include "atomic_file_write.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "descriptor_buffer.h"
#include "platform/catalogue/catalogue.h"

namespace grafolin {

namespace {

// The kernel's own limit on a chain of symbolic links.
constexpr int kMaxLinks = 40;
// What a writer's failure that left no errno is reported as.
constexpr int kWriterFailed = -1;

std::string Reason(int error) {
  return error == kWriterFailed ? Tr("write error") : std::strerror(error);
}

// Follows path's chain of symbolic links to the file it ends at, which need not exist yet;
// 0, or the reason the chain cannot be followed.
int FollowLinks(std::filesystem::path& path) {
  for (int links = 0;; ++links) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return 0;
    if (links == kMaxLinks) return ELOOP;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) return error.value();
    path = path.parent_path() / target;
  }
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

int WriteThrough(int descriptor, const std::function<bool(std::ostream&)>& write) {
  DescriptorBuffer buffer(descriptor);
  std::ostream out(&buffer);
  if (write(out) && out.flush()) return 0;
  return buffer.Error() != 0 ? buffer.Error() : kWriterFailed;
}

std::optional<std::string> WriteInto(const std::filesystem::path& device,
                                     const std::function<bool(std::ostream&)>& write) {
  const int descriptor = open(device.c_str(), O_WRONLY | O_CLOEXEC);
  if (descriptor < 0) return Reason(errno);
  int error = WriteThrough(descriptor, write);
  if (close(descriptor) != 0 && error == 0) error = errno;
  if (error == 0) return std::nullopt;
  return Reason(error);
}

}  // namespace

std::optional<std::string> WriteFileAtomically(const std::string& path,
                                               const std::function<bool(std::ostream&)>& write) {
  std::filesystem::path target = path;
  if (const int error = FollowLinks(target)) return Reason(error);
  struct stat existing;
  const bool exists = stat(target.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode))
    return WriteInto(target, write);

  std::string temporary = (target.parent_path() / ".grafolin-XXXXXX").string();
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) return Reason(errno);
  const mode_t mode =
      exists && S_ISREG(existing.st_mode) ? existing.st_mode & 07777 : NewFileMode();
  int error = fchmod(descriptor, mode) == 0 ? 0 : errno;
  if (error == 0) error = WriteThrough(descriptor, write);
  if (error == 0 && fsync(descriptor) != 0) error = errno;
  if (close(descriptor) != 0 && error == 0) error = errno;
  // A directory in the target's place refuses the rename, and is left as it is.
  if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error == 0) return std::nullopt;
  unlink(temporary.c_str());
  return Reason(error);
}

}  // namespace grafolin
