// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/graph_commands.h"
#include "platform/catalogue/catalogue.h"

namespace grafolin {

// The field texts among a program's arguments, read alike by the window and grafolin-render:
// every argument that is none of the program's options is a field text, "-3" among them; "--"
// makes every argument after it one; an argument starting with "--" that the program does not
// know is a mistyped option rather than a text.
class CommandLineFields {
 public:
  // Takes an argument that is none of the program's options; the usage error it is, if any.
  std::optional<std::string> Take(const std::string& argument);
  // After "--" the program passes every argument on, its options' names too.
  bool OptionsEnded() const { return optionsEnded_; }

  // The texts in groups of four, one group a Draw, or the usage error when they do not divide
  // into fours.
  std::variant<std::vector<FieldTexts>, std::string> Groups() const;

 private:
  bool optionsEnded_ = false;
  std::vector<std::string> texts_;
};

// The usage error of field texts that do not come in fours.
inline constexpr const char* kFieldGroupsUsage =
    N_("the field texts must come in groups of four: N A XMIN XMAX");

}  // namespace grafolin
