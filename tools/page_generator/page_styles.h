// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "design/window_design.h"

namespace grafolin::page {

// The main window's CSS rules from its design: the page's font, the window's client size, and
// each control's place, size, font and colours. A label's box is its designed size, grown only
// where its text would not fit.
std::string MainWindowStyles(const design::FormDesign& form);

// The media query of the screens on which the page is laid out afresh instead of as the main
// window's design: narrower than the window's client area, or any whose primary pointer is a
// finger (a phone or a tablet, whichever way it is held).
std::string ReflowQuery(const design::FormDesign& form);

// A box window's rules: the box's place and size on the screen, kept inside the browser's
// window, and its controls', placed below the box's caption bar, whose height the page's style
// sheet gives as --caption-height.
std::string BoxWindowStyles(const design::FormDesign& form);

}  // namespace grafolin::page
