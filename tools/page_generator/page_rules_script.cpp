// SPDX-License-Identifier: MIT
#include "page_rules_script.h"

#include <array>
#include <string>
#include <string_view>

#include "design/form1_design.h"
#include "page_draw_outcome.h"
#include "page_ids.h"
#include "platform/raster/picture_density.h"
#include "text_escapes.h"

namespace grafolin::page {

namespace {

// Builds the source text of a JavaScript module that exports two arrays and a number taken from
// C++ tables. ArrayOf writes any range of texts as an array literal of JSON strings, keeping their
// order, because the scripts can rely on positions as well as names.
template <typename Texts>
std::string ArrayOf(const Texts& texts) {
  std::string array = "[";
  for (std::string_view text : texts) {
    if (array.size() > 1) array += ", ";
    array += JsonString(text);
  }
  return array + "]";
}

}  // namespace

std::string PageRulesScript() {
  // The array takes its size from kFieldControls, so a field added there is exported too, at the
  // same index.
  std::array<std::string, design::kFieldControls.size()> fieldIds;
  for (std::size_t i = 0; i < design::kFieldControls.size(); ++i)
    fieldIds[i] = ElementId(design::kForm1, design::kFieldControls[i]);
  return "// Written by grafolin_page_generator from the C++ tables (kFieldControls, "
         "PageDrawOutcome) and the font's largest density (picture_density.h).\n"
         "export const FIELD_CONTROLS = " +
         ArrayOf(fieldIds) +
         ";\n"
         "export const DRAW_OUTCOMES = " +
         ArrayOf(kPageDrawOutcomeNames) +
         ";\n"
         "export const LARGEST_DENSITY = " +
         std::to_string(kLargestDensity) + ";\n";
}

}  // namespace grafolin::page
