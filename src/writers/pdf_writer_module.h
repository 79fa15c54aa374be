// SPDX-License-Identifier: MIT
#pragma once

#include "writers/pdf_page.h"

namespace grafolin {

// The PDF writer, from its own module, loaded the first time a PDF is written: cairo and the
// libraries it pulls in then load only into a run that writes a PDF. nullptr (with errno set)
// when the module cannot be loaded.
WritePdfPageFunction* PdfPageWriter();

// Why the module cannot be loaded, in the dynamic loader's words (the module's file and what
// is missing), or nullptr where it can.
const char* PdfPageWriterMissing();

}  // namespace grafolin
