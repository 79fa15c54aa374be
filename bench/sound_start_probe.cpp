// SPDX-License-Identifier: MIT
// From explore mode's H to the first samples the audio sink takes from the window, on Qt's
// offscreen platform and the sound server PULSE_SERVER names (bench/sound_start.sh starts one):
// the first play, which loads the sound's module, Qt Multimedia and the server's client and
// connects to the server, then `plays` later ones, each silenced by Space before the next.
// Prints the first time and the later ones' median, in milliseconds.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/sound/sound_player.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

void Press(QWidget* target, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

// The milliseconds from H to the first frames taken; a negative number when none are taken
// within two seconds.
double PlayFromTheMarker(grafolin::TForm1& form) {
  QElapsedTimer clock;
  clock.start();
  Press(form.obrazek, Qt::Key_H);
  while (form.Sound().FramesTaken() == 0) {
    if (clock.elapsed() > 2000) return -1;
    QApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int plays = argc > 1 ? std::atoi(argv[1]) : 20;
  grafolin::TForm2 about;
  grafolin::TForm1 form(about);
  form.show();
  QApplication::processEvents();
  form.DrawGroups({{"2", "1", "-3", "3"}});
  for (QAction* action : form.actions()) {
    if (action->shortcut() == QKeySequence(Qt::Key_F2)) action->trigger();
  }
  if (form.focusWidget() != form.obrazek) return std::puts("explore mode not started"), 1;
  // No step before it, which would load the module with its tone.
  const double first = PlayFromTheMarker(form);
  std::vector<double> later;
  for (int i = 0; i < plays; ++i) {
    Press(form.obrazek, Qt::Key_Space);
    QThread::msleep(50);
    QApplication::processEvents();
    later.push_back(PlayFromTheMarker(form));
  }
  if (first < 0 || std::count_if(later.begin(), later.end(), [](double t) { return t < 0; }))
    return std::puts("no samples taken: no sound server?"), 1;
  std::sort(later.begin(), later.end());
  std::printf("%.2f %.2f\n", first, later[later.size() / 2]);
  return 0;
}
