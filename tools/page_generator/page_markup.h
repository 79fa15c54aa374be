// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "design/window_design.h"

namespace grafolin::page {

// Where a window's controls are on the page: the main window is the page itself, the others
// are boxes (<dialog>), whose buttons close them.
enum class PageWindow { Main, Box };

// The window's controls as HTML elements, one a line, with the designer's names as ids. A
// page's tab order and reading order are its document order: the texts that name no field come
// first, then the controls the Tab key visits in its order, each after the labels naming it,
// then the rest.
std::string ControlsMarkup(const design::FormDesign& form, PageWindow window);

// The menu bar with its items, each with its Alt key.
std::string MenuMarkup(const design::Menu& menu);

}  // namespace grafolin::page
