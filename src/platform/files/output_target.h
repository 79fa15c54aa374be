// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <variant>

#include "platform/files/output_file.h"

namespace grafolin {

// What a name to write to turns out to be once its symbolic links are followed.
struct OutputTarget {
  enum class Kind {
    kNewFile,        // nothing there yet
    kRegularFile,    // a file to be replaced
    kInPlace,        // a FIFO, a terminal, a device: written into
    kOpenDescriptor  // one of the program's own descriptors, written into
  };
  Kind kind;
  std::string path;     // where the links end, for all but kOpenDescriptor
  int descriptor = -1;  // for kOpenDescriptor
};

// Follows path's links by the kernel's rule for following them (see WriteOutputFile), to the
// name at their end; a directory there is EISDIR.
std::variant<OutputTarget, WriteFailure> FindOutputTarget(const std::string& path);

}  // namespace grafolin
