// SPDX-License-Identifier: MIT
#include "core/graph_session.h"

#include "core/graph_description.h"

namespace grafolin {

DrawOutcome GraphSession::Draw(const FieldTexts& texts) {
  DrawOutcome outcome = DrawFromFields(texts, picture_);
  if (const GraphDrawn* graph = GraphOf(outcome)) {
    graphs_.push_back(texts);
    inputs_.push_back(graph->input);
    caption_.push_back(CaptionLine(graphs_.size(), *graph));
    lastDescription_ = DescribeGraph(*graph);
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
  caption_.clear();
  lastDescription_.reset();
}

std::string GraphSession::Description() const {
  return lastDescription_ ? *lastDescription_ : std::string(Tr(kEmptyPictureDescription));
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
