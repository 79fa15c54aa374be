// SPDX-License-Identifier: MIT
#include "platform/files/removed_on_signal.h"

#include <limits.h>
#include <unistd.h>

#include <cstring>

namespace grafolin {

namespace {

// What the handler may touch: a signal handler can use nothing that allocates or locks.
char removedPath[PATH_MAX];
volatile sig_atomic_t armed = 0;

// Runs with the signal's default action already back in place (SA_RESETHAND) and the signal
// not held back (SA_NODEFER), so the raise ends the program as the signal would have.
void RemoveAndEnd(int signal) {
  if (armed) unlink(removedPath);
  raise(signal);
}

}  // namespace

RemovedOnSignal::RemovedOnSignal(const std::string& path) {
  if (path.size() >= sizeof removedPath) return;
  std::memcpy(removedPath, path.c_str(), path.size() + 1);
  armed = 1;
  struct sigaction action {};
  action.sa_handler = RemoveAndEnd;
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (sigaction(kSignals[i], nullptr, &before_[i]) != 0 || before_[i].sa_handler != SIG_DFL ||
        (before_[i].sa_flags & SA_SIGINFO) != 0)
      continue;
    installed_[i] = sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

RemovedOnSignal::~RemovedOnSignal() {
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    if (installed_[i]) sigaction(kSignals[i], &before_[i], nullptr);
  armed = 0;
}

SignalsHeldBack::SignalsHeldBack() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal : RemovedOnSignal::kSignals) sigaddset(&held, signal);
  pthread_sigmask(SIG_BLOCK, &held, &before_);
}

SignalsHeldBack::~SignalsHeldBack() {
  pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace grafolin
