// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QString>
#include <optional>
#include <span>

#include "core/graph_history.h"

class QPageLayout;
class QPrinter;

namespace grafolin {

// The window's print: the graphs since the last Clear, drawn again by the core at the
// printer's resolution (display density = its dots per inch / 96, as grafolin-render's
// --scale, so each of the picture's pixels is a printer's dot, within the densities 1 to 3
// that the picture's font has labels for; past 3 the picture's vectors are scaled to the dots
// and its curve computed at them), at the design's physical size where the paper allows and shrunk
// to fit where not, at the top of the page, centred, with a caption under it of a line a graph in
// the words of its description. The picture's strokes are painted as vectors and its labels as text
// in DejaVu Sans, so a print to a PDF file keeps them as text.
//
// A print to a PDF file is written as the window saves (WriteOutputFile): a file there is
// replaced only once the new one is whole. Nothing when printed, else why not (empty where a
// printer gives no reason).
std::optional<QString> PrintGraphs(std::span<const GraphTexts> graphs, QPrinter& printer);

// Where the picture lies on the page of a printer with this layout and resolution, for that
// many caption lines: in the printer's dots from the paper's top left corner.
QRectF PictureOnPaper(const QPageLayout& layout, int resolution, std::size_t captionLines);

}  // namespace grafolin
