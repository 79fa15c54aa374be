// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/graph_commands.h"

namespace grafolin {

// The four field texts of one Draw as typed (UTF-8): n, a, Xmin, Xmax.
using GraphTexts = std::array<std::string, 4>;

// What the picture shows since it was last cleared, as the field texts it was drawn from: drawing
// them again in order gives the same picture at any size, and they are what a face passes on to
// show it elsewhere. A Draw counts when it drew something, so a graph a fault cut short is kept
// (drawn again, it is cut short again) and a rejected one is not.
class GraphHistory {
 public:
  void Record(const GraphTexts& texts, const DrawOutcome& outcome);
  void Clear() { graphs_.clear(); }

  const std::vector<GraphTexts>& Graphs() const { return graphs_; }

 private:
  std::vector<GraphTexts> graphs_;
};

// The Draw and Clear commands of a face that keeps its picture's history.
DrawOutcome DrawFromFields(const GraphTexts& texts, Picture& picture, GraphHistory& history);
void ClearPicture(Picture& picture, GraphHistory& history);

}  // namespace grafolin
