// SPDX-License-Identifier: MIT
// What the core imports from the page, declared for emscripten's link, which accepts no import it
// has no JavaScript for. The link writes no JavaScript of its own for the page: the page's script
// supplies these when it instantiates the core (startCoreModule in page/core_bridge.js).
mergeInto(LibraryManager.library, {
  grafolin_browser_decimal_separator: function() {},
});
