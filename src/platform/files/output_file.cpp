// SPDX-License-Identifier: MIT
#include "platform/files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>

#include "platform/files/descriptor_buffer.h"
#include "platform/files/output_target.h"
#include "platform/files/replacement_file.h"

namespace grafolin {

namespace {

using Writer = std::function<bool(std::ostream&)>;

WriteFailure SystemFailure(int error) {
  return {WriteFailure::Cause::kSystem, error};
}

std::optional<WriteFailure> WriteThrough(int descriptor, const Writer& write) {
  DescriptorBuffer buffer(descriptor);
  std::ostream out(&buffer);
  if (write(out) && out.flush()) return std::nullopt;
  if (buffer.Error() != 0) return SystemFailure(buffer.Error());
  return WriteFailure{WriteFailure::Cause::kWriter};
}

// As the shell's >&N would: the descriptor keeps its place and its way of writing.
std::optional<WriteFailure> WriteIntoDescriptor(int descriptor, const Writer& write) {
  const int copy = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return SystemFailure(errno);
  std::optional<WriteFailure> failure = WriteThrough(copy, write);
  if (close(copy) != 0 && !failure) failure = SystemFailure(errno);
  return failure;
}

// Without O_TRUNC, which would be all a FIFO or a device ignores and all a file raced into the
// name's place would lose; O_NOFOLLOW, as the name's links were followed already.
std::optional<WriteFailure> WriteInPlace(const std::string& path, const Writer& write,
                                         WithoutReader withoutReader) {
  const int nonBlocking = withoutReader == WithoutReader::kFail ? O_NONBLOCK : 0;
  const int descriptor =
      open(path.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC | nonBlocking);
  if (descriptor < 0) return SystemFailure(errno);
  // A reader is there: the bytes go out as they would to any FIFO.
  if (nonBlocking != 0) fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  std::optional<WriteFailure> failure = WriteThrough(descriptor, write);
  if (close(descriptor) != 0 && !failure) failure = SystemFailure(errno);
  return failure;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The open that the kernel checks write permission with (ACLs, read-only mounts and immutable
// files included) also says what is being replaced; it changes nothing in the file.
std::optional<WriteFailure> StatusOfWritable(const std::string& path, struct stat& status) {
  const int descriptor =
      open(path.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return SystemFailure(errno);
  const int error = fstat(descriptor, &status) == 0 ? 0 : errno;
  close(descriptor);
  if (error != 0) return SystemFailure(error);
  return std::nullopt;
}

// The old file's owner and group, where the user may give them; a user who may not (another's
// file in a shared folder) makes the new file theirs, as any file they write, rather than
// write into the old one and lose it to a full disk.
void KeepOwner(int descriptor, const struct stat& old) {
  if (fchown(descriptor, old.st_uid, old.st_gid) == 0) return;
  if (fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) != 0) {
    // Neither is the user's to give: the new file has their own group too.
  }
}

std::optional<WriteFailure> Replace(const OutputTarget& target, const Writer& write) {
  struct stat old {};
  const bool replaces = target.kind == OutputTarget::Kind::kRegularFile;
  if (replaces)
    if (auto failure = StatusOfWritable(target.path, old)) return failure;
  const std::filesystem::path path = target.path;
  const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
  auto made = ReplacementFile::MakeIn(folder);
  if (const int* error = std::get_if<int>(&made)) return SystemFailure(*error);
  const std::unique_ptr<ReplacementFile> file = std::move(std::get<0>(made));
  const int descriptor = file->Descriptor();
  if (replaces) KeepOwner(descriptor, old);
  // After the owner, whose change would clear setuid and setgid anyway.
  const mode_t mode = replaces ? old.st_mode & 07777 & ~(S_ISUID | S_ISGID) : NewFileMode();
  if (fchmod(descriptor, mode) != 0) return SystemFailure(errno);
  if (auto failure = WriteThrough(descriptor, write)) return failure;
  if (const int error = file->PutInPlaceOf(target.path)) return SystemFailure(error);
  return std::nullopt;
}

}  // namespace

std::optional<WriteFailure> WriteOutputFile(const std::string& path, const Writer& write,
                                            WithoutReader withoutReader) {
  const auto found = FindOutputTarget(path);
  if (const auto* failure = std::get_if<WriteFailure>(&found)) return *failure;
  const OutputTarget& target = std::get<OutputTarget>(found);
  switch (target.kind) {
    case OutputTarget::Kind::kOpenDescriptor:
      return WriteIntoDescriptor(target.descriptor, write);
    case OutputTarget::Kind::kInPlace:
      return WriteInPlace(target.path, write, withoutReader);
    case OutputTarget::Kind::kNewFile:
    case OutputTarget::Kind::kRegularFile:
      break;
  }
  return Replace(target, write);
}

}  // namespace grafolin
