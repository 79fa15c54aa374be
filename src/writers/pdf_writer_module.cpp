// SPDX-License-Identifier: MIT
#include "writers/pdf_writer_module.h"

#include <cerrno>

#include "platform/modules/program_module.h"

namespace grafolin {
namespace {

// Relative to the program's own folder: where the package installs the module, then beside
// the program, where the build tree has it (src/writers/CMakeLists.txt).
const ModuleSymbol& Module() {
  static const ModuleSymbol module = LoadModuleSymbol(
      {GRAFOLIN_PDF_WRITER_INSTALLED, GRAFOLIN_PDF_WRITER_BUILT}, kWritePdfPageSymbol);
  return module;
}

}  // namespace

WritePdfPageFunction* PdfPageWriter() {
  if (Module().address == nullptr) errno = ELIBACC;
  return reinterpret_cast<WritePdfPageFunction*>(Module().address);
}

const char* PdfPageWriterMissing() {
  return Module().address == nullptr ? Module().failure.c_str() : nullptr;
}

}  // namespace grafolin
