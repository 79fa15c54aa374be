// SPDX-License-Identifier: MIT
// The browser's print (Ctrl+P, its menu, a print preview) lays the page out for paper by the
// style sheet's print rules: the picture alone at its designed physical size, its caption under
// it. The core draws the picture again for paper as printing starts, and for the screen once it
// is over, so that print shows the graphs at the printer's resolution, not the screen's pixels.

import {LARGEST_DENSITY} from './page_rules.js';

// Dots per CSS pixel on paper, as the renderer's --scale counts: 288 dots per inch, the finest
// the picture's built-in font has labels for at the design's size, where the pens of paper are
// whole dots, 3 and 9, the design's 1 and 3 pixels at 96 dots per inch as the PDF draws them.
export const PRINT_DENSITY = LARGEST_DENSITY;

// drawForPrint and drawForScreen are called once each per printing. A print started by the
// browser announces itself with beforeprint and afterprint; print media turned on without them
// (emulated, or a preview that does not send them) is seen by its media query. print() is the
// page's own print command: the browser has taken its copy of the page by the time
// window.print() returns, and some (headless Chromium) send beforeprint but never afterprint,
// which would leave the picture drawn for paper and no longer fitted to the screen.
export function setUpPrinting(drawForPrint, drawForScreen) {
  let printing = false;
  const start = () => {
    if (printing) return;
    printing = true;
    drawForPrint();
  };
  const end = () => {
    if (!printing) return;
    printing = false;
    drawForScreen();
  };
  window.addEventListener('beforeprint', start);
  window.addEventListener('afterprint', end);
  matchMedia('print').addEventListener('change', (event) => (event.matches ? start() : end()));
  const print = () => {
    window.print();
    end();
  };
  return {isPrinting: () => printing, print};
}
