// SPDX-License-Identifier: MIT
#include "write_targets.h"

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace grafolin {

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

PreparedTarget::PreparedTarget(WriteTarget target, const fs::path& folder,
                               const std::string& ending)
    : path_(folder / ("graph" + ending)) {
  switch (target) {
    case WriteTarget::kOtherUsersLinkInStickyFolder: {
      const passwd* nobody = getpwnam("nobody");
      WriteFile(folder / kVictim, "the user's settings");
      fs::create_directory(folder / "shared");
      fs::permissions(folder / "shared", fs::perms(01777));
      path_ = folder / "shared" / ("graph" + ending);
      fs::create_symlink(fs::path("..") / kVictim, path_);
      if (geteuid() != 0 || nobody == nullptr ||
          lchown(path_.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
        skipped_ = "another user's link needs root to give it to the user nobody";
      break;
    }
    case WriteTarget::kDanglingLink:
      fs::create_symlink("missing" + ending, path_);
      break;
    case WriteTarget::kReadOnlyFile: {
      WriteFile(path_, kOldPicture);
      fs::permissions(path_, fs::perms(0444));
      // The user may change the folder, and so could put a new file in the old one's place:
      // only the file's own permission stops the write.
      const passwd* nobody = getpwnam("nobody");
      if (geteuid() == 0 && nobody != nullptr) {
        for (fs::path above = folder.parent_path(); above != above.root_path();
             above = above.parent_path())
          fs::permissions(above, fs::perms::others_exec, fs::perm_options::add);
        if (chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
          skipped_ = std::string("giving the folder to nobody failed: ") + std::strerror(errno);
      }
      user_.emplace();
      if (skipped_.empty()) skipped_ = user_->Failure();
      break;
    }
    case WriteTarget::kFifoWithReader:
      if (mkfifo(path_.c_str(), 0644) != 0) {
        skipped_ = std::string("no FIFO here: ") + std::strerror(errno);
        break;
      }
      // Opened before the write, as a reader that is waiting: without one a writer waits, or
      // fails where it must not wait. It reads as the bytes come, since a pipe holds only a
      // few pages, until the writer closes.
      reader_ = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      reading_ = std::thread([this] {
        for (;;) {
          pollfd ready{reader_, POLLIN, 0};
          poll(&ready, 1, -1);
          char buffer[4096];
          const ssize_t got = read(reader_, buffer, sizeof buffer);
          if (got == 0) return;
          if (got > 0) received_.append(buffer, static_cast<std::size_t>(got));
        }
      });
      break;
    case WriteTarget::kDirectory:
      path_ = folder.string() + "/";
      WriteFile(folder / "inside.txt", "kept");
      break;
    case WriteTarget::kFullFileSystem:
      full_.emplace(folder, path_.filename().string(), kOldPicture);
      skipped_ = full_->Failure();
      break;
  }
}

PreparedTarget::~PreparedTarget() {
  Received();
  if (reader_ >= 0) close(reader_);
}

// A FIFO's reader waits until a writer has come and gone: where none came, as when the write
// was refused, the test comes and goes itself.
std::string PreparedTarget::Received() {
  if (reading_.joinable()) {
    const int writer = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) close(writer);
    reading_.join();
  }
  return received_;
}

}  // namespace grafolin
