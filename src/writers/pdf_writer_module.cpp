// SPDX-License-Identifier: MIT
#include "writers/pdf_writer_module.h"

#include <dlfcn.h>

#include <cerrno>

namespace grafolin {
namespace {

// Relative to the program's own folder ($ORIGIN): where the package installs the module, then
// beside the program, where the build tree has it (src/writers/CMakeLists.txt). Only these
// two are tried, so that no other library of that name is ever loaded.
constexpr const char* kModulePaths[] = {"$ORIGIN/" GRAFOLIN_PDF_WRITER_INSTALLED,
                                        "$ORIGIN/" GRAFOLIN_PDF_WRITER_BUILT};

WritePdfPageFunction* Load() {
  for (const char* path : kModulePaths) {
    // Lazily: the module itself is linked to bind all its symbols as it loads, and cairo's
    // libraries bind as they were built to.
    if (void* module = dlopen(path, RTLD_LAZY | RTLD_LOCAL))
      return reinterpret_cast<WritePdfPageFunction*>(dlsym(module, kWritePdfPageSymbol));
  }
  return nullptr;
}

}  // namespace

WritePdfPageFunction* PdfPageWriter() {
  static WritePdfPageFunction* const writer = Load();
  if (writer == nullptr) errno = ELIBACC;
  return writer;
}

}  // namespace grafolin
