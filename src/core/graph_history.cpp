// SPDX-License-Identifier: MIT
#include "core/graph_history.h"

namespace grafolin {

void GraphHistory::Record(const GraphTexts& texts, const DrawOutcome& outcome) {
  // GraphOf gives null for a rejection and for a fault before drawing began, so neither adds an
  // entry.
  if (GraphOf(outcome)) graphs_.push_back(texts);
}

DrawOutcome DrawFromFields(const GraphTexts& texts, Picture& picture, GraphHistory& history) {
  const auto& [n, a, Xmin, Xmax] = texts;
  // The views passed here borrow from texts, which outlives the call.
  DrawOutcome outcome = DrawFromFields({n, a, Xmin, Xmax}, picture);
  history.Record(texts, outcome);
  return outcome;
}

void ClearPicture(Picture& picture, GraphHistory& history) {
  ClearPicture(picture);
  history.Clear();
}

}  // namespace grafolin
