// SPDX-License-Identifier: MIT
#include "core/command_line_fields.h"

namespace grafolin {

std::optional<std::string> CommandLineFields::Take(const std::string& argument) {
  if (!optionsEnded_) {
    if (argument == "--") {
      // The marker itself is not stored, so it takes no place in a group of four; a second "--"
      // skips this branch and is kept as a text.
      optionsEnded_ = true;
      return std::nullopt;
    }
    if (argument.starts_with("--")) return FillIn(Tr("unknown option %1"), {argument});
  }
  texts_.push_back(argument);
  return std::nullopt;
}

std::variant<std::vector<FieldTexts>, std::string> CommandLineFields::Groups() const {
  // No texts at all pass, since 0 % 4 is 0, and give an empty vector.
  if (texts_.size() % 4 != 0) return std::string(Tr(kFieldGroupsUsage));
  std::vector<FieldTexts> groups;
  for (std::size_t first = 0; first < texts_.size(); first += 4)
    groups.push_back({texts_[first], texts_[first + 1], texts_[first + 2], texts_[first + 3]});
  return groups;
}

}  // namespace grafolin
