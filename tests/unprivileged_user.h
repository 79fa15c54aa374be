// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace grafolin {

// While it lives, this thread, and the processes it starts, act as the user nobody (real,
// effective and file system ids, no supplementary groups), whom permission bits stop as they do
// not stop root. Only this thread: the kernel keeps credentials a thread, and the raw system calls
// change them for the caller alone (glibc's wrappers would change every thread). A test run by a
// user other than root is unprivileged already, and this changes nothing.
class UnprivilegedUser {
 public:
  UnprivilegedUser();
  ~UnprivilegedUser();
  UnprivilegedUser(const UnprivilegedUser&) = delete;
  UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

  // Empty when the thread is unprivileged, else why it could not be made so.
  const std::string& Failure() const { return failure_; }
  uid_t Uid() const { return uid_; }
  gid_t Gid() const { return gid_; }

 private:
  bool dropped_ = false;
  uid_t uid_;
  gid_t gid_;
  gid_t rootGid_ = 0;
  std::vector<gid_t> groups_;
  std::string failure_;
};

}  // namespace grafolin
