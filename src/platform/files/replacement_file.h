// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/files/removed_on_signal.h"

namespace grafolin {

// A new file written in a folder, to take the place of a name there only once it is whole.
class ReplacementFile {
 public:
  enum class Naming {
    // Unnamed (O_TMPFILE) where the file system can make one: nothing of it outlives the
    // program, however it ends, until it is put in place.
    kUnnamedWherePossible,
    // Under a hidden name in the folder, removed by the signals that would end the program.
    kHidden,
  };

  // The file, or the errno why it cannot be made in folder.
  static std::variant<std::unique_ptr<ReplacementFile>, int> MakeIn(
      const std::string& folder, Naming naming = Naming::kUnnamedWherePossible);
  // Removes the file unless it was put in place.
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  int Descriptor() const { return descriptor_; }
  // Flushes it to the disk and renames it over path, a name in its folder (made where there is
  // none); 0, or the errno why it could not be.
  int PutInPlaceOf(const std::string& path);

 private:
  ReplacementFile(int descriptor, std::string folder, std::string hiddenName);
  int PutUnnamedInPlaceOf(const std::string& path);

  int descriptor_;
  std::string folder_;
  std::string hiddenName_;  // empty while unnamed
  std::optional<RemovedOnSignal> removedOnSignal_;
  bool placed_ = false;
};

}  // namespace grafolin
