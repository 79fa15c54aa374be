// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>

namespace grafolin {

// A symbol of one of the program's own modules: libraries that only some runs need (the PDF
// writer's cairo, the sound's Qt Multimedia), loaded the first time they are needed so that
// every other run does without their loading.
struct ModuleSymbol {
  void* address = nullptr;
  // The dynamic loader's words for why the symbol is missing (the module's file and what it
  // lacks), while address is nullptr.
  std::string failure;
};

// Opens the first module of `paths` (each relative to the program's own folder) that loads,
// and looks `symbol` up in it. Only these paths are tried, so that no other library of that
// name is ever loaded; a module once opened stays loaded for the rest of the run.
ModuleSymbol LoadModuleSymbol(std::initializer_list<const char*> paths, const char* symbol);

}  // namespace grafolin
