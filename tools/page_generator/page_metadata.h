// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "design/window_design.h"

namespace grafolin::page {

// What search results and app stores say about the page: the About text's first paragraph,
// its lines joined and their runs of spaces made one.
std::string PageDescription(const design::FormDesign& about);

// The colour of the browser's bar around an installed page: the background of the window's
// heading, as CSS; black when the window has no coloured heading.
std::string ThemeColor(const design::FormDesign& form);

}  // namespace grafolin::page
