// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "full_file_system.h"
#include "unprivileged_user.h"

namespace grafolin {

// The targets on which every face's write must do as cp does, or refuse as the kernel would.
enum class WriteTarget {
  kOtherUsersLinkInStickyFolder,  // refused (EACCES): it leads to kVictim
  kDanglingLink,                  // refused: no file is made where it points
  kReadOnlyFile,                  // refused (EACCES) to an unprivileged user in their own folder
  kFifoWithReader,                // written into, the FIFO kept
  kDirectory,                     // refused (EISDIR): the folder named with a closing slash
  kFullFileSystem,                // refused (ENOSPC): a tmpfs with no room left
};

// One of the targets, made in folder (an empty folder of the test's own, in a folder of the
// test's own): the name written to, and the file there is "the picture saved before". The
// thread stays as the target needs it (an unprivileged user, a mount) while this lives.
class PreparedTarget {
 public:
  PreparedTarget(WriteTarget target, const std::filesystem::path& folder,
                 const std::string& ending);
  ~PreparedTarget();
  PreparedTarget(const PreparedTarget&) = delete;
  PreparedTarget& operator=(const PreparedTarget&) = delete;

  static constexpr char kOldPicture[] = "the picture saved before";
  static constexpr char kVictim[] = "app.conf";

  // Empty where the target was made, else why this machine cannot make it.
  const std::string& Skipped() const { return skipped_; }
  const std::filesystem::path& Path() const { return path_; }
  // What the FIFO's reader got, once the writer is done.
  std::string Received();

 private:
  std::filesystem::path path_;
  std::string skipped_;
  std::optional<UnprivilegedUser> user_;
  std::optional<FullFileSystem> full_;
  int reader_ = -1;
  std::thread reading_;
  std::string received_;
};

}  // namespace grafolin
