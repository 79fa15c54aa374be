// SPDX-License-Identifier: MIT
// The print module's entries, the only code of the window that uses Qt Print Support.
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include "ui/print/print_dialog_files.h"
#include "ui/print/print_job.h"

namespace grafolin {
namespace {

PrintOutcome PrintOnPrinter(QPrinter& printer, const PrintJob& job) {
  const QString file = printer.outputFileName();
  if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
    return {job.WritePdfFile(printer.pageLayout(), printer.resolution(), printer.docName(),
                             printer.creator(), file),
            file};
  }
  if (job.PaintPage(printer, printer.pageLayout(), printer.resolution())) return {};
  return {QString(), file};
}

// The print dialog offers the desktop's printers and a print to a PDF file.
std::optional<PrintOutcome> PrintThroughDialog(QWidget& window, const QString& documentName,
                                               const PrintJob& job) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(documentName);
  QPrintDialog dialog(&printer, &window);
  AcceptSpecialFilesUnopened(dialog);
  const bool chosen = dialog.exec() == QDialog::Accepted;
  // The focus comes back to the window, as after a message box, with or without a desktop
  // that would hand it back.
  window.activateWindow();
  if (!chosen) return std::nullopt;
  return PrintOnPrinter(printer, job);
}

constexpr PrintEntries kEntries{PrintOnPrinter, PrintThroughDialog};

}  // namespace
}  // namespace grafolin

extern "C" __attribute__((visibility("default"))) const grafolin::PrintEntries*
grafolin_print_entries() {
  return &grafolin::kEntries;
}
