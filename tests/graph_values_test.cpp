// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "core/Fce.h"
#include "core/explore_point.h"
#include "core/graph_values.h"
#include "core/read_graph_input.h"
#include "platform/number_text/decimal_separator.h"
#include "platform/raster/picture_density.h"
#include "reference_float_text.h"

namespace grafolin {
namespace {

// Each step of the reference rounded to the 80-bit format, where long double is wider.
long double R(long double value) {
  return Extended(value).Value();
}

struct ReferencePoint {
  long double x;
  long double y;
};

// y by the power routine, which has tests of its own: what is checked here is which x is asked.
ReferencePoint ReferenceAt(const GraphInput& g, long double x) {
  return {x, (IntegerPower(g.n, Extended(x)) * g.a).Value()};
}

// The curve's mapping step by step: (i * (Xmax - Xmin)) / steps + Xmin.
long double ReferenceMapped(const GraphInput& g, long double i, long double steps) {
  const long double span = R(g.Xmax.Value() - g.Xmin.Value());
  return R(R(R(i * span) / steps) + g.Xmin.Value());
}

// The tick of every whole number, as the ticks are drawn, where they stand two columns apart.
std::vector<std::pair<int, std::int64_t>> ReferenceTicks(const GraphInput& g, int width) {
  std::vector<std::pair<int, std::int64_t>> ticks;
  const long double xmax = g.Xmax.Value();
  if (static_cast<std::int64_t>(xmax) > (width - 1) / 4) return ticks;
  const long double span = R(xmax - g.Xmin.Value());
  for (auto k = static_cast<std::int64_t>(g.Xmin.Value()); k <= static_cast<std::int64_t>(xmax);
       ++k) {
    const auto t = static_cast<std::int64_t>(R(static_cast<long double>(k * (width - 1)) / span));
    ticks.emplace_back(static_cast<int>(width / 2 + t), k);
  }
  return ticks;
}

std::vector<ReferencePoint> ReferenceTable(const GraphInput& g) {
  std::vector<ReferencePoint> rows;
  const long double xmin = g.Xmin.Value(), xmax = g.Xmax.Value();
  const auto last = static_cast<std::int64_t>(xmax);
  if (last >= 2 && last <= 20) {
    if (xmin != static_cast<std::int64_t>(xmin)) rows.push_back(ReferenceAt(g, xmin));
    for (auto k = static_cast<std::int64_t>(xmin); k <= last; ++k)
      rows.push_back(ReferenceAt(g, static_cast<long double>(k)));
    if (xmax != last) rows.push_back(ReferenceAt(g, xmax));
  } else {
    for (int k = 0; k <= 40; ++k) rows.push_back(ReferenceAt(g, ReferenceMapped(g, k, 40)));
  }
  return rows;
}

std::string ReferenceReadout(ReferencePoint p, char separator) {
  return "x = " + ReferenceFloatText(p.x, separator) +
         "; y = " + ReferenceFloatText(p.y, separator);
}

// The readout at both ends, the vertical axis and every tick, and every row of the table, for
// ranges with whole and fractional ends, with ticks apart and crowded, under both separators.
TEST(GraphValuesTest, ReadoutsAndTablesMatchAnIndependentComputation) {
  const FieldTexts graphs[] = {
      {"2", "1", "-3", "3"},
      {"3", "-0.5", "-2.5", "2.5"},
      {"0", "2", "-1", "1"},
      {"7", "1", "-1e10", "1e10"},
  };
  const std::size_t expectedRows[] = {7, 7, 41, 41};
  const int width = kDesignedPictureWidth;
  for (const char separator : {'.', ','}) {
    SetDecimalSeparator(std::string(1, separator));
    for (std::size_t i = 0; i < std::size(graphs); ++i) {
      const FieldTexts& f = graphs[i];
      SCOPED_TRACE(testing::Message() << f[0] << " " << f[1] << " " << f[2] << " " << f[3]
                                      << " separator " << separator);
      const GraphInput g = std::get<GraphInput>(ReadGraphInput(f[0], f[1], f[2], f[3]));

      std::map<int, ReferencePoint> columns;
      for (const int column : {0, width / 2, width - 1})
        columns[column] = ReferenceAt(g, ReferenceMapped(g, column, width - 1));
      // A tick's column reads its whole number, wherever the mapping puts that column.
      for (const auto& [column, k] : ReferenceTicks(g, width))
        columns[column] = ReferenceAt(g, static_cast<long double>(k));
      for (const auto& [column, expected] : columns) {
        SCOPED_TRACE(testing::Message() << "column " << column);
        EXPECT_EQ(PointReadout(PointAtColumn(g, width, column)),
                  ReferenceReadout(expected, separator));
      }

      const std::vector<GraphPoint> table = ValueTable(g);
      const std::vector<ReferencePoint> expected = ReferenceTable(g);
      EXPECT_EQ(table.size(), expectedRows[i]);
      ASSERT_EQ(table.size(), expected.size());
      for (std::size_t row = 0; row < table.size(); ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        EXPECT_EQ(PointReadout(table[row]), ReferenceReadout(expected[row], separator));
      }
    }
  }
  SetDecimalSeparator(".");
}

// What a pupil reads at the ends of the default parabola and of the cubic under ",".
TEST(GraphValuesTest, EndsReadAsTheirLabels) {
  SetDecimalSeparator(",");
  const GraphInput parabola = std::get<GraphInput>(ReadGraphInput("2", "1", "-3", "3"));
  const GraphInput cubic = std::get<GraphInput>(ReadGraphInput("3", "-0.5", "-2.5", "2.5"));
  EXPECT_EQ(PointReadout(PointAtColumn(parabola, 657, 0)), "x = -3; y = 9");
  EXPECT_EQ(PointReadout(PointAtColumn(parabola, 657, 656)), "x = 3; y = 9");
  EXPECT_EQ(PointReadout(PointAtColumn(cubic, 657, 0)), "x = -2,5; y = 7,8125");
  EXPECT_EQ(PointReadout(ValueTable(cubic).back()), "x = 2,5; y = -7,8125");
  SetDecimalSeparator(".");
}

// A graph a fault cut short (a read as infinity, 0 * INF at x = 0) stops the tables at its
// number, with the fault the Draw reported, whatever graphs came before it.
TEST(GraphValuesTest, AFaultStopsEveryTable) {
  GraphSession session(Picture(kDesignedPictureWidth, kDesignedPictureHeight));
  session.Draw({"2", "1", "-3", "3"});
  const ValueTablesOrFault fine = SessionValueTables(session);
  ASSERT_TRUE(std::holds_alternative<std::vector<GraphValueTable>>(fine));
  const auto& tables = std::get<std::vector<GraphValueTable>>(fine);
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].number, 1u);
  EXPECT_EQ(tables[0].rows.size(), 7u);

  const DrawOutcome cutShort = session.Draw({"2", "1e5120", "-3", "3"});
  ASSERT_TRUE(std::holds_alternative<DrawStopped>(cutShort));
  const ValueTablesOrFault stopped = SessionValueTables(session);
  ASSERT_TRUE(std::holds_alternative<ValueTablesStopped>(stopped));
  EXPECT_EQ(std::get<ValueTablesStopped>(stopped).number, 2u);
  EXPECT_STREQ(std::get<ValueTablesStopped>(stopped).fault.what(),
               std::get<DrawStopped>(cutShort).fault.what());

  session.Clear();
  EXPECT_TRUE(std::get<std::vector<GraphValueTable>>(SessionValueTables(session)).empty());
}

// Explore mode steps from tick to tick of the ticks drawn, and stays put past the last one or
// where a range has no ticks; a column a fault left without a point reads the Draw's fault.
TEST(GraphValuesTest, ExploreModeStepsBetweenTheTicksAndReadsAFaultAsTheDraw) {
  const int width = kDesignedPictureWidth;
  struct Case {
    std::vector<const char*> fields;
    std::vector<int> ticks;
  };
  // 328 + Trunc(k * 656 / (Xmax - Xmin)); a range beyond 64 bits has no ticks drawn.
  for (const auto& [fields, ticks] :
       std::vector<Case>{{{"2", "1", "-3", "3"}, {0, 110, 219, 328, 437, 546, 656}},
                         {{"3", "-0.5", "-2.5", "2.5"}, {66, 197, 328, 459, 590}},
                         {{"7", "1", "-1e30", "1e30"}, {}}}) {
    SCOPED_TRACE(fields[3]);
    const GraphInput g =
        std::get<GraphInput>(ReadGraphInput(fields[0], fields[1], fields[2], fields[3]));
    // Every column the steps land on that way from `from`, until they stay put.
    const auto walk = [&](int from, int direction) {
      std::vector<int> landed;
      for (int at = from, next; (next = TickColumnBeside(g, width, at, direction)) != at;)
        landed.push_back(at = next);
      return landed;
    };
    const auto within = [&](int first, int last) {
      std::vector<int> inside;
      for (int column : ticks)
        if (column > first && column < last) inside.push_back(column);
      return inside;
    };
    EXPECT_EQ(walk(0, 1), within(0, width));
    std::vector<int> leftward = walk(width - 1, -1);
    std::reverse(leftward.begin(), leftward.end());
    EXPECT_EQ(leftward, within(-1, width - 1));
  }

  GraphSession session(Picture(width, kDesignedPictureHeight));
  session.Draw({"2", "1", "-3", "3"});
  const ExplorePoint end = ExplorePointAt(session.Inputs()[0], session.GetPicture(), width - 1);
  EXPECT_EQ(end.readout, "x = 3; y = 9");
  EXPECT_LE(end.row, 1) << "the curve's top end, where the 3-pixel pen reaches the picture's edge";
  const DrawOutcome cutShort = session.Draw({"2", "1e5120", "-3", "3"});
  ASSERT_TRUE(std::holds_alternative<DrawStopped>(cutShort));
  const ExplorePoint none = ExplorePointAt(session.Inputs()[1], session.GetPicture(), width / 2);
  EXPECT_EQ(none.readout, FaultBoxText(std::get<DrawStopped>(cutShort).fault.what()));
  EXPECT_EQ(none.row, (kDesignedPictureHeight + 2) / 2) << "on the horizontal axis";
}

}  // namespace
}  // namespace grafolin
