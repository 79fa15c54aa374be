// SPDX-License-Identifier: MIT
// The page's way into the graph core. The page keeps one picture for its whole life, as the
// window does, so graphs are drawn over one another until Clear whitens the raster. The four
// field texts are handed over as UTF-8 bytes in buffers owned here, because a text may be
// megabytes long and may hold any character, NUL included.

#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/graph_commands.h"
#include "platform/number_text/decimal_separator.h"

namespace {

using namespace grafolin;

// What a Draw ended with; the numbers are the page's too.
enum class PageDrawOutcome : int { Drawn = 0, Rejected = 1, Fault = 2 };

struct Page {
  std::array<std::string, 4> fieldTexts;  // n, a, Xmin, Xmax
  std::optional<Picture> picture;
  std::vector<std::uint32_t> rgba;  // the raster as a canvas takes it
  std::string message;              // of the last rejection or fault
  InputField focus = InputField::N;
};

Page& ThePage() {
  static Page page;
  return page;
}

}  // namespace

extern "C" {

// The picture's size in device pixels, the text scale (the device pixel ratio) and the colour of
// the first graph's labels; called once, before anything else.
EMSCRIPTEN_KEEPALIVE void grafolin_create_picture(int width, int height, double textScale,
                                                  std::uint32_t windowTextColor) {
  ThePage().picture.emplace(width, height, windowTextColor, textScale);
}

EMSCRIPTEN_KEEPALIVE void grafolin_set_decimal_separator(const char* utf8) {
  SetDecimalSeparator(utf8);
}

// Room for `length` bytes of field `field` (0 n, 1 a, 2 Xmin, 3 Xmax), which the page fills.
EMSCRIPTEN_KEEPALIVE char* grafolin_field_buffer(int field, std::size_t length) {
  std::string& text = ThePage().fieldTexts.at(static_cast<std::size_t>(field));
  text.resize(length);
  return text.data();
}

// Reads the four field texts and draws their graph over the picture. On a rejection the picture
// is left alone; on a fault it holds what was drawn before the fault.
EMSCRIPTEN_KEEPALIVE int grafolin_draw() {
  Page& page = ThePage();
  const auto& [n, a, Xmin, Xmax] = page.fieldTexts;
  const DrawOutcome outcome = DrawFromFields({n, a, Xmin, Xmax}, *page.picture);
  if (const auto* rejection = std::get_if<InputRejection>(&outcome)) {
    page.message = rejection->message;
    page.focus = rejection->focus;
    return static_cast<int>(PageDrawOutcome::Rejected);
  }
  if (const auto* stopped = std::get_if<DrawStopped>(&outcome)) {
    page.message = stopped->fault.what();
    return static_cast<int>(PageDrawOutcome::Fault);
  }
  return static_cast<int>(PageDrawOutcome::Drawn);
}

// The whole raster turns white and the picture is hidden until the next Draw.
EMSCRIPTEN_KEEPALIVE void grafolin_clear() {
  ClearPicture(*ThePage().picture);
}

EMSCRIPTEN_KEEPALIVE const char* grafolin_message() {
  return ThePage().message.c_str();
}

EMSCRIPTEN_KEEPALIVE int grafolin_focus_field() {
  return static_cast<int>(ThePage().focus);
}

EMSCRIPTEN_KEEPALIVE int grafolin_picture_visible() {
  return ThePage().picture->Visible();
}

EMSCRIPTEN_KEEPALIVE int grafolin_picture_has_raster() {
  return ThePage().picture->HasRaster();
}

// The raster as a canvas's ImageData takes it: R, G, B, A bytes, row after row; null until the
// first Draw or Clear makes the raster. WebAssembly is little-endian, so those bytes are the
// number 0xAABBGGRR: red and blue trade places.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* grafolin_rgba_pixels() {
  Page& page = ThePage();
  if (!page.picture->HasRaster()) return nullptr;
  const Canvas& canvas = page.picture->GetCanvas();
  page.rgba.resize(static_cast<std::size_t>(canvas.Width()) *
                   static_cast<std::size_t>(canvas.Height()));
  const std::uint32_t* pixels = canvas.Pixels();
  for (std::size_t i = 0; i < page.rgba.size(); ++i) {
    const std::uint32_t pixel = pixels[i];
    page.rgba[i] = (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
  }
  return page.rgba.data();
}

}  // extern "C"
