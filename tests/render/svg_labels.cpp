// SPDX-License-Identifier: MIT
#include "svg_labels.h"

#include <stdexcept>
#include <string_view>
#include <utility>

namespace grafolin {
namespace {

// Picks the text elements out of an SVG by plain string search, without an XML parser, and returns
// the words, position and font size of each. SvgLabels cuts out the opening tag and the content,
// Attribute reads integers from the tag and Unescaped decodes the content. A missing attribute or
// end throws, so a malformed label is not passed over.
int Attribute(std::string_view tag, std::string_view name) {
  // The leading space keeps "x" from matching the end of a longer attribute name.
  const std::string key = " " + std::string(name) + "=\"";
  const std::size_t at = tag.find(key);
  if (at == std::string_view::npos) throw std::runtime_error("no " + key + " in a <text>");
  return std::stoi(std::string(tag.substr(at + key.size())));
}

// The entities the writer uses for markup characters; anything else stays as it is, so that a
// character written as something else shows as a difference.
std::string Unescaped(std::string_view xml) {
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'}};
  std::string text;
  // One pass, so a decoded character is not decoded again: "&amp;lt;" gives "&lt;".
  for (std::size_t at = 0; at < xml.size();) {
    bool replaced = false;
    for (const auto& [entity, character] : kEntities) {
      if (xml.substr(at, entity.size()) != entity) continue;
      text += character;
      at += entity.size();
      replaced = true;
      break;
    }
    if (!replaced) text += xml[at++];
  }
  return text;
}

}  // namespace

std::vector<SvgLabel> SvgLabels(const std::string& svg) {
  std::vector<SvgLabel> labels;
  for (std::size_t start = svg.find("<text "); start != std::string::npos;
       start = svg.find("<text ", start + 1)) {
    // When no ">" is found, npos + 1 wraps to 0, which the check below catches.
    const std::size_t contentStart = svg.find('>', start) + 1;
    const std::size_t contentEnd = svg.find("</text>", contentStart);
    if (contentStart == 0 || contentEnd == std::string::npos)
      throw std::runtime_error("a <text> without its end");
    const std::string_view tag(svg.data() + start, contentStart - start);
    labels.push_back(
        {Unescaped(std::string_view(svg).substr(contentStart, contentEnd - contentStart)),
         Attribute(tag, "x"), Attribute(tag, "y"), Attribute(tag, "font-size")});
  }
  return labels;
}

}  // namespace grafolin
