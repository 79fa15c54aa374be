// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "platform/files/output_file.h"
#include "writers/picture_formats.h"

namespace grafolin {

// Why a file was not written, in the window's language: the system's own words for its
// error, in the window's Czech where the locale leaves its texts untranslated.
QString WriteFailureText(const WriteFailure& failure);

// Why format cannot be written on this machine (its writer's module missing), or an empty text.
QString MissingWriterText(const PictureFormat& format);

}  // namespace grafolin
