// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <optional>

#include "x_session.h"

namespace grafolin {

// A private Wayland desktop for one test: Weston on its X11 backend, as a window filling a
// private X server, so that xdotool's keys and clicks on that window reach Weston's seat and
// a screenshot of the X screen shows what Weston composed. Scale is Weston's output scale,
// which Qt's Wayland plugin takes as its device pixel ratio; size is the output's in logical
// pixels.
class WaylandSession {
 public:
  explicit WaylandSession(int scale, QSize size = QSize(1024, 768));
  ~WaylandSession();

  bool Started() const { return started_; }
  // What a program started on this desktop sees: its Wayland display only, no X11.
  QProcessEnvironment Environment() const;
  const XSession& X() const { return *x_; }

 private:
  QTemporaryDir runtimeDir_;
  std::optional<XSession> x_;
  QProcess compositor_;
  bool started_ = false;
};

}  // namespace grafolin
