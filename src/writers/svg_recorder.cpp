// SPDX-License-Identifier: MIT
#include "writers/svg_recorder.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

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

long long Steps(Point from, Point to) {
  return std::max(std::llabs(static_cast<long long>(to.x) - from.x),
                  std::llabs(static_cast<long long>(to.y) - from.y));
}

// Whether b -> c goes on in the direction a -> b, so that b adds nothing to the path.
bool GoesStraightOn(Point a, Point b, Point c) {
  const long long abx = static_cast<long long>(b.x) - a.x, aby = static_cast<long long>(b.y) - a.y;
  const long long bcx = static_cast<long long>(c.x) - b.x, bcy = static_cast<long long>(c.y) - b.y;
  return abx * bcy == aby * bcx && abx * bcx + aby * bcy > 0;
}

}  // namespace

void SvgRecorder::Line(Point from, Point to, int penWidth) {
  if (from == to) return;  // marks no pixel
  if (!operations_.empty()) {
    if (auto* stroke = std::get_if<Stroke>(&operations_.back());
        stroke != nullptr && stroke->penWidth == penWidth && stroke->points.back() == from) {
      std::vector<Point>& points = stroke->points;
      if (points.size() >= 2 && GoesStraightOn(points[points.size() - 2], from, to)) {
        points.back() = to;
      } else {
        points.push_back(to);
      }
      return;
    }
  }
  operations_.emplace_back(Stroke{penWidth, {from, to}});
}

void SvgRecorder::Text(Point topLeft, int width, int height, std::string_view text, int pixelSize,
                       Color textColor, Color boxColor) {
  operations_.emplace_back(
      Label{topLeft, width, height, std::string(text), pixelSize, textColor, boxColor});
}

void SvgRecorder::Fill(int left, int top, int right, int bottom, Color color) {
  operations_.emplace_back(Box{left, top, right, bottom, color});
}

// A stroke runs through the centres of its pixels (pixel (x, y) is the square from x to x + 1)
// with square caps half a pen wide, so it ends at the centre of the last pixel it marks: one
// step short of the last line's end, which the canvas leaves out.
void SvgRecorder::AppendStroke(std::string& svg, const Stroke& stroke) {
  const std::vector<Point>& points = stroke.points;
  const Point from = points[points.size() - 2];
  const Point to = points.back();
  const double kept =
      static_cast<double>(Steps(from, to) - 1) / static_cast<double>(Steps(from, to));
  const double endX = from.x + (to.x - from.x) * kept;
  const double endY = from.y + (to.y - from.y) * kept;

  // A single pixel has no direction for its caps to follow, so it is the pen's square.
  if (points.size() == 2 && kept == 0) {
    const Box square{from.x - stroke.penWidth / 2, from.y - stroke.penWidth / 2,
                     from.x - stroke.penWidth / 2 + stroke.penWidth,
                     from.y - stroke.penWidth / 2 + stroke.penWidth, kBlack};
    AppendBox(svg, square);
    return;
  }
  svg += "<path fill=\"none\" stroke=\"#000\" stroke-width=\"";
  AppendInt(svg, stroke.penWidth);
  svg += "\" d=\"";
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    svg += i == 0 ? "M" : " ";
    AppendNumber(svg, points[i].x + 0.5);
    svg += ' ';
    AppendNumber(svg, points[i].y + 0.5);
  }
  svg += ' ';
  AppendNumber(svg, endX + 0.5);
  svg += ' ';
  AppendNumber(svg, endY + 0.5);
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
  AppendInt(svg, width_);
  svg += "\" height=\"";
  AppendInt(svg, height_);
  svg += "\" viewBox=\"0 0 ";
  AppendInt(svg, width_);
  svg += ' ';
  AppendInt(svg, height_);
  // The strokes' ends and joins, and the labels' face, are the same throughout.
  svg +=
      "\" font-family=\"DejaVu Sans\" xml:space=\"preserve\" stroke-linecap=\"square\" "
      "stroke-linejoin=\"round\">\n";
  AppendBox(svg, {0, 0, width_, height_, kWhite});
  for (const auto& operation : operations_) {
    if (const auto* stroke = std::get_if<Stroke>(&operation)) AppendStroke(svg, *stroke);
    if (const auto* label = std::get_if<Label>(&operation)) AppendLabel(svg, *label);
    if (const auto* box = std::get_if<Box>(&operation)) AppendBox(svg, *box);
  }
  svg += "</svg>\n";
  return static_cast<bool>(out.write(svg.data(), static_cast<std::streamsize>(svg.size())).flush());
}

}  // namespace grafolin
