// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace grafolin {

// A binary PPM as read back: its pixels as 0xFFRRGGBB, row after row, the canvas's layout.
struct PpmPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// Nothing when bytes are not a P6 picture of 8-bit channels whose pixels fill the rest of
// them exactly. Header comments are not read: the program writes none.
std::optional<PpmPicture> ReadPpm(const std::string& bytes);

}  // namespace grafolin
