// SPDX-License-Identifier: MIT
#pragma once

#include "core/read_graph_input.h"

namespace grafolin {

// The graph of the field texts n and a over -Xmax to Xmax, read as a Draw reads them; the
// benchmarks give only texts that read.
GraphInput SymmetricInput(const char* n, const char* a, const char* Xmax);

}  // namespace grafolin
