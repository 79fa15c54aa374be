// SPDX-License-Identifier: MIT
'use strict';

// After one visit the page opens and draws with no network: its service worker (sw.js) keeps the
// page's files. It is registered once the page has loaded, so that it takes nothing from the
// start. Where a browser allows no worker (a page not served over https or from this machine)
// the page works as before, online only.
function keepPageForOffline() {
  if (!('serviceWorker' in navigator)) return;
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }, {once: true});
}
