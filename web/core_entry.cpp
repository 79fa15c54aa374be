// SPDX-License-Identifier: MIT
// The page's way into the graph core. The page keeps one picture, as the window does, so graphs
// are drawn over one another until Clear whitens the raster. The four field texts are handed
// over as UTF-8 bytes in buffers owned here, because a text may be megabytes long and may hold
// any character, NUL included.
//
// Unlike the window's, the page's picture changes size when the page is turned or resized; it is
// then made anew at the new size and the graphs drawn since the last Clear are drawn on it again,
// from the field texts they were drawn with, so that it shows what it showed, at its new size.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/explore_point.h"
#include "core/graph_session.h"
#include "core/graph_sound.h"
#include "core/graph_values.h"
#include "page_draw_outcome.h"
#include "platform/catalogue/catalogue.h"
#include "platform/number_text/decimal_separator.h"
#include "platform/raster/readable_text_color.h"
#include "writers/value_table_csv.h"

namespace {

using namespace grafolin;

struct Page {
  FieldTexts fieldTexts;
  std::optional<GraphSession> session;
  Color firstLabelColor = kBlack;   // the page's text colour where it reads on white
  std::string caption;              // the session's caption lines, joined for the page
  std::vector<std::uint32_t> rgba;  // the raster as a canvas takes it
  std::string message;              // of the last rejection or fault
  InputField focus = InputField::N;
  std::string description;
  std::string valueTablesCsv;  // the tables of values as the renderer's --format csv writes
  ExplorePoint explored;       // explore mode's last point
  SoundSamples sound;          // the graphs' sound as the renderer's --format wav holds it
};

Page& ThePage() {
  static Page page;
  return page;
}

// The browser's decimal separator, "." when its locale has none, as one code point, from the
// page's script (core_bridge.js): loading the locale's data for it is slow, so it is asked only
// when a label first needs it.
extern "C" {
__attribute__((import_module("env"), import_name("grafolin_browser_decimal_separator"))) int
grafolin_browser_decimal_separator();
}

std::string BrowserDecimalSeparator() {
  const auto c = static_cast<char32_t>(grafolin_browser_decimal_separator());
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (c < 0x80) return {byte(c)};
  if (c < 0x800) return {byte(0xC0 | c >> 6), byte(0x80 | (c & 0x3F))};
  if (c < 0x10000)
    return {byte(0xE0 | c >> 12), byte(0x80 | (c >> 6 & 0x3F)), byte(0x80 | (c & 0x3F))};
  return {byte(0xF0 | c >> 18), byte(0x80 | (c >> 12 & 0x3F)), byte(0x80 | (c >> 6 & 0x3F)),
          byte(0x80 | (c & 0x3F))};
}

}  // namespace

// The page's numbers take the browser's separator, never the C library's locale's.
std::string grafolin::DefaultDecimalSeparator() {
  return BrowserDecimalSeparator();
}

namespace {

// Explore mode's graph `graph` of the graphs drawn since the last Clear, kept within what there
// is; none while nothing is drawn.
const GraphInput* ExploredGraph(Page& page, int graph) {
  const std::vector<GraphInput>& inputs = page.session->Inputs();
  if (inputs.empty() || !page.session->GetPicture().HasRaster()) return nullptr;
  return &inputs[static_cast<std::size_t>(std::clamp<int>(graph, 0, int(inputs.size()) - 1))];
}

}  // namespace

namespace {

// The page's catalogue: each text and its translation, views of the buffer the page filled,
// where a NUL ends each. A few dozen entries: looked through in turn.
std::vector<std::pair<std::string_view, std::string_view>>& PageCatalogue() {
  static std::vector<std::pair<std::string_view, std::string_view>> catalogue;
  return catalogue;
}

std::string& CatalogueBuffer() {
  static std::string buffer;
  return buffer;
}

const char* LookUpInPageCatalogue(const char* text) {
  for (const auto& [key, translation] : PageCatalogue()) {
    if (key == text) return translation.data();
  }
  return text;
}

}  // namespace

extern "C" {

// Room for the page's catalogue, `length` bytes, which the page fills: each text and its
// translation, NUL after each, an empty text after the last.
EMSCRIPTEN_KEEPALIVE char* grafolin_catalogue_buffer(std::size_t length) {
  CatalogueBuffer().assign(length, '\0');
  return CatalogueBuffer().data();
}

// The core's texts are looked up in the catalogue the page filled in; called before the
// picture is made, whose description it words.
EMSCRIPTEN_KEEPALIVE void grafolin_use_catalogue() {
  const std::string_view entries = CatalogueBuffer();
  std::size_t at = 0;
  const auto next = [&] {
    const std::size_t end = std::min(entries.find('\0', at), entries.size());
    const std::string_view text = entries.substr(at, end - at);
    at = end + 1;
    return text;
  };
  for (std::string_view text = next(); !text.empty(); text = next())
    PageCatalogue().emplace_back(text, next());
  SetTranslator(LookUpInPageCatalogue);
}

// The picture's size in device pixels, the text scale (the device pixel ratio) and the page's
// text colour, which the first graph's labels take where it reads on white, as the window's do;
// called once, before anything else.
EMSCRIPTEN_KEEPALIVE void grafolin_create_picture(int width, int height, double textScale,
                                                  Color pageTextColor) {
  Page& page = ThePage();
  page.firstLabelColor = ReadableOnWhite(pageTextColor);
  page.session.emplace(Picture(width, height, page.firstLabelColor, textScale));
}

// A new picture of this size and text scale, showing what the old one showed, for the screen
// or, where onPaper is not 0, for print, whose pens keep the design's physical widths. A graph
// whose fault cut it short is cut short again, without a second report; the description stays,
// as it tells the graph's numbers, not its pixels.
EMSCRIPTEN_KEEPALIVE void grafolin_resize_picture(int width, int height, double textScale,
                                                  int onPaper) {
  Page& page = ThePage();
  page.session->DrawAgain(Picture(width, height, page.firstLabelColor, textScale,
                                  onPaper != 0 ? Medium::kPaper : Medium::kScreen));
}

// Whether text in `color` reads on `background` (both 0xFFRRGGBB), by the rule the window's
// buttons keep their designed text colour by.
EMSCRIPTEN_KEEPALIVE int grafolin_reads_on(Color color, Color background) {
  return ReadsOn(color, background) ? 1 : 0;
}

// The browser's language changed: the next label with a separator asks for it again.
EMSCRIPTEN_KEEPALIVE void grafolin_forget_decimal_separator() {
  LookUpDecimalSeparatorWith(DefaultDecimalSeparator);
}

// Room for `length` bytes of field `field` (an InputField: 0 n, 1 a, 2 Xmin, 3 Xmax), which the
// page fills.
EMSCRIPTEN_KEEPALIVE char* grafolin_field_buffer(int field, std::size_t length) {
  std::string& text = ThePage().fieldTexts.at(static_cast<std::size_t>(field));
  text.resize(length);
  return text.data();
}

// Reads the four field texts and draws their graph over the picture. On a rejection the picture
// is left alone; on a fault it holds what was drawn before the fault.
EMSCRIPTEN_KEEPALIVE int grafolin_draw() {
  Page& page = ThePage();
  const DrawOutcome outcome = page.session->Draw(page.fieldTexts);
  if (const auto* rejection = std::get_if<InputRejection>(&outcome)) {
    page.message = rejection->message;
    page.focus = rejection->focus;
    return static_cast<int>(PageDrawOutcome::Rejected);
  }
  if (const auto* stopped = std::get_if<DrawStopped>(&outcome)) {
    page.message = FaultBoxText(stopped->fault.what());
    return static_cast<int>(PageDrawOutcome::Fault);
  }
  return static_cast<int>(PageDrawOutcome::Drawn);
}

// The whole raster turns white and the picture is hidden until the next Draw.
EMSCRIPTEN_KEEPALIVE void grafolin_clear() {
  Page& page = ThePage();
  page.session->Clear();
}

// The graphs drawn since the last Clear, which the page keeps in its address: how many, and the
// UTF-8 bytes of each one's field texts (0 n, 1 a, 2 Xmin, 3 Xmax), which may hold NUL.
EMSCRIPTEN_KEEPALIVE int grafolin_graph_count() {
  return static_cast<int>(ThePage().session->Graphs().size());
}

EMSCRIPTEN_KEEPALIVE const char* grafolin_graph_text(int graph, int field) {
  const FieldTexts& texts = ThePage().session->Graphs().at(static_cast<std::size_t>(graph));
  return texts.at(static_cast<std::size_t>(field)).data();
}

EMSCRIPTEN_KEEPALIVE std::size_t grafolin_graph_text_length(int graph, int field) {
  const FieldTexts& texts = ThePage().session->Graphs().at(static_cast<std::size_t>(graph));
  return texts.at(static_cast<std::size_t>(field)).size();
}

// The picture's description for screen readers after the last Draw or Clear (UTF-8).
EMSCRIPTEN_KEEPALIVE const char* grafolin_picture_description() {
  Page& page = ThePage();
  page.description = page.session->Description();
  return page.description.c_str();
}

// The printed picture's caption (UTF-8): a line a graph drawn since the last Clear, in the words
// of the picture's description, the lines joined by newlines; empty when nothing is drawn.
EMSCRIPTEN_KEEPALIVE const char* grafolin_picture_caption() {
  Page& page = ThePage();
  page.caption.clear();
  for (const std::string& line : page.session->CaptionLines()) {
    if (!page.caption.empty()) page.caption += '\n';
    page.caption += line;
  }
  return page.caption.c_str();
}

// Computes the tables of values of the graphs drawn since the last Clear, as the CSV. A fault is
// kept as a Draw's is, and leaves no tables: none is shown half.
EMSCRIPTEN_KEEPALIVE int grafolin_value_tables() {
  Page& page = ThePage();
  page.valueTablesCsv.clear();
  const ValueTablesOrFault tables = SessionValueTables(*page.session);
  if (const auto* stopped = std::get_if<ValueTablesStopped>(&tables)) {
    page.message = FaultBoxText(stopped->fault.what());
    return static_cast<int>(PageDrawOutcome::Fault);
  }
  const auto& drawn = std::get<std::vector<GraphValueTable>>(tables);
  page.valueTablesCsv = ValueTablesCsv(drawn);
  return static_cast<int>(PageDrawOutcome::Drawn);
}

// The last tables of values as the CSV's bytes (UTF-8).
EMSCRIPTEN_KEEPALIVE const char* grafolin_value_tables_csv() {
  return ThePage().valueTablesCsv.c_str();
}

// Explore mode reads the graphs drawn since the last Clear (a graph a fault cut short
// included), each at its own scale, with the window's arithmetic, so the page's readouts are
// the window's digit for digit.
EMSCRIPTEN_KEEPALIVE int grafolin_explorable_graphs() {
  return static_cast<int>(ThePage().session->Inputs().size());
}

// The point of graph `graph` (0 the first drawn) at picture column `column`, both kept within
// what there is: its readout (UTF-8), and the raster row of its marker in grafolin_explored_row.
EMSCRIPTEN_KEEPALIVE const char* grafolin_explore_point(int graph, int column) {
  Page& page = ThePage();
  const GraphInput* g = ExploredGraph(page, graph);
  if (!g) return "";
  Picture& picture = page.session->GetPicture();
  page.explored = ExplorePointAt(*g, picture, std::clamp(column, 0, picture.Width() - 1));
  return page.explored.readout.c_str();
}

EMSCRIPTEN_KEEPALIVE int grafolin_explored_row() {
  return ThePage().explored.row;
}

// The column of graph `graph`'s nearest tick left of `column` (`direction` < 0) or right of it,
// or `column` itself where there is none that way.
EMSCRIPTEN_KEEPALIVE int grafolin_tick_column(int graph, int column, int direction) {
  Page& page = ThePage();
  const std::vector<GraphInput>& inputs = page.session->Inputs();
  if (graph < 0 || static_cast<std::size_t>(graph) >= inputs.size()) return column;
  return TickColumnBeside(inputs[static_cast<std::size_t>(graph)],
                          page.session->GetPicture().Width(), column, direction);
}

// Graph `graph`'s sound (0 the first drawn, kept within what there is) at speed 0 (half),
// 1 (normal, as the window plays it) or 2 (double), the renderer's WAV of that group: whole where
// `column` is negative, otherwise from the x picture column `column` reads, explore mode's
// marker, to the right end; a marker whose point faults plays it whole, so that the fault is
// reported as the Draw reports it. How many samples (left and right in turn); -1 for a fault; 0
// with nothing drawn.
EMSCRIPTEN_KEEPALIVE int grafolin_graph_sound(int graph, int column, int speed) {
  Page& page = ThePage();
  page.sound = SoundSamples();
  const GraphInput* g = ExploredGraph(page, graph);
  if (!g) return 0;
  std::optional<Extended> from;
  if (column >= 0) {
    try {
      const int width = page.session->GetPicture().Width();
      from = PointAtColumn(*g, width, std::min(column, width - 1)).x;
    } catch (const FloatFault&) {
      // Played whole instead, the curve's fault is met and reported.
    }
  }
  const SoundSpeed soundSpeed = speed == 0   ? SoundSpeed::kHalf
                                : speed == 2 ? SoundSpeed::kDouble
                                             : SoundSpeed::kNormal;
  SoundOrFault sound = GraphSound(*g, soundSpeed, from);
  if (const auto* stopped = std::get_if<SoundStopped>(&sound)) {
    page.message = FaultBoxText(stopped->fault.what());
    return -1;
  }
  page.sound = std::move(std::get<SoundSamples>(sound));
  return static_cast<int>(page.sound.size());
}

// The tone of a marker's step to picture column `column` of graph `graph`: how many samples; 0
// where the point faults, which its readout says, or with nothing drawn.
EMSCRIPTEN_KEEPALIVE int grafolin_point_tone(int graph, int column) {
  Page& page = ThePage();
  page.sound = SoundSamples();
  const GraphInput* g = ExploredGraph(page, graph);
  if (!g) return 0;
  try {
    const int width = page.session->GetPicture().Width();
    const GraphPoint point = PointAtColumn(*g, width, std::clamp(column, 0, width - 1));
    SoundOrFault tone = PointTone(*g, point);
    if (auto* samples = std::get_if<SoundSamples>(&tone)) page.sound = std::move(*samples);
  } catch (const FloatFault&) {
    // A step is never a box: the readout there is the fault already.
  }
  return static_cast<int>(page.sound.size());
}

// The last sound's samples, 16-bit, at 44,100 frames a second.
EMSCRIPTEN_KEEPALIVE const std::int16_t* grafolin_sound_samples() {
  return ThePage().sound.data();
}

// The last rejection's message, or the last fault's as the error box shows it (UTF-8).
EMSCRIPTEN_KEEPALIVE const char* grafolin_message() {
  return ThePage().message.c_str();
}

EMSCRIPTEN_KEEPALIVE int grafolin_focus_field() {
  return static_cast<int>(ThePage().focus);
}

EMSCRIPTEN_KEEPALIVE int grafolin_picture_visible() {
  return ThePage().session->GetPicture().Visible();
}

EMSCRIPTEN_KEEPALIVE int grafolin_picture_has_raster() {
  return ThePage().session->GetPicture().HasRaster();
}

// The raster as a canvas's ImageData takes it: R, G, B, A bytes, row after row; null until the
// first Draw or Clear makes the raster. One buffer for the page's life (made again only at a
// new size), where only the rows drawn on since the last call are turned from palette indices
// into colours: a Draw changes a few rows of a large picture. WebAssembly is little-endian, so
// those bytes are the number 0xAABBGGRR: red and blue trade places.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* grafolin_rgba_pixels() {
  Page& page = ThePage();
  Picture& picture = page.session->GetPicture();
  if (!picture.HasRaster()) return nullptr;
  Canvas& canvas = picture.GetCanvas();
  const auto width = static_cast<std::size_t>(canvas.Width());
  // A raster of a new size is a new canvas, whose every row counts as drawn on.
  page.rgba.resize(width * static_cast<std::size_t>(canvas.Height()));
  const auto canvasOrder = [](Color color) {
    return (color & 0xFF00FF00u) | ((color >> 16) & 0xFFu) | ((color & 0xFFu) << 16);
  };
  const Canvas::RowSpan changed = canvas.TakeChangedRows();
  const auto first = static_cast<std::size_t>(changed.first) * width;
  const auto end = static_cast<std::size_t>(changed.end) * width;
  if (const std::uint8_t* indices = canvas.Indices()) {
    std::uint32_t colors[Palette::kLimit];
    const auto palette = canvas.Colors().Colors();
    for (std::size_t i = 0; i < palette.size(); ++i) colors[i] = canvasOrder(palette[i]);
    for (std::size_t i = first; i < end; ++i) page.rgba[i] = colors[indices[i]];
  } else {
    const Color* direct = canvas.DirectColors();
    for (std::size_t i = first; i < end; ++i) page.rgba[i] = canvasOrder(direct[i]);
  }
  return page.rgba.data();
}

}  // extern "C"
