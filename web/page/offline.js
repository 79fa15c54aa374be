// SPDX-License-Identifier: MIT
// After one visit the page opens and draws with no network: its service worker (sw.js) keeps the
// page's files. It is registered, or looked at for a new version, once the page has loaded and
// the browser is idle, so that it takes nothing from the first graph. Where a browser allows no
// worker (a page not served over https or from this machine) the page works as before, online
// only.
export function keepPageForOffline() {
  if (!('serviceWorker' in navigator)) return;
  const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
  const whenIdle = window.requestIdleCallback ?? ((callback) => setTimeout(callback));
  window.addEventListener('load', () => whenIdle(register), {once: true});
}
