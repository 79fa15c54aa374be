// SPDX-License-Identifier: MIT
#include "read_only_folder.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace grafolin {

namespace {

// Why a step failed, with the reason errno gives.
std::string Failed(const char* step) {
  // Reads errno, so it has to be called straight after the step that failed, before another call
  // can change it.
  return std::string("as root, permission bits do not stop a write, and ") + step +
         " failed here: " + std::strerror(errno);
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (geteuid() != 0) {
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    return;
  }
  // The namespace's mounts are made private first, so that none of them reaches the system's.
  if (unshare(CLONE_NEWNS) != 0) {
    failure_ = Failed("a mount namespace of the test's own");
  } else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    failure_ = Failed("making its mounts private");
  } else if (mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    failure_ = Failed("a bind mount");
  } else {
    // Set before the remount, so that the destructor still takes the bind mount away when only the
    // remount fails.
    mounted_ = true;
    // A second call is needed because Linux ignores the read-only flag while a bind mount is being
    // made.
    if (mount(nullptr, folder_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
      failure_ = Failed("remounting it read-only");
  }
}

ReadOnlyFolder::~ReadOnlyFolder() {
  if (mounted_) {
    // Detaching lazily takes the mount out of the tree even while something still uses it.
    umount2(folder_.c_str(), MNT_DETACH);
  } else if (geteuid() != 0) {
    // Root without a mount skips this, as its constructor path never touched the permission bits.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
  }
}

}  // namespace grafolin
