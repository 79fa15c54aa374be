// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

class QPageLayout;
class QPaintDevice;
class QPrinter;
class QWidget;

namespace grafolin {

// The print as the print module sees it. The module alone links Qt Print Support, so that the
// window loads it only at its first print; it knows the printer and its dialog and nothing of
// the graphs, which the window draws on the page it is handed.
class PrintJob {
 public:
  // On a device whose painter starts at the corner of the printable area of `layout`; whether
  // the page was painted.
  virtual bool PaintPage(QPaintDevice& device, const QPageLayout& layout, int resolution) const = 0;
  // The page as a PDF file, written as the window saves: nothing when written, else why not.
  virtual std::optional<QString> WritePdfFile(const QPageLayout& layout, int resolution,
                                              const QString& title, const QString& creator,
                                              const QString& file) const = 0;

 protected:
  ~PrintJob() = default;
};

// What a print came to: nothing went wrong, or why it did (empty where a printer gives no
// reason), and the file printed to (empty for a printer).
struct PrintOutcome {
  std::optional<QString> failure;
  QString file;
};

// A print on a printer already set up. A print to a PDF file goes to WritePdfFile, so that a
// file there is replaced only once the new one is whole.
using PrintOnPrinterFunction = PrintOutcome(QPrinter& printer, const PrintJob& job);

// The print dialog over `window`, which has the focus back once the dialog has closed, then
// the print on the printer chosen there; none when the dialog is cancelled.
using PrintThroughDialogFunction = std::optional<PrintOutcome>(QWidget& window,
                                                               const QString& documentName,
                                                               const PrintJob& job);

// The module's entries, which its one exported function (kPrintEntriesSymbol, of type
// PrintEntriesFunction) hands over.
struct PrintEntries {
  PrintOnPrinterFunction* onPrinter;
  PrintThroughDialogFunction* throughDialog;
};
using PrintEntriesFunction = const PrintEntries*();
inline constexpr char kPrintEntriesSymbol[] = "grafolin_print_entries";

}  // namespace grafolin
