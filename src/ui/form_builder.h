// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QFont>
#include <QRect>
#include <QWidget>
#include <cstdlib>
#include <map>
#include <string_view>

#include "design/window_design.h"
#include "platform/widgets/form.h"

namespace grafolin {

// A window's controls and menu items as its design made them, by the designer's names.
class DesignedControls {
 public:
  // The control of that name, which must be of that class.
  template <typename Control>
  Control* Get(std::string_view name) const {
    auto* control = dynamic_cast<Control*>(At(controls_, name));
    if (!control) std::abort();
    return control;
  }
  QAction* Action(std::string_view name) const { return At(actions_, name); }

 private:
  friend DesignedControls BuildFromDesign(Form& form, const design::FormDesign& design);

  // A name missing from the design is a fault in the program, not in anything the user did.
  template <typename Value>
  static Value* At(const std::map<std::string_view, Value*>& made, std::string_view name) {
    const auto found = made.find(name);
    if (found == made.end()) std::abort();
    return found->second;
  }

  std::map<std::string_view, QWidget*> controls_;
  std::map<std::string_view, QAction*> actions_;
};

QRect ToQRect(const design::Bounds& bounds);
QFont ToQFont(const design::Font& font);

// Makes the form's menu and controls as its design has them: named, placed, sized, with their
// texts, fonts and colours, in the designed tab order, each field named for screen readers by
// the label that names it.
DesignedControls BuildFromDesign(Form& form, const design::FormDesign& design);

}  // namespace grafolin
