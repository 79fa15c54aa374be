// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "run_process.h"
#include "text_words.h"

namespace grafolin {

// Every font of the PDF, as pdffonts lists them under its two heading lines, is DejaVu Sans
// and embedded in the file. The including test's target defines PDFFONTS_PATH.
inline void ExpectOnlyEmbeddedDejaVuSans(const std::filesystem::path& pdf,
                                         const std::filesystem::path& workDir) {
  const ProcessRun fonts = RunProcess(PDFFONTS_PATH, {pdf}, workDir);
  ASSERT_EQ(fonts.exitCode, 0) << fonts.errors;
  std::istringstream lines(fonts.output);
  std::vector<std::string> fontLines;
  for (std::string line; std::getline(lines, line);) fontLines.push_back(line);
  ASSERT_GT(fontLines.size(), 2u) << "no font in\n" << fonts.output;
  for (std::size_t i = 2; i < fontLines.size(); ++i) {
    const std::vector<std::string> columns = Words(fontLines[i]);
    ASSERT_GE(columns.size(), 7u) << fontLines[i];
    EXPECT_NE(columns[0].find("DejaVuSans"), std::string::npos) << fontLines[i];
    EXPECT_EQ(columns[columns.size() - 5], "yes") << "embedded: " << fontLines[i];
  }
}

}  // namespace grafolin
