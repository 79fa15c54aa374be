// SPDX-License-Identifier: MIT
#include "writers/straight_runs.h"

#include <cstddef>
#include <utility>

namespace grafolin {
namespace {

// The square of how far p lies from the segment from a to b: squares compare as distances do,
// without a square root a point.
double SquaredDistanceFromSegment(FinePoint p, FinePoint a, FinePoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  double t = 0;
  if (lengthSquared > 0) t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  const double ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
  return ex * ex + ey * ey;
}

}  // namespace

std::vector<FinePoint> WithoutStraightRuns(const std::vector<FinePoint>& points, double tolerance) {
  if (points.size() < 3) return points;
  std::vector<bool> kept(points.size(), false);
  kept.front() = kept.back() = true;
  // Spans still to look at, each between two kept points; a stack instead of recursion, so
  // that a long curve cannot run out of stack.
  std::vector<std::pair<std::size_t, std::size_t>> spans = {{0, points.size() - 1}};
  while (!spans.empty()) {
    const auto [first, last] = spans.back();
    spans.pop_back();
    std::size_t farthest = first;
    double farthestDistance = tolerance * tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
      const double distance = SquaredDistanceFromSegment(points[i], points[first], points[last]);
      if (distance > farthestDistance) {
        farthest = i;
        farthestDistance = distance;
      }
    }
    if (farthest == first) continue;
    kept[farthest] = true;
    spans.push_back({first, farthest});
    spans.push_back({farthest, last});
  }
  std::vector<FinePoint> result;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (kept[i]) result.push_back(points[i]);
  return result;
}

}  // namespace grafolin
