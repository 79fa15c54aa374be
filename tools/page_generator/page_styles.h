// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "ui/window_design.h"

namespace grafolin::page {

// The main window's CSS rules from its design: the page's font, the window's client size, and
// each control's place, size, font and colours. A label's box is its designed size, grown only
// where its text would not fit.
std::string MainWindowStyles(const design::FormDesign& form);

// The media query of the screens the main window's design does not fit, on which the page is
// laid out afresh: narrower than the window's client area, or a touch screen lower than the
// page's menu bar and client area (a phone turned sideways).
std::string NarrowScreenQuery(const design::FormDesign& form);

// A box window's rules: the box's place and size on the screen, kept inside the browser's
// window, and its controls', placed below the box's caption bar, whose height the page's style
// sheet gives as --caption-height.
std::string BoxWindowStyles(const design::FormDesign& form);

}  // namespace grafolin::page
