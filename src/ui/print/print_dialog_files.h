// SPDX-License-Identifier: MIT
#pragma once

class QPrintDialog;

namespace grafolin {

// Qt's print dialog, before it accepts a print to a file, opens the file named for appending to
// see that it may be written, and asks before replacing one that is there. On a FIFO that open
// waits, inside the dialog, until a reader comes, and its close then ends what the reader gets;
// a terminal or a device has nothing to replace. For such a file OK accepts at once, and the
// print's own write, which opens a FIFO without waiting, says what is wrong; every other name
// goes through the dialog's own checks.
void AcceptSpecialFilesUnopened(QPrintDialog& dialog);

}  // namespace grafolin
