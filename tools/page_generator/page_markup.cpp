// SPDX-License-Identifier: MIT
#include "page_markup.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "core/graph_description.h"
#include "page_ids.h"
#include "platform/catalogue/catalogue.h"
#include "text_escapes.h"

namespace grafolin::page {

namespace {

using design::Control;
using design::ControlKind;

constexpr std::string_view kIndent = "    ";

// The picture's keys, named as the window's tooltip names them.
constexpr std::string_view kPictureTitle =
    N_("Ctrl+C kopíruje graf, Ctrl+S ho uloží, Ctrl+P vytiskne.");

bool InTabOrder(const design::FormDesign& form, const Control& control) {
  return std::find(form.tabOrder.begin(), form.tabOrder.end(), control.name) != form.tabOrder.end();
}

// A tab order naming a control the window does not have is a fault in the design.
const Control& ControlNamed(const design::FormDesign& form, std::string_view name) {
  const auto found = std::find_if(form.controls.begin(), form.controls.end(),
                                  [name](const Control& c) { return c.name == name; });
  if (found == form.controls.end()) std::abort();
  return *found;
}

bool NamesNothing(const Control& c) {
  return (c.kind == ControlKind::Label || c.kind == ControlKind::Heading) && c.focusControl.empty();
}

// The page is read in its document order, which is therefore the tab order's: the window's title
// and texts that name no field first, then the controls Tab visits, each after the labels that
// name it, then the rest (the picture), each group in the designer's order.
std::vector<const Control*> DocumentOrder(const design::FormDesign& form) {
  std::vector<const Control*> order;
  for (const Control& control : form.controls) {
    if (NamesNothing(control) && !InTabOrder(form, control)) order.push_back(&control);
  }
  for (std::string_view name : form.tabOrder) {
    for (const Control& control : form.controls) {
      if (control.focusControl == name) order.push_back(&control);
    }
    order.push_back(&ControlNamed(form, name));
  }
  for (const Control& control : form.controls) {
    if (std::find(order.begin(), order.end(), &control) == order.end()) order.push_back(&control);
  }
  return order;
}

std::string Attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + HtmlEscaped(value) + "\"";
}

std::string Element(std::string_view tag, std::string attributes, std::string_view text) {
  return "<" + std::string(tag) + attributes + ">" + HtmlEscaped(text) + "</" + std::string(tag) +
         ">";
}

// A text the catalogue tells apart from its namesakes by a context (NC_) carries it, so that
// the page looks the text up under it.
std::string ContextAttribute(std::string_view text) {
  const std::size_t end = text.find('\004');
  return end == std::string_view::npos ? "" : Attribute("data-context", text.substr(0, end));
}

std::string ControlElement(const design::FormDesign& form, const Control& c, PageWindow window) {
  const std::string id = Attribute("id", ElementId(form, c.name));
  switch (c.kind) {
    case ControlKind::Label:
      if (c.focusControl.empty()) return Element("p", id, c.text);
      return Element("label", id + Attribute("for", ElementId(form, c.focusControl)), c.text);
    case ControlKind::Heading:
      return Element("h1", id, c.text);
    case ControlKind::Picture: {
      // What the picture shows, in words, which the page's script keeps up after every command.
      const std::string description = ElementId(form, c.name) + "Description";
      return Element("canvas",
                     id + Attribute("width", std::to_string(c.bounds.width)) +
                         Attribute("height", std::to_string(c.bounds.height)) +
                         Attribute("role", "img") + Attribute("aria-label", c.accessibleName) +
                         Attribute("aria-describedby", description) +
                         Attribute("title", kPictureTitle),
                     "") +
             "\n" + std::string(kIndent) +
             Element("p", Attribute("id", description) + " hidden", kEmptyPictureDescription);
    }
    case ControlKind::Field:
      // Phone keyboards are told to leave the numbers as typed: no capitals, no corrections.
      return "<input" + id + Attribute("type", "text") + Attribute("value", c.text) +
             Attribute("autocomplete", "off") + Attribute("autocapitalize", "off") +
             Attribute("autocorrect", "off") + Attribute("spellcheck", "false") + ">";
    case ControlKind::Button:
      return Element("button",
                     id +
                         (window == PageWindow::Main ? Attribute("type", "button")
                                                     : Attribute("value", "close")) +
                         ContextAttribute(c.text),
                     Tr(c.text));
    case ControlKind::Memo: {
      // The parser drops a newline straight after the start tag, so one that begins the text
      // needs another before it.
      const std::string leading = c.text.starts_with('\n') ? "\n" : "";
      // A memo is named by its window's caption, which the page's box template gives this id.
      return "<textarea" + id + Attribute("aria-labelledby", std::string(form.name) + "Caption") +
             Attribute("spellcheck", "false") + ">" + leading + HtmlEscaped(c.text) + "</textarea>";
    }
  }
  std::abort();
}

}  // namespace

std::string ControlsMarkup(const design::FormDesign& form, PageWindow window) {
  std::string markup;
  for (const Control* control : DocumentOrder(form)) {
    markup.append(kIndent).append(ControlElement(form, *control, window)).append("\n");
  }
  return markup;
}

std::string MenuMarkup(const design::Menu& menu) {
  std::string markup = "  <nav" + Attribute("id", menu.name) + " class=\"menu-bar\">\n";
  for (const design::MenuItem& item : menu.items) {
    const std::size_t amp = item.caption.find('&');
    std::string caption;
    std::string shortcut;
    if (amp == std::string_view::npos || amp + 1 == item.caption.size()) {
      caption = HtmlEscaped(item.caption);
    } else {
      const std::string_view key = item.caption.substr(amp + 1, 1);
      caption = HtmlEscaped(item.caption.substr(0, amp)) + "<u>" + HtmlEscaped(key) + "</u>" +
                HtmlEscaped(item.caption.substr(amp + 2));
      shortcut = Attribute(
          "aria-keyshortcuts",
          "Alt+" +
              std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])))));
    }
    // The menu is reached with its Alt key, not with Tab.
    markup.append(kIndent).append("<button type=\"button\"" + Attribute("id", item.name) +
                                  shortcut + " tabindex=\"-1\">" + caption + "</button>\n");
  }
  return markup + "  </nav>\n";
}

}  // namespace grafolin::page
