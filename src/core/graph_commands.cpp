// SPDX-License-Identifier: MIT
#include "core/graph_commands.h"

#include "core/draw_graph.h"
#include "core/read_graph_input.h"

namespace grafolin {

DrawOutcome DrawFromFields(const FieldTexts& texts, Picture& picture) {
  std::optional<GraphDrawn> graph;
  try {
    GraphInputOrRejection read = ReadGraphInput(texts[0], texts[1], texts[2], texts[3]);
    if (auto* rejection = std::get_if<InputRejection>(&read)) return std::move(*rejection);
    GraphInput& input = std::get<GraphInput>(read);
    // The range is worked out first, as DrawGraph's first step does, so that a fault there is
    // known to have come before anything was drawn.
    const Extended Ymax = GraphYmax(input);
    graph = GraphDrawn{std::move(input), Ymax};
    DrawGraph(graph->input, picture.Width(), picture.Height(), picture);
    return std::move(*graph);
  } catch (const FloatFault& fault) {
    return DrawStopped{fault, std::move(graph)};
  }
}

const GraphDrawn* GraphOf(const DrawOutcome& outcome) {
  if (const auto* stopped = std::get_if<DrawStopped>(&outcome))
    return stopped->graph ? &*stopped->graph : nullptr;
  return std::get_if<GraphDrawn>(&outcome);
}

void ClearPicture(Picture& picture) {
  picture.GetCanvas().Clear();
  picture.SetVisible(false);
}

}  // namespace grafolin
