// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "core/designed_picture_size.h"
#include "core/draw_graph.h"
#include "core/graph_history.h"
#include "core/read_graph_input.h"
#include "modal_watcher.h"
#include "platform/number_text/decimal_separator.h"
#include "platform/widgets/application.h"
#include "platform/widgets/qt_bridge.h"
#include "qt_printers.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/form1_design.h"

namespace grafolin {
namespace {

// What a message box showed, and which of its buttons the test pressed.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  QString focused;
};

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    SetDecimalSeparator(",");
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  }

  void TearDown() override { form_.hide(); }

  void TypeInto(TextField* field, const QString& text) {
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }

  void Fill(const char* n, const char* a, const char* Xmin, const char* Xmax) {
    TypeInto(form_.Edit1, QString::fromUtf8(n));
    TypeInto(form_.Edit2, QString::fromUtf8(a));
    TypeInto(form_.Edit4, QString::fromUtf8(Xmin));
    TypeInto(form_.Edit5, QString::fromUtf8(Xmax));
  }

  // Clicks, and waits until the main window has the focus back from any box the click opened.
  void Click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    if (form_.isVisible()) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&form_));
    }
  }

  // Runs the action, expecting it to open one message box, and presses the named button.
  SeenBox AnswerBox(const std::function<void()>& action, const QString& press) {
    SeenBox seen;
    ModalWatcher watcher([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return modal->close(), void();
      seen.title = box->windowTitle();
      seen.text = box->text();
      seen.icon = box->icon();
      for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
      if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget())) {
        seen.focused = button->text();
      }
      for (QAbstractButton* button : box->buttons())
        if (button->text() == press) button->click();
    });
    action();
    EXPECT_TRUE(watcher.Acted()) << "no box opened";
    return seen;
  }

  QImage CoreDrawing(std::initializer_list<std::array<const char*, 4>> draws) {
    Picture picture(
        657, 441, ToColor(form_.obrazek->palette().color(QPalette::Active, QPalette::WindowText)));
    for (const auto& texts : draws) {
      DrawGraph(std::get<GraphInput>(ReadGraphInput(texts[0], texts[1], texts[2], texts[3])), 657,
                441, picture);
    }
    return RasterImage(picture.GetCanvas()).copy();
  }

  QImage Raster() { return RasterImage(form_.obrazek->Picture().GetCanvas()); }

  TForm2 about_;
  TForm1 form_{about_};
};

TEST_F(MainWindowTest, StartsWithTheDesignedFieldsAndAnEmptyPicture) {
  EXPECT_EQ(form_.windowTitle(), "Grafolin");
  EXPECT_EQ(form_.Edit1->text(), "2");
  EXPECT_EQ(form_.Edit2->text(), "1");
  EXPECT_EQ(form_.Edit4->text(), "-3");
  EXPECT_EQ(form_.Edit5->text(), "3");
  EXPECT_EQ(QApplication::focusWidget(), form_.Edit1);
  EXPECT_EQ(form_.Edit1->selectedText(), "2");
  EXPECT_FALSE(form_.obrazek->Picture().HasRaster());
  EXPECT_FALSE(form_.obrazek->isEnabled());
  EXPECT_EQ(form_.obrazek->geometry(), QRect(120, 72, 657, 441));
  for (PushButton* button : {form_.Button1, form_.Button3, form_.Button4}) {
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
  }
}

// From the opening focus on the first control, Tab goes round the designed order and back to it.
TEST_F(MainWindowTest, TabVisitsTheControlsInDesignedOrderAndSelectsFieldTexts) {
  std::vector<QString> expected;
  for (std::string_view name : design::kForm1.tabOrder) expected.push_back(ToQString(name));
  std::rotate(expected.begin(), expected.begin() + 1, expected.end());
  for (const QString& next : expected) {
    // The caret left inside the text, so that a selection can only come from the Tab.
    if (auto* field = dynamic_cast<TextField*>(QApplication::focusWidget()))
      field->setCursorPosition(1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), next)
        << QApplication::focusWidget()->metaObject()->className();
    if (auto* field = dynamic_cast<TextField*>(QApplication::focusWidget())) {
      EXPECT_EQ(field->selectedText(), field->text());
    }
  }
}

// A click into a field places the caret where it was clicked, as in any text, and selects
// nothing; a click into the field that has the focus does the same.
TEST_F(MainWindowTest, ClickIntoAFieldPlacesTheCaret) {
  for (TextField* field : {form_.Edit4, form_.Edit4, form_.Edit1}) {
    SCOPED_TRACE(field->objectName().toStdString());
    const QPoint beforeTheText(2, field->height() / 2);
    const QPoint afterTheText(field->width() - 3, field->height() / 2);
    for (const QPoint& at : {afterTheText, beforeTheText}) {
      QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, at);
      ASSERT_EQ(QApplication::focusWidget(), field);
      EXPECT_FALSE(field->hasSelectedText());
      EXPECT_EQ(field->cursorPosition(), field->cursorPositionAt(at));
    }
    EXPECT_EQ(field->cursorPosition(), 0);
  }
}

TEST_F(MainWindowTest, DrawShowsTheCoresPicture) {
  Click(form_.Button1);
  EXPECT_TRUE(form_.obrazek->Picture().Visible());
  EXPECT_EQ(Raster(), CoreDrawing({{"2", "1", "-3", "3"}}));
  EXPECT_EQ(form_.Edit1->text(), "2") << "the fields keep their texts";

  Fill("3", "0.5", "-3", "3");
  Click(form_.Button1);
  EXPECT_EQ(Raster(), CoreDrawing({{"2", "1", "-3", "3"}, {"3", "0.5", "-3", "3"}}));
  const QImage shown = form_.obrazek->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, Raster()) << "the window shows the raster";
}

TEST_F(MainWindowTest, RejectionShowsItsMessageAndFocusesItsFieldChangingNothing) {
  const struct {
    std::array<const char*, 4> texts;
    const char* message;
    TextField* TForm1::*focus;
  } cases[] = {
      {{"", "", "", ""}, "Chybně zadaný údaj n", &TForm1::Edit1},
      {{"2", "0", "-3", "3"}, "Chybně zadaný údaj a", &TForm1::Edit1},
      {{"2", "1", "abc", "3"}, "Chybně zadaný údaj Xmin", &TForm1::Edit4},
      {{"2", "1", "-3", "4"}, "Chybně zadaný údaj Xmax", &TForm1::Edit5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Fill(c.texts[0], c.texts[1], c.texts[2], c.texts[3]);
    QWidget* focusWhenShown = nullptr;
    SeenBox seen;
    {
      ModalWatcher watcher([&](QWidget* modal) {
        focusWhenShown = QApplication::focusWidget();
        seen.title = modal->windowTitle();
        seen.text = static_cast<QMessageBox*>(modal)->text();
        seen.icon = static_cast<QMessageBox*>(modal)->icon();
        QTest::keyClick(modal, Qt::Key_Escape);
      });
      Click(form_.Button1);
      EXPECT_TRUE(watcher.Acted());
    }
    EXPECT_EQ(seen.text, QString::fromUtf8(c.message));
    EXPECT_EQ(seen.title, Application::Title());
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    TextField* focus = form_.*c.focus;
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(focus->selectedText(), focus->text());
    EXPECT_EQ(form_.Edit4->text(), QString::fromUtf8(c.texts[2]));
    EXPECT_FALSE(form_.obrazek->Picture().HasRaster()) << "nothing is drawn";
  }
}

TEST_F(MainWindowTest, OddTextsGetTheirRejectionAtOnceAndTheProgramGoesOn) {
  const QString megabyte(1 << 20, QLatin1Char('7'));
  const struct {
    const char* name;
    TextField* TForm1::*field;
    QString text;
    const char* message;
  } cases[] = {
      {"a megabyte of digits as n", &TForm1::Edit1, megabyte, "Chybně zadaný údaj n"},
      {"a megabyte ending in a letter as a", &TForm1::Edit2, megabyte + 'x',
       "Chybně zadaný údaj a"},
      {"a tab", &TForm1::Edit2, "1\t", "Chybně zadaný údaj a"},
      {"a NUL character", &TForm1::Edit4, QString("-3") + QChar(0), "Chybně zadaný údaj Xmin"},
      {"a letter with a caron", &TForm1::Edit4, QString::fromUtf8("-ž"), "Chybně zadaný údaj Xmin"},
      {"a right-to-left mark", &TForm1::Edit5, QChar(0x200F) + QString("3"),
       "Chybně zadaný údaj Xmax"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fill("2", "1", "-3", "3");
    (form_.*c.field)->setText(c.text);
    EXPECT_EQ((form_.*c.field)->text().size(), c.text.size()) << "the field takes it whole";
    const SeenBox seen = AnswerBox([&] { Click(form_.Button1); }, "OK");
    EXPECT_EQ(seen.text, QString::fromUtf8(c.message));
  }
  Fill("2", "1", "-3", "3");
  Click(form_.Button1);
  EXPECT_EQ(Raster(), CoreDrawing({{"2", "1", "-3", "3"}}));
}

TEST_F(MainWindowTest, ClearWipesHidesAndEmptiesThenDrawStartsAfresh) {
  Click(form_.Button1);
  Click(form_.Button4);
  for (TextField* field : {form_.Edit1, form_.Edit2, form_.Edit4, form_.Edit5})
    EXPECT_TRUE(field->text().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), form_.Edit1);
  EXPECT_FALSE(form_.obrazek->Picture().Visible());
  QImage white(657, 441, QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_EQ(Raster(), white);

  const SeenBox seen = AnswerBox([&] { Click(form_.Button1); }, "OK");
  EXPECT_EQ(seen.text, QString::fromUtf8("Chybně zadaný údaj n"));

  Fill("3", "1", "-2", "2");
  Click(form_.Button1);
  EXPECT_TRUE(form_.obrazek->Picture().Visible());
  // The labels are black now: the first Draw left the font colour set.
  Picture expected(657, 441, kBlack);
  DrawGraph(std::get<GraphInput>(ReadGraphInput("3", "1", "-2", "2")), 657, 441, expected);
  EXPECT_EQ(Raster(), RasterImage(expected.GetCanvas()));
}

TEST_F(MainWindowTest, ClearBeforeAnyDrawMakesTheWhiteRaster) {
  Click(form_.Button4);
  EXPECT_TRUE(form_.obrazek->Picture().HasRaster());
  EXPECT_FALSE(form_.obrazek->Picture().Visible());
}

TEST_F(MainWindowTest, ClearWhitensTheWholeRasterInASmallWindow) {
  Click(form_.Button1);
  form_.resize(300, 200);
  Click(form_.Button4);
  QImage white(657, 441, QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_EQ(Raster(), white);
}

TEST_F(MainWindowTest, FaultIsReportedAndLeavesThePartialPicture) {
  Fill("2", "1e5120", "-3", "3");
  const SeenBox seen = AnswerBox([&] { Click(form_.Button1); }, "OK");
  EXPECT_EQ(seen.title, Application::Title());
  EXPECT_EQ(seen.text, "Invalid floating point operation.");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttons, QStringList{"OK"});
  // Labels and axes are there, the curve and the ticks are not.
  EXPECT_TRUE(form_.obrazek->Picture().Visible());
  EXPECT_EQ(Raster().pixel(0, 221), qRgb(0, 0, 0));
  EXPECT_EQ(Raster().pixel(328, 5), qRgb(0, 0, 0));
  EXPECT_NE(Raster().pixel(110, 218), qRgb(0, 0, 0));

  // The program goes on: the next Draw works and opens no box.
  TypeInto(form_.Edit2, "1");
  ModalWatcher unexpected([](QWidget* modal) { modal->close(); });
  Click(form_.Button1);
  EXPECT_FALSE(unexpected.Acted());
  EXPECT_EQ(Raster().pixel(164, 166), qRgb(0, 0, 0));
}

// The groups main() takes from the command line are typed into the fields and drawn in turn,
// until one is rejected or faults: that one is reported as Draw reports it, and none after it is
// drawn. The picture is the core's for the groups drawn, and the history holds them.
TEST(CommandLineGroupsTest, AreDrawnInTurnUntilOneIsRejectedOrFaults) {
  const GraphTexts parabola{"2", "1", "-3", "3"}, cubic{"3", "0.5", "-3", "3"},
      rejected{"2", "0", "-3", "3"}, cutShort{"2", "1e5120", "-3", "3"};
  const struct {
    const char* name;
    std::vector<GraphTexts> groups;
    std::vector<GraphTexts> drawn;
    const GraphTexts& inFields;  // the last group typed
    const char* box;             // none when no box opens
    QMessageBox::Icon icon;
  } cases[] = {
      {"two graphs", {parabola, cubic}, {parabola, cubic}, cubic, nullptr, QMessageBox::NoIcon},
      {"a rejection",
       {parabola, rejected, cubic},
       {parabola},
       rejected,
       "Chybně zadaný údaj a",
       QMessageBox::NoIcon},
      {"a fault",
       {parabola, cutShort, cubic},
       {parabola, cutShort},
       cutShort,
       "Invalid floating point operation.",
       QMessageBox::Critical},
  };
  SetDecimalSeparator(".");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TForm2 about;
    TForm1 form(about);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    {
      ModalWatcher watcher([&](QWidget* modal) {
        text = static_cast<QMessageBox*>(modal)->text();
        icon = static_cast<QMessageBox*>(modal)->icon();
        QTest::keyClick(modal, Qt::Key_Escape);
      });
      form.DrawGroups(c.groups);
      EXPECT_EQ(watcher.Acted(), c.box != nullptr);
    }
    if (c.box) {
      EXPECT_EQ(text, QString::fromUtf8(c.box));
      EXPECT_EQ(icon, c.icon);
    }
    const QStringList fields{form.Edit1->text(), form.Edit2->text(), form.Edit4->text(),
                             form.Edit5->text()};
    EXPECT_EQ(fields, (QStringList{ToQString(c.inFields[0]), ToQString(c.inFields[1]),
                                   ToQString(c.inFields[2]), ToQString(c.inFields[3])}));
    EXPECT_EQ(form.History().Graphs(), c.drawn);

    Picture expected(
        kDesignedPictureWidth, kDesignedPictureHeight,
        ToColor(form.obrazek->palette().color(QPalette::Active, QPalette::WindowText)));
    for (const auto& [n, a, Xmin, Xmax] : c.drawn) DrawFromFields({n, a, Xmin, Xmax}, expected);
    EXPECT_EQ(RasterImage(form.obrazek->Picture().GetCanvas()), RasterImage(expected.GetCanvas()));
  }
}

TEST_F(MainWindowTest, ClosingAsksAndOnlyYesCloses) {
  Click(form_.Button1);
  const QImage before = Raster().copy();
  const SeenBox no = AnswerBox([&] { Click(form_.Button3); }, "&No");
  EXPECT_EQ(no.title, "Confirm");
  EXPECT_EQ(no.text, QString::fromUtf8("Opravdu chcete skončit?"));
  EXPECT_EQ(no.icon, QMessageBox::Question);
  EXPECT_EQ(no.buttons, (QStringList{"&Yes", "&No"}));
  EXPECT_EQ(no.focused, "&Yes");
  EXPECT_TRUE(form_.isVisible());
  EXPECT_EQ(Raster(), before);
  EXPECT_EQ(form_.Edit1->text(), "2");

  // Esc answers No; the key N presses No, Y presses Yes.
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_N}) {
    ModalWatcher watcher([key](QWidget* modal) { QTest::keyClick(modal, key); });
    form_.close();
    EXPECT_TRUE(watcher.Acted());
    EXPECT_TRUE(form_.isVisible());
  }
  ModalWatcher yes([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Y); });
  form_.close();
  EXPECT_TRUE(yes.Acted());
  EXPECT_FALSE(form_.isVisible());
}

// The window's lookup, Qt's, against the C library's for the same environment: "." in the
// usual run, "," in CTest's CommaLocaleTest run, whose own tests hold both lookups to ",".
TEST_F(MainWindowTest, LocaleChangeRereadsTheDecimalSeparator) {
  SetDecimalSeparator("x");
  QEvent change(QEvent::LocaleChange);
  QApplication::sendEvent(&form_, &change);
  EXPECT_EQ(DecimalSeparator(), LocaleDecimalSeparator());
}

// The quit the desktop sends when the session ends, after its save step, delivered inside the
// application's event loop as the desktop's would be. The loop stops there either way; leaving
// it puts the application back as it was for the later tests' own loops.
void SendSessionQuit() {
  QTimer::singleShot(0, [] {
    QEvent quit(QEvent::Quit);
    QApplication::sendEvent(qApp, &quit);
    QCoreApplication::exit(0);
  });
  QApplication::exec();
}

TEST_F(MainWindowTest, LogOutAsksOnceAndItsAnswerHolds) {
  // "No" at the save step: the session's quit closes nothing and asks nothing more.
  ModalWatcher no([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_N); });
  EXPECT_FALSE(form_.LogOutQuery());
  EXPECT_TRUE(no.Acted());
  {
    ModalWatcher unexpected([](QWidget* modal) { modal->close(); });
    SendSessionQuit();
    EXPECT_FALSE(unexpected.Acted()) << "asked a second time";
  }
  EXPECT_TRUE(form_.isVisible());

  // That answer was for that log-out only: closing the window later asks again.
  ModalWatcher again([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_N); });
  form_.close();
  EXPECT_TRUE(again.Acted());
  EXPECT_TRUE(form_.isVisible());

  // "Yes": the session's quit ends the program without a second question.
  ModalWatcher yes([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Y); });
  EXPECT_TRUE(form_.LogOutQuery());
  {
    ModalWatcher unexpected([](QWidget* modal) { modal->close(); });
    SendSessionQuit();
    EXPECT_FALSE(unexpected.Acted()) << "asked a second time";
  }
  EXPECT_FALSE(form_.isVisible());
}

// The offscreen platform's session manager, like a desktop that is ending the session
// regardless, allows no question.
TEST_F(MainWindowTest, LogOutThatAllowsNoQuestionEndsTheProgramWithoutABox) {
  auto* manager = qApp->findChild<QSessionManager*>();
  ASSERT_NE(manager, nullptr);
  ASSERT_FALSE(manager->allowsInteraction());
  ModalWatcher unexpected([](QWidget* modal) { modal->close(); });
  emit static_cast<QGuiApplication*>(qApp)->commitDataRequest(*manager);
  SendSessionQuit();
  EXPECT_FALSE(unexpected.Acted());
  EXPECT_FALSE(form_.isVisible());
}

// Leaving the window and coming back is no move into the field: the caret and the selection
// stay as the user left them.
TEST_F(MainWindowTest, ComingBackToTheWindowLeavesFocusCaretAndSelection) {
  QWidget other;
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"minimised and restored",
       [&] {
         form_.showMinimized();
         form_.showNormal();
         form_.activateWindow();
       }},
      {"another window active for a while",
       [&] {
         other.show();
         other.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         form_.activateWindow();
       }},
  };
  TextField* field = form_.Edit4;
  const std::pair<const char*, std::function<void()>> waysIn[] = {
      {"Tab, then the caret moved",
       [&] {
         field->setFocus(Qt::TabFocusReason);
         field->setCursorPosition(1);
       }},
      {"a click",
       [&] {
         QTest::mouseClick(field, Qt::LeftButton, {}, {2, field->height() / 2});
       }},
      {"Tab, then a part selected",
       [&] {
         field->setFocus(Qt::TabFocusReason);
         field->setSelection(1, 1);
       }},
  };
  for (const auto& [wayIn, enter] : waysIn) {
    for (const auto& [name, leaveAndComeBack] : ways) {
      SCOPED_TRACE(std::string(wayIn) + ", " + name);
      form_.Edit1->setFocus(Qt::TabFocusReason);
      enter();
      ASSERT_EQ(QApplication::focusWidget(), field);
      const int caret = field->cursorPosition();
      const QString selected = field->selectedText();
      ASSERT_NE(selected, field->text()) << "the whole text selected already";
      leaveAndComeBack();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
      EXPECT_EQ(QApplication::focusWidget(), field);
      EXPECT_EQ(field->selectedText(), selected);
      EXPECT_EQ(field->cursorPosition(), caret);
    }
  }
}

TEST_F(MainWindowTest, ClearInASmallWindowScrollsTheNFieldIntoView) {
  form_.resize(200, 150);
  auto* area = form_.findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
  Click(form_.Button4);
  ASSERT_EQ(QApplication::focusWidget(), form_.Edit1);
  const QRect field(form_.Edit1->mapTo(area->viewport(), QPoint(0, 0)), form_.Edit1->size());
  EXPECT_TRUE(area->viewport()->rect().contains(field));
}

TEST_F(MainWindowTest, ScreenReadersGetTheFieldNamesAndWhatThePictureShows) {
  const auto text = [](QWidget* widget, QAccessible::Text kind) {
    return QAccessible::queryAccessibleInterface(widget)->text(kind);
  };
  const std::pair<QWidget*, const char*> names[] = {
      {form_.Edit1, "Zadejte n"}, {form_.Edit2, "Zadejte a"}, {form_.Edit4, "Xmin"},
      {form_.Edit5, "Xmax"},      {form_.obrazek, "Graf"},    {form_.Button1, "Kreslení"},
      {form_.Button4, "Mazání"},  {form_.Button3, "Konec"},
  };
  for (const auto& [widget, name] : names) {
    EXPECT_EQ(text(widget, QAccessible::Name), QString::fromUtf8(name));
  }
  const QString empty = QString::fromUtf8("Graf je prázdný.");
  EXPECT_EQ(text(form_.obrazek, QAccessible::Description), empty);
  Fill("3", "0.5", "-2", "2");
  Click(form_.Button1);
  EXPECT_EQ(
      text(form_.obrazek, QAccessible::Description),
      QString::fromUtf8("Poslední graf: y = a·x^n, n = 3, a = 0,5; x od -2 do 2, y od -4 do 4."));
  Click(form_.Button4);
  EXPECT_EQ(text(form_.obrazek, QAccessible::Description), empty);
}

TEST_F(MainWindowTest, CtrlCCopiesThePictureUnlessAFieldHasTextSelected) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  Click(form_.Button1);
  clipboard->clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), Raster());

  // A field with nothing selected leaves the key to the window; a selection is the field's own.
  form_.Edit1->setFocus(Qt::TabFocusReason);
  form_.Edit1->deselect();
  clipboard->clear();
  QTest::keyClick(form_.Edit1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), Raster());
  form_.Edit1->selectAll();
  QTest::keyClick(form_.Edit1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), "2");
}

TEST_F(MainWindowTest, CtrlSSavesThePictureAsPngOrSvg) {
  Click(form_.Button1);
  QTemporaryDir dir;
  const std::pair<const char*, QByteArray> files[] = {
      {"graph.png", QByteArray("\x89PNG\r\n\x1a\n")},
      {"graph.svg", QByteArray("<?xml")},
  };
  for (const auto& [name, start] : files) {
    SCOPED_TRACE(name);
    const QString path = dir.filePath(QString::fromUtf8(name));
    QString proposed;
    ModalWatcher watcher([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(name, nullptr);
      proposed = name->text();
      name->setText(path);
      QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::keyClick(form_.Button1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(watcher.Acted());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    EXPECT_EQ(proposed, "graf.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith(start));
  }
}

}  // namespace
}  // namespace grafolin
