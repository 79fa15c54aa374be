// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "ui/print/print_job.h"

namespace grafolin {

// The print module (ui/print/), loaded at the first print: Qt Print Support and the libraries
// it pulls in then load only into a run that prints, and not before the window's first paint.
// nullptr when the module cannot be loaded.
const PrintEntries* PrintModule();

// Why the module cannot be loaded, in the user's words around the dynamic loader's (the
// module's file and what is missing); empty where it can.
QString PrintModuleMissing();

}  // namespace grafolin
