// SPDX-License-Identifier: MIT
'use strict';

// The graph core in WebAssembly as the page sees it: one picture for the page's whole life,
// the four field texts in, and the outcome of each Draw out. createGrafolinCore is emscripten's
// loader, which comes just before this script in the same file.

const FIELD_ORDER = ['n', 'a', 'Xmin', 'Xmax'];
const DRAW_OUTCOMES = ['drawn', 'rejected', 'fault'];

class GraphCore {
  // width and height in device pixels; textScale is the device pixel ratio; windowTextColor
  // is the first graph's label colour as 0xFFRRGGBB.
  static async load(width, height, textScale, windowTextColor) {
    const module = await createGrafolinCore();
    return new GraphCore(module, width, height, textScale, windowTextColor);
  }

  constructor(module, width, height, textScale, windowTextColor) {
    this.module = module;
    this.encoder = new TextEncoder();
    module._grafolin_create_picture(width, height, textScale, windowTextColor);
  }

  // The browser's language changed: the next label with a decimal separator asks for it.
  forgetDecimalSeparator() { this.module._grafolin_forget_decimal_separator(); }


  // texts: {n, a, Xmin, Xmax}. Returns {outcome: 'drawn'}, {outcome: 'rejected', message,
  // focus} with focus one of the field names, or {outcome: 'fault', message}.
  draw(texts) {
    FIELD_ORDER.forEach((field, index) => {
      const bytes = this.encoder.encode(texts[field]);
      const address = this.module._grafolin_field_buffer(index, bytes.length);
      // Fetched after the call: making room may have grown the memory and replaced the view.
      this.module.HEAPU8.set(bytes, address);
    });
    const outcome = DRAW_OUTCOMES[this.module._grafolin_draw()];
    if (outcome === 'drawn') return {outcome};
    const message = this.module.UTF8ToString(this.module._grafolin_message());
    if (outcome === 'fault') return {outcome, message};
    return {outcome, message, focus: FIELD_ORDER[this.module._grafolin_focus_field()]};
  }

  clear() { this.module._grafolin_clear(); }

  // A new raster of this size and text scale, with the graphs drawn since the last Clear drawn
  // on it again.
  resizePicture(width, height, textScale) {
    this.module._grafolin_resize_picture(width, height, textScale);
  }

  // What the picture shows, in the window's words, after the last Draw or Clear.
  get pictureDescription() {
    return this.module.UTF8ToString(this.module._grafolin_picture_description());
  }

  get pictureVisible() { return this.module._grafolin_picture_visible() !== 0; }

  get hasRaster() { return this.module._grafolin_picture_has_raster() !== 0; }

  // The raster (width x height) as an ImageData over the core's memory, to be put on a canvas
  // at once, before the core runs again; null while there is no raster.
  rasterImage(width, height) {
    const address = this.module._grafolin_rgba_pixels();
    if (address === 0) return null;
    const bytes = new Uint8ClampedArray(this.module.HEAPU8.buffer, address, width * height * 4);
    return new ImageData(bytes, width, height);
  }
}
