// SPDX-License-Identifier: MIT
#include "writers/svg_recorder.h"

#include <cstdio>

#include "platform/raster/builtin_font.h"
#include "writers/svg_path_data.h"
#include "writers/xml_text.h"

namespace grafolin {
namespace {

// Builds the SVG text of the recorded operations. Write opens the document, paints the white
// ground and walks the operations in order: a run of filled boxes in one colour goes to
// AppendBoxes, a run of strokes with one pen to AppendStrokes, and a label to AppendLabel. Only
// neighbours are joined, so what was drawn later still covers what came before it. The text
// gathers in one string, which is emptied into the stream whenever it has grown large enough.
void AppendInt(std::string& svg, long long value) {
  svg += std::to_string(value);
}

void AppendColor(std::string& svg, Color color) {
  // Room for "#", six digits and the terminating zero; the mask keeps the number to six digits.
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(color & 0xFFFFFF));
  svg += hex;
}

using OperationAt = VectorRecorder::OperationList::const_iterator;

// Strokes with one pen, drawn one after another: one path holds them all, each a subpath. One
// that fills a box ends the run.
OperationAt EndOfStrokeRun(OperationAt first, OperationAt end) {
  // The first operation must be a stroke, or std::get throws; the search starts at the one after
  // it, so a run holds at least one.
  const int penWidth = std::get<VectorRecorder::Stroke>(*first).penWidth;
  for (++first; first != end; ++first) {
    const auto* stroke = std::get_if<VectorRecorder::Stroke>(&*first);
    if (stroke == nullptr || stroke->penWidth != penWidth || VectorRecorder::FilledBox(*first))
      break;
  }
  return first;
}

// Boxes filled in one colour, one after another.
OperationAt EndOfBoxRun(OperationAt first, OperationAt end, Color color) {
  for (++first; first != end; ++first) {
    const std::optional<VectorRecorder::Box> box = VectorRecorder::FilledBox(*first);
    if (!box || box->color != color) break;
  }
  return first;
}

// How much of the file is made before it is passed on to the stream.
constexpr std::size_t kPieceBytes = 1 << 16;

}  // namespace

void SvgRecorder::AppendStrokes(std::string& svg, OperationList::const_iterator first,
                                OperationList::const_iterator end) {
  svg += "<path fill=\"none\" stroke=\"#000\" stroke-width=\"";
  AppendInt(svg, std::get<Stroke>(*first).penWidth);
  svg += "\" d=\"";
  // The path writes straight into svg, inside the open attribute, so nothing else may append until
  // the strokes are done.
  SvgPathData path(svg);
  for (; first != end; ++first) {
    // Each stroke's first point is a move, so that no line joins it to the stroke before.
    bool start = true;
    std::get<Stroke>(*first).ForEachPathPoint([&](FinePoint point) {
      if (start) {
        path.MoveTo(point);
      } else {
        path.LineTo(point);
      }
      start = false;
    });
  }
  svg += "\"/>\n";
}

void SvgRecorder::AppendBoxes(std::string& svg, OperationList::const_iterator first,
                              OperationList::const_iterator end) {
  // A box on its own is shorter as a rect. Every operation in the range must fill a box, as the
  // results of FilledBox are used unchecked.
  if (std::next(first) == end) return AppendBox(svg, *FilledBox(*first));
  const std::size_t start = svg.size();
  svg += "<path fill=\"";
  AppendColor(svg, FilledBox(*first)->color);
  svg += "\" d=\"";
  // The length with the element opened but no point written, compared again after the loop.
  const std::size_t empty = svg.size();
  SvgPathData path(svg);
  for (; first != end; ++first) {
    const Box box = *FilledBox(*first);
    if (box.right <= box.left || box.bottom <= box.top) continue;
    path.MoveTo({static_cast<double>(box.left), static_cast<double>(box.top)});
    path.LineTo({static_cast<double>(box.right), static_cast<double>(box.top)});
    path.LineTo({static_cast<double>(box.right), static_cast<double>(box.bottom)});
    // The fourth side is left to Close. A first box from (2, 3) to (5, 7) gives "M2 3h3v4h-3z",
    // and the next one's offset counts from (2, 3).
    path.LineTo({static_cast<double>(box.left), static_cast<double>(box.bottom)});
    path.Close();
  }
  // Every box was empty: the opened element is cut off again, rather than left with no path data.
  if (svg.size() == empty) return svg.resize(start);
  svg += "\"/>\n";
}

void SvgRecorder::AppendLabel(std::string& svg, const Label& label) {
  if (label.width <= 0) return;
  // The box comes before the text, as SVG paints later elements over earlier ones.
  AppendBox(svg, {label.topLeft.x, label.topLeft.y, label.topLeft.x + label.width,
                  label.topLeft.y + label.height, label.boxColor});
  svg += "<text x=\"";
  AppendInt(svg, label.topLeft.x);
  svg += "\" y=\"";
  // SVG places text by its baseline, so the font's ascent is added to the top of the cell.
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
  // Subtracted as long long, since two int edges can lie further apart than an int holds.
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
  // Written as it is made, a piece at a time, rather than held whole beside the drawing.
  const auto pass = [&] {
    out.write(svg.data(), static_cast<std::streamsize>(svg.size()));
    svg.clear();
    return static_cast<bool>(out);
  };
  const OperationList& operations = Operations();
  for (auto at = operations.begin(); at != operations.end();) {
    const Operation& operation = *at;
    auto next = std::next(at);
    // Asked before the test for a stroke, so that dots and one-pixel runs are painted as boxes. A
    // dot sent to AppendStrokes would be a path whose two points coincide.
    if (const std::optional<Box> box = FilledBox(operation)) {
      next = EndOfBoxRun(at, operations.end(), box->color);
      AppendBoxes(svg, at, next);
    } else if (std::holds_alternative<Stroke>(operation)) {
      next = EndOfStrokeRun(at, operations.end());
      AppendStrokes(svg, at, next);
    }
    if (const auto* label = std::get_if<Label>(&operation)) AppendLabel(svg, *label);
    at = next;
    // Looked at between runs only, so a long run can take the string well past kPieceBytes before
    // it is passed on.
    if (svg.size() >= kPieceBytes && !pass()) return false;
  }
  svg += "</svg>\n";
  // The flush brings out a failure that the stream's buffer would otherwise hide until later.
  return pass() && out.flush();
}

}  // namespace grafolin
