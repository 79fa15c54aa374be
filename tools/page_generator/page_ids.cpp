// SPDX-License-Identifier: MIT
#include "page_ids.h"

#include <algorithm>

#include "design/form1_design.h"

namespace grafolin::page {

// The main window is recognised by its address, not by its name, so a copy of kForm1 would have
// its controls' ids prefixed as if they were another window's.
std::string ElementId(const design::FormDesign& form, std::string_view controlName) {
  const bool sharedWithTheMainWindow =
      &form != &design::kForm1 &&
      std::any_of(design::kForm1.controls.begin(), design::kForm1.controls.end(),
                  [controlName](const design::Control& c) { return c.name == controlName; });
  std::string id = sharedWithTheMainWindow ? std::string(form.name) : std::string();
  return id.append(controlName);
}

}  // namespace grafolin::page
