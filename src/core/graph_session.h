// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/graph_commands.h"
#include "core/graph_description.h"
#include "platform/raster/picture.h"

namespace grafolin {

// One picture and what it shows since it was last cleared, kept once for every face: the graphs
// as the field texts they were drawn from, a caption line for each, and the description a
// screen reader is given. Drawing the texts again in order gives the same picture at any size
// and density, and they are what a face passes on to show it elsewhere (a page for paper, a
// printer, an address). A Draw counts when it drew something, so a graph a fault cut short is
// kept (drawn again, it is cut short again) and a rejected one is not.
class GraphSession {
 public:
  // The first graph's labels take the picture's window-text colour, every later one's black;
  // Clear does not change that, and neither does drawing the graphs again.
  explicit GraphSession(Picture picture) : picture_(std::move(picture)) {}

  Picture& GetPicture() { return picture_; }
  const Picture& GetPicture() const { return picture_; }

  // The Draw command: the texts are read and their graph drawn over the picture.
  DrawOutcome Draw(const FieldTexts& texts);
  // Each group drawn in turn, as the Draw command would; whatever they answer, the next is
  // drawn too, so a graph a fault cut short is cut short again and the ones after it are drawn.
  void DrawEach(std::span<const FieldTexts> graphs);
  // The Clear command: the whole raster turns white and the picture is hidden until the next
  // Draw.
  void Clear();

  // The picture made again as `picture` (another size, density or medium), showing what the
  // old one showed: its graphs drawn again without a second report of a fault, its visibility
  // and the colour the next labels take. The description and the caption stay, as they tell
  // the graphs' numbers, not their pixels.
  void DrawAgain(Picture picture);

  const std::vector<FieldTexts>& Graphs() const { return graphs_; }
  // The checked input each of them was drawn from, for reading values off them.
  const std::vector<GraphInput>& Inputs() const { return inputs_; }
  // A line a graph, in the words of its description: "Graf 1: y = a·x^n, n = 2, ...". Both are
  // worded when first asked for, in the catalogue's language then, with the numbers as they
  // were drawn: a face that never asks (the renderer writing a PNG) looks no text up.
  std::span<const std::string> CaptionLines() const;
  // What the last Draw that drew added, or that nothing is drawn (UTF-8).
  std::string Description() const;

 private:
  Picture picture_;
  std::vector<FieldTexts> graphs_;
  std::vector<GraphInput> inputs_;
  std::vector<GraphNumbers> numbers_;
  // The caption's lines worded so far.
  mutable std::vector<std::string> caption_;
  // The labels' colour when the picture was last whitened, none before its first Clear.
  std::optional<Color> fontColorWhenCleared_;
};

}  // namespace grafolin
