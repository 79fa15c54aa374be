// SPDX-License-Identifier: MIT
// Writes the web page's index.html, style.css and manifest.webmanifest from the windows' design
// and the page's templates, design.json beside them for the page's test, and the page's script
// of the rules it shares with the C++ code, to be joined into grafolin.js:
//   grafolin_page_generator TEMPLATE_DIR OUTPUT_DIR RULES_SCRIPT
// TEMPLATE_DIR holds index.html.in, style.css.in and manifest.webmanifest.in, whose {{name}}
// places take the design.

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "design/form1_design.h"
#include "design/form2_design.h"
#include "design_json.h"
#include "page_markup.h"
#include "page_metadata.h"
#include "page_rules_script.h"
#include "page_styles.h"
#include "page_template.h"
#include "text_escapes.h"

namespace {

using namespace grafolin;

// Turns the design into one map of values for each template and hands each map to Generate, which
// reads the template, fills it and writes the result through WriteFile. The design's texts are
// escaped for the kind of file they land in before they enter a map, as HTML for the page and as
// JSON strings for the manifest. ReadFile fails silently and leaves the message to its caller,
// while WriteFile and Generate report on standard error and return false. The first failure ends
// the run, and files written before it stay.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file sets the failbit of text, as no character is inserted, but str() still returns
  // an empty string, so the file counts as read.
  text << in.rdbuf();
  return text.str();
}

// False after saying why not.
bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Closing flushes what is still buffered, so an error that shows only then, such as a full disk,
  // is in the stream's state before the test. A failed open is caught by the same test.
  out.close();
  if (!out) std::cerr << "grafolin_page_generator: cannot write " << path << "\n";
  return static_cast<bool>(out);
}

// The template filled with the values and written to the output; false after saying why not.
bool Generate(const std::string& templatePath, const std::string& outputPath,
              const std::map<std::string, std::string>& values) {
  const std::optional<std::string> text = ReadFile(templatePath);
  if (!text) {
    std::cerr << "grafolin_page_generator: cannot read " << templatePath << "\n";
    return false;
  }
  std::string problem;
  const std::optional<std::string> filled = page::FilledTemplate(*text, values, problem);
  // The output file is opened only after the whole template has been filled, so a template problem
  // leaves an earlier output as it was.
  if (!filled) {
    std::cerr << "grafolin_page_generator: " << templatePath << ": " << problem << "\n";
    return false;
  }
  return WriteFile(outputPath, *filled);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: grafolin_page_generator TEMPLATE_DIR OUTPUT_DIR RULES_SCRIPT\n";
    return 2;
  }
  const std::string templates = std::string(argv[1]) + "/";
  const std::string output = std::string(argv[2]) + "/";
  const design::FormDesign& form1 = design::kForm1;
  const design::FormDesign& form2 = design::kForm2;
  const design::BoxDesign& confirmation = design::kCloseConfirmation;

  const std::string description = page::PageDescription(form2);
  const std::string themeColor = page::ThemeColor(form1);
  const std::map<std::string, std::string> pageValues = {
      {"Form1.caption", page::HtmlEscaped(form1.caption)},
      {"Page.description", page::HtmlEscaped(description)},
      {"Page.themeColor", themeColor},
      {"Form1.menu", page::MenuMarkup(*form1.menu)},
      {"Form1.controls", page::ControlsMarkup(form1, page::PageWindow::Main)},
      {"CloseConfirmation.caption", page::HtmlEscaped(confirmation.caption)},
      {"CloseConfirmation.text", page::HtmlEscaped(confirmation.text)},
      {"Form2.caption", page::HtmlEscaped(form2.caption)},
      {"Form2.controls", page::ControlsMarkup(form2, page::PageWindow::Box)},
  };
  const std::map<std::string, std::string> styleValues = {
      {"Form1.styles", page::MainWindowStyles(form1)},
      {"Form2.styles", page::BoxWindowStyles(form2)},
      {"Form1.reflow", page::ReflowQuery(form1)},
  };
  const std::map<std::string, std::string> manifestValues = {
      {"Form1.caption", page::JsonString(form1.caption)},
      {"Page.description", page::JsonString(description)},
      {"Page.themeColor", page::JsonString(themeColor)},
  };
  const bool written =
      Generate(templates + "index.html.in", output + "index.html", pageValues) &&
      Generate(templates + "style.css.in", output + "style.css", styleValues) &&
      Generate(templates + "manifest.webmanifest.in", output + "manifest.webmanifest",
               manifestValues) &&
      WriteFile(output + "design.json", page::DesignJson({&form1, &form2}, confirmation)) &&
      WriteFile(argv[3], page::PageRulesScript());
  return written ? 0 : 1;
}
