// SPDX-License-Identifier: MIT
// Reads four arbitrary field texts (one per input line) and checks what comes back: a
// rejection names one of the four messages with its field, an accepted input keeps the
// invariants the drawing relies on, and the only fault is an overflow.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <variant>

#include "core/read_graph_input.h"
#include "fuzz_support.h"

namespace {

using namespace grafolin;
using grafolin::fuzz::Require;

bool IsKnownRejection(const InputRejection& rejection) {
  static const std::array<InputRejection, 4> known = {
      InputRejection{"Chybně zadaný údaj n", InputField::N},
      InputRejection{"Chybně zadaný údaj a", InputField::N},
      InputRejection{"Chybně zadaný údaj Xmin", InputField::Xmin},
      InputRejection{"Chybně zadaný údaj Xmax", InputField::Xmax},
  };
  return std::find(known.begin(), known.end(), rejection) != known.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::array<std::string, 4> fields = fuzz::FieldTexts(fuzz::Bytes(data, size));
  GraphInputOrRejection result;
  try {
    result = ReadGraphInput(fields[0], fields[1], fields[2], fields[3]);
  } catch (const FloatFault& fault) {
    Require(fault.Kind() == FloatFaultKind::Overflow, "reading faults only by overflow");
    return 0;
  }
  if (const auto* rejection = std::get_if<InputRejection>(&result)) {
    Require(IsKnownRejection(*rejection), "a rejection is one of the four, with its field");
    return 0;
  }
  const GraphInput& g = std::get<GraphInput>(result);
  Require(g.n >= 0, "n is not negative");
  Require(g.a != Extended(0) && !std::isnan(g.a.Value()), "a is a number other than 0");
  Require(g.Xmax > g.Xmin && g.Xmin == -g.Xmax, "the x range is symmetric about 0");
  Require(g.XminText == fields[2] && g.XmaxText == fields[3], "the range texts are kept");
  return 0;
}
