// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <string>
#include <string_view>

#include "platform/catalogue/catalogue.h"
#include "platform/raster/canvas.h"
#include "platform/raster/color.h"

namespace grafolin {

// Where the windows meet the core: texts cross as UTF-8, colours as 32-bit pixels, and the
// canvas's raster is shown in place, without a copy.

inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A text of the catalogue, in the window's language.
inline QString Translated(std::string_view text) {
  return ToQString(Tr(text));
}

inline std::string ToUtf8(const QString& text) {
  return text.toStdString();
}

inline Color ToColor(const QColor& color) {
  return RgbColor(color.red(), color.green(), color.blue());
}

// A view of the canvas's raster as the screen takes it, valid while the canvas lives, keeps its
// size and draws no new colour: its bytes as an indexed image with the palette as the colour
// table, which Qt's painter turns into screen pixels span by span, with no full-size copy in
// 32-bit pixels.
inline QImage PaintableRasterImage(const Canvas& canvas) {
  if (const std::uint8_t* indices = canvas.Indices()) {
    QImage image(indices, canvas.Width(), canvas.Height(), static_cast<qsizetype>(canvas.Stride()),
                 QImage::Format_Indexed8);
    const auto colors = canvas.Colors().Colors();
    image.setColorTable(QList<QRgb>(colors.begin(), colors.end()));
    return image;
  }
  return QImage(reinterpret_cast<const uchar*>(canvas.DirectColors()), canvas.Width(),
                canvas.Height(), static_cast<qsizetype>(canvas.Stride() * sizeof(Color)),
                QImage::Format_RGB32);
}

// The raster in 32-bit pixels, as the clipboard takes it: a view of the colours the canvas
// makes of its indices when asked, valid until the canvas draws again.
inline QImage RasterImage(const Canvas& canvas) {
  return QImage(reinterpret_cast<const uchar*>(canvas.Pixels()), canvas.Width(), canvas.Height(),
                static_cast<qsizetype>(canvas.Stride() * sizeof(std::uint32_t)),
                QImage::Format_RGB32);
}

// The first character of the system locale's decimal point (Qt follows LC_ALL, LC_NUMERIC and
// LANG, and knows every locale whether or not the C library has it installed), or ".".
std::string SystemDecimalSeparator();

}  // namespace grafolin
