// SPDX-License-Identifier: MIT
#pragma once

#include <signal.h>

#include <array>
#include <string>

namespace grafolin {

// While it lives, a signal that would end the program without a word (SIGINT, SIGTERM,
// SIGHUP, where they are left to their default) first removes the file named, then ends the
// program as it would have. A signal the program ignores or handles itself is left alone. One
// at a time: a program writes one file at a time.
class RemovedOnSignal {
 public:
  explicit RemovedOnSignal(const std::string& path);
  ~RemovedOnSignal();
  RemovedOnSignal(const RemovedOnSignal&) = delete;
  RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

  static constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

 private:
  std::array<struct sigaction, kSignals.size()> before_{};
  std::array<bool, kSignals.size()> installed_{};
};

// Holds kSignals back while it lives, so that nothing between two steps can be cut short by
// them: they arrive once it is gone.
class SignalsHeldBack {
 public:
  SignalsHeldBack();
  ~SignalsHeldBack();
  SignalsHeldBack(const SignalsHeldBack&) = delete;
  SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

 private:
  sigset_t before_;
};

}  // namespace grafolin
