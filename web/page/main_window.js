// SPDX-License-Identifier: MIT
import {keepButtonTextsReadable, opaqueColorFrom} from './color_scheme.js';
import {GraphCore} from './core_bridge.js';
import {confirmYesNo, setUpDialogKeys, showAboutWindow, showMessageBox} from './dialogs.js';
import {setUpGraphPlayer} from './graph_player.js';
import {fillIn, loadPageCatalogue, PAGE_TEXTS, tr, translateDocument} from './language.js';
import {keepPictureInAddress, LINK_GRAPH_LIMIT, LINK_LENGTH_LIMIT, linkedGraphs} from './link.js';
import {keepPageForOffline} from './offline.js';
import {FIELD_CONTROLS} from './page_rules.js';
import {setUpPictureExplorer} from './picture_explorer.js';
import {setUpPictureKeys} from './picture_keys.js';
import {setUpPictureMenu} from './picture_menu.js';
import {PRINT_DENSITY, setUpPrinting} from './print_layout.js';
import {setUpValueTables} from './value_tables.js';

// The main window: the four fields, the picture and the three commands, wired to the graph core.

// The picture's size in CSS pixels. Laid out as the window, it is the designed size. On a screen
// the design does not fit, the style sheet gives it the width of its place, and it is as wide
// as that allows, in the designed shape, in whole pixels; turned sideways, the screen below
// its top also bounds its height, so that all of it shows at once.
function pictureCssSize(picture, designed) {
  picture.style.width = '';
  picture.style.height = '';
  if (getComputedStyle(picture).position === 'absolute') return designed;
  const place = picture.getBoundingClientRect();
  let width = place.width;
  if (window.innerWidth > window.innerHeight) {
    const margin = 8;
    const below = window.innerHeight - (place.top + window.scrollY) - margin;
    width = Math.min(width, below * designed.width / designed.height);
  }
  // Never smaller than a thumbnail, whatever little room there is.
  width = Math.floor(Math.max(width, Math.min(place.width, 160)));
  const height = Math.round(width * designed.height / designed.width);
  picture.style.width = `${width}px`;
  picture.style.height = `${height}px`;
  return {width, height};
}

// The raster's size in device pixels for a picture shown cssSize large: the same rounding as
// the renderer's --size and --scale.
function rasterSize(cssSize) {
  const ratio = window.devicePixelRatio || 1;
  return {
    width: Math.round(cssSize.width * ratio),
    height: Math.round(cssSize.height * ratio),
    ratio,
  };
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
  // n, a, Xmin and Xmax, in the core's order of the fields.
  const fields = FIELD_CONTROLS.map((id) => document.getElementById(id));
  const picture = document.getElementById('obrazek');
  const description = document.getElementById('obrazekDescription');
  const caption = document.getElementById('obrazekCaption');
  // The page comes with the canvas at the picture's designed size in CSS pixels.
  const designed = {width: picture.width, height: picture.height};
  const pictureContext = picture.getContext('2d');
  // The buttons take their presses from the start, but each command waits until the page has
  // its language's texts: the core words a Draw's rejection, fault and description as it draws,
  // so a Draw made before the catalogue arrived would keep Czech words on an English page.
  // Where the catalogue is the design's, or cannot be had, the page is ready at once.
  let raster = null;
  const pageReady = loadPageCatalogue().then(() => {
    translateDocument();
    setUpDialogKeys();
  });
  // A browser that cannot run the core (no WebAssembly, or not its exceptions, SIMD or bulk
  // memory) is told so once, and the commands then do nothing. The range labels use the
  // browser's decimal separator, which the core asks for only when a label first has one.
  // The raster's size is taken once the texts are in place, which may move the picture.
  const coreReady = pageReady.then(() => {
    raster = rasterSize(pictureCssSize(picture, designed));
    // Setting a canvas's size, even to the one it has, lays the page out again.
    if (picture.width !== raster.width) picture.width = raster.width;
    if (picture.height !== raster.height) picture.height = raster.height;
    const textColor = opaqueColorFrom(getComputedStyle(document.getElementById('Form1')).color);
    return GraphCore.load(raster.width, raster.height, raster.ratio, textColor);
  }).catch((error) => {
    showMessageBox(fillIn(tr(PAGE_TEXTS.cannotRun), error.message), true);
    return null;
  });

  // The canvas shows the raster once there is one, and only while the picture is visible; the
  // description says what it shows.
  const showPicture = (core) => {
    const image = core.rasterImage(picture.width, picture.height);
    if (image) pictureContext.putImageData(image, 0, 0);
    picture.classList.toggle('hidden', !core.pictureVisible);
    description.textContent = core.pictureDescription;
    caption.textContent = core.pictureCaption;
  };

  // Turning the screen, resizing the window or zooming gives the picture a new size or pixel
  // ratio: it is drawn again at that size from the graphs it shows.
  let resizeAsked = false;
  let printing = null;
  const fitPicture = async () => {
    resizeAsked = false;
    const core = await coreReady;
    // Once the program has ended the picture is gone from the page, and has no size to fit;
    // while it is printed it has its size on paper, and is fitted again once printing is over.
    if (!core || !picture.isConnected || printing.isPrinting()) return;
    const next = rasterSize(pictureCssSize(picture, designed));
    if (next.width < 1 || next.height < 1 ||
        (next.width === raster.width && next.height === raster.height &&
         next.ratio === raster.ratio)) {
      return;
    }
    raster = next;
    core.resizePicture(raster.width, raster.height, raster.ratio);
    picture.width = raster.width;
    picture.height = raster.height;
    showPicture(core);
    explorer.refit();
  };
  const askToFitPicture = () => {
    if (resizeAsked) return;
    resizeAsked = true;
    requestAnimationFrame(fitPicture);
  };
  window.addEventListener('resize', askToFitPicture);
  // A window moved to a screen of another density changes the ratio without a resize.
  const watchRatio = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
      askToFitPicture();
      watchRatio();
    }, {once: true});
  };
  watchRatio();
  // A mouse that comes or goes (a tablet's keyboard cover) changes the layout without a resize.
  matchMedia('(pointer: coarse)').addEventListener('change', askToFitPicture);

  // The address keeps the picture, from the core's own list of what it drew since the last Clear.
  let loadedCore = null;
  coreReady.then((core) => {
    loadedCore = core;
    if (core) {
      keepButtonTextsReadable(
          document.querySelectorAll('#Form1 > .client > button'),
          (color, background) => core.readsOn(color, background));
    }
  });

  // Printed, the picture is drawn again at its designed size on paper at 288 dpi, with the pens
  // of paper, by the same core drawing as a resize, and drawn again for the screen afterwards.
  // The print is made in the same task as beforeprint, so this is synchronous: a core still
  // loading prints as the screen shows it.
  const drawPictureAt = (size) => {
    if (!loadedCore || !picture.isConnected) return;
    loadedCore.resizePicture(size.width, size.height, size.ratio, {onPaper: size.onPaper});
    picture.width = size.width;
    picture.height = size.height;
    showPicture(loadedCore);
  };
  let screenSize = null;
  printing = setUpPrinting(
      () => {
        screenSize = [picture.style.width, picture.style.height];
        [picture.style.width, picture.style.height] = [`${designed.width}px`, ''];
        drawPictureAt({
          width: Math.round(designed.width * PRINT_DENSITY),
          height: Math.round(designed.height * PRINT_DENSITY),
          ratio: PRINT_DENSITY,
          onPaper: true,
        });
      },
      () => {
        [picture.style.width, picture.style.height] = screenSize;
        drawPictureAt(raster);
        // The window may have changed while it printed.
        askToFitPicture();
      });
  const hasPicture = () => Boolean(loadedCore?.hasRaster && loadedCore.pictureVisible);
  setUpPictureKeys(picture, hasPicture);
  const openValueTables = setUpValueTables();
  // A fault in the tables is reported as a Draw's is, and no table is shown.
  const showValueTables = async () => {
    const fault = await openValueTables(loadedCore);
    if (fault) await showMessageBox(fault, true);
  };
  const player = setUpGraphPlayer((message) => showMessageBox(message));
  const explorer = setUpPictureExplorer(
      picture, () => loadedCore, hasPicture, player, (fault) => showMessageBox(fault, true));
  setUpPictureMenu(
      picture, hasPicture, printing.print, explorer.start, explorer.playGraph, showValueTables);
  const address =
      keepPictureInAddress(() => loadedCore.graphsWithin(LINK_GRAPH_LIMIT, LINK_LENGTH_LIMIT));

  // Whether the graph was drawn whole: a rejection or a fault has been reported. The user's
  // Draw writes the address; a link's graphs leave it as it came, every group of it kept.
  const draw = async (changesAddress) => {
    const core = await coreReady;
    if (!core) return false;
    explorer.leave();
    const result = core.draw(fields.map((field) => field.value));
    if (changesAddress) address.changed();
    if (result.outcome === 'rejected') {
      fields[result.focus].focus();
      await showMessageBox(result.message);
      return false;
    }
    showPicture(core);
    if (result.outcome === 'fault') await showMessageBox(result.message, true);
    return result.outcome === 'drawn';
  };

  const clear = async () => {
    const core = await coreReady;
    if (!core) return;
    explorer.leave();
    core.clear();
    address.changed();
    showPicture(core);
    for (const field of fields) field.value = '';
    fields[0].focus();
  };

  // Opened from a link, the page draws its graphs in order, each as if typed into the fields and
  // drawn, until one is rejected or faults; the address keeps them all until the user draws or
  // clears.
  const drawLinkedGraphs = async () => {
    const {graphs, more} = linkedGraphs(location.hash.slice(1));
    for (const texts of graphs) {
      fields.forEach((field, i) => {
        field.value = texts[i];
      });
      if (!(await draw(false))) return;
    }
    // As at any start, typing into n replaces its text.
    if (document.activeElement === fields[0]) fields[0].select();
    if (more) await showMessageBox(fillIn(tr(PAGE_TEXTS.linkTooLong), LINK_GRAPH_LIMIT));
  };
  // A link put into the address bar of the open page is opened as any link is.
  window.addEventListener('hashchange', () => location.reload());

  // A command pressed before the page is ready is carried out once it is, in the order pressed.
  const whenReady = (command) => () => pageReady.then(command);
  document.getElementById('Button1').addEventListener('click', whenReady(() => draw(true)));
  document.getElementById('Button4').addEventListener('click', whenReady(clear));

  // Leaving the page loses nothing while its address keeps the picture; only a picture no link
  // can show (more graphs than a link draws) makes it ask the browser's own question first.
  const askBeforeLeaving = (event) => {
    if (!loadedCore || !loadedCore.pictureVisible || !loadedCore.hasRaster) return;
    if (address.keepsPicture()) return;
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
    notice.textContent = tr(PAGE_TEXTS.ended);
    document.getElementById('Form1').replaceChildren(notice);
  };
  document.getElementById('Button3').addEventListener('click', whenReady(quit));
  const menuItem = document.getElementById('Oprogramu1');
  menuItem.addEventListener('click', whenReady(showAboutWindow));
  // A click on the menu leaves the focus where it was, as a window's menu bar does, so it comes
  // back there when the About window closes.
  menuItem.addEventListener('mousedown', (event) => event.preventDefault());
  // Alt and the underlined letter (O in Czech) choose the menu item while the window is there.
  window.addEventListener('keydown', (event) => {
    const accessKey = menuItem.querySelector('u').textContent.toLowerCase();
    const plainAlt = event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;
    const isKey = event.key.toLowerCase() === accessKey ||
        event.code === `Key${accessKey.toUpperCase()}`;
    if (!plainAlt || !isKey || !menuItem.isConnected || document.querySelector('dialog[open]')) {
      return;
    }
    event.preventDefault();
    pageReady.then(showAboutWindow);
  });

  for (const field of fields) selectWholeTextOnMovingIn(field);

  window.addEventListener(
      'languagechange',
      () => coreReady.then((core) => core?.forgetDecimalSeparator()),
  );
  keepPageForOffline();
  fields[0].focus();
  pageReady.then(drawLinkedGraphs);
}

startMainWindow();
