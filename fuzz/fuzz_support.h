// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace grafolin::fuzz {

// A broken property is a crash, so that libFuzzer keeps the input that broke it.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

inline void RequireEqual(const std::string& actual, const std::string& expected,
                         const char* property) {
  if (actual == expected) return;
  std::fprintf(stderr, "got \"%s\", expected \"%s\"\n", actual.c_str(), expected.c_str());
  Require(false, property);
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The four field texts n, a, Xmin and Xmax, one per line; missing lines are empty fields and
// everything after the third line break belongs to the last one.
inline std::array<std::string, 4> FieldTexts(std::string_view bytes) {
  std::array<std::string, 4> fields;
  for (std::size_t i = 0; i < fields.size() - 1; ++i) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) {
      fields[i] = bytes;
      return fields;
    }
    fields[i] = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
  }
  fields.back() = bytes;
  return fields;
}

}  // namespace grafolin::fuzz
