// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/graph_values.h"
#include "platform/widgets/form.h"

class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace grafolin {

// The tables of values of the graphs drawn since the last Clear, one a graph under its caption
// line, to read, copy into a spreadsheet (Ctrl+C, tab-separated) or save as CSV. Made when
// first asked for, and filled again at each opening, so it never shows graphs no longer drawn.
class ValueTableWindow : public Form {
 public:
  ValueTableWindow();

  // Shows tables, each under its graph's caption line, and returns when the window is closed.
  void ShowModal(std::vector<GraphValueTable> tables, std::span<const std::string> captions);
  // Puts the tables in place without showing them.
  void Fill(std::vector<GraphValueTable> tables, std::span<const std::string> captions);

  std::span<QTableWidget* const> Tables() const { return views_; }
  QPushButton* SaveButton() const { return save_; }

  // What Ctrl+C puts on the clipboard: the focused table's selected cells, a line a row, or,
  // with no cell selected, every table's rows as graph number, x and y under a heading line.
  QString CopiedText() const;
  // The tables as CSV to path by the rule every file is written by; nothing when written,
  // else why not.
  std::optional<QString> SaveTo(const QString& path) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SaveAs();

  std::vector<GraphValueTable> tables_;
  std::vector<QTableWidget*> views_;
  QWidget* tablesHolder_;
  QVBoxLayout* tablesLayout_;
  QPushButton* save_;
};

}  // namespace grafolin
