// SPDX-License-Identifier: MIT
import {PAGE_TEXTS, tr} from './language.js';

// Explore mode, the window's: F2 or the picture's menu gives the picture the keyboard until Esc,
// and a marker on a graph's curve shows its values beside it and tells them to screen readers.
// Left and Right step a column, Ctrl+Left and Ctrl+Right (Page Up, Page Down) a tick, Home and
// End go to the ends, Up and Down to the next or the previous graph since the last Clear, and a
// tap, a click or a drag to the column pointed at. Every readout, row and tick is the core's,
// so the page reads what the window reads; the marker lies over the canvas, whose pixels (and
// so what is saved, copied and printed) stay the picture's. The focus going elsewhere ends it,
// but for the picture's menu and the boxes, which give it back. Every step sounds the point's
// tone, H plays the graph from the marker, Space silences it, and leaving silences it too.

// The ring's radius and its gap to the readout, in CSS pixels, as the window's at its font.
const RING_RADIUS = 5;
const READOUT_GAP = RING_RADIUS + 2;

// coreOf() is the loaded core or null; hasPicture() says whether a picture is drawn; player
// plays the core's samples (graph_player.js), and showFault(message) reports a fault as the
// Draw reports it.
export function setUpPictureExplorer(picture, coreOf, hasPicture, player, showFault) {
  const overlay = document.getElementById('PictureMarker');
  const [ring, readout] = overlay.children;
  const live = document.getElementById('PictureReadout');
  const menu = document.getElementById('PictureMenu');
  let active = false;
  let graph = 0;
  let column = 0;
  // Where the focus goes back to, the picture's own name, and the raster width the column is of.
  let owner = null;
  let ownName = '';
  let width = 0;

  // The marker over the picture, its readout beside it, turned to the other side where it would
  // leave the picture, and kept inside it.
  const show = () => {
    const point = coreOf().explorePoint(graph, column);
    const cssWidth = picture.clientWidth;
    const cssHeight = picture.clientHeight;
    const x = (column + 0.5) * cssWidth / picture.width;
    const y = (point.row + 0.5) * cssHeight / picture.height;
    Object.assign(overlay.style, {
      left: `${picture.offsetLeft + picture.clientLeft}px`,
      top: `${picture.offsetTop + picture.clientTop}px`,
      width: `${cssWidth}px`,
      height: `${cssHeight}px`,
    });
    overlay.hidden = false;
    ring.style.transform = `translate(${x - RING_RADIUS}px, ${y - RING_RADIUS}px)`;
    readout.textContent = point.readout;
    const boxWidth = readout.offsetWidth;
    const boxHeight = readout.offsetHeight;
    let left = x + READOUT_GAP;
    if (left + boxWidth > cssWidth) left = x - READOUT_GAP - boxWidth;
    let top = y - READOUT_GAP - boxHeight;
    if (top < 0) top = y + READOUT_GAP;
    left = Math.min(Math.max(left, 0), Math.max(cssWidth - boxWidth, 0));
    top = Math.min(Math.max(top, 0), Math.max(cssHeight - boxHeight, 0));
    readout.style.transform = `translate(${Math.round(left)}px, ${Math.round(top)}px)`;
    live.textContent = point.readout;
  };

  // A step shows the point and sounds its tone in place of what plays.
  const step = () => {
    show();
    player.play(coreOf().pointTone(graph, column));
  };
  const lastColumn = () => picture.width - 1;
  const moveTo = (next) => {
    const kept = Math.min(Math.max(next, 0), lastColumn());
    if (kept === column) return;
    column = kept;
    step();
  };
  const toGraph = (next) => {
    const kept = Math.min(Math.max(next, 0), coreOf().explorableGraphs - 1);
    if (kept === graph) return;
    graph = kept;
    step();
  };
  const toTick = (direction) => moveTo(coreOf().tickColumn(graph, column, direction));

  const leave = (giveFocusBack) => {
    if (!active) return;
    active = false;
    player.stop();
    overlay.hidden = true;
    live.textContent = '';
    picture.setAttribute('aria-label', ownName);
    picture.classList.remove('exploring');
    const hadFocus = document.activeElement === picture;
    picture.removeAttribute('tabindex');
    if (!giveFocusBack || !hadFocus) return;
    if (owner?.isConnected && owner !== document.body && owner !== picture) {
      owner.focus();
    } else {
      picture.blur();
    }
  };

  // Starts on the last graph drawn, at its right end; with nothing drawn it does nothing.
  const start = () => {
    const core = coreOf();
    if (!core || !hasPicture() || core.explorableGraphs === 0) return;
    if (!active) {
      owner = document.activeElement;
      ownName = picture.getAttribute('aria-label');
      active = true;
      picture.setAttribute('aria-label', tr(PAGE_TEXTS.exploring));
      picture.classList.add('exploring');
      // Focusable only while exploring: outside it the picture takes no input.
      picture.tabIndex = -1;
      picture.focus({preventScroll: true});
    }
    graph = core.explorableGraphs - 1;
    width = picture.width;
    column = lastColumn();
    show();
  };

  // In explore mode the explored graph from the marker to its right end, otherwise the last graph
  // drawn whole; with nothing drawn it does nothing.
  const playGraph = () => {
    const core = coreOf();
    if (!core || !hasPicture() || core.explorableGraphs === 0) return;
    const sound =
        active ? core.graphSound(graph, column) : core.graphSound(core.explorableGraphs - 1);
    if (sound.outcome === 'fault') {
      player.stop();
      showFault(sound.message);
      return;
    }
    player.play(sound.samples, {told: true});
  };

  window.addEventListener('keydown', (event) => {
    const plain = !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
    if (!plain || document.querySelector('dialog[open]')) return;
    if (event.key === 'F2') {
      event.preventDefault();
      start();
    }
    // Esc silences a graph played from the menu wherever the focus is, as it does in explore
    // mode (which leaves too), unless it closes the menu.
    if (event.key === 'Escape' && !active && document.getElementById('PictureMenu').hidden) {
      player.stop();
    }
  });

  picture.addEventListener('keydown', (event) => {
    if (!active || event.altKey || event.metaKey) return;
    // H plays and Space silences, with Shift too, as in the window.
    const key = event.key.toLowerCase();
    if ((key === 'h' || key === ' ') && !event.ctrlKey) {
      event.preventDefault();
      // A key held down would start the graph again and again.
      if (event.repeat) return;
      if (key === 'h') {
        playGraph();
      } else {
        player.stop();
      }
      return;
    }
    if (event.shiftKey) return;
    const byTick = event.ctrlKey;
    const commands = {
      Escape: () => leave(true),
      Home: () => moveTo(0),
      End: () => moveTo(lastColumn()),
      ArrowUp: () => toGraph(graph + 1),
      ArrowDown: () => toGraph(graph - 1),
      ArrowLeft: () => (byTick ? toTick(-1) : moveTo(column - 1)),
      ArrowRight: () => (byTick ? toTick(1) : moveTo(column + 1)),
      PageUp: () => toTick(-1),
      PageDown: () => toTick(1),
    };
    if (!(event.key in commands)) return;
    event.preventDefault();
    commands[event.key]();
  });

  // The raster column under the pointer: the canvas spreads its raster over its CSS box.
  const columnAt = (event) => {
    const box = picture.getBoundingClientRect();
    return Math.floor((event.clientX - box.left) * picture.width / box.width);
  };
  picture.addEventListener('pointerdown', (event) => {
    if (!active || event.button !== 0) return;
    picture.setPointerCapture(event.pointerId);
    moveTo(columnAt(event));
  });
  picture.addEventListener('pointermove', (event) => {
    if (active && picture.hasPointerCapture(event.pointerId)) moveTo(columnAt(event));
  });

  // The picture's menu and the boxes give the focus back to the picture; anywhere else ends it.
  const leaveUnlessFocusStays = () => setTimeout(() => {
    const focused = document.activeElement;
    if (active && focused !== picture && !menu.contains(focused) &&
        !focused?.closest('dialog[open]')) {
      leave(false);
    }
  });
  picture.addEventListener('blur', leaveUnlessFocusStays);
  menu.addEventListener('focusout', leaveUnlessFocusStays);

  return {
    start,
    playGraph,
    // A Draw or a Clear ends explore mode, as pressing their buttons does in the window.
    leave: () => leave(true),
    // A new raster size keeps the marker at the same place of the curve.
    refit: () => {
      if (!active || picture.width === width) return;
      column = Math.round(column * (picture.width - 1) / Math.max(width - 1, 1));
      width = picture.width;
      show();
    },
  };
}
