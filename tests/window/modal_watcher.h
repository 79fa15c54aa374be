// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <functional>

namespace grafolin {

// Acts on the next modal window (a message box, the About window), once it has the focus, from
// inside the event loop that shows it, so that a test can answer boxes instead of leaving them
// waiting. The watcher gives up after a few seconds, so a box that never opens fails the test
// rather than hanging.
class ModalWatcher {
 public:
  explicit ModalWatcher(std::function<void(QWidget*)> act);
  ~ModalWatcher();

  bool Acted() const { return *acted_; }

 private:
  std::shared_ptr<bool> acted_ = std::make_shared<bool>(false);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace grafolin
