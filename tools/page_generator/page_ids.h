// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "design/window_design.h"

namespace grafolin::page {

// The page's element id of a window's control: its designer's name, unless the main window has
// a control of that name too (both windows have a Button1), in which case the window's name
// comes in front, as in Form2Button1.
std::string ElementId(const design::FormDesign& form, std::string_view controlName);

}  // namespace grafolin::page
