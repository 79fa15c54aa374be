// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <optional>

#include "x_session.h"

namespace grafolin {

// A test that runs the program in an X server of its own and drives it with xdotool: the
// session and the program, which is killed if a test leaves it running.
class XProgramTest : public testing::Test {
 protected:
  void TearDown() override {
    if (program_.state() != QProcess::NotRunning) {
      program_.kill();
      program_.waitForFinished(5000);
    }
  }

  QString Tool(const QStringList& arguments) {
    return session_->Run(QStringLiteral("xdotool"), arguments);
  }
  void Keys(const QStringList& keys) { Tool(QStringList{"key", "--delay", "30"} + keys); }

  std::optional<XSession> session_;
  QProcess program_;
};

}  // namespace grafolin
