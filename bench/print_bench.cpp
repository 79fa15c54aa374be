// SPDX-License-Identifier: MIT
// The window's print at 600 dots per inch, from the print dialog's OK to the finished job: the
// graphs drawn again by the core as the PDF draws them, the curve at the printer's dots, painted
// through Qt, and the PDF of a print to file written. On Qt's offscreen platform, which has the
// fonts but no screen.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <vector>

#include "core/graph_session.h"
#include "platform/raster/picture_density.h"
#include "ui/picture_printer.h"

namespace {

using grafolin::FieldTexts;

void PrintToPdfFile(benchmark::State& state, std::vector<FieldTexts> graphs) {
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(static_cast<int>(state.range(0)));
  printer.setOutputFileName(dir.filePath("print.pdf"));
  grafolin::GraphSession shown(
      grafolin::Picture(grafolin::kDesignedPictureWidth, grafolin::kDesignedPictureHeight));
  shown.DrawEach(graphs);
  for (auto _ : state) {
    if (grafolin::PrintGraphs(shown, printer).failure) state.SkipWithError("the print failed");
  }
}

BENCHMARK_CAPTURE(PrintToPdfFile, parabola, {{"2", "1", "-3", "3"}})
    ->Arg(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(PrintToPdfFile, two_graphs, {{"2", "1", "-3", "3"}, {"3", "0.5", "-3", "3"}})
    ->Arg(600)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
