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
  // Real and effective ids both, so that a program the thread starts is nobody through and
  // through (not a set-user-ID start, which the sanitizers and the C library treat apart); the
  // saved ids stay root's, which lets the thread be root again.
  if (SetGroups({}) != 0 || syscall(SYS_setresgid, nobody->pw_gid, nobody->pw_gid, gid_) != 0 ||
      syscall(SYS_setresuid, nobody->pw_uid, nobody->pw_uid, uid_) != 0) {
    failure_ = std::string(
                   "as root, permission bits do not stop a write, and becoming nobody "
                   "failed here: ") +
               std::strerror(errno);
    syscall(SYS_setresgid, gid_, gid_, gid_);
    SetGroups(groups_);
    return;
  }
  dropped_ = true;
  rootGid_ = gid_;
  uid_ = nobody->pw_uid;
  gid_ = nobody->pw_gid;
}

UnprivilegedUser::~UnprivilegedUser() {
  if (!dropped_) return;
  syscall(SYS_setresuid, 0, 0, 0);
  syscall(SYS_setresgid, rootGid_, rootGid_, rootGid_);
  SetGroups(groups_);
}

}  // namespace grafolin
