// SPDX-License-Identifier: MIT
#include "design_json.h"

#include <cstdio>

#include "page_ids.h"
#include "platform/catalogue/catalogue.h"
#include "text_escapes.h"

namespace grafolin::page {

namespace {

// Turns the design structures into one JSON text by plain string joining, from the inside out: the
// small helpers render a number, bounds, font or colour, ControlJson and MenuJson combine those,
// FormJson gathers a window, and DesignJson wraps the windows and the confirmation box. Member
// escapes only the name; its second argument must already be JSON, so a text has to pass through
// JsonString first. Nothing is parsed or checked afterwards, so a raw text passed as a value would
// break the whole document.
std::string Member(std::string_view name, std::string_view json) {
  return JsonString(name) + ": " + std::string(json);
}

// The opening brace is the one character present before the first member, so a size above 1 means
// that a comma is due. An empty list gives {}.
std::string Object(std::initializer_list<std::string> members) {
  std::string json = "{";
  for (const std::string& member : members) {
    if (json.size() > 1) json += ", ";
    json += member;
  }
  return json + "}";
}

std::string Number(int value) {
  return std::to_string(value);
}

std::string BoundsJson(const design::Bounds& b) {
  return Object({Member("left", Number(b.left)), Member("top", Number(b.top)),
                 Member("width", Number(b.width)), Member("height", Number(b.height))});
}

std::string FontJson(const design::Font& font) {
  return Object({Member("pixelHeight", Number(font.pixelHeight)),
                 Member("bold", font.bold ? "true" : "false")});
}

// The mask keeps 24 bits, so the value never needs more than six digits, and with the # and the
// closing zero it fills the eight bytes exactly: 0xFF becomes "#0000ff".
std::string ColorJson(const std::optional<design::Rgb>& rgb) {
  if (!rgb) return "null";
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(*rgb & 0xFFFFFFu));
  return JsonString(hex);
}

// The switch has no default, which lets a compiler warn when a new kind is not handled. A value
// outside the enumeration gives an empty name.
std::string KindName(design::ControlKind kind) {
  switch (kind) {
    case design::ControlKind::Label:
      return "label";
    case design::ControlKind::Heading:
      return "heading";
    case design::ControlKind::Picture:
      return "picture";
    case design::ControlKind::Field:
      return "field";
    case design::ControlKind::Button:
      return "button";
    case design::ControlKind::Memo:
      return "memo";
  }
  return "";
}

// A control without a font of its own is given the window's, so the reader never has to look it
// up, while an unset colour stays null. Both ids come from ElementId, the function the markup and
// the styles use, so they match the page's.
std::string ControlJson(const design::FormDesign& form, const design::Control& c) {
  return Object({
      Member("name", JsonString(c.name)),
      Member("id", JsonString(ElementId(form, c.name))),
      Member("kind", JsonString(KindName(c.kind))),
      Member("bounds", BoundsJson(c.bounds)),
      Member("text", JsonString(Tr(c.text))),
      Member("font", FontJson(c.font.value_or(form.font))),
      Member("textColor", ColorJson(c.textColor)),
      Member("background", ColorJson(c.background)),
      Member("focusControl",
             c.focusControl.empty() ? "null" : JsonString(ElementId(form, c.focusControl))),
      Member("accessibleName", JsonString(c.accessibleName)),
  });
}

// A window without a menu gives null, which differs from a menu without items, whose items are [].
std::string MenuJson(const std::optional<design::Menu>& menu) {
  if (!menu) return "null";
  std::string items;
  for (const design::MenuItem& item : menu->items) {
    if (!items.empty()) items += ", ";
    items +=
        Object({Member("id", JsonString(item.name)), Member("caption", JsonString(item.caption))});
  }
  return Object({Member("id", JsonString(menu->name)), Member("items", "[" + items + "]")});
}

std::string FormJson(const design::FormDesign& form) {
  std::string controls;
  for (const design::Control& control : form.controls) {
    // Only the first control goes without a leading comma; an empty list still gives a valid
    // array, with just a line break in it.
    controls += (controls.empty() ? "\n      " : ",\n      ") + ControlJson(form, control);
  }
  std::string tabOrder;
  for (std::string_view name : form.tabOrder) {
    if (!tabOrder.empty()) tabOrder += ", ";
    // The tab order is written as element ids, not designer's names, so its entries can be matched
    // with the controls' id members.
    tabOrder += JsonString(ElementId(form, name));
  }
  return Object({
      Member("caption", JsonString(form.caption)),
      Member("bounds", BoundsJson(form.bounds)),
      Member("clientWidth", Number(form.clientWidth)),
      Member("clientHeight", Number(form.clientHeight)),
      Member("font", FontJson(form.font)),
      Member("menu", MenuJson(form.menu)),
      Member("controls", "[" + controls + "\n    ]"),
      Member("tabOrder", "[" + tabOrder + "]"),
  });
}

}  // namespace

// The pointers must not be null, and the windows' names must differ, since each becomes a key of
// the forms object.
std::string DesignJson(std::initializer_list<const design::FormDesign*> forms,
                       const design::BoxDesign& closeConfirmation) {
  std::string formsJson;
  for (const design::FormDesign* form : forms) {
    formsJson += (formsJson.empty() ? "\n    " : ",\n    ") + Member(form->name, FormJson(*form));
  }
  // JSON has no comments, so the licence and the file's source are members of their own.
  return "{\n  " + Member("SPDX-License-Identifier", JsonString("MIT")) + ",\n  " +
         Member("generatedBy", JsonString("tools/page_generator from the windows' design, "
                                          "src/design/form1_design.cpp and form2_design.cpp")) +
         ",\n  " + Member("forms", "{" + formsJson + "\n  }") + ",\n  " +
         Member("closeConfirmation",
                Object({Member("caption", JsonString(closeConfirmation.caption)),
                        Member("text", JsonString(closeConfirmation.text))})) +
         "\n}\n";
}

}  // namespace grafolin::page
