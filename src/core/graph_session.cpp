// SPDX-License-Identifier: MIT
#include "core/graph_session.h"

#include "core/graph_description.h"

namespace grafolin {

DrawOutcome GraphSession::Draw(const FieldTexts& texts) {
  DrawOutcome outcome = DrawFromFields(texts, picture_);
  if (const GraphDrawn* graph = GraphOf(outcome)) {
    graphs_.push_back(texts);
    inputs_.push_back(graph->input);
    numbers_.push_back(NumbersOf(*graph));
  }
  return outcome;
}

void GraphSession::DrawEach(std::span<const FieldTexts> graphs) {
  for (const FieldTexts& texts : graphs) Draw(texts);
}

void GraphSession::Clear() {
  ClearPicture(picture_);
  fontColorWhenCleared_ = picture_.GetCanvas().FontColor();
  graphs_.clear();
  inputs_.clear();
  numbers_.clear();
  caption_.clear();
}

std::span<const std::string> GraphSession::CaptionLines() const {
  for (std::size_t line = caption_.size(); line < numbers_.size(); ++line)
    caption_.push_back(CaptionLine(line + 1, numbers_[line]));
  return caption_;
}

std::string GraphSession::Description() const {
  return numbers_.empty() ? std::string(Tr(kEmptyPictureDescription))
                          : DescribeGraph(numbers_.back());
}

// A picture never cleared makes its raster at its first Draw, as the old one did; one cleared
// is whitened and takes the labels' colour it had, so that nothing of the old picture's state
// is lost with it.
void GraphSession::DrawAgain(Picture picture) {
  const bool visible = picture_.Visible();
  picture_ = std::move(picture);
  if (fontColorWhenCleared_) {
    ClearPicture(picture_);
    picture_.GetCanvas().SetFontColor(*fontColorWhenCleared_);
  }
  for (const FieldTexts& texts : graphs_) DrawFromFields(texts, picture_);
  picture_.SetVisible(visible);
}

}  // namespace grafolin
