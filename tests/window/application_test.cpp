// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <utility>

#include "platform/widgets/application.h"
#include "qt_printers.h"

namespace grafolin {
namespace {

// Two tables of cases fix how a window title is made from the program's path and how a fault's
// message is punctuated: the title loses its folders and everything from the first dot, and
// letters after the first become lower case.
TEST(ApplicationTest, TitleComesFromTheExecutableName) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin/grafolin", "grafolin"},
      {"/opt/GRAFOLIN.bin", "Grafolin"},
      {"C:/x/GrafOLin.v2.exe", "Grafolin"},
      {"Grafolin", "Grafolin"},
  };
  for (const auto& [path, title] : cases) {
    EXPECT_EQ(Application::TitleFromExecutable(path), title) << path;
  }
}

// A comma or an exclamation mark also counts as an ending; of these cases only those ending in a
// letter gain a stop.
TEST(ApplicationTest, FaultTextGetsAFullStopUnlessItEndsInOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"Ends in a stop.", "Ends in a stop."},
      {"Ends in a comma,", "Ends in a comma,"},
      {"Ends in a bang!", "Ends in a bang!"},
      {"Ends in a letter z", "Ends in a letter z."},
  };
  for (const auto& [message, shown] : cases) {
    EXPECT_EQ(Application::FaultBoxText(message), shown);
  }
}

}  // namespace
}  // namespace grafolin
