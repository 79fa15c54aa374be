// SPDX-License-Identifier: MIT
#pragma once

#include <cfloat>

// The program's one real type: an 80-bit extended real with checked arithmetic. The x87 unit
// computes it where long double is its 80-bit type; elsewhere (64-bit ARM and WebAssembly,
// whose long double is IEEE quad) the software engine does, and GRAFOLIN_SOFT_EXTENDED forces
// the software engine on x86 too. Both give the same bits and the same faults.
#if !defined(GRAFOLIN_SOFT_EXTENDED) && LDBL_MANT_DIG != 64
#define GRAFOLIN_SOFT_EXTENDED 1
#endif

#if GRAFOLIN_SOFT_EXTENDED
#include "platform/extended/soft_extended.h"
namespace grafolin {
using Extended = SoftExtended;
}
#else
#include "platform/extended/x87_extended.h"
namespace grafolin {
using Extended = X87Extended;
}
#endif
