// SPDX-License-Identifier: MIT
import {PAGE_TEXTS, tr} from './language.js';

// What the service worker says when the browser gives it no room for the page's files (sw.js.in).
const CANNOT_KEEP = 'grafolin-cannot-keep-offline';

// After one visit the page opens and draws with no network: its service worker (sw.js) keeps the
// page's files. It is registered, or looked at for a new version, once the page has loaded and
// the browser is idle, so that it takes nothing from the first graph. Where a browser allows no
// worker (a page not served over https or from this machine) the page works as before, online
// only. Where it allows one but refuses it, or gives it no room for the page's files, the page
// says so once, under its window, and works online only.
export function keepPageForOffline() {
  if (!('serviceWorker' in navigator)) return;
  let told = false;
  const tellCannotKeep = () => {
    if (told) return;
    told = true;
    const notice = document.createElement('p');
    notice.className = 'offline-notice';
    notice.setAttribute('role', 'status');
    notice.textContent = tr(PAGE_TEXTS.cannotKeepOffline);
    document.getElementById('Form1').append(notice);
  };
  navigator.serviceWorker.addEventListener('message', (event) => {
    if (event.data === CANNOT_KEEP) tellCannotKeep();
  });
  const register = () => navigator.serviceWorker.register('sw.js').catch(tellCannotKeep);
  const whenIdle = window.requestIdleCallback ?? ((callback) => setTimeout(callback));
  // A page that waited for its catalogue may start after it has loaded.
  if (document.readyState === 'complete') {
    whenIdle(register);
  } else {
    window.addEventListener('load', () => whenIdle(register), {once: true});
  }
}
