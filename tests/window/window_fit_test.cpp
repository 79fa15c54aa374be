// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/widgets/window_fit.h"

namespace grafolin {
namespace {

// The main window's designed outer rect, on screens of a few sizes: 1280x800 is 640x400 at
// twice the density, the laptops' 1366x768 at 150 % is 910x512.
TEST(FitWindowIntoScreenTest, KeepsWhatFitsAndBringsTheRestWithinTheFreeArea) {
  const QRect designed(5, 3, 794, 568);
  const struct {
    const char* screen;
    QRect available;
    QRect opens;
  } cases[] = {
      {"a screen the design fits", QRect(0, 0, 1024, 768), designed},
      {"a panel above, the place within it", QRect(0, 30, 1024, 738), QRect(5, 30, 794, 568)},
      {"as wide as the window but not at its place", QRect(0, 0, 796, 600), QRect(2, 3, 794, 568)},
      {"1366x768 at 150 %", QRect(0, 0, 910, 512), QRect(5, 0, 794, 512)},
      {"1280x800 at 200 %", QRect(0, 0, 640, 400), QRect(0, 0, 640, 400)},
      {"a second screen to the right, with a panel", QRect(1024, 24, 640, 376),
       QRect(1024, 24, 640, 376)},
      {"no screen known", QRect(), designed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_EQ(FitWindowIntoScreen(designed, c.available), c.opens);
  }
}

}  // namespace
}  // namespace grafolin
