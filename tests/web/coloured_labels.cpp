// SPDX-License-Identifier: MIT
// The picture the page must show when its text colour reads on white: the graphs drawn as the
// renderer draws them, but with that colour as the window's text colour, which the first
// graph's labels take. The page's test holds its canvas against it, so that its labels are
// checked where the core put them, and nothing else may take their colour.
//   grafolin_coloured_labels RRGGBB OUTPUT.png n a Xmin Xmax [n a Xmin Xmax ...]

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/graph_commands.h"
#include "platform/raster/picture_density.h"
#include "writers/png_writer.h"

int main(int argc, char** argv) {
  using namespace grafolin;
  if (argc < 7 || (argc - 3) % 4 != 0 || std::string(argv[1]).size() != 6) {
    std::fputs("usage: grafolin_coloured_labels RRGGBB OUTPUT.png n a Xmin Xmax ...\n", stderr);
    return 2;
  }
  const Color labels = 0xFF000000 | static_cast<Color>(std::strtoul(argv[1], nullptr, 16));
  Picture picture(kDesignedPictureWidth, kDesignedPictureHeight, labels);
  for (int first = 3; first < argc; first += 4) {
    DrawFromFields({argv[first], argv[first + 1], argv[first + 2], argv[first + 3]}, picture);
  }
  std::ofstream out(argv[2], std::ios::binary);
  return WritePng(picture.GetCanvas(), out) && out.flush() ? 0 : 1;
}
