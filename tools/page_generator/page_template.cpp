// SPDX-License-Identifier: MIT
#include "page_template.h"

#include <set>

namespace grafolin::page {

// Walks the text once from left to right, copying the stretch before each {{name}} and then its
// value. Values are copied as they are and not searched again, so a {{ inside a value stays in the
// result. A name is matched exactly, spaces included, and may occur more than once.
std::optional<std::string> FilledTemplate(const std::string& text,
                                          const std::map<std::string, std::string>& values,
                                          std::string& problem) {
  std::string filled;
  std::set<std::string> used;
  std::size_t at = 0;
  for (std::size_t open; (open = text.find("{{", at)) != std::string::npos;) {
    const std::size_t close = text.find("}}", open);
    if (close == std::string::npos) {
      problem = "an unclosed {{";
      return std::nullopt;
    }
    const std::string name = text.substr(open + 2, close - open - 2);
    const auto value = values.find(name);
    if (value == values.end()) {
      problem = "no value for {{" + name + "}}";
      return std::nullopt;
    }
    filled.append(text, at, open - at).append(value->second);
    used.insert(name);
    at = close + 2;
  }
  // This second pass can run only after the whole text has been read, because a name may first
  // appear near its end.
  for (const auto& [name, value] : values) {
    if (!used.contains(name)) {
      problem = "no place for {{" + name + "}}";
      return std::nullopt;
    }
  }
  return filled.append(text, at);
}

}  // namespace grafolin::page
