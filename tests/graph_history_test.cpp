// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/designed_picture_size.h"
#include "core/graph_history.h"
#include "platform/number_text/decimal_separator.h"

namespace grafolin {
namespace {

// Each step is a Draw of its texts (none: a Clear), and the history it leaves. A Draw counts
// when it drew something: a fault while drawing keeps its graph, one in reading draws nothing.
TEST(GraphHistoryTest, KeepsEveryDrawThatDrewSomethingUntilClear) {
  SetDecimalSeparator(".");
  const GraphTexts parabola{"2", "1", "-3", "3"}, cubic{"3", "0.5", "-3", "3"},
      rejected{"2", "0", "-3", "3"}, cutShort{"2", "1e5120", "-3", "3"},
      unreadable{"2", "1e5000", "-3", "3"};
  const struct {
    const char* step;
    std::optional<GraphTexts> draw;
    std::vector<GraphTexts> after;
  } steps[] = {
      {"a first graph", parabola, {parabola}},
      {"a second over it", cubic, {parabola, cubic}},
      {"a rejection", rejected, {parabola, cubic}},
      {"a fault while drawing", cutShort, {parabola, cubic, cutShort}},
      {"a fault before drawing", unreadable, {parabola, cubic, cutShort}},
      {"Clear", std::nullopt, {}},
      {"a graph after Clear", cubic, {cubic}},
      {"Clear again", std::nullopt, {}},
  };
  Picture picture(kDesignedPictureWidth, kDesignedPictureHeight);
  GraphHistory history;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    if (s.draw)
      DrawFromFields(*s.draw, picture, history);
    else
      ClearPicture(picture, history);
    EXPECT_EQ(history.Graphs(), s.after);
  }
}

}  // namespace
}  // namespace grafolin
