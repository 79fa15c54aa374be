// SPDX-License-Identifier: MIT
// The page's colours are the browser's system colours of its scheme, light or dark, as the
// window's are the desktop's (the style sheet's color-scheme). The design's own colours stay
// but for a button's text: as in the window, it keeps its designed colour where that reads on
// the button's face, and takes the scheme's button text where it would not (black on a dark
// face).

// A CSS colour, as getComputedStyle gives it (rgb() or rgba()), as 0xFFRRGGBB; black when it
// cannot be read.
export function opaqueColorFrom(cssColor) {
  const channels = cssColor.match(/[\d.]+/g);
  if (!channels || channels.length < 3) return 0xff000000;
  const [red, green, blue] = channels.slice(0, 3).map((value) => Math.round(Number(value)));
  return (0xff000000 | (red << 16) | (green << 8) | blue) >>> 0;
}

// readsOn(color, background) is the core's rule; checked again whenever the scheme changes.
export function keepButtonTextsReadable(buttons, readsOn) {
  const check = () => {
    for (const button of buttons) {
      button.style.color = '';
      const style = getComputedStyle(button);
      if (!readsOn(opaqueColorFrom(style.color), opaqueColorFrom(style.backgroundColor))) {
        button.style.color = 'ButtonText';
      }
    }
  };
  check();
  matchMedia('(prefers-color-scheme: dark)').addEventListener('change', check);
}
