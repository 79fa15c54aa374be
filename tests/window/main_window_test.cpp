// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QDir>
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
#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <variant>

#include <sys/resource.h>

#include "core/draw_graph.h"
#include "core/graph_session.h"
#include "core/read_graph_input.h"
#include "design/form1_design.h"
#include "folder_contents.h"
#include "modal_watcher.h"
#include "platform/number_text/decimal_separator.h"
#include "platform/raster/picture_density.h"
#include "platform/widgets/application.h"
#include "platform/widgets/qt_bridge.h"
#include "qt_printers.h"
#include "read_only_folder.h"
#include "render/png_reading.h"
#include "render/run_process.h"
#include "render/scratch_directory.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "write_targets.h"
#include "writers/svg_recorder.h"

namespace grafolin {
namespace {

constexpr std::array<std::array<const char*, 4>, 2> kTwoGraphs = {{
    {"2", "1", "-3", "3"},
    {"3", "0.5", "-3", "3"},
}};

void DrawOneAfterAnother(Picture& picture, std::span<const std::array<const char*, 4>> draws) {
  for (const auto& texts : draws) {
    DrawGraph(std::get<GraphInput>(ReadGraphInput(texts[0], texts[1], texts[2], texts[3])), 657,
              441, picture);
  }
}

// What a message box showed, and which of its buttons the test pressed.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat format = Qt::AutoText;
  QStringList buttons;
  QString focused;
};

// Files this process writes can grow to no more than bytes, as on a disk that fills up there:
// a write beyond fails, with SIGXFSZ ignored so that it does not end the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  void (*handler_)(int);
  rlimit before_;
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

  // A watcher's action that records the message box, then answers it: presses the named
  // button, or the key.
  using Answer = std::variant<QString, Qt::Key>;
  static std::function<void(QWidget*)> Answering(SeenBox& seen, const Answer& answer) {
    return [&seen, answer](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return modal->close(), void();
      seen.title = box->windowTitle();
      seen.text = box->text();
      seen.icon = box->icon();
      seen.format = box->textFormat();
      for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
      if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget())) {
        seen.focused = button->text();
      }
      if (const auto* key = std::get_if<Qt::Key>(&answer)) return QTest::keyClick(box, *key);
      for (QAbstractButton* button : box->buttons())
        if (button->text() == std::get<QString>(answer)) button->click();
    };
  }

  // Runs the action, expecting it to open one message box, and answers it.
  SeenBox AnswerBox(const std::function<void()>& action, const Answer& answer) {
    SeenBox seen;
    ModalWatcher watcher(Answering(seen, answer));
    action();
    EXPECT_TRUE(watcher.Acted()) << "no box opened";
    return seen;
  }

  // Presses Ctrl+S and, in the file dialog, chooses the filter when one is given and enters
  // the name; the dialog's proposed name is kept in proposed_. The box expected once the name
  // is entered (the dialog's question, the program's message) is recorded and answered with
  // the named button, and any box that is not expected fails the test. A dialog still open
  // after that (a No to its question) is given up with Esc.
  SeenBox SaveWithCtrlS(const QString& name, const QString& filter = {},
                        const char* press = nullptr) {
    SeenBox seen;
    std::unique_ptr<ModalWatcher> afterTheName;
    ModalWatcher watcher([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Uložit graf"));
      auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(edit, nullptr);
      proposed_ = edit->text();
      if (!filter.isEmpty()) dialog->selectNameFilter(filter);
      edit->setText(name);
      afterTheName.reset(press ? new ModalWatcher(Answering(seen, press))
                               : new ModalWatcher(ModalWatcher::ClosingAny()));
      QTest::keyClick(edit, Qt::Key_Return);
      if (dialog->isVisible()) QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(form_.Button1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(watcher.Acted()) << "no file dialog opened";
    if (afterTheName) {
      EXPECT_EQ(afterTheName->Acted(), press != nullptr)
          << (press ? "no box after the name" : "a box after the name");
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form_));
    return seen;
  }

  enum class Format { Png, Svg, Pdf };

  // The first with the fields as they start, the second over it.
  void DrawTwoGraphs() {
    Click(form_.Button1);
    Fill("3", "0.5", "-3", "3");
    Click(form_.Button1);
  }

  // The file holds the window's picture: as a PNG, its raster pixel for pixel; as an SVG, the
  // axes, curves and labels that the SVG writer makes of the same two graphs.
  void ExpectSavedPicture(const QString& path, Format format) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    if (format == Format::Png) {
      EXPECT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
      EXPECT_EQ(QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32), Raster());
    } else if (format == Format::Svg) {
      EXPECT_TRUE(bytes.contains("<path") && bytes.contains(">13,5</text>"));
      EXPECT_EQ(bytes.toStdString(), CoreSvg(kTwoGraphs));
    } else {
      EXPECT_TRUE(bytes.startsWith("%PDF-"));
      ExpectTheRenderersPdf(path);
    }
  }

  // A PDF is the page grafolin-render writes of the same graphs: poppler draws the two alike,
  // pixel for pixel, and reads the same text from them, the caption included (their bytes
  // differ in the time they were made).
  static void ExpectTheRenderersPdf(const QString& path) {
    if (std::string(PDFTOPPM_PATH).empty() || std::string(PDFTOTEXT_PATH).empty()) {
      std::cout << "PDF not compared: needs poppler-utils (scripts/install-deps.sh)\n";
      return;
    }
    ScratchDirectory dir;
    std::vector<std::string> render = {"--separator", ",", "-o", dir / "render.pdf"};
    for (const auto& graph : kTwoGraphs) render.insert(render.end(), graph.begin(), graph.end());
    const ProcessRun rendered = RunProcess(GRAFOLIN_RENDER_PATH, render, dir.Path());
    ASSERT_EQ(rendered.exitCode, 0) << rendered.errors;
    std::vector<PngPicture> pages;
    std::vector<std::string> texts;
    for (const std::string& pdf : {path.toStdString(), dir / "render.pdf"}) {
      const ProcessRun drawn = RunProcess(
          PDFTOPPM_PATH, {"-png", "-singlefile", "-r", "96", pdf, dir / "page"}, dir.Path());
      ASSERT_EQ(drawn.exitCode, 0) << drawn.errors;
      const auto page = ReadPng(ReadFile(dir / "page.png"));
      ASSERT_TRUE(page);
      pages.push_back(*page);
      const ProcessRun text = RunProcess(PDFTOTEXT_PATH, {"-enc", "UTF-8", pdf, "-"}, dir.Path());
      ASSERT_EQ(text.exitCode, 0) << text.errors;
      texts.push_back(text.output);
    }
    EXPECT_EQ(pages[0].width, pages[1].width);
    EXPECT_EQ(pages[0].height, pages[1].height);
    EXPECT_TRUE(pages[0].pixels == pages[1].pixels);
    EXPECT_EQ(texts[0], texts[1]);
    EXPECT_NE(texts[0].find("Graf 2: y = a·x^n, n = 3, a = 0,5; x od -3 do 3, y od -13,5 do 13,5."),
              std::string::npos)
        << texts[0];
  }

  Color LabelColor() const {
    return ToColor(form_.obrazek->palette().color(QPalette::Active, QPalette::WindowText));
  }

  QImage CoreDrawing(std::initializer_list<std::array<const char*, 4>> draws) {
    Picture picture(657, 441, LabelColor());
    DrawOneAfterAnother(picture, {draws.begin(), draws.size()});
    return RasterImage(picture.GetCanvas()).copy();
  }

  // What the SVG writer makes of the same drawing.
  std::string CoreSvg(std::span<const std::array<const char*, 4>> draws) {
    Picture picture(657, 441, LabelColor());
    SvgRecorder svg(657, 441);
    picture.SetRecorder(&svg);
    DrawOneAfterAnother(picture, draws);
    std::ostringstream out;
    svg.Write(out);
    return out.str();
  }

  QImage Raster() { return RasterImage(form_.obrazek->Picture().GetCanvas()); }

  // Ctrl+S as a user saves: the name typed into the dialog, Yes to its question before
  // replacing a file, and OK to any message the save then shows, whose text it returns ("" when
  // there is none).
  QString SaveAs(const QString& name) {
    QString message;
    std::optional<ModalWatcher> afterTheQuestion;
    const auto answer = [&](QWidget* box) {
      auto* messageBox = qobject_cast<QMessageBox*>(box);
      if (messageBox && messageBox->button(QMessageBox::Yes)) {
        afterTheQuestion.emplace([&](QWidget* next) {
          if (auto* shown = qobject_cast<QMessageBox*>(next)) message = shown->text();
          QTest::keyClick(next, Qt::Key_Escape);
        });
        return messageBox->button(QMessageBox::Yes)->click();
      }
      if (messageBox) message = messageBox->text();
      QTest::keyClick(box, Qt::Key_Escape);
    };
    std::optional<ModalWatcher> afterTheDialog;
    ModalWatcher dialog([&](QWidget* modal) {
      auto* fileDialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(fileDialog, nullptr);
      auto* edit = fileDialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(edit, nullptr);
      edit->setText(name);
      afterTheDialog.emplace(answer);
      QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::keyClick(form_.Button1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialog.Acted());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form_));
    return message;
  }

  TForm2 about_;
  TForm1 form_{about_};
  QString proposed_;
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

// A field that cannot be read, whatever it holds, gets its message at once, Esc answering it,
// and the focus with its text selected; the fields keep their texts and nothing is drawn. After
// them all the program draws as ever.
TEST_F(MainWindowTest, RejectionShowsItsMessageAndFocusesItsFieldChangingNothing) {
  const QString megabyte(1 << 20, QLatin1Char('7'));
  constexpr std::array<const char*, 4> kStart = {"2", "1", "-3", "3"};
  // Each row's fields are typed, then one of them may be given a text no one would type, whole.
  const struct {
    const char* name;
    std::array<const char*, 4> typed;
    TextField* TForm1::*field;
    QString text;
    const char* rejected;
    TextField* TForm1::*focus;
  } cases[] = {
      {"all empty", {"", "", "", ""}, nullptr, {}, "n", &TForm1::Edit1},
      {"a zero as a", {"2", "0", "-3", "3"}, nullptr, {}, "a", &TForm1::Edit1},
      {"a word as Xmin", {"2", "1", "abc", "3"}, nullptr, {}, "Xmin", &TForm1::Edit4},
      {"Xmax not -Xmin", {"2", "1", "-3", "4"}, nullptr, {}, "Xmax", &TForm1::Edit5},
      {"a megabyte of digits as n", kStart, &TForm1::Edit1, megabyte, "n", &TForm1::Edit1},
      {"a megabyte ending in a letter as a", kStart, &TForm1::Edit2, megabyte + 'x', "a",
       &TForm1::Edit1},
      {"a tab", kStart, &TForm1::Edit2, "1\t", "a", &TForm1::Edit1},
      {"a NUL character", kStart, &TForm1::Edit4, QString("-3") + QChar(0), "Xmin", &TForm1::Edit4},
      {"a letter with a caron", kStart, &TForm1::Edit4, QString::fromUtf8("-ž"), "Xmin",
       &TForm1::Edit4},
      {"a right-to-left mark", kStart, &TForm1::Edit5, QChar(0x200F) + QString("3"), "Xmax",
       &TForm1::Edit5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(c.typed[0], c.typed[1], c.typed[2], c.typed[3]);
    if (c.field) {
      (form_.*c.field)->setText(c.text);
      EXPECT_EQ((form_.*c.field)->text().size(), c.text.size()) << "the field takes it whole";
    }
    const SeenBox seen = AnswerBox([&] { Click(form_.Button1); }, Qt::Key_Escape);
    EXPECT_EQ(seen.text, QString::fromUtf8("Chybně zadaný údaj ") + c.rejected);
    EXPECT_EQ(seen.title, Application::Title());
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
    TextField* focus = form_.*c.focus;
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_TRUE(focus->selectedText() == focus->text()) << "the whole text selected";
    const std::pair<TextField*, const char*> fields[] = {
        {form_.Edit1, c.typed[0]},
        {form_.Edit2, c.typed[1]},
        {form_.Edit4, c.typed[2]},
        {form_.Edit5, c.typed[3]},
    };
    for (const auto& [field, typed] : fields) {
      const QString kept = c.field && form_.*c.field == field ? c.text : QString::fromUtf8(typed);
      EXPECT_TRUE(field->text() == kept) << field->objectName().toStdString() << " changed";
    }
    EXPECT_FALSE(form_.obrazek->Picture().HasRaster()) << "nothing is drawn";
  }
  Fill("2", "1", "-3", "3");
  Click(form_.Button1);
  EXPECT_EQ(Raster(), CoreDrawing({{"2", "1", "-3", "3"}}));
}

// Where the picture stands when Clear is pressed.
struct BeforeClear {
  const char* name;
  bool drawn;
  bool smallWindow;
};

class MainWindowClearTest : public MainWindowTest,
                            public testing::WithParamInterface<BeforeClear> {};

// Clear whitens the whole raster at its full size, whatever the window's, making it if nothing
// was drawn, so that no piece of an old graph can come back; it hides the picture and empties
// the fields with the focus in n. Draw then asks for n, and once the fields are filled draws
// on a clean picture.
TEST_P(MainWindowClearTest, WipesHidesAndEmptiesThenDrawStartsAfresh) {
  if (GetParam().drawn) Click(form_.Button1);
  if (GetParam().smallWindow) form_.resize(300, 200);
  Click(form_.Button4);
  for (TextField* field : {form_.Edit1, form_.Edit2, form_.Edit4, form_.Edit5})
    EXPECT_TRUE(field->text().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), form_.Edit1);
  ASSERT_TRUE(form_.obrazek->Picture().HasRaster());
  EXPECT_FALSE(form_.obrazek->Picture().Visible());
  QImage white(657, 441, QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_EQ(Raster(), white);

  const SeenBox seen = AnswerBox([&] { Click(form_.Button1); }, "OK");
  EXPECT_EQ(seen.text, QString::fromUtf8("Chybně zadaný údaj n"));

  Fill("3", "1", "-2", "2");
  Click(form_.Button1);
  EXPECT_TRUE(form_.obrazek->Picture().Visible());
  // The picture's first Draw labels in the window's text colour and leaves black set after it.
  Picture expected(657, 441, GetParam().drawn ? kBlack : LabelColor());
  DrawGraph(std::get<GraphInput>(ReadGraphInput("3", "1", "-2", "2")), 657, 441, expected);
  EXPECT_EQ(Raster(), RasterImage(expected.GetCanvas()));
}

constexpr BeforeClear kBeforeClear[] = {
    {"BeforeAnyDraw", false, false},
    {"AfterADraw", true, false},
    {"AfterADrawInASmallWindow", true, true},
};
INSTANTIATE_TEST_SUITE_P(, MainWindowClearTest, testing::ValuesIn(kBeforeClear),
                         [](const testing::TestParamInfo<BeforeClear>& info) {
                           return std::string(info.param.name);
                         });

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
  ModalWatcher unexpected = ModalWatcher::ClosingAny();
  Click(form_.Button1);
  EXPECT_FALSE(unexpected.Acted());
  EXPECT_EQ(Raster().pixel(164, 166), qRgb(0, 0, 0));
}

// The groups main() takes from the command line are typed into the fields and drawn in turn,
// until one is rejected or faults: that one is reported as Draw reports it, and none after it is
// drawn. The picture is the core's for the groups drawn, and the history holds them.
TEST(CommandLineGroupsTest, AreDrawnInTurnUntilOneIsRejectedOrFaults) {
  const FieldTexts parabola{"2", "1", "-3", "3"}, cubic{"3", "0.5", "-3", "3"},
      rejected{"2", "0", "-3", "3"}, cutShort{"2", "1e5120", "-3", "3"};
  const struct {
    const char* name;
    std::vector<FieldTexts> groups;
    std::vector<FieldTexts> drawn;
    const FieldTexts& inFields;  // the last group typed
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
    ModalWatcher unexpected = ModalWatcher::ClosingAny();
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
    ModalWatcher unexpected = ModalWatcher::ClosingAny();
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
  ModalWatcher unexpected = ModalWatcher::ClosingAny();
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

// What is saved is what the window shows: a PNG its raster pixel for pixel, an SVG the same
// drawing as vectors, the labels' decimal comma included; a PDF the renderer's page of it.
TEST_F(MainWindowTest, CtrlSSavesThePictureAsPngSvgOrPdf) {
  DrawTwoGraphs();
  QTemporaryDir dir;
  const std::pair<const char*, Format> files[] = {
      {"graph.png", Format::Png},
      {"graph.svg", Format::Svg},
      {"graph.pdf", Format::Pdf},
  };
  for (const auto& [name, format] : files) {
    SCOPED_TRACE(name);
    const QString path = dir.filePath(QString::fromUtf8(name));
    SaveWithCtrlS(path);
    EXPECT_EQ(proposed_, "graf.png");
    ExpectSavedPicture(path, format);
  }
}

// A name that ends in none of ".png", ".svg" and ".pdf" gets the ending of the filter chosen in the
// dialog; a name that has one keeps it, and it says the format, whatever the filter.
TEST_F(MainWindowTest, CtrlSNameWithoutItsEndingGetsTheChosenFiltersOne) {
  DrawTwoGraphs();
  const struct {
    const char* typed;
    const char* filter;
    const char* written;
    Format format;
  } cases[] = {
      {"graph", "", "graph.png", Format::Png},
      {"graph", "SVG (*.svg)", "graph.svg", Format::Svg},
      {"graph.v1", "SVG (*.svg)", "graph.v1.svg", Format::Svg},
      {"graph", "PDF (*.pdf)", "graph.pdf", Format::Pdf},
      {"graph.svg", "PNG (*.png)", "graph.svg", Format::Svg},
      {"graph.PNG", "SVG (*.svg)", "graph.PNG", Format::Png},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " with the filter \"" + c.filter + '"');
    QTemporaryDir dir;
    SaveWithCtrlS(dir.filePath(QString::fromUtf8(c.typed)), QString::fromUtf8(c.filter));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QString::fromUtf8(c.written)});
    ExpectSavedPicture(dir.filePath(QString::fromUtf8(c.written)), c.format);
  }
}

// Saving over a file asks first, in the dialog's own question, which Qt's translation words in
// the window's language (Czech in the C locale these tests run in): No leaves the file as it
// was, Yes replaces it.
TEST_F(MainWindowTest, CtrlSOverAFileAsksBeforeReplacingIt) {
  DrawTwoGraphs();
  QTemporaryDir dir;
  const QString path = dir.filePath("graph.png");
  // Typed without its ending, the name is asked about as the file it will be written to.
  for (const QString& typed : {path, dir.filePath("graph")}) {
    for (const char* answer : {"&Ne", "&Ano"}) {
      SCOPED_TRACE(typed.toStdString() + ", " + answer);
      {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
      }
      const SeenBox question = SaveWithCtrlS(typed, {}, answer);
      EXPECT_TRUE(question.text.startsWith(QString::fromUtf8("Soubor graph.png již existuje.")))
          << question.text.toStdString();
      EXPECT_EQ(question.buttons, (QStringList{"&Ano", "&Ne"}));
      if (answer == std::string_view("&Ne")) {
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll().toStdString(), "old");
      } else {
        ExpectSavedPicture(path, Format::Png);
      }
      EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"graph.png"});
    }
  }
}

// Root writes even into a read-only folder, so the save is made to fail in a "folder" that is a
// regular file; the message names the file as it was to be written, ending included, with the
// system's reason in the window's language, as plain text: a name is never read as markup.
TEST_F(MainWindowTest, CtrlSThatCannotWriteTheFileSaysSo) {
  DrawTwoGraphs();
  QTemporaryDir dir;
  const QString notAFolder = dir.filePath("plain-file");
  {
    QFile plain(notAFolder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("x");
  }
  const std::pair<QString, QString> cases[] = {
      {notAFolder + "/graph.svg", notAFolder + "/graph.svg"},
      {notAFolder + "/graph", notAFolder + "/graph.png"},
      {notAFolder + "/<h1><font color=red>X", notAFolder + "/<h1><font color=red>X.png"},
  };
  for (const auto& [typed, written] : cases) {
    SCOPED_TRACE(typed.toStdString());
    const SeenBox seen = SaveWithCtrlS(typed, {}, "OK");
    EXPECT_EQ(
        seen.text,
        QString::fromUtf8("Graf se nepodařilo uložit do souboru %1: není adresářem.").arg(written));
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.title, Application::Title());
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"plain-file"});
  }
  EXPECT_TRUE(form_.obrazek->Picture().Visible()) << "the picture stays";
}

// With no drawing on the screen, before any Draw or after Clear, Ctrl+C, Ctrl+S and Ctrl+P only
// beep (on the offscreen platform a beep is silent and leaves no trace): no dialog or box opens and
// the clipboard keeps what it held.
TEST_F(MainWindowTest, CopySaveAndPrintWithNothingDrawnDoNothing) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const std::pair<const char*, std::function<void()>> states[] = {
      {"before any Draw", [] {}},
      {"after Clear",
       [&] {
         Click(form_.Button1);
         Click(form_.Button4);
       }},
  };
  for (const auto& [state, reach] : states) {
    reach();
    for (Qt::Key key : {Qt::Key_C, Qt::Key_S, Qt::Key_P}) {
      SCOPED_TRACE(std::string(state) + ", Ctrl+" + static_cast<char>(key));
      clipboard->setText("held before");
      ModalWatcher unexpected = ModalWatcher::ClosingAny();
      QTest::keyClick(form_.Button1, key, Qt::ControlModifier);
      EXPECT_FALSE(unexpected.Acted());
      EXPECT_EQ(clipboard->text(), QString("held before"));
      EXPECT_TRUE(clipboard->image().isNull());
    }
  }
}

// A save that fails, however far it got, says so and leaves the file it would have replaced as
// it was, and nothing beside it. The name goes into the dialog without its ending, which the
// window adds before the dialog asks about replacing the file.
TEST_F(MainWindowTest, AFailedSaveSaysSoAndLeavesTheOldFile) {
  enum class Obstacle { kFullDisk, kDirectory, kReadOnlyFolder };
  const struct {
    const char* name;
    Obstacle obstacle;
    const char* reason;
  } cases[] = {
      // A limit of 1024 bytes a file, which the 2.4 kB picture runs into midway, as into a full
      // disk or a quota.
      {"a full disk", Obstacle::kFullDisk, "Soubor je příliš velký"},
      {"a directory in the file's place", Obstacle::kDirectory, "je adresářem"},
      // Last, as it is skipped where root can make no read-only mount.
      {"a read-only folder", Obstacle::kReadOnlyFolder,
       geteuid() == 0 ? "Systém souborů je pouze pro čtení" : "Operace zamítnuta"},
  };
  Click(form_.Button1);
  QTemporaryDir dir;
  const std::filesystem::path folder = dir.path().toStdString();
  const std::filesystem::path target = folder / "graph.png";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(target);
    if (c.obstacle == Obstacle::kDirectory) {
      std::filesystem::create_directory(target);
      std::ofstream(target / "inside.txt") << "kept";
    } else {
      std::ofstream(target) << "the picture saved before";
    }
    const auto before = FolderContents(folder);

    QString message;
    if (c.obstacle == Obstacle::kReadOnlyFolder) {
      const ReadOnlyFolder readOnly(folder);
      if (!readOnly.Failure().empty()) GTEST_SKIP() << readOnly.Failure();
      message = SaveAs(dir.filePath("graph"));
    } else if (c.obstacle == Obstacle::kFullDisk) {
      const FileSizeLimit limit(1024);
      message = SaveAs(dir.filePath("graph"));
    } else {
      message = SaveAs(dir.filePath("graph"));
    }
    EXPECT_EQ(message, QString::fromUtf8("Graf se nepodařilo uložit do souboru %1: %2.")
                           .arg(dir.filePath("graph.png"), QString::fromUtf8(c.reason)));
    EXPECT_EQ(FolderContents(folder), before);
  }
}

// As cp writes, or refuses as the kernel and cp would, each in the system's words (Czech, as
// the window is in the C locale), with the old file untouched and nothing left beside it.
TEST_F(MainWindowTest, EachKindOfTargetIsSavedAsCpWritesItOrRefused) {
  const struct {
    WriteTarget target;
    const char* name;
    const char* reason;  // nullptr where the picture is saved
  } cases[] = {
      {WriteTarget::kOtherUsersLinkInStickyFolder, "another user's link in a sticky folder",
       "Operace zamítnuta"},
      {WriteTarget::kDanglingLink, "a dangling link", "nezapisuji skrze slepý symbolický odkaz"},
      {WriteTarget::kReadOnlyFile, "a read-only file", "Operace zamítnuta"},
      {WriteTarget::kFifoWithReader, "a FIFO with a reader", nullptr},
      {WriteTarget::kFullFileSystem, "a full file system", "Na zařízení není volné místo"},
  };
  Click(form_.Button1);
  ScratchDirectory dir;
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path folder = dir.Path() / std::to_string(++number);
    std::filesystem::create_directory(folder);
    PreparedTarget target(c.target, folder, ".png");
    if (!target.Skipped().empty()) {
      std::cout << "skipped " << c.name << ": " << target.Skipped() << '\n';
      continue;
    }
    const auto before = FolderContents(folder);
    const QString path = QString::fromStdString(target.Path().string());
    const QString message = SaveAs(path);
    EXPECT_EQ(FolderContents(folder), before);
    if (c.reason) {
      EXPECT_EQ(message, QString::fromUtf8("Graf se nepodařilo uložit do souboru %1: %2.")
                             .arg(path, QString::fromUtf8(c.reason)));
    } else {
      EXPECT_EQ(message, "");
      EXPECT_EQ(target.Received().rfind("\x89PNG\r\n\x1A\n", 0), 0u);
    }
  }
}

// As an editor saves: the link stays as it was, and the file it leads to, through a relative
// link into another folder, gets the new picture.
TEST_F(MainWindowTest, ASaveThroughASymbolicLinkReplacesItsTarget) {
  Click(form_.Button1);
  QTemporaryDir dir;
  const std::filesystem::path folder = dir.path().toStdString();
  std::filesystem::create_directory(folder / "kept");
  std::ofstream(folder / "kept" / "graph.png") << "the picture saved before";
  std::filesystem::create_symlink("kept/graph.png", folder / "link.png");

  EXPECT_EQ(SaveAs(dir.filePath("link")), "");
  const auto after = FolderContents(folder);
  ASSERT_EQ(after.size(), 3u) << "kept, kept/graph.png and link.png, nothing else";
  EXPECT_EQ(after.at("link.png"), "link to kept/graph.png");
  EXPECT_EQ(after.at("kept/graph.png").rfind("\x89PNG\r\n\x1A\n", 0), 0u);
}

}  // namespace
}  // namespace grafolin
