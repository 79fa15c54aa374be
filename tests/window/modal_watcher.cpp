// SPDX-License-Identifier: MIT
#include "modal_watcher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace grafolin {

namespace {

void Poll(std::function<void(QWidget*)> act, std::shared_ptr<bool> acted,
          std::shared_ptr<bool> alive, QElapsedTimer clock) {
  if (!*alive || clock.elapsed() > 5000) return;
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal->isVisible() && modal->isActiveWindow()) {
    *acted = true;
    act(modal);
    return;
  }
  QTimer::singleShot(10, [=] { Poll(act, acted, alive, clock); });
}

}  // namespace

ModalWatcher::ModalWatcher(std::function<void(QWidget*)> act) {
  QElapsedTimer clock;
  clock.start();
  QTimer::singleShot(
      0, [act, acted = acted_, alive = alive_, clock] { Poll(act, acted, alive, clock); });
}

ModalWatcher::~ModalWatcher() {
  *alive_ = false;
}

}  // namespace grafolin
