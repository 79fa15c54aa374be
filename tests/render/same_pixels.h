// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <vector>

namespace grafolin {

// Whether a picture read back from a file holds expected's pixels, width by height, row after
// row: a failure names the first pixel that differs, as 0xAARRGGBB.
inline testing::AssertionResult SamePixels(const std::vector<std::uint32_t>& actual,
                                           const std::uint32_t* expected, int width, int height) {
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (actual.size() != count) {
    return testing::AssertionFailure() << actual.size() << " pixels, expected " << count;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (actual[i] == expected[i]) continue;
    std::ostringstream difference;  // the assertion's own << would drop std::hex
    difference << "pixel (" << i % static_cast<std::size_t>(width) << ", "
               << i / static_cast<std::size_t>(width) << ") is " << std::hex << std::showbase
               << actual[i] << ", expected " << expected[i];
    return testing::AssertionFailure() << difference.str();
  }
  return testing::AssertionSuccess();
}

}  // namespace grafolin
