// SPDX-License-Identifier: MIT
// The page's address keeps its picture: after each Draw and Clear of the user's, its fragment
// holds the field texts of the graphs drawn since the last Clear, so that a reload, the back
// button or the link sent to someone shows the same picture, and nothing of it is sent to a
// server. A link opened is left as it came until the user draws or clears, so that a graph of
// it that is rejected or faults loses none of those after it. Each graph is its four texts (n, a,
// Xmin, Xmax) joined by ",", the graphs joined by ";", every text percent-encoded as
// encodeURIComponent writes it, which leaves no "," or ";" of its own: "#2,1,-3,3;3,0.5,-3,3".

// At most this many graphs are drawn from a link, so that any link opens at once.
export const LINK_GRAPH_LIMIT = 100;
// A longer address is one that not every browser and messenger passes on whole.
export const LINK_LENGTH_LIMIT = 65536;

// The fragment that keeps these graphs (each [n, a, Xmin, Xmax]), or null when a link could not
// show them all: there are none (the core had more than LINK_GRAPH_LIMIT, or texts too long to
// encode), or the encoded texts are too long.
function linkFragment(graphs) {
  if (graphs === null) return null;
  const fragment = graphs.map((texts) => texts.map(encodeURIComponent).join(',')).join(';');
  return fragment.length <= LINK_LENGTH_LIMIT ? fragment : null;
}

// A field's text as the link writes it. Escapes that make no UTF-8, as a link mangled on its way
// may hold, are kept as they are written, like any other character of the text.
function linkFieldText(written) {
  try {
    return decodeURIComponent(written);
  } catch {
    return written.replace(/(?:%[0-9A-Fa-f]{2})+/g, (escapes) => {
      try {
        return decodeURIComponent(escapes);
      } catch {
        return escapes;
      }
    });
  }
}

// The graphs of a fragment as the field texts to type, the first LINK_GRAPH_LIMIT of them, and
// whether it holds more. A graph with fewer than four texts leaves the rest of the fields empty;
// a "," beyond the third is part of Xmax's text: the Draw then says what it cannot read.
export function linkedGraphs(fragment) {
  if (fragment === '') return {graphs: [], more: false};
  const parts = fragment.split(';', LINK_GRAPH_LIMIT + 1);
  const graphs = parts.slice(0, LINK_GRAPH_LIMIT).map((part) => {
    const texts = part.split(',');
    return [texts[0], texts[1] ?? '', texts[2] ?? '', texts.slice(3).join(',')].map(linkFieldText);
  });
  return {graphs, more: parts.length > LINK_GRAPH_LIMIT};
}

// Writes the graphs that graphsNow() gives (as linkFragment takes them) into the address, without
// a new entry in the history; keepsPicture() says whether the address shows the picture, as it
// does unless a link could not. Chromium ignores more than 200 changes of the address in ten
// seconds, so a change comes at most every 100 ms, the last one always.
export function keepPictureInAddress(graphsNow) {
  let timer = null;
  let written = -Infinity;
  let keeps = true;
  const write = () => {
    timer = null;
    written = performance.now();
    const fragment = linkFragment(graphsNow());
    keeps = fragment !== null;
    const address = new URL(location.href);
    address.hash = fragment ?? '';
    history.replaceState(history.state, '', address);
  };
  return {
    changed() {
      if (timer === null) timer = setTimeout(write, Math.max(0, written + 100 - performance.now()));
    },
    keepsPicture() {
      if (timer !== null) {
        clearTimeout(timer);
        write();
      }
      return keeps;
    },
  };
}
