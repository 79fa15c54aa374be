// SPDX-License-Identifier: MIT
#include "ui/value_table_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <sstream>

#include "platform/catalogue/catalogue.h"
#include "platform/number_text/float_to_str.h"
#include "platform/widgets/message_boxes.h"
#include "platform/widgets/qt_bridge.h"
#include "ui/window_file_write.h"
#include "ui/write_failure_text.h"
#include "writers/value_table_csv.h"

namespace grafolin {

namespace {

// Outer place and size, frame included, and the client area, in designed pixels: beside the
// main window's picture, tall enough for two tables of the defaults without scrolling and wide
// enough for two numbers of 15 digits with their exponents.
constexpr QRect kOuter(160, 120, 368, 427);
constexpr QSize kClient(360, 400);

// Every cell gets an item here, which CopiedText relies on when it reads cells without a null
// check. The parent owns the view.
QTableWidget* MakeTable(const GraphValueTable& table, const QString& caption, QWidget* parent) {
  auto* view = new QTableWidget(static_cast<int>(table.rows.size()), 2, parent);
  view->setHorizontalHeaderLabels({"x", "y"});
  view->verticalHeader()->hide();
  // A number's 15 digits and its exponent show whole.
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The y column takes whatever width x leaves, so the table has no empty strip at its right.
  view->horizontalHeader()->setStretchLastSection(true);
  // Set before the fixed height is worked out below, since the vertical header's length is the sum
  // of these row heights.
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab moves on to the next table and the buttons, as in the other windows.
  view->setTabKeyNavigation(false);
  view->setAccessibleName(caption);
  for (int row = 0; row < view->rowCount(); ++row) {
    const GraphPoint& point = table.rows[static_cast<std::size_t>(row)];
    view->setItem(row, 0, new QTableWidgetItem(ToQString(FloatToStr(point.x))));
    view->setItem(row, 1, new QTableWidgetItem(ToQString(FloatToStr(point.y))));
  }
  // Every row shows: the window's scroll area scrolls the tables, not each table its own.
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Header, rows and the frame's two edges: with a header of 24, three rows of 20 and a frame of 1
  // that is 24 + 60 + 2 = 86 pixels.
  view->setFixedHeight(view->horizontalHeader()->sizeHint().height() +
                       view->verticalHeader()->length() + 2 * view->frameWidth());
  return view;
}

}  // namespace

// The widgets made here without a parent get one from the layouts and the scroll area, which then
// delete them with the window. The tables' holder stays empty until Fill.
ValueTableWindow::ValueTableWindow()
    : Form(Kind::Owned, Translated("Tabulka hodnot"), kOuter, DesignFont(11), QPalette::Button),
      tablesHolder_(new QWidget),
      tablesLayout_(new QVBoxLayout(tablesHolder_)),
      save_(new QPushButton(Translated("Uložit…"))) {
  Client()->resize(Scaled(kClient.width()), Scaled(kClient.height()));
  auto* layout = new QVBoxLayout(Client());
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  // Keeps the scroll area itself from being a stop for Tab between the tables and the buttons.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidget(tablesHolder_);
  layout->addWidget(scroll);
  auto* buttons = new QHBoxLayout;
  // TRANSLATORS: the button that closes the table of values' window.
  auto* close = new QPushButton(Translated(NC_("window", "Zavřít")));
  buttons->addStretch();
  buttons->addWidget(save_);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(save_, &QPushButton::clicked, this, [this] { SaveAs(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
}

void ValueTableWindow::ShowModal(std::vector<GraphValueTable> tables,
                                 std::span<const std::string> captions) {
  // Filled before the modal loop starts, so the tables and the opening focus are ready when the
  // window appears.
  Fill(std::move(tables), captions);
  Form::ShowModal();
}

// Replaces the previous opening's contents entirely. The captions are needed only during the call,
// but must reach up to the highest table number, and numbers start at 1.
void ValueTableWindow::Fill(std::vector<GraphValueTable> tables,
                            std::span<const std::string> captions) {
  // Deletes the old labels and views at once, so the pointers in views_ dangle until it is cleared
  // on the next line.
  qDeleteAll(tablesHolder_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
  views_.clear();
  // The layout is no widget and survives the deletion above, still holding its stretch. The holder
  // accepts a new layout only once the old one is gone.
  delete tablesLayout_;
  tablesLayout_ = new QVBoxLayout(tablesHolder_);
  tables_ = std::move(tables);
  for (const GraphValueTable& table : tables_) {
    // Taken by graph number, not by position: tables numbered 1 and 3 get captions[0] and
    // captions[2].
    const QString caption = ToQString(captions[table.number - 1]);
    auto* label = new QLabel(caption, tablesHolder_);
    // Otherwise Qt could take a caption with a < in it for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QTableWidget* view = MakeTable(table, caption, tablesHolder_);
    label->setBuddy(view);
    view->installEventFilter(this);
    tablesLayout_->addWidget(label);
    tablesLayout_->addWidget(view);
    views_.push_back(view);
  }
  tablesLayout_->addStretch();
  // Without tables the focus goes to the save button, as front() of an empty vector is undefined.
  SetOpeningFocus(views_.empty() ? static_cast<QWidget*>(save_) : views_.front());
}

// A table's own Ctrl+C copies its current cell alone; a spreadsheet wants the cells.
bool ValueTableWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  // ShortcutOverride comes before the key press; accepting it makes Qt deliver Ctrl+C as a key
  // press here instead of firing a shortcut.
  if (!key || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
    return Form::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) QGuiApplication::clipboard()->setText(CopiedText());
  event->accept();
  // True stops the key press before the table's own copy can overwrite the clipboard.
  return event->type() == QEvent::KeyPress;
}

QString ValueTableWindow::CopiedText() const {
  // With the focus on a button no view matches, and the whole set of tables is copied.
  const auto focused = std::find_if(views_.begin(), views_.end(),
                                    [](QTableWidget* view) { return view->hasFocus(); });
  if (focused != views_.end() && !(*focused)->selectedItems().isEmpty()) {
    // The selection lists cells in no promised order; the map sorts the rows and joins cells of
    // one row, so selecting row 2 before row 0 still copies row 0 first.
    std::map<int, QStringList> rows;
    for (const QModelIndex& index : (*focused)->selectionModel()->selectedIndexes())
      rows[index.row()];
    for (auto& [row, cells] : rows) {
      for (int column = 0; column < 2; ++column) {
        if ((*focused)->item(row, column)->isSelected())
          cells << (*focused)->item(row, column)->text();
      }
    }
    QString text;
    for (const auto& [row, cells] : rows) text += cells.join('\t') + '\n';
    return text;
  }
  QString text = Translated(NC_("table column", "graf")) + "\tx\ty\n";
  for (const GraphValueTable& table : tables_) {
    for (const GraphPoint& row : table.rows) {
      text += QString::number(table.number) + '\t' + ToQString(FloatToStr(row.x)) + '\t' +
              ToQString(FloatToStr(row.y)) + '\n';
    }
  }
  return text;
}

// The CSV is completed in memory first, so a failure in making it returns before path is touched.
std::optional<QString> ValueTableWindow::SaveTo(const QString& path) const {
  std::ostringstream bytes;
  if (!WriteValueTablesCsv(tables_, bytes)) return WriteFailureText({WriteFailure::Cause::kWriter});
  return WriteWindowFile(path, std::move(bytes).str());
}

void ValueTableWindow::SaveAs() {
  QFileDialog dialog(this, Translated("Uložit tabulku hodnot"), Translated("hodnoty.csv"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter("CSV (*.csv)");
  dialog.setDefaultSuffix("csv");
  const bool chosen = dialog.exec() == QDialog::Accepted;
  // Comes before the early return, so the window is made active again after a cancelled dialog
  // too.
  activateWindow();
  if (!chosen || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().front();
  if (const std::optional<QString> reason = SaveTo(path)) {
    // One arg call fills both places at once; chained calls would put the reason into a %2 that is
    // part of the path. A successful save shows no message.
    ShowMessage(
        Translated("Tabulku hodnot se nepodařilo uložit do souboru %1: %2.").arg(path, *reason));
  }
}

}  // namespace grafolin
