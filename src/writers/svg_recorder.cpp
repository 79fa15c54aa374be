// SPDX-License-Identifier: MIT
#include "writers/svg_recorder.h"

#include <charconv>
#include <cstdio>

#include "platform/raster/builtin_font.h"
#include "writers/xml_text.h"

namespace grafolin {
namespace {

void AppendNumber(std::string& svg, double value) {
  char text[48];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
  std::string_view digits(text, static_cast<std::size_t>(end - text));
  if (digits.find('.') != std::string_view::npos) {
    digits.remove_suffix(digits.size() - 1 - digits.find_last_not_of('0'));
    if (digits.back() == '.') digits.remove_suffix(1);
  }
  svg += digits == "-0" ? "0" : digits;
}

void AppendInt(std::string& svg, long long value) {
  svg += std::to_string(value);
}

void AppendColor(std::string& svg, Color color) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(color & 0xFFFFFF));
  svg += hex;
}

}  // namespace

void SvgRecorder::AppendStroke(std::string& svg, const Stroke& stroke) {
  if (stroke.IsDot()) return AppendBox(svg, stroke.DotBox());
  svg += "<path fill=\"none\" stroke=\"#000\" stroke-width=\"";
  AppendInt(svg, stroke.penWidth);
  svg += "\" d=\"";
  char separator = 'M';
  stroke.ForEachPathPoint([&](FinePoint point) {
    svg += separator;
    separator = ' ';
    AppendNumber(svg, point.x);
    svg += ' ';
    AppendNumber(svg, point.y);
  });
  svg += "\"/>\n";
}

void SvgRecorder::AppendLabel(std::string& svg, const Label& label) {
  if (label.width <= 0) return;
  AppendBox(svg, {label.topLeft.x, label.topLeft.y, label.topLeft.x + label.width,
                  label.topLeft.y + label.height, label.boxColor});
  svg += "<text x=\"";
  AppendInt(svg, label.topLeft.x);
  svg += "\" y=\"";
  AppendInt(svg, static_cast<long long>(label.topLeft.y) +
                     BuiltinFont::Nearest(label.pixelSize).Ascent());
  svg += "\" font-size=\"";
  AppendInt(svg, label.pixelSize);
  svg += "\" fill=\"";
  AppendColor(svg, label.textColor);
  svg += "\">";
  AppendXmlText(svg, label.text);
  svg += "</text>\n";
}

void SvgRecorder::AppendBox(std::string& svg, const Box& box) {
  if (box.right <= box.left || box.bottom <= box.top) return;
  svg += "<rect x=\"";
  AppendInt(svg, box.left);
  svg += "\" y=\"";
  AppendInt(svg, box.top);
  svg += "\" width=\"";
  AppendInt(svg, static_cast<long long>(box.right) - box.left);
  svg += "\" height=\"";
  AppendInt(svg, static_cast<long long>(box.bottom) - box.top);
  svg += "\" fill=\"";
  AppendColor(svg, box.color);
  svg += "\"/>\n";
}

bool SvgRecorder::Write(std::ostream& out) const {
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
  svg += " width=\"";
  AppendInt(svg, Width());
  svg += "\" height=\"";
  AppendInt(svg, Height());
  svg += "\" viewBox=\"0 0 ";
  AppendInt(svg, Width());
  svg += ' ';
  AppendInt(svg, Height());
  // The strokes' ends and joins, and the labels' face, are the same throughout.
  svg +=
      "\" font-family=\"DejaVu Sans\" xml:space=\"preserve\" stroke-linecap=\"square\" "
      "stroke-linejoin=\"round\">\n";
  AppendBox(svg, {0, 0, Width(), Height(), kWhite});
  for (const Operation& operation : Operations()) {
    if (const auto* stroke = std::get_if<Stroke>(&operation)) AppendStroke(svg, *stroke);
    if (const auto* label = std::get_if<Label>(&operation)) AppendLabel(svg, *label);
    if (const auto* box = std::get_if<Box>(&operation)) AppendBox(svg, *box);
  }
  svg += "</svg>\n";
  return static_cast<bool>(out.write(svg.data(), static_cast<std::streamsize>(svg.size())).flush());
}

}  // namespace grafolin
