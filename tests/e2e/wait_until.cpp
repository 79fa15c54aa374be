// SPDX-License-Identifier: MIT
#include "wait_until.h"

#include <QElapsedTimer>
#include <QThread>

namespace grafolin {

namespace {

// Generous: a window test beside a parallel build or a browser on two cores has been seen to
// take seconds for a step that takes milliseconds on a quiet machine.
constexpr int kDeadlineMs = 30000;
constexpr int kPollMs = 50;

}  // namespace

bool WaitUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < kDeadlineMs) {
    if (done()) return true;
    QThread::msleep(kPollMs);
  }
  return done();
}

}  // namespace grafolin
