// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <string>

namespace grafolin::page {

// The template with each {{name}} replaced by its value; nothing when the template names a
// value it is not given or leaves one of them out, so that the template and the generator
// cannot drift apart unnoticed. `problem` then says which.
std::optional<std::string> FilledTemplate(const std::string& text,
                                          const std::map<std::string, std::string>& values,
                                          std::string& problem);

}  // namespace grafolin::page
