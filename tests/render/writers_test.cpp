// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/raster/canvas.h"
#include "png_reading.h"
#include "ppm_reading.h"
#include "run_process.h"
#include "same_pixels.h"
#include "scratch_directory.h"
#include "writers/png_writer.h"
#include "writers/ppm_writer.h"
#include "writers/svg_recorder.h"
#include "writers/xml_text.h"

namespace grafolin {
namespace {

// Every colour count around the bit depths' limits and past the palette's: the pixels come
// back as they were, indexed while a palette holds them.
TEST(PngWriterTest, KeepsEveryPixelAtEachColourCount) {
  for (const int colors : {1, 2, 3, 4, 5, 16, 17, 256, 257, 600}) {
    SCOPED_TRACE(colors);
    Canvas canvas(37, 19, kBlack);
    for (int i = 0; i < 37 * 19; ++i) {
      canvas.SetBrushColor(RgbColor(i % colors * 7 % 256, i % colors / 3 % 256, i % colors / 200));
      canvas.FillRect(i % 37, i / 37, i % 37 + 1, i / 37 + 1);
    }
    std::ostringstream out;
    ASSERT_TRUE(WritePng(canvas, out));
    const auto read = ReadPng(out.str());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->indexed, colors <= 256);
    ASSERT_EQ(read->width, 37);
    ASSERT_EQ(read->height, 19);
    EXPECT_TRUE(std::equal(read->pixels.begin(), read->pixels.end(), canvas.Pixels()));
  }
}

// The writer stops looking for colours once it has met every one the canvas's palette holds:
// a colour first met in the last row must still be in the file's palette, and one drawn but
// covered again leaves the look to go on to the end.
TEST(PngWriterTest, KeepsAColourFirstMetInTheLastRow) {
  for (const bool coveredColour : {false, true}) {
    SCOPED_TRACE(coveredColour);
    Canvas canvas(40, 9, kBlack);
    if (coveredColour) {
      canvas.SetBrushColor(RgbColor(0, 0, 255));
      canvas.FillRect(10, 2, 30, 5);
      canvas.SetBrushColor(kWhite);
      canvas.FillRect(10, 2, 30, 5);
    }
    canvas.SetBrushColor(RgbColor(255, 0, 0));
    canvas.FillRect(0, 0, 40, 1);
    canvas.SetBrushColor(RgbColor(0, 128, 0));
    canvas.FillRect(39, 8, 40, 9);
    std::ostringstream out;
    ASSERT_TRUE(WritePng(canvas, out));
    const auto read = ReadPng(out.str());
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->indexed);
    EXPECT_TRUE(std::equal(read->pixels.begin(), read->pixels.end(), canvas.Pixels()));
  }
}

// zlib compresses in a larger window than the file names: whatever the picture's size (libpng
// picks a smaller window for a small one, and a large one's stream spans several IDAT chunks),
// the zlib header names 512 bytes at most, with valid check bits, and every chunk's CRC still
// matches its bytes.
TEST(PngWriterTest, NamesTheSmallestWindowWithEveryChunkIntact) {
  for (const auto& [width, height] : {std::pair{657, 441}, {20, 10}, {3000, 2500}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Canvas canvas(width, height, kBlack);
    canvas.SetBrushColor(kBlack);
    unsigned scattered = 1;
    for (int y = 0; y < height; ++y) {
      for (int mark = 0; mark < 8; ++mark) {
        scattered = scattered * 1103515245u + 12345u;
        const int x = static_cast<int>(scattered >> 8) % width;
        canvas.FillRect(x, y, x + 1, y + 1);
      }
    }
    std::ostringstream out;
    ASSERT_TRUE(WritePng(canvas, out));
    const std::string file = out.str();
    int idats = 0;
    for (std::size_t at = 8; at + 12 <= file.size();) {
      const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(file[i]); };
      const auto word = [&](std::size_t i) {
        return std::uint32_t{byte(i)} << 24 | byte(i + 1) << 16 | byte(i + 2) << 8 | byte(i + 3);
      };
      const std::uint32_t length = word(at);
      const auto* typeAndData = reinterpret_cast<const Bytef*>(file.data() + at + 4);
      EXPECT_EQ(crc32(0, typeAndData, length + 4), word(at + 8 + length));
      if (file.compare(at + 4, 4, "IDAT") == 0 && idats++ == 0) {
        EXPECT_LE(byte(at + 8), 0x18);  // deflate, a window of 2^(8 + 1) bytes at most
        EXPECT_EQ((byte(at + 8) * 256 + byte(at + 9)) % 31, 0);
      }
      at += 12 + length;
    }
    EXPECT_GE(idats, width > 1000 ? 2 : 1);
    const auto read = ReadPng(file);
    ASSERT_TRUE(read);
    EXPECT_TRUE(std::equal(read->pixels.begin(), read->pixels.end(), canvas.Pixels()));
  }
}

TEST(PngWriterTest, AFailingStreamIsReported) {
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  EXPECT_FALSE(WritePng(Canvas(5, 5, kBlack), out));
}

// Red, green and blue differ in almost every pixel and from pixel to pixel, so a channel out
// of its place, a row cut short or a pixel moved shows.
TEST(PpmWriterTest, KeepsEveryPixelAndChannel) {
  constexpr int kWidth = 37, kHeight = 19;
  Canvas canvas(kWidth, kHeight, kBlack);
  for (int i = 0; i < kWidth * kHeight; ++i) {
    canvas.SetBrushColor(RgbColor(i % 256, (i * 7 + 85) % 256, (i * 13 + 170) % 256));
    canvas.FillRect(i % kWidth, i / kWidth, i % kWidth + 1, i / kWidth + 1);
  }
  std::ostringstream out;
  ASSERT_TRUE(WritePpm(canvas, out));
  EXPECT_EQ(out.str().rfind("P6\n37 19\n255\n", 0), 0u);
  const auto read = ReadPpm(out.str());
  ASSERT_TRUE(read);
  ASSERT_EQ(read->width, kWidth);
  ASSERT_EQ(read->height, kHeight);
  EXPECT_TRUE(SamePixels(read->pixels, canvas.Pixels(), kWidth, kHeight));
}

TEST(XmlTextTest, MarkupControlsAndBadBytesBecomeValidText) {
  const struct {
    const char* text;
    const char* xml;
  } cases[] = {
      {"1,5", "1,5"},
      {"<a & 'b'>\"", "&lt;a &amp; &apos;b&apos;&gt;&quot;"},
      {"\t\n\r", "&#9;&#10;&#13;"},
      {"\u066B\u00B7\u2396 \U0001F600", "\u066B\u00B7\u2396 \U0001F600"},
      {"a\x01"
       "b\x1F"
       "c",
       "a\uFFFDb\uFFFDc"},
      {"\xEF\xBF\xBE\xEF\xBF\xBF", "\uFFFD\uFFFD"},  // U+FFFE and U+FFFF
      {"\xFF\xC0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"\xE2\x82", "\uFFFD"},                  // cut short
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},  // a surrogate
  };
  for (const auto& c : cases) {
    std::string xml;
    AppendXmlText(xml, c.text);
    EXPECT_EQ(xml, c.xml) << c.text;
  }
}

TEST(SvgRecorderTest, WritesValidXmlWhateverTheLabelsHold) {
  if (std::string(XMLLINT_PATH).empty()) GTEST_SKIP() << "needs xmllint";
  SvgRecorder svg(50, 40);
  svg.Text({1, 2}, 30, 15, "<&>\x01\xFF\xE2\x82 ]]> --", 13, kBlack, kWhite);
  svg.Line({0, 0}, {1, 0}, 3);
  svg.Fill(5, 5, 9, 9, RgbColor(1, 2, 3));
  ScratchDirectory dir;
  {
    std::ofstream file(dir / "g.svg", std::ios::binary);
    ASSERT_TRUE(svg.Write(file));
  }
  const ProcessRun lint = RunProcess(XMLLINT_PATH, {"--noout", dir / "g.svg"}, dir.Path());
  EXPECT_EQ(lint.exitCode, 0) << lint.errors;
}

TEST(SvgRecorderTest, ClearLeavesAWhitePicture) {
  SvgRecorder svg(8, 6);
  std::ostringstream blank;
  ASSERT_TRUE(svg.Write(blank));
  svg.Line({0, 0}, {5, 5}, 1);
  svg.Text({0, 0}, 5, 5, "9", 13, kBlack, kWhite);
  svg.Clear();
  std::ostringstream cleared;
  ASSERT_TRUE(svg.Write(cleared));
  EXPECT_EQ(cleared.str(), blank.str());
}

// A fill over the whole part of a label that lies in the picture takes its text, which would
// otherwise still be read and selected in the file under the fill; the box stays.
TEST(SvgRecorderTest, AFillOverALabelTakesItsText) {
  const struct {
    const char* name;
    Point corner;
    int left, top, right, bottom;
    bool textKept;
    const char* box;
  } cases[] = {
      // A box that stays, with the fill after it, is the first of one path of boxes.
      {"its box", {2, 3}, 2, 3, 12, 18, false, "d=\"M2 3h10v15h-10z"},
      {"all of it and more", {2, 3}, 0, 0, 40, 30, false, "d=\"M2 3h10v15h-10z"},
      {"all but a column", {2, 3}, 3, 3, 12, 18, true, "x=\"2\" y=\"3\" width=\"10\""},
      {"its part in the picture", {35, 3}, 35, 3, 40, 18, false, "d=\"M35 3h5v15h-5z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SvgRecorder svg(40, 30);
    svg.Text({20, 10}, 10, 15, "before the clear", 13, kBlack, kWhite);
    svg.Clear();
    svg.Text(c.corner, 10, 15, "13.5", 13, kBlack, kWhite);
    svg.Fill(c.left, c.top, c.right, c.bottom, kWhite);
    std::ostringstream out;
    ASSERT_TRUE(svg.Write(out));
    EXPECT_EQ(out.str().find("13.5") != std::string::npos, c.textKept) << out.str();
    EXPECT_NE(out.str().find(c.box), std::string::npos) << out.str();
  }
}

// A canvas that is cleared tells its recorder, so a cleared window's drawings do not pile up
// behind the white; a fill, even a white one over everything, is only a fill.
TEST(SvgRecorderTest, CanvasClearDropsTheVectorsBehindIt) {
  SvgRecorder svg(8, 6);
  std::ostringstream blank;
  ASSERT_TRUE(svg.Write(blank));
  Canvas canvas(8, 6, kBlack);
  canvas.SetRecorder(&svg);
  canvas.SetPenWidth(3);
  canvas.LineTo(5, 5);
  canvas.Clear();
  std::ostringstream cleared;
  ASSERT_TRUE(svg.Write(cleared));
  EXPECT_EQ(cleared.str(), blank.str());

  canvas.FillRect(0, 0, 8, 6);
  std::ostringstream filled;
  ASSERT_TRUE(svg.Write(filled));
  EXPECT_NE(filled.str(), blank.str());
}

}  // namespace
}  // namespace grafolin
