// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <locale.h>

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QTest>

#include "core/draw_graph.h"
#include "core/read_graph_input.h"
#include "platform/number_text/decimal_separator.h"
#include "platform/widgets/qt_bridge.h"
#include "qt_printers.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace grafolin {
namespace {

// Run only by CTest's CommaLocaleTest entry, under LC_ALL=cs_CZ.UTF-8 (tests/CMakeLists.txt):
// in the usual C locale every lookup gives "." and a lookup stuck on "." would go unnoticed.
class CommaLocaleTest : public testing::Test {
 protected:
  void SetUp() override {
    const locale_t czech = newlocale(LC_NUMERIC_MASK, "cs_CZ.UTF-8", static_cast<locale_t>(0));
    ASSERT_NE(czech, static_cast<locale_t>(0))
        << "the locale cs_CZ.UTF-8 is not installed: run scripts/install-deps.sh";
    freelocale(czech);
  }
};

TEST_F(CommaLocaleTest, CLibraryAndQtBothReadTheComma) {
  EXPECT_EQ(LocaleDecimalSeparator(), ",");
  EXPECT_EQ(SystemDecimalSeparator(), ",");
}

TEST_F(CommaLocaleTest, WindowLabelsTheRangeWithTheCommaAfterALocaleChange) {
  TForm2 about;
  TForm1 form(about);
  SetDecimalSeparator(".");
  QEvent change(QEvent::LocaleChange);
  QApplication::sendEvent(&form, &change);
  EXPECT_EQ(DecimalSeparator(), ",");

  form.Edit1->setText("1");
  form.Edit2->setText("1.5");
  form.Edit4->setText("-1");
  form.Edit5->setText("1");
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  const QImage drawn = RasterImage(form.obrazek->Picture().GetCanvas()).copy();

  // The vertical range's ends, -1.5 and 1.5, are the labels that carry a separator.
  const auto coreDrawing = [&](const char* separator) {
    SetDecimalSeparator(separator);
    Picture picture(657, 441,
                    ToColor(form.obrazek->palette().color(QPalette::Active, QPalette::WindowText)));
    DrawGraph(std::get<GraphInput>(ReadGraphInput("1", "1.5", "-1", "1")), 657, 441, picture);
    return RasterImage(picture.GetCanvas()).copy();
  };
  EXPECT_EQ(drawn, coreDrawing(",")) << "the labels read 1,5";
  EXPECT_NE(drawn, coreDrawing(".")) << "the labels must carry the separator";
}

}  // namespace
}  // namespace grafolin
