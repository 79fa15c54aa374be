// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace grafolin {

struct ProcessRun {
  int exitCode;  // 128 + the signal's number when a signal ended it
  std::string output;
  std::string errors;
};

// Runs program with arguments and no input, catching its standard output and error in files
// under scratch, and waits for it to end. It has this process's environment, changed by
// environmentChanges: "NAME=value" sets a variable, "NAME" alone removes it.
ProcessRun RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& scratch,
                      const std::vector<std::string>& environmentChanges = {});

// The whole of a file, or an empty string when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace grafolin
