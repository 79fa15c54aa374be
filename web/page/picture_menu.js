// SPDX-License-Identifier: MIT
import {PAGE_TEXTS, tr} from './language.js';
import {copyPicture, downloadPicture, pictureAsPng} from './picture_keys.js';

// The picture's menu, the window's: copy, save, print, explore mode, the graph played and the
// table of values, the keys' commands for a finger or a mouse, and on a browser that can share
// a file (a phone's or tablet's share sheet) the PNG shared. As in the window the picture takes
// no input of its own outside explore mode, so the page opens the menu over it: at the pointer
// for a right click, at the finger for a long press, and at the picture's corner for the Menu
// key or Shift+F10 where the focus is not in a field (a field keeps the browser's own menu). With
// nothing drawn the items do nothing, as the keys do.

// A finger held this long on the picture, moving no more than this many CSS pixels, opens the
// menu, as a long press does on a phone.
const LONG_PRESS_MS = 500;
const LONG_PRESS_SLOP = 10;

function asPictureFile(png) {
  return new File([png], tr(PAGE_TEXTS.pictureFile), {type: 'image/png'});
}

// Asked with an empty PNG, so that nothing is encoded for the question.
function canSharePictures() {
  try {
    return Boolean(navigator.canShare?.({files: [asPictureFile(new Blob())]}));
  } catch {
    return false;
  }
}

// Closing the share sheet without choosing, or a browser that refuses, leaves nothing to undo.
async function sharePicture(png) {
  try {
    const file = await png;
    if (file) await navigator.share({files: [file]});
  } catch {}
}

// hasPicture() says whether a picture is drawn; print() prints the page, explore() starts explore
// mode, playGraph() plays the graph and showValueTables() opens the table of values.
export function setUpPictureMenu(picture, hasPicture, print, explore, playGraph, showValueTables) {
  const menu = document.getElementById('PictureMenu');
  // The control the focus goes back to when a key or an item closes the menu.
  let owner = null;
  // The finger resting on the picture: where, its timer, and whether it has opened the menu.
  let press = null;

  const canOpen = () => picture.isConnected && !document.querySelector('dialog[open]');
  const overPicture = (x, y) => {
    const box = picture.getBoundingClientRect();
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
  };

  const close = (focusOwner) => {
    if (menu.hidden) return;
    const focused = menu.contains(document.activeElement) ? document.activeElement : null;
    menu.hidden = true;
    if (!focusOwner || !focused) return;
    if (owner?.isConnected && owner !== document.body) {
      owner.focus();
    } else {
      focused.blur();
    }
  };

  // Opens the menu with its top left corner at x, y in the viewport, moved in where it would
  // stand out of it; the first item has the focus.
  const open = (x, y) => {
    if (press) {
      clearTimeout(press.timer);
      press.opened = true;
    }
    if (menu.hidden) owner = document.activeElement;
    const commands = [
      [PAGE_TEXTS.copy, () => copyPicture(picture)],
      [PAGE_TEXTS.save, () => downloadPicture(picture)],
      [PAGE_TEXTS.print, print],
      [PAGE_TEXTS.explore, explore],
      [PAGE_TEXTS.playGraph, playGraph],
      [PAGE_TEXTS.valueTables, showValueTables],
    ];
    if (canSharePictures()) {
      // Made now, so that sharing starts at once within the tap, as Safari asks.
      const png = hasPicture() ? pictureAsPng(picture).then(asPictureFile, () => null) : null;
      commands.push([PAGE_TEXTS.share, () => sharePicture(png)]);
    }
    menu.replaceChildren(...commands.map(([text, command]) => {
      const item = document.createElement('button');
      item.type = 'button';
      item.tabIndex = -1;
      item.setAttribute('role', 'menuitem');
      item.textContent = tr(text);
      item.addEventListener('click', () => {
        close(true);
        // A canvas too large for the browser to encode is not saved, as a refused copy is not.
        if (hasPicture()) Promise.resolve(command()).catch(() => {});
      });
      return item;
    }));
    menu.hidden = false;
    const {width, height} = menu.getBoundingClientRect();
    const view = document.documentElement;
    const left = Math.max(0, Math.min(x, view.clientWidth - width));
    const top = y + height <= view.clientHeight ? Math.max(0, y) : Math.max(0, y - height);
    menu.style.left = `${left}px`;
    menu.style.top = `${top}px`;
    menu.firstElementChild.focus({preventScroll: true});
  };

  window.addEventListener('contextmenu', (event) => {
    if (menu.contains(event.target)) {
      event.preventDefault();
      return;
    }
    if (!canOpen() || !overPicture(event.clientX, event.clientY)) return;
    event.preventDefault();
    open(event.clientX, event.clientY);
  });
  // A right click leaves the focus where it was, as it does in the window.
  window.addEventListener('mousedown', (event) => {
    if (event.button === 2 && overPicture(event.clientX, event.clientY)) event.preventDefault();
  });

  window.addEventListener('keydown', (event) => {
    const shiftF10 =
        event.key === 'F10' && event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey;
    if ((event.key !== 'ContextMenu' && !shiftF10) || !menu.hidden || !canOpen()) return;
    const focused = document.activeElement;
    if (focused instanceof HTMLInputElement || focused instanceof HTMLTextAreaElement) return;
    event.preventDefault();
    const corner = picture.getBoundingClientRect();
    open(corner.left, corner.top);
  });

  const endPress = () => {
    clearTimeout(press?.timer);
    press = null;
  };
  window.addEventListener('touchstart', (event) => {
    endPress();
    const [touch] = event.touches;
    if (event.touches.length !== 1 || !canOpen() || !overPicture(touch.clientX, touch.clientY)) {
      return;
    }
    const at = {x: touch.clientX, y: touch.clientY, opened: false};
    at.timer = setTimeout(() => open(at.x, at.y), LONG_PRESS_MS);
    press = at;
  }, {passive: true});
  window.addEventListener('touchmove', (event) => {
    const [touch] = event.touches;
    if (press && !press.opened &&
        Math.hypot(touch.clientX - press.x, touch.clientY - press.y) > LONG_PRESS_SLOP) {
      endPress();
    }
  }, {passive: true});
  // The finger lifted after the menu opened taps nothing, least of all an item under it.
  window.addEventListener('touchend', (event) => {
    if (press?.opened && event.cancelable) event.preventDefault();
    endPress();
  });
  window.addEventListener('touchcancel', endPress);

  menu.addEventListener('keydown', (event) => {
    // Alt+O and the like are the window's keys: the menu gives the focus back before they act,
    // so that a box they open gives it back there too.
    if (event.altKey) {
      close(true);
      return;
    }
    const items = [...menu.children];
    const at = items.indexOf(document.activeElement);
    const moves = {ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: items.length - 1};
    if (event.key in moves) {
      event.preventDefault();
      items[(moves[event.key] + items.length) % items.length].focus();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      event.preventDefault();
      close(true);
    }
  });
  // A click on an item keeps the focus in the menu (Safari would not move it to the item), so
  // that the menu is still open when the click arrives.
  menu.addEventListener('mousedown', (event) => event.preventDefault());
  menu.addEventListener('focusout', (event) => {
    if (!menu.contains(event.relatedTarget)) close(false);
  });
  document.addEventListener('pointerdown', (event) => {
    if (!menu.contains(event.target)) close(false);
  }, true);
  // A turned phone or a resized window leaves the menu where the picture no longer is; an
  // on-screen keyboard going away only makes the window taller.
  let viewWidth = window.innerWidth;
  window.addEventListener('resize', () => {
    if (window.innerWidth !== viewWidth) close(false);
    viewWidth = window.innerWidth;
  });
}
