// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "design/form1_design.h"
#include "design/form2_design.h"
#include "platform/widgets/qt_bridge.h"
#include "platform/widgets/text_field.h"
#include "qt_printers.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/form_builder.h"

namespace grafolin {
namespace {

// Tries the widget classes in turn, as each keeps its text behind a different getter. A control of
// none of them gives a null string, which matches the design only where its text is empty too.
QString TextOf(QWidget* control) {
  if (auto* label = dynamic_cast<QLabel*>(control)) return label->text();
  if (auto* button = dynamic_cast<QPushButton*>(control)) return button->text();
  if (auto* field = dynamic_cast<QLineEdit*>(control)) return field->text();
  if (auto* memo = dynamic_cast<QPlainTextEdit*>(control)) return memo->toPlainText();
  return {};
}

// fromRgb ignores the alpha bits and makes the colour opaque, so a design colour compares equal to
// an opaque palette colour.
QColor ToQColor(design::Rgb rgb) {
  return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// Both kinds may outgrow their designed box and take their text colour from the WindowText role;
// the other kinds are held to their exact bounds.
bool IsLabel(const design::Control& control) {
  return control.kind == design::ControlKind::Label || control.kind == design::ControlKind::Heading;
}

// Every control of the design, by its name, with its kind's text, its place and size, its font
// and its colours; a label's box is its designed one, grown only as far as its text needs.
void ExpectBuiltAsDesigned(Form& form, const design::FormDesign& design) {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(form.windowTitle(), Translated(design.caption));
  EXPECT_EQ(form.font().pixelSize(), design.font.pixelHeight);
  for (const design::Control& c : design.controls) {
    SCOPED_TRACE(std::string(c.name));
    auto* control = form.Client()->findChild<QWidget*>(ToQString(c.name));
    // The checks below dereference the control, so a missing one ends this helper; the calling
    // test itself goes on.
    ASSERT_NE(control, nullptr);
    const QRect designed(c.bounds.left, c.bounds.top, c.bounds.width, c.bounds.height);
    if (IsLabel(c)) {
      const QSize needed = control->sizeHint();
      EXPECT_EQ(control->pos(), designed.topLeft());
      // expandedTo takes the larger value in each direction separately: a box of 10 by 30 whose
      // text needs 50 by 13 must come out as 50 by 30.
      EXPECT_EQ(control->size(), designed.size().expandedTo(needed));
    } else {
      EXPECT_EQ(control->geometry(), designed);
    }
    // A picture shows no text, so the name it gives a screen reader is compared instead.
    if (c.kind == design::ControlKind::Picture) {
      EXPECT_EQ(control->accessibleName(), Translated(c.accessibleName));
    } else {
      EXPECT_EQ(TextOf(control), Translated(c.text));
    }
    // A control without a font of its own must show the form's.
    const design::Font font = c.font.value_or(design.font);
    EXPECT_EQ(control->font().pixelSize(), font.pixelHeight);
    EXPECT_EQ(control->font().bold(), font.bold);
    const QPalette::ColorRole textRole = IsLabel(c) ? QPalette::WindowText : QPalette::ButtonText;
    if (c.textColor) {
      EXPECT_EQ(control->palette().color(textRole), ToQColor(*c.textColor));
    }
    if (c.background) {
      // Without the fill flag Qt would not paint a child's Window colour, and the palette alone
      // would look right while the background stayed unseen.
      EXPECT_TRUE(control->autoFillBackground());
      EXPECT_EQ(control->palette().color(QPalette::Window), ToQColor(*c.background));
    }
    if (!c.focusControl.empty()) {
      // The whole form is already built, so the field is found even when the design lists it after
      // its label.
      auto* field = form.Client()->findChild<QWidget*>(ToQString(c.focusControl));
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(field->accessibleName(), ToQString(c.text)) << "named by its label";
    }
  }
  form.hide();
}

TEST(DesignedControlsTest, MainWindowIsBuiltAsDesigned) {
  TForm2 about;
  TForm1 form(about);
  ExpectBuiltAsDesigned(form, design::kForm1);
  ASSERT_EQ(form.MainMenu1->actions().size(), 1);
  EXPECT_EQ(form.Oprogramu1->text(), ToQString(design::kForm1.menu->items[0].caption));
}

// The heading's text is narrower than its box, so the silver box is exactly the designed one.
TEST(DesignedControlsTest, HeadingKeepsItsDesignedBox) {
  TForm2 about;
  TForm1 form(about);
  const auto heading = std::ranges::find(design::kForm1.controls, "Label4", &design::Control::name);
  ASSERT_NE(heading, design::kForm1.controls.end());
  // Holds the test to its premise: a wider text would make the label grow, and the exact
  // comparison below would then fail for that reason.
  ASSERT_LE(form.Label4->sizeHint().width(), heading->bounds.width);
  EXPECT_EQ(form.Label4->geometry(), QRect(heading->bounds.left, heading->bounds.top,
                                           heading->bounds.width, heading->bounds.height));
}

// A label's text wider than its designed box, as in a wider fallback face, is never cut; the
// box keeps its designed height where the text fits in it.
TEST(DesignedControlsTest, LabelsGrowOnlyWhereTheirTextDoesNotFit) {
  // Each box is too small in one direction only, 10 wide or 4 high, so growth in one can be told
  // from growth in the other.
  constexpr design::Control kControls[] = {
      {.name = "Narrow",
       .kind = design::ControlKind::Label,
       .bounds = {8, 8, 10, 30},
       .text = "Zadejte n"},
      {.name = "Low",
       .kind = design::ControlKind::Label,
       .bounds = {8, 48, 300, 4},
       .text = "Zadejte n"},
  };
  const design::FormDesign narrow = {.name = "Form",
                                     .caption = "Form",
                                     .bounds = {0, 0, 400, 200},
                                     .clientWidth = 392,
                                     .clientHeight = 173,
                                     .font = {.pixelHeight = 11},
                                     .controls = kControls};
  Form form(Form::Kind::Main, QStringLiteral("Form"), QRect(0, 0, 400, 200), DesignFont(11),
            QPalette::Window);
  const DesignedControls controls = BuildFromDesign(form, narrow);
  auto* wide = controls.Get<QLabel>("Narrow");
  EXPECT_EQ(wide->size(), QSize(wide->sizeHint().width(), 30));
  // Shows that the label really grew, since the line above would also hold if the text needed
  // exactly the designed 10 pixels.
  EXPECT_GT(wide->width(), 10);
  auto* low = controls.Get<QLabel>("Low");
  // Here the width stays at the designed 300 and only the height follows the text.
  EXPECT_EQ(low->size(), QSize(300, low->sizeHint().height()));
  EXPECT_GT(low->height(), 4);
}

TEST(DesignedControlsTest, AboutWindowIsBuiltAsDesigned) {
  TForm2 about;
  ExpectBuiltAsDesigned(about, design::kForm2);
}

}  // namespace
}  // namespace grafolin
