// SPDX-License-Identifier: MIT
#pragma once

#include "design/window_design.h"

namespace grafolin::design {

// The About window: a few lines on what the program does and what its buttons are for.
extern const FormDesign kForm2;

}  // namespace grafolin::design
