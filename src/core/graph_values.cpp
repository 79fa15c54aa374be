// SPDX-License-Identifier: MIT
#include "core/graph_values.h"

#include <cstdint>
#include <optional>

#include "core/Fce.h"
#include "platform/catalogue/catalogue.h"
#include "platform/number_text/float_to_str.h"

namespace grafolin {
namespace {

GraphPoint PointAt(const GraphInput& g, Extended x) {
  return {x, IntegerPower(g.n, x) * g.a};
}

// Xmax > 0 always, so Trunc(Xmax) <= bound exactly when Xmax < bound + 1: asked so, a range
// beyond 64 bits, whose Trunc would fault, is simply too wide.
bool TruncAtMost(Extended value, std::int64_t bound) {
  return value < Extended(bound + 1);
}

bool IsWhole(Extended value) {
  return value == Extended(Trunc(value));
}

// The whole number whose tick stands at the column, with the ticks' own offset from the
// vertical axis, where the ticks stand at least two columns apart; none elsewhere.
std::optional<std::int64_t> WholeNumberAt(const GraphInput& g, int width, int column) {
  const std::int64_t lastColumn = width - 1;
  if (!TruncAtMost(g.Xmax, lastColumn / 4)) return std::nullopt;
  const Extended range = g.Xmax - g.Xmin;
  const std::int64_t cx = width / 2;
  for (std::int64_t k = Trunc(g.Xmin), last = Trunc(g.Xmax); k <= last; ++k) {
    if (cx + Trunc(Extended(k) * Extended(lastColumn) / range) == column) return k;
  }
  return std::nullopt;
}

}  // namespace

GraphPoint PointAtColumn(const GraphInput& g, int width, int column) {
  if (const std::optional<std::int64_t> k = WholeNumberAt(g, width, column))
    return PointAt(g, Extended(*k));
  const Extended x =
      (Extended(column) * (g.Xmax - g.Xmin)) / Extended(std::int64_t{width - 1}) + g.Xmin;
  return PointAt(g, x);
}

std::string PointReadout(const GraphPoint& point) {
  return FillIn(Tr("x = %1; y = %2"), {FloatToStr(point.x), FloatToStr(point.y)});
}

std::vector<GraphPoint> ValueTable(const GraphInput& g) {
  std::vector<GraphPoint> rows;
  if (!(g.Xmax < Extended(2)) && TruncAtMost(g.Xmax, 20)) {
    if (!IsWhole(g.Xmin)) rows.push_back(PointAt(g, g.Xmin));
    for (std::int64_t k = Trunc(g.Xmin), last = Trunc(g.Xmax); k <= last; ++k)
      rows.push_back(PointAt(g, Extended(k)));
    if (!IsWhole(g.Xmax)) rows.push_back(PointAt(g, g.Xmax));
    return rows;
  }
  // The curve's own mapping, with 40 steps in place of the picture's columns.
  constexpr std::int64_t kSteps = 40;
  for (std::int64_t k = 0; k <= kSteps; ++k)
    rows.push_back(PointAt(g, (Extended(k) * (g.Xmax - g.Xmin)) / Extended(kSteps) + g.Xmin));
  return rows;
}

ValueTablesOrFault SessionValueTables(const GraphSession& session) {
  std::vector<GraphValueTable> tables;
  for (const GraphInput& input : session.Inputs()) {
    const std::size_t number = tables.size() + 1;
    try {
      tables.push_back({number, ValueTable(input)});
    } catch (const FloatFault& fault) {
      return ValueTablesStopped{number, fault};
    }
  }
  return tables;
}

}  // namespace grafolin
