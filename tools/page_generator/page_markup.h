// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "ui/window_design.h"

namespace grafolin::page {

// Where a window's controls are on the page: the main window is the page itself, the others
// are boxes (<dialog>), whose buttons close them.
enum class PageWindow { Main, Box };

// The window's controls as HTML elements, one a line, with the designer's names as ids. A
// page's tab order is its document order, so the controls the Tab key visits take the places
// of the designer's order in the tab order; the others stay where the designer put them.
std::string ControlsMarkup(const design::FormDesign& form, PageWindow window);

// The menu bar with its items, each with its Alt key.
std::string MenuMarkup(const design::Menu& menu);

}  // namespace grafolin::page
