// SPDX-License-Identifier: MIT
#include "core/graph_description.h"

#include "platform/number_text/float_to_str.h"

namespace grafolin {

GraphNumbers NumbersOf(const GraphDrawn& graph) {
  const GraphInput& g = graph.input;
  // Filled by position: all six members are strings, so a swapped pair would still compile. The
  // lower end is -Ymax because the vertical range is symmetric about 0.
  return {std::to_string(g.n), FloatToStr(g.a),         g.XminText,
          g.XmaxText,          FloatToStr(-graph.Ymax), FloatToStr(graph.Ymax)};
}

std::string DescribeGraph(const GraphNumbers& graph) {
  // The summary has its own catalogue entry, so both texts need translating for the sentence to be
  // in one language.
  return FillIn(Tr("Poslední graf: %1"), {GraphSummary(graph)});
}

std::string GraphSummary(const GraphNumbers& graph) {
  return FillIn(Tr("y = a·x^n, n = %1, a = %2; x od %3 do %4, y od %5 do %6."),
                {graph.n, graph.a, graph.xmin, graph.xmax, graph.ymin, graph.ymax});
}

std::string CaptionLine(std::size_t number, const GraphNumbers& graph) {
  return FillIn(Tr("Graf %1: %2"), {std::to_string(number), GraphSummary(graph)});
}

}  // namespace grafolin
