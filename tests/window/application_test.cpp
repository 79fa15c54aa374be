// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <utility>

#include "platform/widgets/application.h"
#include "qt_printers.h"

namespace grafolin {
namespace {

TEST(ApplicationTest, TitleComesFromTheExecutableName) {
  // The folder and everything from the first dot on are dropped, the first letter keeps its case
  // and the rest become lower case: C:/x/GrafOLin.v2.exe gives Grafolin, /usr/bin/grafolin stays
  // grafolin.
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

}  // namespace
}  // namespace grafolin
