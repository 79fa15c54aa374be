// SPDX-License-Identifier: MIT
#include "platform/modules/program_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace grafolin {
namespace {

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

}  // namespace

ModuleSymbol LoadModuleSymbol(std::initializer_list<const char*> paths, const char* symbol) {
  const std::string folder = ProgramFolder();
  if (folder.empty()) return {nullptr, "/proc/self/exe: " + std::string(std::strerror(errno))};
  ModuleSymbol loaded;
  for (const char* path : paths) {
    // Lazily: a module is linked to bind all its symbols as it loads, and the libraries it
    // pulls in bind as they were built to.
    void* module = dlopen((folder + path).c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (module == nullptr) {
      loaded.failure = dlerror();
      continue;
    }
    loaded.address = dlsym(module, symbol);
    if (loaded.address == nullptr) loaded.failure = dlerror();
    return loaded;
  }
  return loaded;
}

}  // namespace grafolin
