// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/graph_session.h"
#include "platform/catalogue/catalogue.h"
#include "platform/number_text/decimal_separator.h"
#include "platform/raster/picture_density.h"

namespace grafolin {
namespace {

// Each step is a Draw of its texts (none: a Clear), and the history it leaves. A Draw counts
// when it drew something: a fault while drawing keeps its graph, one in reading draws nothing.
TEST(GraphSessionTest, KeepsEveryDrawThatDrewSomethingUntilClear) {
  SetDecimalSeparator(".");
  const FieldTexts parabola{"2", "1", "-3", "3"}, cubic{"3", "0.5", "-3", "3"},
      rejected{"2", "0", "-3", "3"}, cutShort{"2", "1e5120", "-3", "3"},
      unreadable{"2", "1e5000", "-3", "3"};
  const struct {
    const char* step;
    std::optional<FieldTexts> draw;
    std::vector<FieldTexts> after;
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
  GraphSession session(Picture(kDesignedPictureWidth, kDesignedPictureHeight));
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    if (s.draw)
      session.Draw(*s.draw);
    else
      session.Clear();
    EXPECT_EQ(session.Graphs(), s.after);
    EXPECT_EQ(session.CaptionLines().size(), s.after.size());
  }
}

// Drawn again at another size and density, the picture is the one a session that had lived at
// that size all along would show: the first graph's labels in the window-text colour only if
// no graph came before the last Clear, the visibility kept.
TEST(GraphSessionTest, DrawnAgainShowsWhatASessionOfThatSizeShows) {
  SetDecimalSeparator(".");
  const Color windowText = 0xFF204080;
  const FieldTexts parabola{"2", "1", "-3", "3"}, cubic{"3", "0.5", "-3", "3"};
  const struct {
    const char* story;
    std::vector<std::optional<FieldTexts>> steps;  // none: a Clear
  } stories[] = {
      {"two graphs", {parabola, cubic}},
      {"a Clear first", {std::nullopt, parabola}},
      {"a graph, a Clear and another", {parabola, std::nullopt, cubic}},
      {"a Clear last", {parabola, std::nullopt}},
      {"nothing", {}},
  };
  for (const auto& story : stories) {
    SCOPED_TRACE(story.story);
    GraphSession resized(Picture(kDesignedPictureWidth, kDesignedPictureHeight, windowText));
    GraphSession native(Picture(300, 200, windowText, 2.0));
    for (const auto& step : story.steps) {
      for (GraphSession* session : {&resized, &native}) {
        if (step)
          session->Draw(*step);
        else
          session->Clear();
      }
    }
    resized.DrawAgain(Picture(300, 200, windowText, 2.0));
    ASSERT_EQ(resized.GetPicture().HasRaster(), native.GetPicture().HasRaster());
    EXPECT_EQ(resized.GetPicture().Visible(), native.GetPicture().Visible());
    EXPECT_EQ(resized.Description(), native.Description());
    if (!native.GetPicture().HasRaster()) continue;
    const Canvas& a = resized.GetPicture().GetCanvas();
    const Canvas& b = native.GetPicture().GetCanvas();
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 300; ++x) ASSERT_EQ(a.Pixel(x, y), b.Pixel(x, y)) << x << "," << y;
  }
}

int lookUps = 0;
const char* CountingCatalogue(const char* text) {
  ++lookUps;
  return text;
}

// A session words its caption and description only when asked, so a face that never shows
// them (the renderer writing a PNG) looks up no text; their numbers are written as they were
// drawn, with the decimal separator of the Draw.
TEST(GraphSessionTest, WordsItsCaptionOnlyWhenAskedWithTheNumbersAsDrawn) {
  SetTranslator(CountingCatalogue);
  lookUps = 0;
  SetDecimalSeparator(",");
  GraphSession session(Picture(kDesignedPictureWidth, kDesignedPictureHeight));
  session.Draw({"2", "1.5", "-3", "3"});
  session.Draw({"3", "0.5", "-2", "2"});
  session.Draw({"2", "0", "-3", "3"});  // rejected: "Chybně zadaný údaj a" is looked up
  EXPECT_EQ(lookUps, 1);
  SetDecimalSeparator(".");
  const std::vector<std::string> caption(session.CaptionLines().begin(),
                                         session.CaptionLines().end());
  EXPECT_EQ(caption, (std::vector<std::string>{
                         "Graf 1: y = a·x^n, n = 2, a = 1,5; x od -3 do 3, y od -13,5 do 13,5.",
                         "Graf 2: y = a·x^n, n = 3, a = 0,5; x od -2 do 2, y od -4 do 4."}));
  EXPECT_EQ(session.Description(),
            "Poslední graf: y = a·x^n, n = 3, a = 0,5; x od -2 do 2, y od -4 do 4.");
  session.Clear();
  EXPECT_TRUE(session.CaptionLines().empty());
  SetTranslator(nullptr);
}

}  // namespace
}  // namespace grafolin
