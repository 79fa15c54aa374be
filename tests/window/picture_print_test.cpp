// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "folder_contents.h"
#include "modal_watcher.h"
#include "platform/number_text/decimal_separator.h"
#include "printed_strokes.h"
#include "render/embedded_fonts.h"
#include "render/png_reading.h"
#include "render/raster_match.h"
#include "render/run_process.h"
#include "render/scratch_directory.h"
#include "render/text_words.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/picture_printer.h"
#include "write_targets.h"

namespace grafolin {
namespace {

bool PopplerMissing() {
  return std::string(PDFTOPPM_PATH).empty() || std::string(PDFFONTS_PATH).empty() ||
         std::string(PDFTOTEXT_PATH).empty();
}

// A word of `pdftotext -bbox`'s page, with the box it lies in.
struct BoxedWord {
  QRectF box;
  std::string text;
};

// Every <word xMin=".." yMin=".." xMax=".." yMax="..">text</word> of pdftotext's page, in order.
std::vector<BoxedWord> BoxedWords(const std::string& page) {
  std::vector<BoxedWord> words;
  for (std::size_t at = page.find("<word "); at != std::string::npos;
       at = page.find("<word ", at + 1)) {
    double left = 0, top = 0, right = 0, bottom = 0;
    int textStart = 0;
    if (std::sscanf(page.c_str() + at,
                    "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%n", &left, &top,
                    &right, &bottom, &textStart) < 4 ||
        textStart == 0)
      continue;
    const std::size_t start = at + static_cast<std::size_t>(textStart);
    const std::size_t end = page.find("</word>", start);
    if (end == std::string::npos) break;
    words.push_back(
        {QRectF(QPointF(left, top), QPointF(right, bottom)), page.substr(start, end - start)});
  }
  return words;
}

// Two graphs drawn over each other in the window, with a decimal comma, printed to a PDF file
// as its print dialog's "Print to file" does, through a printer of 96·2 dots per inch.
class PicturePrintTest : public testing::Test {
 protected:
  static constexpr int kDensity = 2;

  void SetUp() override {
    SetDecimalSeparator(",");
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    for (std::size_t i = 0; i < std::size(kFields); i += 4) {
      form_.Edit1->setText(QString::fromUtf8(kFields[i]));
      form_.Edit2->setText(QString::fromUtf8(kFields[i + 1]));
      form_.Edit4->setText(QString::fromUtf8(kFields[i + 2]));
      form_.Edit5->setText(QString::fromUtf8(kFields[i + 3]));
      QTest::mouseClick(form_.Button1, Qt::LeftButton);
    }
    ASSERT_EQ(form_.History().Graphs().size(), 2u);
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setResolution(96 * kDensity);
  }

  void TearDown() override { form_.hide(); }

  // Prints to the file, expecting no box.
  void PrintTo(const std::string& file) {
    printer_.setOutputFileName(QString::fromStdString(file));
    ModalWatcher unexpected = ModalWatcher::ClosingAny();
    form_.PrintTo(printer_);
    EXPECT_FALSE(unexpected.Acted()) << "a box after printing";
  }

  static constexpr const char* kFields[] = {"2", "1", "-3", "3", "3", "0.5", "-3", "3"};
  ScratchDirectory dir_;
  QPrinter printer_{QPrinter::HighResolution};
  TForm2 about_;
  TForm1 form_{about_};
};

// The page holds the renderer's PDF of the same graphs, at the top of the page and centred, at
// the design's physical size: drawn by poppler at the printer's resolution, the picture is the
// PDF's, labels included, and the caption is under it.
TEST_F(PicturePrintTest, PrintToAPdfFileIsTheRenderersPdfAtTheTopOfThePage) {
  if (PopplerMissing()) GTEST_SKIP() << "needs poppler-utils (scripts/install-deps.sh)";
  PrintTo(dir_ / "print.pdf");
  std::vector<std::string> render = {"--separator", ",", "-o", dir_ / "render.pdf"};
  render.insert(render.end(), std::begin(kFields), std::end(kFields));
  const ProcessRun rendered = RunProcess(GRAFOLIN_RENDER_PATH, render, dir_.Path());
  ASSERT_EQ(rendered.exitCode, 0) << rendered.errors;
  const int resolution = printer_.resolution();
  for (const char* pdf : {"print", "render"}) {
    const ProcessRun drawn = RunProcess(
        PDFTOPPM_PATH,
        {"-png", "-singlefile", "-r", std::to_string(resolution), dir_ / pdf + ".pdf", dir_ / pdf},
        dir_.Path());
    ASSERT_EQ(drawn.exitCode, 0) << drawn.errors;
  }
  const auto page = ReadPng(ReadFile(dir_ / "print.png"));
  const auto rendering = ReadPng(ReadFile(dir_ / "render.png"));
  ASSERT_TRUE(page && rendering);

  const QRectF area = PictureOnPaper(printer_.pageLayout(), resolution, 2);
  EXPECT_EQ(area.width(), 657 * kDensity) << "the physical size, 17.4 cm";
  EXPECT_EQ(area.height(), 441 * kDensity);
  const QRect paper = printer_.pageLayout().fullRectPixels(resolution);
  EXPECT_NEAR(area.center().x(), paper.center().x(), 1.0) << "centred";
  EXPECT_EQ(area.top(), printer_.pageLayout().paintRectPixels(resolution).top())
      << "at the top of the printable area";

  // The PDF's page is its picture with the caption under it.
  const auto pictureOf = [&](const PngPicture& from, int left, int top) {
    PngPicture picture{657 * kDensity, 441 * kDensity, false, {}};
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x)
        picture.pixels.push_back(from.Pixel(left + x, top + y));
    }
    return picture;
  };
  const PngPicture printed =
      pictureOf(*page, static_cast<int>(area.left()), static_cast<int>(area.top()));
  const PngPicture pdf = pictureOf(*rendering, 0, 0);
  EXPECT_EQ(DarkPixelsWithoutMatch(pdf, printed, {}), 0);
  EXPECT_EQ(DarkPixelsWithoutMatch(printed, pdf, {}), 0);
}

// At the test's resolution and at a 600-dot printer's: the labels are text in embedded DejaVu Sans
// at the window's label size on paper (10 points, 13 pixels at 96 dots per inch), and the caption
// lines are text under the picture.
TEST_F(PicturePrintTest, PrintToAPdfFileHasTheLabelsAndCaptionAsTextInEmbeddedDejaVuSans) {
  if (PopplerMissing()) GTEST_SKIP() << "needs poppler-utils (scripts/install-deps.sh)";
  for (const int resolution : {96 * kDensity, 600}) {
    SCOPED_TRACE(resolution);
    printer_.setResolution(resolution);
    PrintTo(dir_ / "print.pdf");

    ASSERT_NO_FATAL_FAILURE(ExpectOnlyEmbeddedDejaVuSans(dir_ / "print.pdf", dir_.Path()));

    // The picture's area alone holds the labels, each read once however often it was drawn;
    // each word, the caption's too, is as tall as 10-point text is: 13 pixels at 96 dots per
    // inch, times DejaVu Sans's ascent and descent (1.164 of its size), in the printer's dots.
    const double labelHeight = 13 * 1.164 * resolution / 96;
    const QRect area = PictureOnPaper(printer_.pageLayout(), resolution, 2).toRect();
    const ProcessRun picture = RunProcess(
        PDFTOTEXT_PATH, {"-bbox", "-r", std::to_string(resolution), dir_ / "print.pdf", "-"},
        dir_.Path());
    ASSERT_EQ(picture.exitCode, 0) << picture.errors;
    std::vector<std::string> found;
    for (const BoxedWord& word : BoxedWords(picture.output)) {
      EXPECT_NEAR(word.box.height(), labelHeight, labelHeight / 50) << word.text;
      if (QRectF(area).contains(word.box.center())) found.push_back(word.text);
    }
    // The second graph's labels cover the first's, whose range is read in the caption only.
    std::vector<std::string> expected = {"-3", "3", "-13,5", "13,5", "0", "x", "y"};
    for (std::vector<std::string>* words : {&found, &expected}) {
      std::sort(words->begin(), words->end());
      words->erase(std::unique(words->begin(), words->end()), words->end());
    }
    EXPECT_EQ(found, expected) << picture.output;

    const ProcessRun all =
        RunProcess(PDFTOTEXT_PATH, {"-enc", "UTF-8", dir_ / "print.pdf", "-"}, dir_.Path());
    ASSERT_EQ(all.exitCode, 0) << all.errors;
    const std::string text = Joined(Words(all.output));
    for (const char* line :
         {"Graf 1: y = a·x^n, n = 2, a = 1; x od -3 do 3, y od -9 do 9.",
          "Graf 2: y = a·x^n, n = 3, a = 0,5; x od -3 do 3, y od -13,5 do 13,5."})
      EXPECT_NE(text.find(line), std::string::npos) << "\"" << line << "\" in\n" << all.output;
  }
}

// On paper the pens are the design's, 1 and 3 pixels at 96 dots per inch (0.26 and 0.79 mm),
// as in the PDF the window saves and the renderer writes: each printed to a file at 600 dots per
// inch and rasterised at that resolution, within a tenth of each other.
TEST_F(PicturePrintTest, PrintedStrokesAreAsWideAsThePdfs) {
  if (PopplerMissing()) GTEST_SKIP() << "needs poppler-utils (scripts/install-deps.sh)";
  constexpr int kPrinterDots = 600;
  printer_.setResolution(kPrinterDots);
  PrintTo(dir_ / "print.pdf");
  std::vector<std::string> render = {"--separator", ",", "-o", dir_ / "render.pdf"};
  render.insert(render.end(), std::begin(kFields), std::end(kFields));
  const ProcessRun rendered = RunProcess(GRAFOLIN_RENDER_PATH, render, dir_.Path());
  ASSERT_EQ(rendered.exitCode, 0) << rendered.errors;

  // Each page's picture alone, without its caption.
  const QRect printed = PictureOnPaper(printer_.pageLayout(), kPrinterDots, 2).toAlignedRect();
  const QRect designed(0, 0, 657 * kPrinterDots / 96, 441 * kPrinterDots / 96);
  const auto strokesOf = [&](const std::string& pdf, QRect area) -> std::optional<PrintedStrokes> {
    const ProcessRun drawn = RunProcess(
        PDFTOPPM_PATH,
        {"-png", "-singlefile", "-r", std::to_string(kPrinterDots), "-x", std::to_string(area.x()),
         "-y", std::to_string(area.y()), "-W", std::to_string(area.width()), "-H",
         std::to_string(area.height()), dir_ / pdf, dir_ / "page"},
        dir_.Path());
    EXPECT_EQ(drawn.exitCode, 0) << drawn.errors;
    const auto page = ReadPng(ReadFile(dir_ / "page.png"));
    return page ? MeasurePrintedStrokes(*page) : std::nullopt;
  };
  const auto print = strokesOf("print.pdf", printed);
  const auto pdf = strokesOf("render.pdf", designed);
  ASSERT_TRUE(print && pdf);
  // The design's pens at 600 dots per inch: 6.25 and 18.75 dots.
  EXPECT_NEAR(pdf->verticalAxis, 6.25, 1);
  EXPECT_NEAR(pdf->curve, 18.75, 2);
  EXPECT_NEAR(print->verticalAxis, pdf->verticalAxis, pdf->verticalAxis / 10.0);
  EXPECT_NEAR(print->horizontalAxis, pdf->horizontalAxis, pdf->horizontalAxis / 10.0);
  EXPECT_NEAR(print->curve, pdf->curve, pdf->curve / 10.0);
}

// A print to a file that cannot be written says so, names the file, and leaves nothing behind.
TEST_F(PicturePrintTest, APrintThatCannotBeWrittenSaysSo) {
  {
    std::ofstream plain(dir_ / "plain-file");
    plain << "x";
  }
  const QString file = QString::fromStdString(dir_ / "plain-file" + "/print.pdf");
  printer_.setOutputFileName(file);
  QString seen;
  ModalWatcher watcher([&](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) seen = box->text();
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  form_.PrintTo(printer_);
  EXPECT_TRUE(watcher.Acted()) << "no box";
  EXPECT_EQ(
      seen,
      QString::fromUtf8("Graf se nepodařilo vytisknout do souboru %1: není adresářem.").arg(file));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 1);
}

// A print to a file is written as every save is: as cp writes, or refused as the kernel and cp
// would, in the system's words; the old file untouched and nothing left beside it. A FIFO is
// opened without waiting, so one nobody reads would fail at once rather than hold the window.
TEST_F(PicturePrintTest, EachKindOfTargetIsPrintedToAsCpWritesItOrRefused) {
  const struct {
    WriteTarget target;
    const char* name;
    const char* reason;  // nullptr where the page is written
  } cases[] = {
      {WriteTarget::kOtherUsersLinkInStickyFolder, "another user's link in a sticky folder",
       "Operace zamítnuta"},
      {WriteTarget::kDanglingLink, "a dangling link", "nezapisuji skrze slepý symbolický odkaz"},
      {WriteTarget::kReadOnlyFile, "a read-only file", "Operace zamítnuta"},
      {WriteTarget::kFifoWithReader, "a FIFO with a reader", nullptr},
      {WriteTarget::kDirectory, "a folder", "je adresářem"},
      {WriteTarget::kFullFileSystem, "a full file system", "Na zařízení není volné místo"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path folder = dir_.Path() / std::to_string(++number);
    std::filesystem::create_directory(folder);
    PreparedTarget target(c.target, folder, ".pdf");
    if (!target.Skipped().empty()) {
      std::cout << "skipped " << c.name << ": " << target.Skipped() << '\n';
      continue;
    }
    const auto before = FolderContents(folder);
    const QString file = QString::fromStdString(target.Path().string());
    printer_.setOutputFileName(file);
    QString seen;
    ModalWatcher watcher([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) seen = box->text();
      QTest::keyClick(modal, Qt::Key_Escape);
    });
    form_.PrintTo(printer_);
    EXPECT_EQ(FolderContents(folder), before);
    if (c.reason) {
      EXPECT_EQ(seen, QString::fromUtf8("Graf se nepodařilo vytisknout do souboru %1: %2.")
                          .arg(file, QString::fromUtf8(c.reason)));
    } else {
      EXPECT_FALSE(watcher.Acted()) << seen.toStdString();
      EXPECT_EQ(target.Received().rfind("%PDF-", 0), 0u);
    }
  }
}

// Ctrl+P to a FIFO: the dialog's OK neither waits for a reader nor asks about replacing it, and
// the page goes to the reader there is, or, with nobody reading, the print says so at once.
TEST_F(PicturePrintTest, ThePrintDialogDoesNotWaitOnAFifo) {
  for (const bool reading : {true, false}) {
    SCOPED_TRACE(reading ? "with a reader" : "nobody reading");
    const std::filesystem::path folder = dir_.Path() / (reading ? "read" : "unread");
    std::filesystem::create_directory(folder);
    std::optional<PreparedTarget> withReader;
    std::filesystem::path fifo = folder / "graph.pdf";
    if (reading)
      withReader.emplace(WriteTarget::kFifoWithReader, folder, ".pdf");
    else
      ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    QString seen;
    std::optional<ModalWatcher> afterTheDialog;
    ModalWatcher dialog([&](QWidget* modal) {
      auto* name = modal->findChild<QLineEdit*>("filename");
      ASSERT_NE(name, nullptr);
      ASSERT_TRUE(name->isEnabled()) << "no print to a file offered";
      name->setText(QString::fromStdString(fifo.string()));
      afterTheDialog.emplace([&](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box)) seen = message->text();
        QTest::keyClick(box, Qt::Key_Escape);
      });
      modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::keyClick(form_.Button1, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(dialog.Acted());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form_));
    if (reading) {
      EXPECT_EQ(seen, "");
      EXPECT_EQ(withReader->Received().rfind("%PDF-", 0), 0u);
    } else {
      EXPECT_EQ(seen, QString::fromUtf8("Graf se nepodařilo vytisknout do souboru %1: Takové "
                                        "zařízení nebo adresa neexistuje.")
                          .arg(QString::fromStdString(fifo.string())));
    }
  }
}

// The name of one of the window's own descriptors is written into it as it was opened: a pipe
// takes the page, and a file opened for appending keeps what it held.
TEST_F(PicturePrintTest, PrintToItsOwnDescriptorWritesIntoIt) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const std::string log = dir_ / "print.log";
  std::ofstream(log) << "the log before\n";
  const int appended = open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(appended, 0);
  const struct {
    const char* name;
    int descriptor;
    std::function<std::string()> received;
  } cases[] = {
      {"a pipe", pipeEnds[1],
       [&] {
         close(pipeEnds[1]);
         std::string bytes;
         char buffer[4096];
         for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
           bytes.append(buffer, static_cast<std::size_t>(got));
         return bytes;
       }},
      {"a file opened for appending", appended, [&] { return ReadFile(log); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrintTo("/dev/fd/" + std::to_string(c.descriptor));
    const std::string received = c.received();
    const std::string before = c.descriptor == appended ? "the log before\n" : "";
    EXPECT_EQ(received.substr(0, before.size()), before);
    EXPECT_EQ(received.find("%PDF-"), before.size());
  }
  close(pipeEnds[0]);
  close(appended);
}

}  // namespace
}  // namespace grafolin
