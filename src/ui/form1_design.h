// SPDX-License-Identifier: MIT
#pragma once

#include "ui/window_design.h"

namespace grafolin::design {

// The main window: the four fields, the picture and the three command buttons.
extern const FormDesign kForm1;

// The question closing the main window asks first.
extern const BoxDesign kCloseConfirmation;

}  // namespace grafolin::design
