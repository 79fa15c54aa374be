// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <locale.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/draw_graph.h"
#include "core/read_graph_input.h"
#include "platform/number_text/decimal_separator.h"
#include "png_reading.h"
#include "ppm_reading.h"
#include "run_process.h"
#include "same_pixels.h"
#include "scratch_directory.h"
#include "writers/svg_recorder.h"

namespace grafolin {
namespace {

// Runs the command-line renderer as a separate process and checks its files, standard output,
// messages and exit codes. The expected pictures are drawn in this process by CorePicture from the
// same groups, so no stored images are needed. Each test gets its own fixture and with it its own
// scratch directory, which takes both the output files and the captured streams. The renderer
// keeps the working directory of the tests, so files are named to it by their full paths in the
// scratch directory.
class RenderToolTest : public testing::Test {
 protected:
  ProcessRun Render(const std::vector<std::string>& arguments,
                    const std::vector<std::string>& environmentChanges = {}) const {
    return RunProcess(GRAFOLIN_RENDER_PATH, arguments, dir_.Path(), environmentChanges);
  }
  ScratchDirectory dir_;
};

// What the core draws for the same groups, with black labels as the renderer has no desktop
// palette, told to recorder as it draws when there is one.
Picture CorePicture(int width, int height, double scale, const std::string& separator,
                    const std::vector<std::string>& fields, CanvasRecorder* recorder = nullptr) {
  // The separator is not tied to this picture but set for the process, so it has to be in place
  // before the first label is drawn and is put back to the locale's afterwards.
  SetDecimalSeparator(separator);
  Picture picture(width, height, kBlack, scale);
  // Set before the first group is drawn, as a recorder hears only of what is drawn after it is
  // set.
  picture.SetRecorder(recorder);
  // The number of fields must be a multiple of four, as i + 3 is read without a check.
  for (std::size_t i = 0; i < fields.size(); i += 4) {
    // std::get throws std::bad_variant_access when the reading gave something other than a
    // GraphInput, so the fields passed here have to be valid ones.
    DrawGraph(std::get<GraphInput>(
                  ReadGraphInput(fields[i], fields[i + 1], fields[i + 2], fields[i + 3])),
              width, height, picture);
  }
  SetDecimalSeparator(LocaleDecimalSeparator());
  return picture;
}

TEST_F(RenderToolTest, WritesTheSamePictureAsTheCore) {
  // The width and height are those expected after scaling: 657x441 doubled is 1314x882, and 101x81
  // at 1.5 is 151.5x121.5, which rounds to 152x122. The last case gives no --separator and expects
  // a dot, so it counts on the tests running in a locale that has one.
  const struct {
    const char* name;
    std::vector<std::string> options;
    int width, height;
    double scale;
    std::string separator;
  } cases[] = {
      {"default size", {"--separator", ","}, 657, 441, 1.0, ","},
      // The labels come from the font nearest 26 pixels; the pens stay as they are.
      {"twice the density", {"--scale", "2", "--separator", "\u066B"}, 1314, 882, 2.0, "\u066B"},
      {"scaled size rounds half up", {"--size", "101x81", "--scale", "1.5"}, 152, 122, 1.5, "."},
  };
  const std::vector<std::string> fields = {"2", "1", "-2.5", "2.5", "3", "0.5", "-3", "3"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), {"-o", dir_ / "g.png"});
    arguments.insert(arguments.end(), fields.begin(), fields.end());
    const ProcessRun run = Render(arguments);
    // A failure ends the test here, as the g.png of the case before would still be there to be
    // read.
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    Picture expected = CorePicture(c.width, c.height, c.scale, c.separator, fields);
    const Canvas& canvas = expected.GetCanvas();
    const auto written = ReadPng(ReadFile(dir_ / "g.png"));
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->indexed);
    // The size is asserted before the pixels are compared: std::equal is given no end for the
    // canvas's pixels and would run past them if the written picture were larger.
    ASSERT_EQ(written->width, c.width);
    ASSERT_EQ(written->height, c.height);
    EXPECT_TRUE(std::equal(written->pixels.begin(), written->pixels.end(), canvas.Pixels()));
  }
}

// Each format to a file and to standard output, chosen by the file name's ending or by
// --format, which wins over the ending: the bytes are that format's, and what they hold is the
// core's picture (or, for SVG, what the SVG recorder writes of the core's drawing; a PDF's
// drawing is held to the PNG's by its own test).
TEST_F(RenderToolTest, WritesEachFormatToAFileOrStandardOutput) {
  enum class Format { kPng, kPpm, kSvg, kPdf };
  const struct {
    const char* output;  // "-" for standard output
    const char* format;  // --format's value, or none
    Format written;
  } cases[] = {
      // By the name's ending.
      {"g.png", nullptr, Format::kPng},
      {"g.ppm", nullptr, Format::kPpm},
      {"g.svg", nullptr, Format::kSvg},
      {"g.pdf", nullptr, Format::kPdf},
      // To standard output, which needs --format.
      {"-", "png", Format::kPng},
      {"-", "ppm", Format::kPpm},
      {"-", "svg", Format::kSvg},
      {"-", "pdf", Format::kPdf},
      // --format over the name's ending.
      {"g.ppm", "png", Format::kPng},
      {"g.svg", "ppm", Format::kPpm},
      {"g.png", "svg", Format::kSvg},
      {"g.svg", "pdf", Format::kPdf},
  };
  constexpr int kWidth = 40, kHeight = 30;
  const std::vector<std::string> fields = {"2", "1.5", "-3", "3"};
  // Declared before the picture, and so destroyed after it, as the picture is given a pointer to
  // it.
  SvgRecorder svg(kWidth, kHeight);
  // One drawing serves all the cases: its canvas is what PNG and PPM are compared with, and its
  // recorder gives the expected SVG.
  Picture expected = CorePicture(kWidth, kHeight, 1.0, ",", fields, &svg);
  const Canvas& canvas = expected.GetCanvas();
  std::ostringstream expectedSvg;
  ASSERT_TRUE(svg.Write(expectedSvg));

  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "-o " << c.output << " --format " << (c.format ? c.format : "(none)"));
    const bool toFile = std::string(c.output) != "-";
    std::vector<std::string> arguments = {"--size", "40x30", "--separator", ","};
    if (c.format) arguments.insert(arguments.end(), {"--format", c.format});
    // "-" goes in as it stands, since with the directory in front it would name a file.
    arguments.insert(arguments.end(), {"-o", toFile ? dir_ / c.output : "-"});
    arguments.insert(arguments.end(), fields.begin(), fields.end());
    const ProcessRun run = Render(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    const std::string written = toFile ? ReadFile(dir_ / c.output) : run.output;
    if (toFile) {
      EXPECT_EQ(run.output, "");
      // Several cases share a name: g.svg is written as SVG, then as PPM, then as PDF. Without the
      // removal a run that wrote nothing could be judged by an earlier case's file.
      std::filesystem::remove(dir_ / c.output);
    }

    switch (c.written) {
      case Format::kPng: {
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix without scanning the rest.
        EXPECT_EQ(written.rfind("\x89PNG\r\n\x1A\n", 0), 0u);
        const auto png = ReadPng(written);
        ASSERT_TRUE(png);
        EXPECT_TRUE(png->indexed);
        ASSERT_EQ(png->width, kWidth);
        ASSERT_EQ(png->height, kHeight);
        EXPECT_TRUE(SamePixels(png->pixels, canvas.Pixels(), kWidth, kHeight));
        break;
      }
      case Format::kPpm: {
        const std::string header = "P6\n40 30\n255\n";
        EXPECT_EQ(written.substr(0, header.size()), header);
        // The header is 13 bytes and the pixels are 40 * 30 * 3 = 3600, so the file has 3613
        // bytes, with nothing after the last pixel.
        EXPECT_EQ(written.size(), header.size() + kWidth * kHeight * 3);
        const auto ppm = ReadPpm(written);
        ASSERT_TRUE(ppm);
        EXPECT_TRUE(SamePixels(ppm->pixels, canvas.Pixels(), kWidth, kHeight));
        break;
      }
      case Format::kSvg:
        EXPECT_EQ(written.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
        // The whole text is compared, so a change in the order of the elements or in the spacing
        // fails too.
        EXPECT_EQ(written, expectedSvg.str());
        break;
      case Format::kPdf:
        EXPECT_EQ(written.rfind("%PDF-", 0), 0u);
        // The marker has to begin within the last eight bytes, which leaves room for at most three
        // after its five characters, such as a line end. In a file shorter than eight bytes the
        // subtraction wraps round and nothing is found.
        EXPECT_NE(written.find("%%EOF", written.size() - 8), std::string::npos);
        break;
    }
  }
}

// newlocale returns a null locale when the system cannot provide the one named. It makes a
// separate object, so asking does not change the locale of the tests themselves.
bool LocaleInstalled(const char* name) {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return false;
  freelocale(locale);
  return true;
}

// Without --separator the labels take the decimal separator of the locale the renderer runs
// in, from LC_ALL, else LC_NUMERIC, else LANG: its picture is the one drawn with that
// separator given.
TEST_F(RenderToolTest, TheLocaleGivesTheDefaultSeparator) {
  if (!LocaleInstalled("cs_CZ.UTF-8"))
    GTEST_SKIP() << "needs the cs_CZ.UTF-8 locale (scripts/install-deps.sh)";
  const auto png = [&](const std::vector<std::string>& options,
                       const std::vector<std::string>& environmentChanges) {
    std::vector<std::string> arguments = {"--size", "200x100", "--format", "png", "-o", "-"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    // Ymax is 9.375, written with the separator.
    arguments.insert(arguments.end(), {"2", "1.5", "-2.5", "2.5"});
    const ProcessRun run = Render(arguments, environmentChanges);
    // ASSERT_EQ cannot be used in a function that returns a value, so a failed run is reported
    // here and the test goes on with whatever output there was.
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return run.output;
  };
  // Both reference pictures are drawn in the same locale, so only --separator can make them
  // differ.
  const std::vector<std::string> cLocale = {"LC_ALL=C.UTF-8"};
  const std::string comma = png({"--separator", ","}, cLocale);
  const std::string dot = png({"--separator", "."}, cLocale);
  // Compared inside ASSERT_TRUE, as ASSERT_NE would print the bytes of both pictures on failure.
  ASSERT_TRUE(comma != dot) << "the separator must show in the picture";

  // The cases go down the order of precedence: each variable in turn decides, and in the second
  // and fourth a stronger C.UTF-8 overrides a Czech one below it. From the second case on, a
  // stronger variable that is not to decide is unset, so that the environment of the tests cannot
  // decide in its place.
  const struct {
    std::vector<std::string> environmentChanges;  // "NAME" alone unsets NAME
    bool czech;
  } cases[] = {
      {{"LC_ALL=cs_CZ.UTF-8"}, true},
      {{"LC_ALL=C.UTF-8", "LC_NUMERIC=cs_CZ.UTF-8", "LANG=cs_CZ.UTF-8"}, false},
      {{"LC_ALL", "LC_NUMERIC=cs_CZ.UTF-8", "LANG=C.UTF-8"}, true},
      {{"LC_ALL", "LC_NUMERIC=C.UTF-8", "LANG=cs_CZ.UTF-8"}, false},
      {{"LC_ALL", "LC_NUMERIC", "LANG=cs_CZ.UTF-8"}, true},
  };
  for (const auto& c : cases) {
    testing::Message environment;
    for (const std::string& change : c.environmentChanges)
      environment << (change.find('=') == std::string::npos ? "unset " : "") << change << "; ";
    SCOPED_TRACE(environment);
    const std::string drawn = png({}, c.environmentChanges);
    EXPECT_TRUE(drawn == (c.czech ? comma : dot))
        << "the picture is not the one drawn with --separator " << (c.czech ? "," : ".");
  }
}

TEST_F(RenderToolTest, ExitCodesTellWhatHappened) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    const char* error;
    bool written;
    bool usage;  // said in one line followed by one that points to --help
  } cases[] = {
      {"rejected",
       {"-o", "out.png", "2", "1", "-3", "3", "2", "0", "-3", "3"},
       2,
       "group 2: Chybně zadaný údaj a",
       false,
       false},
      {"fault",
       {"-o", "out.png", "2", "1", "-3", "3", "2", "1e5120", "-3", "3"},
       3,
       "group 2: Invalid floating point operation",
       true,
       false},
      {"read fault",
       {"-o", "out.png", "2", "1e5000", "-3", "3"},
       3,
       "group 1: Floating point overflow",
       true,
       false},
      // A table with rows missing would pass for the whole one: a CSV is written whole or not.
      {"CSV of a rejected group",
       {"-o", "out.csv", "2", "1", "-3", "3", "2", "0", "-3", "3"},
       2,
       "group 2: Chybně zadaný údaj a",
       false,
       false},
      {"CSV of a faulting group",
       {"-o", "out.csv", "2", "1", "-3", "3", "2", "1e5120", "-3", "3"},
       3,
       "group 2: Invalid floating point operation",
       false,
       false},
      // Nor a sound with a graph missing.
      {"WAV of a faulting group",
       {"-o", "out.wav", "2", "1", "-3", "3", "2", "1e5120", "-3", "3"},
       3,
       "group 2: Invalid floating point operation",
       false,
       false},
      {"speed not known",
       {"--speed", "3", "-o", "out.wav", "2", "1", "-3", "3"},
       1,
       "--speed needs 0.5, 1 or 2",
       false,
       true},
      {"no output", {"2", "1", "-3", "3"}, 1, "-o FILE", false, true},
      {"unknown format",
       {"-o", "out.gif", "2", "1", "-3", "3"},
       1,
       ".png, .ppm, .svg, .pdf, .csv or .wav",
       false,
       true},
      {"format not known",
       {"--format", "gif", "-o", "out.png", "2", "1", "-3", "3"},
       1,
       "--format needs png, ppm, svg, pdf, csv or wav",
       false,
       true},
      {"standard output without format",
       {"-o", "-", "2", "1", "-3", "3"},
       1,
       "-o - needs --format",
       false,
       true},
      {"incomplete group", {"-o", "out.png", "2", "1", "-3"}, 1, "groups of four", false, true},
      {"bad size",
       {"--size", "0x5", "-o", "out.png", "2", "1", "-3", "3"},
       1,
       "--size",
       false,
       true},
      // The axes cross in the middle, which a picture needs two pixels a side for.
      {"one pixel wide",
       {"--size", "1x441", "-o", "out.png", "2", "1", "-3", "3"},
       1,
       "--size needs WxH with sides from 2 to 16384 pixels",
       false,
       true},
      {"scale too small",
       {"--scale", "0.5", "-o", "out.png", "2", "1", "-3", "3"},
       1,
       "--scale needs a decimal from 1 to 3",
       false,
       true},
      {"scale not a decimal",
       {"--scale", "2x", "-o", "out.png", "2", "1", "-3", "3"},
       1,
       "--scale needs",
       false,
       true},
      {"scaled too large",
       {"--size", "10923x100", "--scale", "1.5", "-o", "out.png", "2", "1", "-3", "3"},
       1,
       "16385x150, more than 16384 a side",
       false,
       true},
      {"two-character separator",
       {"--separator", "ab", "-o", "out.png", "2", "1", "-3", "3"},
       1,
       "--separator needs one character",
       false,
       true},
      {"separator not UTF-8",
       {"--separator", "\xC3", "-o", "out.png", "2", "1", "-3", "3"},
       1,
       "--separator needs one character",
       false,
       true},
      {"unknown option",
       {"--colour", "-o", "out.png", "2", "1", "-3", "3"},
       1,
       "--colour",
       false,
       true},
      {"unwritable",
       {"-o", "missing/out.png", "2", "1", "-3", "3"},
       1,
       "cannot write",
       false,
       false},
      // Shown escaped, so that the name cannot retitle the terminal, ring or break the line.
      {"a name's control characters",
       {"-o", "missing/\x1b]0;x\a\n\\out.png", "2", "1", "-3", "3"},
       1,
       "missing/\\x1b]0;x\\a\\n\\\\out.png: No such file or directory\n",
       false,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = c.arguments;
    for (std::string& argument : arguments)
      if (argument.find("out.") != std::string::npos) argument = dir_ / argument;
    const ProcessRun run = Render(arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_NE(run.errors.find(c.error), std::string::npos) << run.errors;
    if (c.usage) {
      const std::size_t lineEnd = run.errors.find('\n');
      ASSERT_NE(lineEnd, std::string::npos) << run.errors;
      EXPECT_EQ(run.errors.rfind("grafolin-render: ", 0), 0u) << run.errors;
      EXPECT_EQ(run.errors.substr(lineEnd + 1),
                "Try 'grafolin-render --help' for more information.\n");
    }
    bool written = false;
    for (const char* name : {"out.png", "out.csv", "out.wav"}) {
      written = written || std::filesystem::exists(dir_ / name);
      std::filesystem::remove(dir_ / name);
    }
    EXPECT_EQ(written, c.written);
  }
}

// AddressSanitizer's allocator neither fits under a small address-space limit nor throws
// std::bad_alloc, so this only runs in an ordinary build.
#if !defined(__SANITIZE_ADDRESS__)
TEST_F(RenderToolTest, APictureTooLargeForMemoryIsSaidSo) {
  const ProcessRun run =
      RunProcess("/bin/sh",
                 {"-c", "ulimit -v 262144 && exec \"$0\" \"$@\"", GRAFOLIN_RENDER_PATH, "--size",
                  "16384x16384", "-o", dir_ / "out.png", "2", "1", "-3", "3"},
                 dir_.Path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors, "grafolin-render: not enough memory for a 16384x16384 picture\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "out.png"));
}
#endif

// A copy of the renderer in a folder without the PDF writer's module refuses a PDF, saying that
// the module is what is missing, before any file is touched.
TEST_F(RenderToolTest, AMissingPdfModuleIsSaidSo) {
  const std::filesystem::path copy = dir_.Path() / "grafolin-render";
  std::filesystem::copy_file(GRAFOLIN_RENDER_PATH, copy);
  const std::string pdf = dir_ / "out.pdf";
  const ProcessRun run = RunProcess(copy.string(), {"-o", pdf, "2", "1", "-3", "3"}, dir_.Path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(
      run.errors.rfind(
          "grafolin-render: cannot write " + pdf + ": the PDF writer module cannot be loaded: ", 0),
      0u)
      << run.errors;
  EXPECT_NE(run.errors.find("grafolin-pdf-writer.so: cannot open shared object file"),
            std::string::npos)
      << run.errors;
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(RenderToolTest, HelpGoesToStandardOutput) {
  // Help is a success even without an output or any groups, which would otherwise be a usage
  // error.
  const ProcessRun run = Render({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output.rfind("Usage: grafolin-render", 0), 0u);
  EXPECT_NE(run.output.find("--scale R"), std::string::npos);
}

// The messages follow gettext's rules as the window's texts do: English where LANGUAGE asks for
// it, the design's Czech where the locale is C, whatever LANGUAGE says, as gettext ignores it
// there.
TEST_F(RenderToolTest, MessagesAreInTheLanguageAskedFor) {
  const struct {
    std::vector<std::string> environment;
    const char* rejection;
  } cases[] = {
      {{"LC_ALL=C.UTF-8", "LANGUAGE=en"}, "group 1: Invalid value of a\n"},
      {{"LC_ALL=C.UTF-8", "LANGUAGE"}, "group 1: Chybně zadaný údaj a\n"},
      {{"LC_ALL=C", "LANGUAGE=en"}, "group 1: Chybně zadaný údaj a\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.environment.front() + " " + c.environment.back());
    const ProcessRun rejected = Render({"-o", "out.png", "2", "0", "-3", "3"}, c.environment);
    EXPECT_EQ(rejected.errors, std::string("grafolin-render: ") + c.rejection);
  }
}

// Under a Czech locale the texts first written in English are Czech too, and the C library's
// reason for a failed write arrives whole, in UTF-8, also where only the messages locale is
// Czech and the character set is the C locale's.
TEST_F(RenderToolTest, CzechLocaleGetsCzechThroughout) {
  if (!LocaleInstalled("cs_CZ.UTF-8"))
    GTEST_SKIP() << "needs the cs_CZ.UTF-8 locale (scripts/install-deps.sh)";
  const std::vector<std::string> czechEnvironments[] = {
      {"LC_ALL", "LANGUAGE", "LC_MESSAGES", "LC_CTYPE", "LANG=cs_CZ.UTF-8"},
      {"LC_ALL", "LANGUAGE", "LANG", "LC_CTYPE", "LC_MESSAGES=cs_CZ.UTF-8"},
  };
  for (const std::vector<std::string>& environment : czechEnvironments) {
    SCOPED_TRACE(environment.back());
    const ProcessRun help = Render({"--help"}, environment);
    EXPECT_EQ(help.output.rfind("Použití: grafolin-render [--size ŠxV]", 0), 0u) << help.output;
    EXPECT_NE(help.output.find("Návratová hodnota: 0 zapsáno"), std::string::npos);
    EXPECT_EQ(Render({"-o", "out.png", "2", "0", "-3", "3"}, environment).errors,
              "grafolin-render: skupina 1: Chybně zadaný údaj a\n");
    EXPECT_EQ(Render({"-o", "no-such-folder/x.png", "2", "1", "-3", "3"}, environment).errors,
              "grafolin-render: nelze zapsat no-such-folder/x.png: Adresář nebo soubor "
              "neexistuje\n");
    EXPECT_EQ(Render({"--colour", "-o", "out.png", "2", "1", "-3", "3"}, environment).errors,
              "grafolin-render: neznámá volba --colour\n"
              "Podrobnosti vypíše příkaz „grafolin-render --help“.\n");
  }
}

// The tables of values as spreadsheets read them: fields split by "," where the decimal
// separator is "." and by ";" where it is ",", the heading in the catalogue's language.
TEST_F(RenderToolTest, WritesTheTablesOfValuesAsCsv) {
  const std::vector<std::string> groups = {"2", "1", "-3", "3", "3", "-0.5", "-2.5", "2.5"};
  const std::string rows =
      "1,-3,9\n1,-2,4\n1,-1,1\n1,0,0\n1,1,1\n1,2,4\n1,3,9\n"
      "2,-2.5,7.8125\n2,-2,4\n2,-1,0.5\n2,0,0\n2,1,-0.5\n2,2,-4\n2,2.5,-7.8125\n";
  const auto arguments = [&](std::vector<std::string> options) {
    options.insert(options.end(), groups.begin(), groups.end());
    return options;
  };
  const std::vector<std::string> c = {"LANGUAGE", "LC_ALL=C"};
  const ProcessRun toOutput = Render(arguments({"--format", "csv", "-o", "-"}), c);
  EXPECT_EQ(toOutput.exitCode, 0) << toOutput.errors;
  EXPECT_EQ(toOutput.output, "graf,x,y\n" + rows);

  const ProcessRun english =
      Render(arguments({"-o", dir_ / "v.csv"}), {"LANGUAGE=en", "LC_ALL=C.UTF-8"});
  EXPECT_EQ(english.exitCode, 0) << english.errors;
  EXPECT_EQ(ReadFile(dir_ / "v.csv"), "graph,x,y\n" + rows);

  if (!LocaleInstalled("cs_CZ.UTF-8"))
    GTEST_SKIP() << "needs the cs_CZ.UTF-8 locale (scripts/install-deps.sh)";
  std::string czechRows;
  for (const char ch : rows) czechRows += ch == ',' ? ';' : ch == '.' ? ',' : ch;
  const ProcessRun czech =
      Render(arguments({"--format", "csv", "-o", "-"}), {"LANGUAGE", "LC_ALL=cs_CZ.UTF-8"});
  EXPECT_EQ(czech.exitCode, 0) << czech.errors;
  EXPECT_EQ(czech.output, "graf;x;y\n" + czechRows);
}

// What the sound sounds like is checked by tests/render/check_wav_sound.py; here, that it is
// one WAV of every group in turn, the same through a file as through standard output.
TEST_F(RenderToolTest, WritesTheGraphsSoundAsWav) {
  const std::vector<std::string> groups = {"2", "1", "-3", "3", "3", "-0.5", "-2.5", "2.5"};
  std::vector<std::string> toFile = {"--speed", "2", "-o", dir_ / "g.wav"};
  std::vector<std::string> toOutput = {"--speed", "2", "--format", "wav", "-o", "-"};
  toFile.insert(toFile.end(), groups.begin(), groups.end());
  toOutput.insert(toOutput.end(), groups.begin(), groups.end());
  const ProcessRun file = Render(toFile);
  ASSERT_EQ(file.exitCode, 0) << file.errors;
  const ProcessRun output = Render(toOutput);
  ASSERT_EQ(output.exitCode, 0) << output.errors;
  const std::string wav = ReadFile(dir_ / "g.wav");
  EXPECT_EQ(output.output, wav);
  // Two graphs of 1.5 s and half a second between them, 4 bytes a frame.
  const std::size_t dataBytes = 4 * 44100 * 7 / 2;
  ASSERT_EQ(wav.size(), 44 + dataBytes);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(wav.substr(36, 4), "data");
}

}  // namespace
}  // namespace grafolin
