// SPDX-License-Identifier: MIT
#include "modal_watcher.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace grafolin {

struct ModalWatcherState {
  std::function<void(QWidget*)> act;
  bool expectsOne = true;
  bool acted = false;
  bool alive = true;
  bool gaveUp = false;
  // The window acted on, while it is open.
  QPointer<QWidget> answered;
  QElapsedTimer clock;
};

namespace {

constexpr int kDeadlineSeconds = 30;
constexpr int kPollMilliseconds = 10;

bool Expired(const QElapsedTimer& clock) {
  return clock.hasExpired(kDeadlineSeconds * 1000);
}

QWidget* OpenModal() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal && modal->isVisible() ? modal : nullptr;
}

// Ends the event loop that shows the window: a dialog as its Esc would, the About window as
// the program does.
void Dismiss(QWidget* modal) {
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  } else {
    modal->hide();
  }
}

// An action may close its window a little later (a click it posted, a button's animated click
// after a mnemonic key). Still open at the deadline, or at all once an ASSERT has returned from
// the action, the window was left open.
void PollAnswered(const std::shared_ptr<ModalWatcherState>& state) {
  QWidget* modal = state->answered;
  if (!modal || !modal->isVisible()) return;
  if (testing::Test::HasFatalFailure() || Expired(state->clock)) {
    ADD_FAILURE() << "the watcher's action left the modal " << modal->metaObject()->className()
                  << " \"" << modal->windowTitle().toStdString()
                  << "\" open; the watcher closed it";
    return Dismiss(modal);
  }
  QTimer::singleShot(kPollMilliseconds, [state] { PollAnswered(state); });
}

void Poll(const std::shared_ptr<ModalWatcherState>& state) {
  if (!state->alive) return;
  QWidget* modal = OpenModal();
  if (state->gaveUp) {
    if (modal) Dismiss(modal);
  } else if (modal && modal->isActiveWindow()) {
    state->acted = true;
    state->act(modal);
    if (state->expectsOne) {
      state->answered = modal;
      state->clock.restart();
      return PollAnswered(state);
    }
  } else if (state->expectsOne && Expired(state->clock)) {
    ADD_FAILURE() << "no modal window opened within " << kDeadlineSeconds
                  << " s; the watcher closes any that opens from now on";
    state->gaveUp = true;
  }
  QTimer::singleShot(kPollMilliseconds, [state] { Poll(state); });
}

}  // namespace

ModalWatcher::ModalWatcher(std::function<void(QWidget*)> act)
    : ModalWatcher(std::move(act), true) {}

ModalWatcher::ModalWatcher(std::function<void(QWidget*)> act, bool expectsOne)
    : state_(std::make_shared<ModalWatcherState>()) {
  state_->act = std::move(act);
  state_->expectsOne = expectsOne;
  state_->clock.start();
  QTimer::singleShot(0, [state = state_] { Poll(state); });
}

ModalWatcher ModalWatcher::ClosingAny() {
  return ModalWatcher(Dismiss, false);
}

ModalWatcher::~ModalWatcher() {
  state_->alive = false;
}

bool ModalWatcher::Acted() const {
  return state_->acted;
}

}  // namespace grafolin
