// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "design/window_design.h"

namespace grafolin::design {

// The main window: the four fields, the picture and the three command buttons.
extern const FormDesign kForm1;

// The names of the fields' controls in the order of the core's fields (InputField: n, a, Xmin,
// Xmax), which is also the order of a graph's texts; the web page's scripts get it from here.
extern const std::array<std::string_view, 4> kFieldControls;

// The question closing the main window asks first.
extern const BoxDesign kCloseConfirmation;

}  // namespace grafolin::design
