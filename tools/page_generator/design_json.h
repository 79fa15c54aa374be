// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "design/window_design.h"

namespace grafolin::page {

// The windows' design as JSON, with each control's element id on the page, for the page's test
// to compare the page with: {"forms": {"Form1": {...}, "Form2": {...}}, "closeConfirmation":
// {...}}. Colours are CSS hex colours, or null where the desktop's are used.
std::string DesignJson(std::initializer_list<const design::FormDesign*> forms,
                       const design::BoxDesign& closeConfirmation);

}  // namespace grafolin::page
