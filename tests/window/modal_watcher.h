// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

namespace grafolin {

struct ModalWatcherState;

// Acts on the next modal window (a message box, a file dialog, the About window), once it has
// the focus, from inside the event loop that shows it, so that a test can answer boxes instead
// of leaving them waiting. A modal window left open would hold its event loop, and the test,
// until CTest's timeout; so the watcher fails the test and closes the window instead: one the
// action leaves open (an ASSERT that returned from it, say), or, when none has opened within a
// deadline generous enough for a loaded machine, any that opens after it.
class ModalWatcher {
 public:
  explicit ModalWatcher(std::function<void(QWidget*)> act);
  // For a test that expects no modal window: closes every one that opens while it lives.
  static ModalWatcher ClosingAny();
  ~ModalWatcher();
  ModalWatcher(const ModalWatcher&) = delete;
  ModalWatcher& operator=(const ModalWatcher&) = delete;

  // Whether a modal window opened and the watcher acted on it.
  bool Acted() const;

 private:
  ModalWatcher(std::function<void(QWidget*)> act, bool expectsOne);

  std::shared_ptr<ModalWatcherState> state_;
};

}  // namespace grafolin
