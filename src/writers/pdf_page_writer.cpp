// SPDX-License-Identifier: MIT
// The PDF writer's module, which alone links cairo: a well-kept library whose PDF surface embeds
// just the glyphs used, through FreeType, with the text kept searchable, which writing PDF and
// its font tables by hand would have to redo.
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/raster/picture_density.h"
#include "writers/page_layout.h"
#include "writers/pdf_page.h"

namespace grafolin {
namespace {

constexpr double kPointsPerInch = 72;
constexpr char kFace[] = "DejaVu Sans";

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

cairo_status_t WriteTo(void* closure, const unsigned char* data, unsigned int length) {
  const auto& page = *static_cast<const PdfPage*>(closure);
  return page.write(page.sink, data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

void SetColor(cairo_t* cr, Color color) {
  cairo_set_source_rgb(cr, (color >> 16 & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0,
                       (color & 0xFF) / 255.0);
}

// Consecutive operations that paint in one colour go to cairo as one fill and a stroke a pen,
// painted once each, the strokes kept here until then: cairo's PDF surface keeps every operation of
// the page until it ends, a kilobyte each, and a graph holds a tick at every whole number on each
// axis. Among opaque paints of one colour the order does not show, so a graph's ticks, axes and
// curve, strokes and boxes alike, are painted together.
class InkInProgress {
 public:
  explicit InkInProgress(cairo_t* cr) : cr_(cr) {}
  InkInProgress(const InkInProgress&) = delete;
  InkInProgress& operator=(const InkInProgress&) = delete;
  ~InkInProgress() { Paint(); }

  void AddBox(const VectorRecorder::Box& box) {
    if (box.right <= box.left || box.bottom <= box.top) return;
    Begin(box.color);
    boxes_.push_back(box);
  }
  void AddStroke(VectorRecorder::Stroke&& stroke) {
    if (stroke.IsDot()) return AddBox(stroke.DotBox());
    Begin(kBlack);
    strokes_.push_back(std::move(stroke));
  }
  // Its points already without the straight runs the printer's dots cannot show.
  void AddFineStroke(VectorRecorder::FineStroke&& stroke) {
    Begin(kBlack);
    fineStrokes_.push_back(std::move(stroke));
  }
  // Paints what is pending, before something that must lie over it (a text).
  void Paint() {
    if (boxes_.empty() && strokes_.empty() && fineStrokes_.empty()) return;
    SetColor(cr_, color_);
    for (const VectorRecorder::Box& box : boxes_)
      cairo_rectangle(cr_, box.left, box.top, static_cast<double>(box.right) - box.left,
                      static_cast<double>(box.bottom) - box.top);
    if (!boxes_.empty()) cairo_fill(cr_);
    for (const int penWidth : PenWidths()) {
      for (const VectorRecorder::Stroke& stroke : strokes_)
        if (stroke.penWidth == penWidth) AddPath(stroke);
      for (const VectorRecorder::FineStroke& stroke : fineStrokes_)
        if (stroke.penWidth == penWidth) AddPath(stroke);
      cairo_set_line_width(cr_, penWidth);
      cairo_stroke(cr_);
    }
    boxes_.clear();
    strokes_.clear();
    fineStrokes_.clear();
  }

 private:
  void Begin(Color color) {
    if (color != color_) Paint();
    color_ = color;
  }

  std::vector<int> PenWidths() const {
    std::vector<int> widths;
    for (const VectorRecorder::Stroke& stroke : strokes_) widths.push_back(stroke.penWidth);
    for (const VectorRecorder::FineStroke& stroke : fineStrokes_) widths.push_back(stroke.penWidth);
    std::sort(widths.begin(), widths.end());
    widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
    return widths;
  }

  void AddPath(const VectorRecorder::Stroke& stroke) {
    bool first = true;
    stroke.ForEachPathPoint([&](FinePoint point) {
      if (first) {
        cairo_move_to(cr_, point.x, point.y);
      } else {
        cairo_line_to(cr_, point.x, point.y);
      }
      first = false;
    });
  }
  void AddPath(const VectorRecorder::FineStroke& stroke) {
    cairo_move_to(cr_, stroke.points[0].x, stroke.points[0].y);
    for (std::size_t i = 1; i < stroke.points.size(); ++i)
      cairo_line_to(cr_, stroke.points[i].x, stroke.points[i].y);
  }

  cairo_t* cr_;
  Color color_ = kBlack;
  std::vector<VectorRecorder::Box> boxes_;
  std::vector<VectorRecorder::Stroke> strokes_;
  std::vector<VectorRecorder::FineStroke> fineStrokes_;
};

// On its box, the text's baseline where the built-in font puts it, at the same pixel size.
void DrawLabel(cairo_t* cr, InkInProgress& ink, const VectorRecorder::Label& label, int ascent) {
  if (label.width <= 0) return;
  ink.AddBox({label.topLeft.x, label.topLeft.y, label.topLeft.x + label.width,
              label.topLeft.y + label.height, label.boxColor});
  ink.Paint();
  cairo_set_font_size(cr, label.pixelSize);
  cairo_move_to(cr, label.topLeft.x, label.topLeft.y + ascent);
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
  const std::vector<CaptionPlace> lines = LayOutCaption(caption, top, width, scale, advance);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    cairo_set_font_size(cr, lines[i].size);
    cairo_move_to(cr, lines[i].left, lines[i].baseline);
    cairo_show_text(cr, caption[i].c_str());
  }
}

// The label face, DejaVu Sans, opened from its file through FreeType where the build found it:
// asking fontconfig for the family instead would read all its configuration and its caches
// first, which takes longer than the rest of the PDF. Kept for the rest of the run, as cairo
// keeps its fonts; nullptr where the file cannot be read, and fontconfig finds the family.
cairo_font_face_t* OpenLabelFace() {
  FT_Library library;
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  FT_Face file;
  if (FT_New_Face(library, GRAFOLIN_LABEL_FONT_FILE, 0, &file) != 0) {
    FT_Done_FreeType(library);
    return nullptr;
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(file, 0);
  if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    FT_Done_Face(file);
    FT_Done_FreeType(library);
    return nullptr;
  }
  return face;
}

void SetLabelFace(cairo_t* cr) {
  static cairo_font_face_t* const face = OpenLabelFace();
  if (face != nullptr) {
    cairo_set_font_face(cr, face);
  } else {
    cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  }
}

bool WritePage(const PdfPage& page) {
  // The page is drawn in the picture's pixels.
  const double pointsPerPixel = kPointsPerInch / (kDesignedDotsPerInch * page.scale);
  const double captionHeight = CaptionHeight(page.caption.size(), page.scale);
  const Surface surface(cairo_pdf_surface_create_for_stream(
                            WriteTo, const_cast<PdfPage*>(&page), page.width * pointsPerPixel,
                            (page.height + captionHeight) * pointsPerPixel),
                        cairo_surface_destroy);
  {
    const Context cr(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(cr.get(), pointsPerPixel, pointsPerPixel);
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    SetLabelFace(cr.get());
    {
      InkInProgress ink(cr.get());
      ink.AddBox({0, 0, page.width, page.height, kWhite});
      // Each operation is let go of as soon as cairo or the ink in progress holds it: cairo
      // keeps the whole page until it ends, and the memory freed here is what it takes next.
      VectorRecorder::OperationList& operations = *page.operations;
      for (; !operations.empty(); operations.pop_front()) {
        VectorRecorder::Operation& operation = operations.front();
        using Recorded = VectorRecorder;
        if (auto* stroke = std::get_if<Recorded::Stroke>(&operation))
          ink.AddStroke(std::move(*stroke));
        if (auto* fine = std::get_if<Recorded::FineStroke>(&operation))
          ink.AddFineStroke(std::move(*fine));
        if (const auto* label = std::get_if<Recorded::Label>(&operation))
          DrawLabel(cr.get(), ink, *label, page.labelAscent(label->pixelSize));
        if (const auto* box = std::get_if<Recorded::Box>(&operation)) ink.AddBox(*box);
      }
    }
    DrawCaption(cr.get(), page.caption, page.height, page.width, page.scale);
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return false;
  }
  cairo_surface_finish(surface.get());
  return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace
}  // namespace grafolin

// The one symbol the module shows (the rest are hidden): PdfPageWriter looks it up by name.
extern "C" __attribute__((visibility("default"))) bool grafolin_write_pdf_page(
    const grafolin::PdfPage& page) {
  return grafolin::WritePage(page);
}
