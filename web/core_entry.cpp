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

#include "core/draw_graph.h"
#include "core/read_graph_input.h"
#include "platform/decimal_separator.h"
#include "platform/float_fault.h"

namespace {

using namespace grafolin;

// What a Draw ended with; the numbers are the page's too.
enum class DrawOutcome : int { Drawn = 0, Rejected = 1, Fault = 2 };

struct Page {
  std::array<std::string, 4> fieldTexts;  // n, a, Xmin, Xmax
  std::optional<Picture> picture;
  std::string message;  // of the last rejection or fault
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
  try {
    const GraphInputOrRejection input = ReadGraphInput(n, a, Xmin, Xmax);
    if (const auto* rejection = std::get_if<InputRejection>(&input)) {
      page.message = rejection->message;
      page.focus = rejection->focus;
      return static_cast<int>(DrawOutcome::Rejected);
    }
    Picture& picture = *page.picture;
    DrawGraph(std::get<GraphInput>(input), picture.Width(), picture.Height(), picture);
    return static_cast<int>(DrawOutcome::Drawn);
  } catch (const FloatFault& fault) {
    page.message = fault.what();
    return static_cast<int>(DrawOutcome::Fault);
  }
}

// The whole raster turns white and the picture is hidden until the next Draw.
EMSCRIPTEN_KEEPALIVE void grafolin_clear() {
  Picture& picture = *ThePage().picture;
  Canvas& canvas = picture.GetCanvas();
  canvas.SetBrushColor(kWhite);
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  picture.SetVisible(false);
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

// The raster as 0xFFRRGGBB pixels row after row, width pixels apart; null until the first Draw
// or Clear makes it.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* grafolin_pixels() {
  Picture& picture = *ThePage().picture;
  return picture.HasRaster() ? picture.GetCanvas().Pixels() : nullptr;
}

}  // extern "C"
