// SPDX-License-Identifier: MIT
#include "ui/print_module.h"

#include "platform/modules/program_module.h"
#include "platform/widgets/qt_bridge.h"

namespace grafolin {
namespace {

// Relative to the program's own folder: where the package installs the module, then beside
// the program, where the build tree has it (src/CMakeLists.txt).
const ModuleSymbol& Module() {
  static const ModuleSymbol module = LoadModuleSymbol(
      {GRAFOLIN_PRINT_MODULE_INSTALLED, GRAFOLIN_PRINT_MODULE_BUILT}, kPrintEntriesSymbol);
  return module;
}

}  // namespace

const PrintEntries* PrintModule() {
  if (Module().address == nullptr) return nullptr;
  return reinterpret_cast<PrintEntriesFunction*>(Module().address)();
}

QString PrintModuleMissing() {
  if (Module().address != nullptr) return {};
  return Translated("modul pro tisk nelze načíst: %1").arg(ToQString(Module().failure));
}

}  // namespace grafolin
