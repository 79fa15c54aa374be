// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The windows' design as data, in standard C++ only: the window builds its controls from it and
// the web page is generated from it, so a text, place or colour is written once for both faces.

namespace grafolin::design {

// Logical pixels: a control's place in its window's client area, a window's on the screen with
// its frame.
struct Bounds {
  int left;
  int top;
  int width;
  int height;
};

struct Font {
  int pixelHeight;
  bool bold = false;
};

// 0xRRGGBB.
using Rgb = std::uint32_t;

enum class ControlKind {
  // A line of text whose box has its designed size, grown only where the text would not fit.
  Label,
  // The label that titles the window.
  Heading,
  Picture,
  // A one-line text field.
  Field,
  Button,
  // A text of several lines the user may edit.
  Memo,
};

struct Control {
  std::string_view name;
  ControlKind kind;
  Bounds bounds;
  // UTF-8: a label's or button's caption, a field's or memo's starting text.
  std::string_view text = {};
  // Unset: the window's font.
  std::optional<Font> font = std::nullopt;
  // Unset: the desktop's colour for the kind of control.
  std::optional<Rgb> textColor = std::nullopt;
  std::optional<Rgb> background = std::nullopt;
  // A label that names a field: the field's name, which screen readers then give the field.
  std::string_view focusControl = {};
  // What screen readers call a control that has no text of its own.
  std::string_view accessibleName = {};
};

// The caption's "&" comes before the letter that Alt chooses the item with.
struct MenuItem {
  std::string_view name;
  std::string_view caption;
};

struct Menu {
  std::string_view name;
  std::span<const MenuItem> items;
};

struct FormDesign {
  std::string_view name;
  std::string_view caption;
  // On the screen, frame included.
  Bounds bounds;
  // The client area below the menu, which the controls are placed on.
  int clientWidth;
  int clientHeight;
  Font font;
  std::optional<Menu> menu = std::nullopt;
  // In the designer's order, which is the order they are drawn in.
  std::span<const Control> controls;
  // The names of the controls the Tab key visits, in its order.
  std::span<const std::string_view> tabOrder = {};
};

// A box's caption and text.
struct BoxDesign {
  std::string_view caption;
  std::string_view text;
};

}  // namespace grafolin::design
