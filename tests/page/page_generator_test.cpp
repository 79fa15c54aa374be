// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "page_ids.h"
#include "page_markup.h"
#include "page_template.h"
#include "text_escapes.h"
#include "ui/form2_design.h"

namespace grafolin::page {
namespace {

TEST(PageTemplateTest, FillsEveryPlaceOrSaysWhatDoesNotMatch) {
  const std::map<std::string, std::string> values = {{"a", "<1>"}, {"b", "{{a}}"}};
  const struct {
    const char* text;
    const char* filled;  // null: refused
    const char* problem;
  } cases[] = {
      {"x{{a}}y{{b}}z{{a}}", "x<1>y{{a}}z<1>", ""},
      {"{{a}} {{c}} {{b}}", nullptr, "no value for {{c}}"},
      {"{{a}} only", nullptr, "no place for {{b}}"},
      {"{{a}}{{b}} {{a", nullptr, "an unclosed {{"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string problem;
    const std::optional<std::string> filled = FilledTemplate(c.text, values, problem);
    if (c.filled) {
      EXPECT_EQ(filled, std::optional<std::string>(c.filled));
    } else {
      EXPECT_FALSE(filled);
    }
    EXPECT_EQ(problem, c.problem);
  }
}

TEST(TextEscapesTest, TextsKeepEveryCharacterInHtmlAndJson) {
  EXPECT_EQ(HtmlEscaped("a<b> & \"c\"  ž "), "a&lt;b&gt; &amp; &quot;c&quot;  ž ");
  EXPECT_EQ(JsonString("\"\\\n\x01 ž  "), "\"\\\"\\\\\\n\\u0001 ž  \"");
}

// The page's tab order is its document order: the controls Tab visits are written in its order,
// in the places the designer's order gives such controls.
TEST(PageMarkupTest, ControlsTheTabKeyVisitsAreWrittenInItsOrder) {
  constexpr design::Control kControls[] = {
      {.name = "Second", .kind = design::ControlKind::Field, .bounds = {0, 0, 9, 9}},
      {.name = "Caption", .kind = design::ControlKind::Label, .bounds = {0, 0, 9, 9}, .text = "&"},
      {.name = "First", .kind = design::ControlKind::Button, .bounds = {0, 0, 9, 9}, .text = "b"},
  };
  constexpr std::string_view kTabOrder[] = {"First", "Second"};
  const design::FormDesign form = {.name = "Form9",
                                   .caption = "",
                                   .bounds = {0, 0, 9, 9},
                                   .clientWidth = 9,
                                   .clientHeight = 9,
                                   .font = {.pixelHeight = 11},
                                   .controls = kControls,
                                   .tabOrder = kTabOrder};
  EXPECT_EQ(ControlsMarkup(form, PageWindow::Main),
            "    <button id=\"First\" type=\"button\">b</button>\n"
            "    <p id=\"Caption\">&amp;</p>\n"
            "    <input id=\"Second\" type=\"text\" value=\"\" autocomplete=\"off\" "
            "spellcheck=\"false\">\n");
}

TEST(PageMarkupTest, MenuItemsShowAndTakeTheirAltKeys) {
  constexpr design::MenuItem kItems[] = {{.name = "Soubor1", .caption = "&soubor <1>"}};
  EXPECT_EQ(MenuMarkup({.name = "Menu9", .items = kItems}),
            "  <nav id=\"Menu9\" class=\"menu-bar\">\n"
            "    <button type=\"button\" id=\"Soubor1\" aria-keyshortcuts=\"Alt+S\" "
            "tabindex=\"-1\"><u>s</u>oubor &lt;1&gt;</button>\n"
            "  </nav>\n");
}

// Both windows have a Button1, and an element id must be unique in the page.
TEST(PageIdsTest, AnotherWindowsControlsSharingAMainWindowNameGetTheirWindowsName) {
  EXPECT_EQ(ElementId(design::kForm2, "Button1"), "Form2Button1");
  EXPECT_EQ(ElementId(design::kForm2, "Memo1"), "Memo1");
}

}  // namespace
}  // namespace grafolin::page
