// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QString>
#include <optional>

#include "core/graph_session.h"
#include "ui/print/print_job.h"

class QPageLayout;
class QPrinter;

namespace grafolin {

// The window's print: the graphs since the last Clear, drawn again by the core as the PDF draws
// them, in the design's pixels at 96 dots per inch with the curve computed at the printer's
// dots, and painted as vectors scaled to the printer, so that only its resolution tells paper
// from the PDF: the same pens (0.26 and 0.79 mm), labels and caption. At the design's physical
// size where the paper allows and shrunk to fit where not, at the top of the page, centred,
// with a caption under it of a line a graph in the words of its description. The labels are
// text in DejaVu Sans, so a print to a PDF file keeps them as text.
//
// A print to a PDF file is written as the window saves (WriteOutputFile): a file there is
// replaced only once the new one is whole.
class PrintedGraphs final : public PrintJob {
 public:
  explicit PrintedGraphs(const GraphSession& shown) : shown_(shown) {}

  bool PaintPage(QPaintDevice& device, const QPageLayout& layout, int resolution) const override;
  std::optional<QString> WritePdfFile(const QPageLayout& layout, int resolution,
                                      const QString& title, const QString& creator,
                                      const QString& file) const override;

 private:
  const GraphSession& shown_;
};

// The graphs on a printer already set up, through the print module; where the module cannot
// be loaded, the failure says so.
PrintOutcome PrintGraphs(const GraphSession& shown, QPrinter& printer);

// Where the picture lies on the page of a printer with this layout and resolution, for that
// many caption lines: in the printer's dots from the paper's top left corner.
QRectF PictureOnPaper(const QPageLayout& layout, int resolution, std::size_t captionLines);

}  // namespace grafolin
