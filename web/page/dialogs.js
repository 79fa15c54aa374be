// SPDX-License-Identifier: MIT
// The page's modal boxes. Each is a <dialog> in index.html shown with showModal(), so the rest of
// the page takes no input while it is open; closing it puts the focus back where it was, the way
// a box hands the focus back to its owner window.

// Shows dialog modally with the focus on focusTarget; resolves with the value of the button
// that closed it, or '' when Esc closed it.
export function showModalDialog(dialog, focusTarget) {
  const owner = document.activeElement;
  return new Promise((resolve) => {
    dialog.addEventListener(
        'close',
        () => {
          if (owner instanceof HTMLElement && owner.isConnected) owner.focus();
          resolve(dialog.returnValue);
        },
        {once: true},
    );
    dialog.returnValue = '';
    dialog.showModal();
    focusTarget.focus();
  });
}

// A message with one OK button, which Enter and Esc also press; isError adds the error icon.
export function showMessageBox(text, isError = false) {
  const box = document.getElementById('MessageBox');
  document.getElementById('MessageBoxText').textContent = text;
  box.classList.toggle('error', isError);
  return showModalDialog(box, box.querySelector('.box-buttons button'));
}

// The close confirmation: resolves true for Yes; No, Esc and the close box resolve false.
// Yes has the focus at first, so Enter answers Yes.
export async function confirmYesNo() {
  const box = document.getElementById('ConfirmBox');
  return (await showModalDialog(box, document.getElementById('ConfirmYes'))) === 'yes';
}

// The About window, which "Konec" and the close box close; the memo keeps its text and caret.
export function showAboutWindow() {
  return showModalDialog(document.getElementById('Form2'), document.getElementById('Memo1'));
}

// The keys the boxes answer beyond the browser's own (Enter on a button, Esc to cancel).
export function setUpDialogKeys() {
  // The question's buttons are pressed by their underlined letters ("&Yes", "&No" in the
  // catalogue, as the window's box takes them), in the page's language.
  const confirmBox = document.getElementById('ConfirmBox');
  const answers = {};
  for (const button of confirmBox.querySelectorAll('.box-buttons button')) {
    answers[button.querySelector('u').textContent.toLowerCase()] = button.value;
  }
  confirmBox.addEventListener('keydown', (event) => {
    const answer = answers[event.key.toLowerCase()];
    if (event.altKey || event.ctrlKey || event.metaKey || !answer) return;
    event.preventDefault();
    confirmBox.close(answer);
  });

  // Esc does nothing in the About window. Stopping the key itself means the browser never asks
  // the dialog to close, so the answer does not depend on how often Esc has been pressed.
  const aboutWindow = document.getElementById('Form2');
  aboutWindow.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') event.preventDefault();
  });
  aboutWindow.addEventListener('cancel', (event) => event.preventDefault());
}
