// SPDX-License-Identifier: MIT
'use strict';

// The main window: the four fields, the picture and the three commands, wired to the graph core.

// The range labels use the browser's decimal separator, "." when its locale has none.
function localeDecimalSeparator() {
  const decimal =
      new Intl.NumberFormat().formatToParts(1.5).find((part) => part.type === 'decimal');
  return decimal ? decimal.value : '.';
}

// The page's text colour as 0xFFRRGGBB when it stands out from the white picture as well as body
// text must (a contrast of 4.5:1), black otherwise.
function labelColorFrom(cssColor) {
  const channels = cssColor.match(/[\d.]+/g);
  if (!channels || channels.length < 3) return 0xff000000;
  const [red, green, blue] = channels.slice(0, 3).map((value) => Math.round(Number(value)));
  const linear = (channel) => {
    const c = channel / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  const luminance = 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
  if (1.05 / (luminance + 0.05) < 4.5) return 0xff000000;
  return (0xff000000 | (red << 16) | (green << 8) | blue) >>> 0;
}

// An arithmetic fault's message as the error box shows it: with a closing "." unless it ends in
// "." or a character that sorts before it.
function faultBoxText(message) {
  return message !== '' && message.at(-1) <= '.' ? message : `${message}.`;
}

async function loadCore(width, height, ratio, labelColor) {
  const loading = GraphCore.load(width, height, ratio, labelColor);
  // The locale's data loads while the module downloads and compiles.
  const separator = localeDecimalSeparator();
  const core = await loading;
  core.setDecimalSeparator(separator);
  return core;
}

// Moving the focus into the field with Tab or from the program selects its whole text, so that
// typing replaces it. A click places the caret where it is clicked, and the focus coming back
// with the tab or window, or from one of the page's boxes, brings back the caret and selection
// the field had, which the browser does not always keep itself (not for a box closed by a click).
function selectWholeTextOnMovingIn(field) {
  let clicked = false;
  let kept = null;
  field.addEventListener('mousedown', () => {
    clicked = true;
    // A click that moves the focus here does so before its own mousedown is over.
    setTimeout(() => {
      clicked = false;
    });
  });
  field.addEventListener('blur', (event) => {
    // When the window loses the focus, the field stays the document's active element.
    const leftWithTheWindow =
        document.activeElement === field || Boolean(event.relatedTarget?.closest('dialog'));
    kept = leftWithTheWindow ?
        [field.selectionStart, field.selectionEnd, field.selectionDirection] :
        null;
  });
  field.addEventListener('focus', () => {
    if (kept) {
      field.setSelectionRange(...kept);
    } else if (!clicked) {
      field.select();
    }
    kept = null;
  });
}

function startMainWindow() {
  const fields = {
    n: document.getElementById('Edit1'),
    a: document.getElementById('Edit2'),
    Xmin: document.getElementById('Edit4'),
    Xmax: document.getElementById('Edit5'),
  };
  const picture = document.getElementById('obrazek');
  const ratio = window.devicePixelRatio || 1;
  // The page comes with the canvas at the picture's designed size in CSS pixels; its raster has
  // that many device pixels in each direction.
  picture.width = Math.round(picture.width * ratio);
  picture.height = Math.round(picture.height * ratio);
  const pictureContext = picture.getContext('2d');
  const pictureImage = pictureContext.createImageData(picture.width, picture.height);
  const labelColor = labelColorFrom(getComputedStyle(document.getElementById('Form1')).color);
  // A browser that cannot run the core (no WebAssembly, or none of its exceptions) is told so
  // once, and the commands then do nothing.
  const coreReady = loadCore(picture.width, picture.height, ratio, labelColor).catch((error) => {
    showMessageBox(`Program v tomto prohlížeči nelze spustit: ${error.message}`, true);
    return null;
  });

  // The canvas shows the raster once there is one, and only while the picture is visible.
  const showPicture = (core) => {
    if (core.copyRasterInto(pictureImage)) pictureContext.putImageData(pictureImage, 0, 0);
    picture.classList.toggle('hidden', !core.pictureVisible);
  };

  const draw = async () => {
    const core = await coreReady;
    if (!core) return;
    const texts = Object.fromEntries(Object.entries(fields).map(([name, f]) => [name, f.value]));
    const result = core.draw(texts);
    if (result.outcome === 'rejected') {
      fields[result.focus].focus();
      await showMessageBox(result.message);
      return;
    }
    showPicture(core);
    if (result.outcome === 'fault') await showMessageBox(faultBoxText(result.message), true);
  };

  const clear = async () => {
    const core = await coreReady;
    if (!core) return;
    core.clear();
    showPicture(core);
    for (const field of Object.values(fields)) field.value = '';
    fields.n.focus();
  };

  document.getElementById('Button1').addEventListener('click', draw);
  document.getElementById('Button4').addEventListener('click', clear);

  // Leaving the page with a graph on show asks the browser's own question first.
  let loadedCore = null;
  coreReady.then((core) => {
    loadedCore = core;
  });
  const askBeforeLeaving = (event) => {
    if (!loadedCore || !loadedCore.pictureVisible || !loadedCore.hasRaster) return;
    event.preventDefault();
    event.returnValue = '';
  };
  window.addEventListener('beforeunload', askBeforeLeaving);

  // Yes closes the tab where the browser lets a page do so, and otherwise says the program has
  // ended; either way the page no longer asks before it is left.
  const quit = async () => {
    if (!(await confirmYesNo())) return;
    window.removeEventListener('beforeunload', askBeforeLeaving);
    window.close();
    if (window.closed) return;
    const notice = document.createElement('p');
    notice.className = 'ended';
    notice.textContent = 'Program byl ukončen. Stránku můžete zavřít.';
    document.getElementById('Form1').replaceChildren(notice);
  };
  document.getElementById('Button3').addEventListener('click', quit);
  const menuItem = document.getElementById('Oprogramu1');
  menuItem.addEventListener('click', showAboutWindow);
  // A click on the menu leaves the focus where it was, as a window's menu bar does, so it comes
  // back there when the About window closes.
  menuItem.addEventListener('mousedown', (event) => event.preventDefault());
  // Alt+O chooses the menu item, as the underlined O says, while the window is there.
  window.addEventListener('keydown', (event) => {
    const plainAlt = event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;
    const isO = event.key.toLowerCase() === 'o' || event.code === 'KeyO';
    if (!plainAlt || !isO || !menuItem.isConnected || document.querySelector('dialog[open]')) {
      return;
    }
    event.preventDefault();
    showAboutWindow();
  });

  for (const field of Object.values(fields)) selectWholeTextOnMovingIn(field);

  window.addEventListener(
      'languagechange',
      () => coreReady.then((core) => core?.setDecimalSeparator(localeDecimalSeparator())),
  );
  setUpDialogKeys();
  fields.n.focus();
}

startMainWindow();
