// SPDX-License-Identifier: MIT
#include "writers/ppm_writer.h"

#include <vector>

namespace grafolin {

bool WritePpm(const Canvas& canvas, std::ostream& out) {
  out << "P6\n" << canvas.Width() << ' ' << canvas.Height() << "\n255\n";
  std::vector<char> row(static_cast<std::size_t>(canvas.Width()) * 3);
  // Testing out on each round stops the work at the first failed write.
  for (int y = 0; y < canvas.Height() && out; ++y) {
    // Rows start Stride() pixels apart, which need not be the width.
    const std::uint32_t* pixel = canvas.Pixels() + y * canvas.Stride();
    for (std::size_t at = 0; at < row.size(); at += 3, ++pixel) {
      row[at] = static_cast<char>(*pixel >> 16);
      row[at + 1] = static_cast<char>(*pixel >> 8);
      row[at + 2] = static_cast<char>(*pixel);
    }
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
  }
  // Bytes still buffered may fail only when flushed, so the result is taken after that.
  return static_cast<bool>(out.flush());
}

}  // namespace grafolin
