// SPDX-License-Identifier: MIT
#include "core/graph_description.h"

#include "platform/number_text/float_to_str.h"

namespace grafolin {

std::string DescribeGraph(const GraphDrawn& graph) {
  return "Poslední graf: " + GraphSummary(graph);
}

std::string GraphSummary(const GraphDrawn& graph) {
  const GraphInput& g = graph.input;
  return "y = a·x^n, n = " + std::to_string(g.n) + ", a = " + FloatToStr(g.a) + "; x od " +
         g.XminText + " do " + g.XmaxText + ", y od " + FloatToStr(-graph.Ymax) + " do " +
         FloatToStr(graph.Ymax) + ".";
}

std::string CaptionLine(std::size_t number, const GraphDrawn& graph) {
  return "Graf " + std::to_string(number) + ": " + GraphSummary(graph);
}

}  // namespace grafolin
