// SPDX-License-Identifier: MIT
// A step of explore mode's marker, from the key press to the readout repainted: the point and
// its row computed by the core, the readout announced and the picture painted again with the
// marker over it. On Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <cstdint>

#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

// Counts the picture's paints, so that a step that painted nothing is not timed as one.
class PaintCounter : public QObject {
 public:
  std::int64_t paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void ExploreStep(benchmark::State& state) {
  grafolin::TForm2 about;
  grafolin::TForm1 form(about);
  form.show();
  // The window is painted once it is exposed, which the platform tells through the event loop.
  QApplication::processEvents();
  form.DrawGroups({{"2", "1", "-3", "3"}, {"3", "0.5", "-3", "3"}});
  for (QAction* action : form.actions()) {
    if (action->shortcut() == QKeySequence(Qt::Key_F2)) action->trigger();
  }
  if (form.focusWidget() != form.obrazek) return state.SkipWithError("explore mode not started");
  PaintCounter counter;
  form.obrazek->installEventFilter(&counter);
  // Left first, as explore mode starts at the right end; then back and forth.
  bool left = false;
  for (auto _ : state) {
    left = !left;
    QKeyEvent press(QEvent::KeyPress, left ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(form.obrazek, &press);
    form.obrazek->repaint();
  }
  if (counter.paints < static_cast<std::int64_t>(state.iterations()))
    state.SkipWithError("the picture was not repainted at every step");
}

BENCHMARK(ExploreStep)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
