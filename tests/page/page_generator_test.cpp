// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "design/form1_design.h"
#include "design/form2_design.h"
#include "page_ids.h"
#include "page_markup.h"
#include "page_metadata.h"
#include "page_rules_script.h"
#include "page_template.h"
#include "text_escapes.h"

namespace grafolin::page {
namespace {

TEST(PageTemplateTest, FillsEveryPlaceOrSaysWhatDoesNotMatch) {
  // The value of b looks like a place itself. It must come out verbatim, which shows that inserted
  // text is not scanned again, and the <1> of a shows that values are not escaped here.
  const std::map<std::string, std::string> values = {{"a", "<1>"}, {"b", "{{a}}"}};
  // A template and its values must match both ways: a place without a value is refused, and so is
  // a value without a place. The last text places both values first, so the unclosed braces are
  // the one thing wrong with it.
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
    // Checked for filled templates too, where the problem must stay empty.
    EXPECT_EQ(problem, c.problem);
  }
}

TEST(TextEscapesTest, TextsKeepEveryCharacterInHtmlAndJson) {
  EXPECT_EQ(HtmlEscaped("a<b> & \"c\"  ž "), "a&lt;b&gt; &amp; &quot;c&quot;  ž ");
  EXPECT_EQ(JsonString("\"\\\n\x01 ž  "), "\"\\\"\\\\\\n\\u0001 ž  \"");
}

// The page's tab order and reading order are its document order: texts naming nothing, then the
// controls Tab visits in its order, each after its label, then the picture.
TEST(PageMarkupTest, ControlsAreWrittenInTheTabKeysOrderWithTheirLabels) {
  constexpr design::Control kControls[] = {
      {.name = "Label9",
       .kind = design::ControlKind::Label,
       .bounds = {0, 0, 9, 9},
       .text = "n",
       .focusControl = "Second"},
      {.name = "Picture9",
       .kind = design::ControlKind::Picture,
       .bounds = {0, 0, 9, 9},
       .accessibleName = "P"},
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
            "    <p id=\"Caption\">&amp;</p>\n"
            "    <button id=\"First\" type=\"button\">b</button>\n"
            "    <label id=\"Label9\" for=\"Second\">n</label>\n"
            "    <input id=\"Second\" type=\"text\" value=\"\" autocomplete=\"off\" "
            "autocapitalize=\"off\" autocorrect=\"off\" spellcheck=\"false\">\n"
            "    <canvas id=\"Picture9\" width=\"9\" height=\"9\" role=\"img\" aria-label=\"P\" "
            "aria-describedby=\"Picture9Description\" "
            "title=\"Ctrl+C kopíruje graf, Ctrl+S ho uloží, Ctrl+P vytiskne.\"></canvas>\n"
            "    <p id=\"Picture9Description\" hidden>Graf je prázdný.</p>\n");
}

TEST(PageMarkupTest, MenuItemsShowAndTakeTheirAltKeys) {
  constexpr design::MenuItem kItems[] = {{.name = "Soubor1", .caption = "&soubor <1>"}};
  // The & marks the letter after it and is not shown: that s is underlined as written but named in
  // upper case in Alt+S. The rest of the caption is escaped, so <1> stays text.
  EXPECT_EQ(MenuMarkup({.name = "Menu9", .items = kItems}),
            "  <nav id=\"Menu9\" class=\"menu-bar\">\n"
            "    <button type=\"button\" id=\"Soubor1\" aria-keyshortcuts=\"Alt+S\" "
            "tabindex=\"-1\"><u>s</u>oubor &lt;1&gt;</button>\n"
            "  </nav>\n");
}

// Both windows have a Button1, and an element id must be unique in the page.
TEST(PageIdsTest, AnotherWindowsControlsSharingAMainWindowNameGetTheirWindowsName) {
  EXPECT_EQ(ElementId(design::kForm2, "Button1"), "Form2Button1");
  // Memo1 has no namesake in the main window, so it keeps its bare name.
  EXPECT_EQ(ElementId(design::kForm2, "Memo1"), "Memo1");
}

// Search results and installed apps show the About text's first paragraph on one line.
TEST(PageMetadataTest, TheDescriptionIsTheAboutTextsFirstParagraphAndTheThemeTheHeadings) {
  // This reads the real design of the second window, so rewording the first paragraph of its text
  // means changing the expected string too.
  EXPECT_EQ(PageDescription(design::kForm2),
            "Program vykresluje grafy mocninných funkcí pro kladná n. Meze na ose x je nutno "
            "volit symetricky, meze na ose y se dopočítávají automaticky.");
  EXPECT_EQ(ThemeColor(design::kForm1), "#c0c0c0");
}

// The fields' controls are in the core's order of the fields: each is the one its label, the
// design's "Zadejte n" ... "Xmax", moves the focus to; the page's scripts get that order and the
// Draw's answers from the script written here.
TEST(PageRulesScriptTest, FieldsComeInTheCoresOrderAndTheDrawsAnswersByName) {
  const char* const labels[] = {"Zadejte n", "Zadejte a", "Xmin", "Xmax"};
  const auto& controls = design::kForm1.controls;
  for (std::size_t field = 0; field < design::kFieldControls.size(); ++field) {
    const auto label = std::find_if(controls.begin(), controls.end(), [&](const auto& control) {
      return control.focusControl == design::kFieldControls[field];
    });
    ASSERT_NE(label, controls.end()) << design::kFieldControls[field];
    EXPECT_EQ(label->text, labels[field]);
  }
  const std::string script = PageRulesScript();
  EXPECT_NE(script.find("export const FIELD_CONTROLS = [\"Edit1\", \"Edit2\", \"Edit4\", "
                        "\"Edit5\"];\n"),
            std::string::npos)
      << script;
  EXPECT_NE(script.find("export const DRAW_OUTCOMES = [\"drawn\", \"rejected\", \"fault\"];\n"),
            std::string::npos)
      << script;
}

}  // namespace
}  // namespace grafolin::page
