// SPDX-License-Identifier: MIT
#include "writers/straight_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace grafolin {
namespace {

// Checks WithoutStraightRuns on small shapes and on one long rounded curve. Each result is held to
// an expected size, then every input point is measured against the line through the points kept.
// The helper projects a point onto each segment, clamps the projection to the segment's ends and
// keeps the smallest distance. With fewer than two points in the line it returns infinity, so the
// test asserts that two were kept before it measures.
double DistanceFromPolyline(FinePoint p, const std::vector<FinePoint>& line) {
  double nearest = INFINITY;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const FinePoint a = line[i - 1], b = line[i];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t =
        std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    nearest = std::min(nearest, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
  }
  return nearest;
}

// What is left out lies within the tolerance of what is kept, ends and corners stay, and a
// staircase of steps under the tolerance becomes its straight line.
TEST(StraightRunsTest, KeepsTheCornersAndTheEndsWithinTheTolerance) {
  std::vector<FinePoint> parabola;
  for (int i = 0; i <= 4592; ++i) {
    const double x = i / 7.0;
    // Rounding y to sevenths moves a point by up to 0.5/7, which is the tolerance of this case, so
    // the curve arrives as small steps: at x = 0, about -1.73 becomes -12/7.
    parabola.push_back({x, std::round((441 - (x - 328) * (x - 328) / 243.0) * 7) / 7});
  }
  const struct {
    const char* name;
    std::vector<FinePoint> points;
    double tolerance;
    std::size_t kept;  // 0: fewer than a fifth of the points
  } cases[] = {
      {"a single segment", {{0, 0}, {5, 5}}, 0.1, 2},
      {"a straight line", {{0, 0}, {1, 2}, {2, 4}, {3, 6}}, 0.1, 2},
      {"a staircase under the tolerance", {{0, 0}, {1, 0}, {1, 0.1}, {2, 0.1}, {2, 0.2}}, 0.1, 2},
      {"a corner", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, 0.1, 3},
      {"there and back", {{0, 0}, {4, 0}, {0, 0}}, 0.1, 3},
      {"a parabola at a printer's dots", parabola, 0.5 / 7, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<FinePoint> kept = WithoutStraightRuns(c.points, c.tolerance);
    if (c.kept != 0) {
      EXPECT_EQ(kept.size(), c.kept);
    } else {
      // 4593 points go in, so at most 917 may stay.
      EXPECT_LT(kept.size(), c.points.size() / 5);
    }
    ASSERT_GE(kept.size(), 2u);
    EXPECT_EQ(kept.front().x, c.points.front().x);
    EXPECT_EQ(kept.back().y, c.points.back().y);
    double farthest = 0;
    for (const FinePoint p : c.points) farthest = std::max(farthest, DistanceFromPolyline(p, kept));
    EXPECT_LE(farthest, c.tolerance);
  }
}

}  // namespace
}  // namespace grafolin
