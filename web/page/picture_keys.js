// SPDX-License-Identifier: MIT
import {PAGE_TEXTS, tr} from './language.js';

// Ctrl+S and Ctrl+C (Cmd on a Mac) save and copy the picture, as they do in the window: the
// canvas's own pixels, which are the renderer's picture at the canvas's size and density, as a
// PNG, under the name the window's save dialog proposes in the page's language. Ctrl+P is the
// browser's own print, which print_layout.js prepares for. The picture's menu (picture_menu.js)
// saves and copies through the same functions.

export function pictureAsPng(picture) {
  return new Promise((resolve, reject) => {
    picture.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('no PNG'))), 'image/png');
  });
}

// The address of the last PNG downloaded, kept until the next one: the browser reads it after
// the click that starts the download has returned.
let downloadedPictureUrl = null;

// The PNG downloaded as the browser downloads a file: into its downloads folder, or where the
// user says when the browser is set to ask.
export async function downloadPicture(picture) {
  const png = await pictureAsPng(picture);
  if (downloadedPictureUrl) URL.revokeObjectURL(downloadedPictureUrl);
  downloadedPictureUrl = URL.createObjectURL(png);
  const link = document.createElement('a');
  link.href = downloadedPictureUrl;
  link.download = tr(PAGE_TEXTS.pictureFile);
  link.click();
}

// The PNG on the clipboard. The browser may refuse (no permission, an older browser without
// ClipboardItem, a page that is not focused): the picture then simply is not copied. The PNG
// is handed over as a promise, so that the write starts within the key press, as Safari asks.
export async function copyPicture(picture) {
  if (!navigator.clipboard?.write || typeof ClipboardItem === 'undefined') return;
  try {
    await navigator.clipboard.write([new ClipboardItem({'image/png': pictureAsPng(picture)})]);
  } catch {
    // Refused: nothing to undo, and nothing the user asked for is lost.
  }
}

// Text the user has selected, in a field or on the page, is what Ctrl+C copies then, as in the
// window's fields.
function textIsSelected() {
  const focused = document.activeElement;
  if (focused instanceof HTMLInputElement || focused instanceof HTMLTextAreaElement) {
    return focused.selectionStart !== focused.selectionEnd;
  }
  return !(document.getSelection()?.isCollapsed ?? true);
}

// hasPicture() says whether a picture is drawn; with none, or with a box open, the keys do
// nothing (Ctrl+S still never opens the browser's own save of the page).
export function setUpPictureKeys(picture, hasPicture) {
  window.addEventListener('keydown', (event) => {
    const command = (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey;
    const key = event.key.toLowerCase();
    if (!command || (key !== 's' && key !== 'c')) return;
    if (key === 'c' && textIsSelected()) return;
    event.preventDefault();
    if (document.querySelector('dialog[open]') || !hasPicture()) return;
    // A canvas too large for the browser to encode is not saved, as a refused copy is not.
    (key === 's' ? downloadPicture(picture) : copyPicture(picture)).catch(() => {});
  });
}
