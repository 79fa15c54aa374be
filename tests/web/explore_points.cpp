// SPDX-License-Identifier: MIT
// What the window's explore mode reads, natively, for the page's test to hold the page's
// readouts and markers against: the groups drawn on a picture of the given size and density,
// then, for each column, the last group's readout and its marker's raster row, a line each,
// tab-separated, with "." as the decimal separator.
//   grafolin_explore_points WIDTHxHEIGHT SCALE COLUMNS n a Xmin Xmax [n a Xmin Xmax ...]
// COLUMNS is a comma-separated list.

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/explore_point.h"
#include "core/graph_session.h"
#include "platform/number_text/decimal_separator.h"

int main(int argc, char** argv) {
  using namespace grafolin;
  int width = 0;
  int height = 0;
  if (argc < 8 || (argc - 4) % 4 != 0 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 ||
      width < 1 || height < 1) {
    std::fputs("usage: grafolin_explore_points WxH SCALE COLUMNS n a Xmin Xmax ...\n", stderr);
    return 2;
  }
  SetDecimalSeparator(".");
  GraphSession session(Picture(width, height, kBlack, std::strtod(argv[2], nullptr)));
  for (int first = 4; first < argc; first += 4)
    session.Draw({argv[first], argv[first + 1], argv[first + 2], argv[first + 3]});
  if (session.Inputs().empty()) return 1;
  std::istringstream columns(argv[3]);
  for (std::string column; std::getline(columns, column, ',');) {
    const ExplorePoint point =
        ExplorePointAt(session.Inputs().back(), session.GetPicture(), std::stoi(column));
    std::printf("%s\t%d\n", point.readout.c_str(), point.row);
  }
  return 0;
}
