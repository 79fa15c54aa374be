// SPDX-License-Identifier: MIT
// Through cairo's PDF surface: a well-kept library that finds DejaVu Sans through fontconfig
// and embeds just the glyphs used, through FreeType, with the text kept searchable, which
// writing PDF and its font tables by hand would have to redo.
#include "writers/pdf_recorder.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/raster/builtin_font.h"
#include "writers/page_layout.h"

namespace grafolin {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kDesignedDotsPerInch = 96;
// The finest printer the curve is computed for: no step of it shows there.
constexpr double kPrinterDotsPerInch = 600;
constexpr char kFace[] = "DejaVu Sans";

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

cairo_status_t WriteTo(void* closure, const unsigned char* data, unsigned int length) {
  auto& out = *static_cast<std::ostream*>(closure);
  return out.write(reinterpret_cast<const char*>(data), length) ? CAIRO_STATUS_SUCCESS
                                                                : CAIRO_STATUS_WRITE_ERROR;
}

void SetColor(cairo_t* cr, Color color) {
  cairo_set_source_rgb(cr, (color >> 16 & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0,
                       (color & 0xFF) / 255.0);
}

void DrawBox(cairo_t* cr, const VectorRecorder::Box& box) {
  if (box.right <= box.left || box.bottom <= box.top) return;
  cairo_rectangle(cr, box.left, box.top, static_cast<double>(box.right) - box.left,
                  static_cast<double>(box.bottom) - box.top);
  SetColor(cr, box.color);
  cairo_fill(cr);
}

// As the SVG draws it: through the centres of its pixels with square caps half a pen wide.
void DrawStroke(cairo_t* cr, const VectorRecorder::Stroke& stroke) {
  const Point from = stroke.points[0];
  const int half = stroke.penWidth / 2;
  if (stroke.IsDot()) {
    DrawBox(cr, {from.x - half, from.y - half, from.x - half + stroke.penWidth,
                 from.y - half + stroke.penWidth, kBlack});
    return;
  }
  cairo_move_to(cr, from.x + 0.5, from.y + 0.5);
  for (std::size_t i = 1; i + 1 < stroke.points.size(); ++i)
    cairo_line_to(cr, stroke.points[i].x + 0.5, stroke.points[i].y + 0.5);
  const FinePoint end = stroke.End();
  cairo_line_to(cr, end.x, end.y);
  cairo_set_line_width(cr, stroke.penWidth);
  SetColor(cr, kBlack);
  cairo_stroke(cr);
}

void DrawFineStroke(cairo_t* cr, const VectorRecorder::FineStroke& stroke) {
  cairo_move_to(cr, stroke.points[0].x, stroke.points[0].y);
  for (std::size_t i = 1; i < stroke.points.size(); ++i)
    cairo_line_to(cr, stroke.points[i].x, stroke.points[i].y);
  cairo_set_line_width(cr, stroke.penWidth);
  SetColor(cr, kBlack);
  cairo_stroke(cr);
}

// On its box, the text's baseline where the built-in font puts it, at the same pixel size.
void DrawLabel(cairo_t* cr, const VectorRecorder::Label& label) {
  if (label.width <= 0) return;
  DrawBox(cr, {label.topLeft.x, label.topLeft.y, label.topLeft.x + label.width,
               label.topLeft.y + label.height, label.boxColor});
  cairo_set_font_size(cr, label.pixelSize);
  cairo_move_to(cr, label.topLeft.x,
                label.topLeft.y + BuiltinFont::Nearest(label.pixelSize).Ascent());
  SetColor(cr, label.textColor);
  cairo_show_text(cr, label.text.c_str());
}

// A line a graph under the picture, laid out as the window's print lays it out.
void DrawCaption(cairo_t* cr, std::span<const std::string> caption, double top, double width,
                 double scale) {
  SetColor(cr, kBlack);
  const auto advance = [cr](const std::string& line, double size) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.c_str(), &extents);
    return extents.x_advance;
  };
  const std::vector<CaptionLine> lines = LayOutCaption(caption, top, width, scale, advance);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    cairo_set_font_size(cr, lines[i].size);
    cairo_move_to(cr, lines[i].left, lines[i].baseline);
    cairo_show_text(cr, caption[i].c_str());
  }
}

}  // namespace

int PdfRecorder::CurvePointsPerPixel() const {
  return static_cast<int>(std::ceil(kPrinterDotsPerInch / (kDesignedDotsPerInch * scale_)));
}

bool PdfRecorder::Write(std::ostream& out, std::span<const std::string> caption) const {
  // The page is drawn in the picture's pixels.
  const double pointsPerPixel = kPointsPerInch / (kDesignedDotsPerInch * scale_);
  const double captionHeight = CaptionHeight(caption.size(), scale_);
  const Surface surface(
      cairo_pdf_surface_create_for_stream(WriteTo, &out, Width() * pointsPerPixel,
                                          (Height() + captionHeight) * pointsPerPixel),
      cairo_surface_destroy);
  {
    const Context cr(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(cr.get(), pointsPerPixel, pointsPerPixel);
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_select_font_face(cr.get(), kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    DrawBox(cr.get(), {0, 0, Width(), Height(), kWhite});
    for (const Operation& operation : Operations()) {
      if (const auto* stroke = std::get_if<Stroke>(&operation)) DrawStroke(cr.get(), *stroke);
      if (const auto* fine = std::get_if<FineStroke>(&operation)) DrawFineStroke(cr.get(), *fine);
      if (const auto* label = std::get_if<Label>(&operation)) DrawLabel(cr.get(), *label);
      if (const auto* box = std::get_if<Box>(&operation)) DrawBox(cr.get(), *box);
    }
    DrawCaption(cr.get(), caption, Height(), Width(), scale_);
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return false;
  }
  cairo_surface_finish(surface.get());
  return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS && out.flush();
}

}  // namespace grafolin
