// SPDX-License-Identifier: MIT
#include "full_file_system.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace grafolin {

namespace {

// Mounts a small tmpfs in a mount namespace of its own, writes the kept file and uses up the
// remaining room. The constructor takes the steps in order and stores the reason for the first
// that fails; the destructor detaches the mount if one was made.
std::string Failed(const char* step) {
  return std::string("a full file system needs a mount, and ") + step +
         " failed here: " + std::strerror(errno);
}

// Writes until the file system has no room left: ENOSPC is the one way out.
bool Fill(const std::filesystem::path& filler) {
  const int descriptor = open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) return false;
  const char block[512] = {};
  while (write(descriptor, block, sizeof block) > 0) {
  }
  const bool full = errno == ENOSPC;
  close(descriptor);
  return full;
}

}  // namespace

FullFileSystem::FullFileSystem(std::filesystem::path folder, const std::string& keptName,
                               const std::string& kept)
    : folder_(std::move(folder)) {
  if (geteuid() != 0) {
    failure_ = "a full file system needs a mount, which only root may make";
  } else if (unshare(CLONE_NEWNS) != 0) {
    failure_ = Failed("a mount namespace of the test's own");
  } else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    // Without this step the tmpfs mount could propagate out to the namespace this one was copied
    // from, as shared mounts do.
    failure_ = Failed("making its mounts private");
  } else if (mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") != 0) {
    failure_ = Failed("mounting a tmpfs");
  } else {
    mounted_ = true;
    // Written before the filler, while there is room; the temporary stream closes at the end of
    // the statement, which flushes the bytes.
    std::ofstream(folder_ / keptName, std::ios::binary) << kept;
    if (!Fill(folder_ / "filler")) failure_ = Failed("filling it");
  }
}

FullFileSystem::~FullFileSystem() {
  if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
}

}  // namespace grafolin
