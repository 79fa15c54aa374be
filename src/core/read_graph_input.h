#pragma once

#include <QString>

#include "core/graph_input.h"

namespace grafolin {

// Reads the four field texts in the order n, a, Xmin, Xmax and stops at the first unusable
// one. A real text beyond the extended range raises the overflow fault; nothing else faults.
GraphInputOrRejection ReadGraphInput(const QString& nText, const QString& aText,
                                     const QString& XminText, const QString& XmaxText);

}  // namespace grafolin
