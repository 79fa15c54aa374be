// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "modal_watcher.h"
#include "picture_menu_choice.h"
#include "platform/widgets/qt_bridge.h"
#include "render/run_process.h"
#include "render/scratch_directory.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/value_table_window.h"

namespace grafolin {
namespace {

// The table of values, chosen from the picture's menu, with the graphs the fields draw.
class ValueTableWindowTest : public testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test runs against a window
  // that never became active.
  void SetUp() override {
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  }

  void TearDown() override { form_.hide(); }

  // Fills the fields in order from the texts, then clicks Button1 once, so each call asks for one
  // graph and a second call adds to the first. It takes at most four texts, since a fifth would
  // index past the array.
  void Draw(const std::vector<std::string>& texts) {
    TextField* fields[] = {form_.Edit1, form_.Edit2, form_.Edit4, form_.Edit5};
    for (std::size_t i = 0; i < texts.size(); ++i) fields[i]->setText(ToQString(texts[i]));
    QTest::mouseClick(form_.Button1, Qt::LeftButton);
  }

  // Chooses "Tabulka hodnot" from the picture's menu, opened by a right click over the picture.
  void ChooseValueTable() { ChooseFromPictureMenu(form_, QString::fromUtf8("Tabulka hodnot")); }

  // Reads the first two columns of each row as shown text. Every cell there must hold an item,
  // because item() returns null for one that was never set.
  static std::vector<QStringList> Rows(QTableWidget* table) {
    std::vector<QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row)
      rows.push_back({table->item(row, 0)->text(), table->item(row, 1)->text()});
    return rows;
  }

  // Declared before the form, which takes it by reference, so it is built first and destroyed
  // last.
  TForm2 about_;
  TForm1 form_{about_};
};

// The same two graphs as the test's two Draw calls, four texts each, in the form the renderer
// takes them. Change both together, or the CSV files compared at the end differ.
const std::vector<std::string> kTwoGroups = {"2", "1", "-3", "3", "3", "1", "-3", "3"};

// Everything is looked at while the window is open, from inside its modal loop.
TEST_F(ValueTableWindowTest, ShowsATablePerGraphThatCopiesAndSavesAsTheRendererWrites) {
  Draw({"2", "1", "-3", "3"});
  Draw({"3", "1", "-3", "3"});
  ScratchDirectory dir;
  // Must exist before the menu choice below, which returns only once the window has closed.
  ModalWatcher watcher([&](QWidget* modal) {
    ValueTableWindow* window = form_.ValueTables();
    ASSERT_EQ(modal, window);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Tabulka hodnot"));
    EXPECT_EQ(window->WindowKind(), Form::Kind::Owned);
    ASSERT_EQ(window->Tables().size(), 2u);
    const std::vector<QStringList> squares = {{"-3", "9"}, {"-2", "4"}, {"-1", "1"}, {"0", "0"},
                                              {"1", "1"},  {"2", "4"},  {"3", "9"}};
    const std::vector<QStringList> cubes = {{"-3", "-27"}, {"-2", "-8"}, {"-1", "-1"}, {"0", "0"},
                                            {"1", "1"},    {"2", "8"},   {"3", "27"}};
    EXPECT_EQ(Rows(window->Tables()[0]), squares);
    EXPECT_EQ(Rows(window->Tables()[1]), cubes);
    for (std::size_t i = 0; i < 2; ++i) {
      QTableWidget* table = window->Tables()[i];
      const QString caption = ToQString(form_.History().CaptionLines()[i]);
      // The layout alternates caption and table, so table 0 has its label at item 0 and table 1 at
      // item 2.
      auto* label = qobject_cast<QLabel*>(
          table->parentWidget()->layout()->itemAt(static_cast<int>(2 * i))->widget());
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text(), caption);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
      EXPECT_EQ(accessible->role(), QAccessible::Table);
      EXPECT_EQ(accessible->text(QAccessible::Name), caption);
      EXPECT_EQ(accessible->tableInterface()->columnCount(), 2);
      EXPECT_EQ(accessible->tableInterface()->columnDescription(1), "y");
    }
    EXPECT_EQ(QApplication::focusWidget(), window->Tables()[0]);

    QClipboard* clipboard = QGuiApplication::clipboard();
    // With no cells selected, the copy holds both tables under one header, each row led by its
    // graph's number.
    QTest::keyClick(window->Tables()[0], Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(),
              "graf\tx\ty\n1\t-3\t9\n1\t-2\t4\n1\t-1\t1\n1\t0\t0\n1\t1\t1\n"
              "1\t2\t4\n1\t3\t9\n2\t-3\t-27\n2\t-2\t-8\n2\t-1\t-1\n2\t0\t0\n"
              "2\t1\t1\n2\t2\t8\n2\t3\t27\n");
    QTableWidget* cubesTable = window->Tables()[1];
    cubesTable->setFocus(Qt::TabFocusReason);
    // The range is top, left, bottom, right: rows 5 and 6 of both columns, where x is 2 and 3. A
    // selection is copied without the header or the graph number.
    cubesTable->setRangeSelected(QTableWidgetSelectionRange(5, 0, 6, 1), true);
    QTest::keyClick(cubesTable, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "2\t8\n3\t27\n");
    // setRangeSelected adds to what is already selected, so the earlier rows have to be cleared
    // first.
    cubesTable->clearSelection();
    cubesTable->setRangeSelected(QTableWidgetSelectionRange(0, 1, 1, 1), true);
    QTest::keyClick(cubesTable, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "-27\n-8\n");

    EXPECT_EQ(window->SaveTo(ToQString(dir / "window.csv")), std::nullopt);
    // Ends the modal loop, which lets the menu choice return.
    QTest::keyClick(window, Qt::Key_Escape);
  });
  ChooseValueTable();
  ASSERT_TRUE(watcher.Acted()) << "no window opened";
  // Closing only hides the window; the form still holds it.
  EXPECT_FALSE(form_.ValueTables()->isVisible());

  std::vector<std::string> render = {"--format", "csv", "-o", dir / "render.csv"};
  render.insert(render.end(), kTwoGroups.begin(), kTwoGroups.end());
  const ProcessRun rendered = RunProcess(GRAFOLIN_RENDER_PATH, render, dir.Path());
  ASSERT_EQ(rendered.exitCode, 0) << rendered.errors;
  EXPECT_EQ(ReadFile(dir / "window.csv"), ReadFile(dir / "render.csv"));
  // Two empty results would also compare equal, so the match above counts only with this check.
  EXPECT_FALSE(ReadFile(dir / "render.csv").empty());
}

// Nothing drawn: no table and no window (the item beeps, as Copy does). A graph a fault cut short:
// the Draw's error box, and no window either.
TEST_F(ValueTableWindowTest, OpensNoWindowWithNothingDrawnOrOnAFault) {
  {
    ModalWatcher none = ModalWatcher::ClosingAny();
    ChooseValueTable();
    EXPECT_FALSE(none.Acted());
  }
  // Still null because no window was ever made, unlike one that was opened and closed.
  EXPECT_EQ(form_.ValueTables(), nullptr);

  Draw({"2", "1", "-3", "3"});
  QString drawFault;
  {
    ModalWatcher box([&](QWidget* modal) {
      if (auto* shown = qobject_cast<QMessageBox*>(modal)) drawFault = shown->text();
      modal->close();
    });
    // 1e5120 is far beyond the largest double, about 1.8e308, so this draw ends in an error box.
    Draw({"2", "1e5120", "-3", "3"});
    ASSERT_TRUE(box.Acted());
  }
  // Keeps the later comparison of the two messages from passing on two empty strings.
  ASSERT_FALSE(drawFault.isEmpty());
  QString tableFault;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  ModalWatcher box([&](QWidget* modal) {
    if (auto* shown = qobject_cast<QMessageBox*>(modal)) {
      tableFault = shown->text();
      icon = shown->icon();
    }
    modal->close();
  });
  ChooseValueTable();
  ASSERT_TRUE(box.Acted());
  EXPECT_EQ(tableFault, drawFault);
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(form_.ValueTables(), nullptr);
}

}  // namespace
}  // namespace grafolin
