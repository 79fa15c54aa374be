// SPDX-License-Identifier: MIT
#include "platform/number_text/decimal_separator.h"

#include <optional>

#include "platform/utf8_decoder.h"

namespace grafolin {

namespace {

// Holds one separator for the whole program, looked up on first use and then kept until it is set
// or the lookup is replaced; either way FirstCharacter cuts it to one character.
struct SeparatorState {
  std::optional<std::string> separator;  // none until set or looked up
  DecimalSeparatorLookup lookup = DefaultDecimalSeparator;
};

SeparatorState& State() {
  static SeparatorState state;
  return state;
}

}  // namespace

const std::string& DecimalSeparator() {
  SeparatorState& state = State();
  if (!state.separator) state.separator = FirstCharacter(state.lookup());
  return *state.separator;
}

void SetDecimalSeparator(std::string_view separator) {
  State().separator = FirstCharacter(separator);
}

void LookUpDecimalSeparatorWith(DecimalSeparatorLookup lookup) {
  // Emptying the separator also discards one set explicitly, so the next DecimalSeparator call
  // asks the new lookup.
  State() = {std::nullopt, lookup};
}

std::string FirstCharacter(std::string_view text) {
  if (text.empty()) return ".";
  std::size_t end = 0;
  NextCodePoint(text, end);
  return std::string(text.substr(0, end));
}

}  // namespace grafolin
