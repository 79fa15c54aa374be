// SPDX-License-Identifier: MIT
import {GRAFOLIN_LANGUAGES} from './languages.js';

// The page's language: the first of navigator.languages that GRAFOLIN_LANGUAGES (po/LINGUAS)
// has, as ll-cc or ll; else the design's Czech, which the page is written in. Only another
// language's catalogue (catalogues/<ll>.json) is fetched.

const PAGE_LANGUAGE = (navigator.languages ?? [navigator.language])
    .flatMap((tag) => [tag.toLowerCase(), tag.toLowerCase().split('-')[0]])
    .find((language) => GRAFOLIN_LANGUAGES.includes(language)) ?? 'cs';
export let pageCatalogue = null;

// Where it cannot be had, the page keeps the design's texts.
export async function loadPageCatalogue() {
  if (PAGE_LANGUAGE === 'cs') return;
  try {
    const response = await fetch(`catalogues/${PAGE_LANGUAGE}.json`);
    if (response.ok) pageCatalogue = await response.json();
  } catch {}
}

// The page's own texts, marked N_ for the catalogue (scripts/extract-texts.sh).
function N_(text) {
  return text;
}
export const PAGE_TEXTS = {
  cannotRun: N_('Program v tomto prohlížeči nelze spustit: %1'),
  linkTooLong: N_('Odkaz obsahuje více než %1 grafů, nakresleno je prvních %1.'),
  ended: N_('Program byl ukončen. Stránku můžete zavřít.'),
  cannotKeepOffline:
      N_('Tento prohlížeč si stránku neuloží: bez připojení k internetu se neotevře.'),
  // The name a downloaded picture is offered under.
  pictureFile: N_('graf.png'),
  // The picture's menu: the window's items, and sharing where the browser can share a file.
  copy: N_('Kopírovat'),
  save: N_('Uložit…'),
  print: N_('Tisk…'),
  share: N_('Sdílet…'),
  valueTables: N_('Tabulka hodnot'),
  // Explore mode: its menu item, and the picture's name while in it.
  explore: N_('Prozkoumat graf'),
  exploring: N_('Graf, prozkoumávání'),
  // The table of values' CSV download: its button and the name it is offered under.
  tableSave: N_('Stáhnout CSV'),
  tableFile: N_('hodnoty.csv'),
};

// Untranslated, a text is the design's, without the context that tells namesakes apart.
export function tr(text) {
  return pageCatalogue?.[text] ?? text.slice(text.indexOf('\u0004') + 1);
}

export function fillIn(pattern, ...values) {
  return pattern.replace(/%([1-9])/g, (marker, number) => values[number - 1] ?? marker);
}

// The generated page's texts, titles and names in the page's language; "<u>O</u> programu"
// is the catalogue's "&O programu", and its access key follows the translation.
export function translateDocument() {
  if (!pageCatalogue) return;
  document.documentElement.lang = PAGE_LANGUAGE;
  document.title = tr(document.title);
  for (const element of document.body.querySelectorAll('*')) {
    const key = element.querySelector(':scope > u');
    if (key && element.children.length === 1) {
      const caption = tr(element.textContent.replace(key.textContent, `&${key.textContent}`));
      const amp = caption.indexOf('&');
      key.textContent = caption[amp + 1];
      element.replaceChildren(caption.slice(0, amp), key, caption.slice(amp + 2));
      if (element.hasAttribute('aria-keyshortcuts')) {
        element.setAttribute('aria-keyshortcuts', `Alt+${key.textContent.toUpperCase()}`);
      }
      continue;
    }
    const context = element.dataset.context ? `${element.dataset.context}\u0004` : '';
    for (const node of element.childNodes) {
      if (node.nodeType === Node.TEXT_NODE && node.nodeValue.trim()) {
        node.nodeValue = tr(context + node.nodeValue);
      }
    }
    if (element instanceof HTMLTextAreaElement) element.value = element.defaultValue;
    for (const name of ['title', 'aria-label']) {
      if (element.hasAttribute(name)) element.setAttribute(name, tr(element.getAttribute(name)));
    }
  }
}
