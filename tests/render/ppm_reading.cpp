// SPDX-License-Identifier: MIT
#include "ppm_reading.h"

#include <cctype>
#include <sstream>

namespace grafolin {

// Parses a binary PPM's text header through a stream, then takes the pixel bytes straight from the
// string as opaque 0xFFRRGGBB values.
std::optional<PpmPicture> ReadPpm(const std::string& bytes) {
  std::istringstream in(bytes);
  std::string magic;
  PpmPicture picture;
  int maxValue = 0;
  in >> magic >> picture.width >> picture.height >> maxValue;
  // One whitespace character, and no more, ends the header.
  if (!in || magic != "P6" || maxValue != 255 || picture.width <= 0 || picture.height <= 0 ||
      !std::isspace(in.get())) {
    return std::nullopt;
  }
  // The stream now stands just past the header's last whitespace: after "P6\n40 30\n255\n" start
  // is 13.
  const std::size_t start = static_cast<std::size_t>(in.tellg());
  const std::size_t count =
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  if (bytes.size() - start != 3 * count) return std::nullopt;
  for (std::size_t at = start; at < bytes.size(); at += 3) {
    const auto channel = [&](std::size_t k) {
      // By way of unsigned char, as a negative char would sign-extend into the other channels.
      return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + k]));
    };
    picture.pixels.push_back(0xFF000000 | channel(0) << 16 | channel(1) << 8 | channel(2));
  }
  return picture;
}

}  // namespace grafolin
