// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace grafolin {

// Why a file was not written.
struct WriteFailure {
  enum class Cause {
    kSystem,        // error holds the errno whose words the system has for it
    kDanglingLink,  // a symbolic link to nothing, which is not followed to make a file
    kWriter,        // the writer failed with nothing wrong in the file
  };
  Cause cause;
  int error = 0;
};

// What an open of a FIFO nobody reads yet does: waits for a reader, as a shell's redirection
// does, or fails at once (ENXIO), for a window that must not hang.
enum class WithoutReader { kWait, kFail };

// Writes what write puts out to path as cp writes a file, with one thing more: a regular file is
// replaced whole or not at all.
// - A symbolic link is followed where the kernel lets an open follow it: not a link in a sticky
//   folder anyone may write to, owned neither by the user nor by the folder's owner (EACCES),
//   whether or not this machine has fs.protected_symlinks on; a link to nothing is refused.
// - A name of one of the program's own descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N)
//   is written into that descriptor, so a file opened for appending is appended to.
// - Anything else that is not a regular file (a pipe, a FIFO, a terminal, a device) is written
//   into as it is: a file put in its place would no longer be one.
// - A regular file the user could not open for writing is refused with the open's reason.
//   Otherwise a new file is written beside it, unnamed where the file system can (nothing of it
//   outlives the program, whatever ends it) and otherwise under a hidden name that SIGINT,
//   SIGTERM and SIGHUP remove, flushed to the disk and renamed over it. It has the old file's
//   mode without setuid and setgid, and its owner and group where the user may give them (root,
//   or the user's own file and a group of theirs); other hard links to the old file keep the
//   old contents.
// A new file gets the mode any new file gets under the umask.
std::optional<WriteFailure> WriteOutputFile(const std::string& path,
                                            const std::function<bool(std::ostream&)>& write,
                                            WithoutReader withoutReader = WithoutReader::kWait);

}  // namespace grafolin
