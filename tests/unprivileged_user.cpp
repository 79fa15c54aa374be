// SPDX-License-Identifier: MIT
#include "unprivileged_user.h"

#include <pwd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace grafolin {

namespace {

constexpr long kUnchanged = -1;

long SetGroups(const std::vector<gid_t>& groups) {
  return syscall(SYS_setgroups, groups.size(), groups.data());
}

}  // namespace

UnprivilegedUser::UnprivilegedUser() : uid_(geteuid()), gid_(getegid()) {
  if (uid_ != 0) return;
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) {
    failure_ = "as root, permission bits do not stop a write, and there is no user nobody";
    return;
  }
  groups_.resize(static_cast<std::size_t>(getgroups(0, nullptr)));
  groups_.resize(static_cast<std::size_t>(
      std::max(0, getgroups(static_cast<int>(groups_.size()), groups_.data()))));
  if (SetGroups({}) != 0 || syscall(SYS_setresgid, kUnchanged, nobody->pw_gid, kUnchanged) != 0 ||
      syscall(SYS_setresuid, kUnchanged, nobody->pw_uid, kUnchanged) != 0) {
    failure_ = std::string(
                   "as root, permission bits do not stop a write, and becoming nobody "
                   "failed here: ") +
               std::strerror(errno);
    syscall(SYS_setresgid, kUnchanged, gid_, kUnchanged);
    SetGroups(groups_);
    return;
  }
  dropped_ = true;
  uid_ = nobody->pw_uid;
  gid_ = nobody->pw_gid;
}

UnprivilegedUser::~UnprivilegedUser() {
  if (!dropped_) return;
  // The real user is still root, which lets the thread be root again.
  syscall(SYS_setresuid, kUnchanged, 0, kUnchanged);
  syscall(SYS_setresgid, kUnchanged, getgid(), kUnchanged);
  SetGroups(groups_);
}

}  // namespace grafolin
