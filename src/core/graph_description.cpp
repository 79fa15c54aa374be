// SPDX-License-Identifier: MIT
#include "core/graph_description.h"

#include "platform/number_text/float_to_str.h"

namespace grafolin {

std::string DescribeGraph(const GraphDrawn& graph) {
  const GraphInput& g = graph.input;
  return "Poslední graf: y = a·x^n, n = " + std::to_string(g.n) + ", a = " + FloatToStr(g.a) +
         "; x od " + g.XminText + " do " + g.XmaxText + ", y od " + FloatToStr(-graph.Ymax) +
         " do " + FloatToStr(graph.Ymax) + ".";
}

}  // namespace grafolin
