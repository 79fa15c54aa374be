// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace grafolin::page {

// The page's script page_rules.js, which gives the other scripts what the C++ tables hold:
// FIELD_CONTROLS, the fields' element ids in the core's order of the fields, and
// DRAW_OUTCOMES, the names of grafolin_draw's answers in the order of their numbers.
std::string PageRulesScript();

}  // namespace grafolin::page
