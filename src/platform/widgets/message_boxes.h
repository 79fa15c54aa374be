// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace grafolin {

enum class ModalResult { Yes, No };

// The boxes show their text as plain text, so that a file's name in it is never read as markup.

// A modal box captioned with the application's title: the text and one OK button, which Enter
// and Esc press too. Returns when it is dismissed.
void ShowMessage(const QString& text);

// A box with the caption, the question icon and the buttons "&Yes" and "&No", left to right.
// Yes is the default and has the focus, Esc and the box's own close box answer No, and Y and N
// press the buttons.
ModalResult ConfirmYesNo(const QString& caption, const QString& text);

// The error box: the application's title, the error icon and sound, one OK button.
void ShowErrorBox(const QString& text);

}  // namespace grafolin
