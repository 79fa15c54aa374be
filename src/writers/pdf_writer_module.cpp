// SPDX-License-Identifier: MIT
#include "writers/pdf_writer_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

namespace grafolin {
namespace {

// Relative to the program's own folder: where the package installs the module, then beside
// the program, where the build tree has it (src/writers/CMakeLists.txt). Only these two are
// tried, so that no other library of that name is ever loaded.
constexpr const char* kModulePaths[] = {GRAFOLIN_PDF_WRITER_INSTALLED, GRAFOLIN_PDF_WRITER_BUILT};

// The folder of the running program, with its closing slash. Read from the kernel rather than
// left to dlopen's $ORIGIN, which names the folder of whatever calls dlopen: under the address
// sanitizer that is the sanitizer's own library, which intercepts the call.
std::string ProgramFolder() {
  std::array<char, 4096> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  const std::string program(path.data(), static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/') + 1);
}

struct LoadedModule {
  WritePdfPageFunction* writer = nullptr;
  std::string failure;  // the loader's words for the last path tried, while writer is nullptr
};

LoadedModule Load() {
  const std::string folder = ProgramFolder();
  if (folder.empty()) return {nullptr, "/proc/self/exe: " + std::string(std::strerror(errno))};
  LoadedModule loaded;
  for (const char* path : kModulePaths) {
    // Lazily: the module itself is linked to bind all its symbols as it loads, and cairo's
    // libraries bind as they were built to.
    void* module = dlopen((folder + path).c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (module == nullptr) {
      loaded.failure = dlerror();
      continue;
    }
    loaded.writer = reinterpret_cast<WritePdfPageFunction*>(dlsym(module, kWritePdfPageSymbol));
    if (loaded.writer == nullptr) loaded.failure = dlerror();
    return loaded;
  }
  return loaded;
}

const LoadedModule& Module() {
  static const LoadedModule module = Load();
  return module;
}

}  // namespace

WritePdfPageFunction* PdfPageWriter() {
  if (Module().writer == nullptr) errno = ELIBACC;
  return Module().writer;
}

const char* PdfPageWriterMissing() {
  return Module().writer == nullptr ? Module().failure.c_str() : nullptr;
}

}  // namespace grafolin
