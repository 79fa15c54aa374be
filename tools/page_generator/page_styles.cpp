// SPDX-License-Identifier: MIT
#include "page_styles.h"

#include <cstdio>

#include "page_ids.h"

namespace grafolin::page {

namespace {

using design::Control;
using design::ControlKind;

std::string Px(int pixels) {
  return std::to_string(pixels) + "px";
}

std::string CssColor(design::Rgb rgb) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFFu));
  return hex;
}

std::string FontDeclarations(const design::Font& font) {
  return " font-size: " + Px(font.pixelHeight) +
         "; font-weight: " + (font.bold ? "bold" : "normal") + ";";
}

std::string Rule(std::string_view selector, std::string_view declarations) {
  return std::string(selector) + " {" + std::string(declarations) + " }\n";
}

// top is the control's top in the page's box, which for a box lies below its caption bar.
std::string ControlRule(const design::FormDesign& form, const Control& c, std::string_view top) {
  const bool isLabel = c.kind == ControlKind::Label || c.kind == ControlKind::Heading;
  std::string declarations = " left: " + Px(c.bounds.left) + "; top: " + std::string(top) + ";";
  if (isLabel) {
    declarations += " min-width: " + Px(c.bounds.width) + "; min-height: " + Px(c.bounds.height) +
                    "; line-height: " + Px(c.bounds.height) + ";";
  } else {
    declarations += " width: " + Px(c.bounds.width) + "; height: " + Px(c.bounds.height) + ";";
  }
  if (c.font) declarations += FontDeclarations(*c.font);
  if (c.textColor) declarations += " color: " + CssColor(*c.textColor) + ";";
  if (c.background) declarations += " background: " + CssColor(*c.background) + ";";
  return Rule("#" + ElementId(form, c.name), declarations);
}

}  // namespace

std::string MainWindowStyles(const design::FormDesign& form) {
  // The main window's font is the page's, so the message boxes take it too.
  std::string css = Rule("body", FontDeclarations(form.font));
  css += Rule("#" + std::string(form.name), " width: " + Px(form.clientWidth) + ";");
  css +=
      Rule("#" + std::string(form.name) + " > .client", " height: " + Px(form.clientHeight) + ";");
  for (const Control& control : form.controls)
    css += ControlRule(form, control, Px(control.bounds.top));
  return css;
}

std::string ReflowQuery(const design::FormDesign& form) {
  // A finger needs larger controls and texts than the design's wherever the design would fit,
  // so a touch screen is laid out afresh at every size, and a mouse only below the design.
  return "(width < " + Px(form.clientWidth) + "), (pointer: coarse)";
}

std::string BoxWindowStyles(const design::FormDesign& form) {
  // Placed as designed where that fits; where it does not, moved into the window as far as
  // needed and, on a smaller one, made as small as the window, its content then scrolling.
  const std::string width = Px(form.bounds.width);
  const std::string height = Px(form.bounds.height);
  std::string css = Rule("#" + std::string(form.name),
                         " left: " + Px(form.bounds.left) + "; top: " + Px(form.bounds.top) +
                             "; left: clamp(0px, 100% - " + width + ", " + Px(form.bounds.left) +
                             "); top: clamp(0px, 100% - " + height + ", " + Px(form.bounds.top) +
                             "); width: min(" + width + ", 100%); height: min(" + height +
                             ", 100%);" + FontDeclarations(form.font));
  for (const Control& control : form.controls) {
    css +=
        ControlRule(form, control, "calc(var(--caption-height) + " + Px(control.bounds.top) + ")");
  }
  return css;
}

}  // namespace grafolin::page
