// SPDX-License-Identifier: MIT
#include "writers/ppm_writer.h"

#include <vector>

namespace grafolin {

// Each pixel's colour, from the palette or from the pixel itself, as three bytes.
bool WritePpm(const Canvas& canvas, std::ostream& out) {
  out << "P6\n" << canvas.Width() << ' ' << canvas.Height() << "\n255\n";
  std::vector<char> row(static_cast<std::size_t>(canvas.Width()) * 3);
  const std::uint8_t* indices = canvas.Indices();
  const Color* colors = canvas.DirectColors();
  for (int y = 0; y < canvas.Height() && out; ++y) {
    // Rows start Stride() pixels apart, which need not equal the width.
    const std::ptrdiff_t start = y * canvas.Stride();
    for (std::size_t at = 0, x = 0; at < row.size(); at += 3, ++x) {
      const Color color =
          indices != nullptr ? canvas.Colors()[indices[start + x]] : colors[start + x];
      // Red lies in bits 16 to 23, green in 8 to 15 and blue lowest; each cast keeps the low byte,
      // so 0x336699 gives 0x33, 0x66, 0x99.
      row[at] = static_cast<char>(color >> 16);
      row[at + 1] = static_cast<char>(color >> 8);
      row[at + 2] = static_cast<char>(color);
    }
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
  }
  // A write that failed above leaves the stream failed, so this reports it too.
  return static_cast<bool>(out.flush());
}

}  // namespace grafolin
