// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "platform/raster/builtin_font.h"

namespace grafolin {
namespace {

// Tests the built-in font by drawing text into small rasters in memory and reading the pixels
// back. GuardedRaster holds the pixels and notices writes outside its area; InkOf reduces a
// drawing to the box of its ink, and Drawing to a map that can be compared with another. The tests
// use these to check glyph shapes, text widths, malformed UTF-8 and clipping at the edges, and one
// compares the committed glyph table with the generator's fresh output.
constexpr std::uint32_t kPaper = 0xFFFFFFFF;
constexpr std::uint32_t kInk = 0xFF102030;
// Differs from both paper and ink, so a guard pixel overwritten with either is noticed.
constexpr std::uint32_t kGuard = 0xDEADBEEF;

// A raster inside a frame of guard pixels that Draw must never touch; the frame also makes
// the stride wider than a row.
class GuardedRaster {
 public:
  // The whole buffer starts as guard pixels, then the inner width by height area is painted as
  // paper.
  GuardedRaster(int width, int height, int guard = 40)
      : width_(width),
        height_(height),
        guard_(guard),
        stride_(width + 2 * guard),
        pixels_(static_cast<std::size_t>(stride_) * (height + 2 * guard), kGuard) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) At(x, y) = kPaper;
  }

  void Draw(const BuiltinFont& font, int x, int y, std::string_view s) {
    // The font is given the address of the inner corner and the inner size, so a write one pixel
    // too far lands in the frame, inside the buffer, where GuardsIntact finds it.
    font.Draw(&At(0, 0), width_, height_, stride_, x, y, s, kInk);
  }
  // Takes coordinates from -guard_ up to, but not including, the size plus guard_, with (0, 0) at
  // the inner corner. At width 30 and guard 40 the stride is 110 and (0, 0) is element 40 * 110 +
  // 40 = 4440.
  std::uint32_t& At(int x, int y) {
    return pixels_[static_cast<std::size_t>((y + guard_) * stride_ + x + guard_)];
  }
  bool Inked(int x, int y) { return At(x, y) == kInk; }
  bool GuardsIntact() {
    for (int y = -guard_; y < height_ + guard_; ++y)
      for (int x = -guard_; x < width_ + guard_; ++x)
        if ((x < 0 || y < 0 || x >= width_ || y >= height_) && At(x, y) != kGuard) return false;
    return true;
  }
  // Only paper and ink inside, so that a stray colour shows too.
  std::vector<bool> InkMap() {
    // Row by row, so two maps are equal only if they have the same number of pixels and the same
    // ink.
    std::vector<bool> ink;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // to return its map.
        EXPECT_TRUE(At(x, y) == kPaper || At(x, y) == kInk) << x << ", " << y;
        ink.push_back(Inked(x, y));
      }
    return ink;
  }

  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_, height_, guard_, stride_;
  std::vector<std::uint32_t> pixels_;
};

struct InkBox {
  // Inverted at the start, so the first inked pixel sets all four edges, and a drawing without ink
  // keeps right below left, which is what Empty tests. Right and bottom are the last inked column
  // and row, not one past them.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  bool Empty() const { return right < left; }
};

// Where the ink of s falls with its cell's top-left corner at the origin.
InkBox InkOf(const BuiltinFont& font, std::string_view s, GuardedRaster* drawn = nullptr) {
  // Room around the cell, so that ink straying out of it is measured, as a negative left or top
  // for example. Ink more than 8 pixels out is clipped and goes unnoticed.
  constexpr int kMargin = 8;
  GuardedRaster own(font.TextWidth(s) + 2 * kMargin, font.CellHeight() + 2 * kMargin);
  // With drawn given, the text goes onto the caller's raster, which can then be probed pixel by
  // pixel. It should hold no ink beforehand, as old ink would count towards the box.
  GuardedRaster& raster = drawn ? *drawn : own;
  raster.Draw(font, kMargin, kMargin, s);
  InkBox box;
  for (int y = 0; y < raster.Height(); ++y)
    for (int x = 0; x < raster.Width(); ++x)
      if (raster.Inked(x, y)) {
        box.left = std::min(box.left, x - kMargin), box.right = std::max(box.right, x - kMargin);
        box.top = std::min(box.top, y - kMargin), box.bottom = std::max(box.bottom, y - kMargin);
      }
  return box;
}

std::vector<bool> Drawing(const BuiltinFont& font, std::string_view s) {
  // Four spare columns on each side keep the ink of glyphs that overhang their advance. Texts of
  // different widths give maps of different lengths, which therefore compare unequal.
  GuardedRaster raster(font.TextWidth(s) + 8, font.CellHeight());
  raster.Draw(font, 4, 0, s);
  return raster.InkMap();
}

// Encodes code points below 0x10000 only, which covers the table. U+010C becomes 0xC0 | 4 and 0x80
// | 0x0C, the bytes C4 8C.
std::string Utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | c >> 6);
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | c >> 12);
    s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// What the table must hold: printable ASCII, Latin-1, the Czech letters and the decimal
// separators, of which DejaVu Sans lacks U+2396.
std::vector<char32_t> TableCharacters() {
  std::vector<char32_t> characters;
  for (char32_t c = 0x20; c <= 0x7E; ++c) characters.push_back(c);
  for (char32_t c = 0xA0; c <= 0xFF; ++c) characters.push_back(c);
  for (std::string_view czech : {"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ", "áčďéěíňóřšťúůýž"}) {
    // Each of these letters takes two bytes, hence the step of 2. For Ž the bytes C5 BD give 5 <<
    // 6 | 0x3D = 0x17D.
    for (std::size_t i = 0; i < czech.size(); i += 2) {
      const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(czech[k]); };
      characters.push_back(static_cast<char32_t>((byte(i) & 0x1F) << 6 | (byte(i + 1) & 0x3F)));
    }
  }
  for (char32_t c : {0x66B, 0x2D9}) characters.push_back(c);
  // Letters such as Á are in Latin-1 as well as in the Czech list. Each must count once, or the
  // average advance computed from this list would be off; unique drops neighbours only, so the
  // sort comes first.
  std::sort(characters.begin(), characters.end());
  characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
  return characters;
}

// A file of the test's own, gone when it goes out of scope, a failed assertion included.
struct RemovedAtEnd {
  explicit RemovedAtEnd(std::filesystem::path file) : path(std::move(file)) {}
  // A copy would remove the same file a second time, or while the other object still needs it.
  RemovedAtEnd(const RemovedAtEnd&) = delete;
  RemovedAtEnd& operator=(const RemovedAtEnd&) = delete;
  ~RemovedAtEnd() {
    // The overload with an error code does not throw, so a file that was never created does no
    // harm in the destructor.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }

  std::filesystem::path path;
};

constexpr std::string_view kUnknown = "\xE4\xB8\x80";  // U+4E00, a CJK ideograph

TEST(BuiltinFontTest, SizesAreThirteenPixelsAndItsHigherDensityMultiples) {
  const std::vector<int> sizes(BuiltinFont::PixelSizes().begin(), BuiltinFont::PixelSizes().end());
  EXPECT_EQ(sizes, (std::vector<int>{13, 16, 20, 23, 26, 33, 39}));
  // 18 is as far from 16 as from 20, and 36 as far from 33 as from 39: both ties go to the smaller
  // size. The extreme values matter because a plain int difference such as 13 - INT_MIN would
  // overflow.
  const struct {
    int asked, given;
  } cases[] = {{13, 13}, {14, 13}, {15, 16}, {18, 16},   {19, 20},      {36, 33},
               {37, 39}, {0, 13},  {-5, 13}, {1000, 39}, {INT_MIN, 13}, {INT_MAX, 39}};
  for (const auto& c : cases)
    EXPECT_EQ(BuiltinFont::Nearest(c.asked).PixelSize(), c.given) << "asked " << c.asked;
}

TEST(BuiltinFontTest, RegeneratedTableMatchesTheCommittedOne) {
#ifndef GRAFOLIN_FONT_GENERATOR_PATH
  GTEST_SKIP() << "FreeType was not found when configuring, so the generator was not built";
#else
  const std::filesystem::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!std::filesystem::exists(font))
    GTEST_SKIP() << font << " is missing (Debian package fonts-dejavu-core)";
  const std::filesystem::path committed =
      std::filesystem::path(GRAFOLIN_SOURCE_DIR) / "src/platform/raster/builtin_font_table.cpp";
  // Removed however the test ends; named by the process, as tests may run in parallel.
  const RemovedAtEnd regenerated{std::filesystem::path(testing::TempDir()) /
                                 ("builtin_font_table." + std::to_string(getpid()) + ".cpp")};
  // The single quotes keep the shell from splitting a path at a space. The generator's messages
  // are dropped, so its exit status alone tells of a failure.
  const std::string command = std::string("'") + GRAFOLIN_FONT_GENERATOR_PATH + "' '" +
                              font.string() + "' '" + regenerated.path.string() + "' 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  auto contents = [](const std::filesystem::path& path) {
    // Binary, so that the comparison sees the bytes as they are on every platform.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::string expected = contents(committed), actual = contents(regenerated.path);
  // Stops at the first difference or at the end of the shorter text. Both iterators must therefore
  // have reached their ends for the files to be equal; one that is just the beginning of the other
  // is a mismatch too.
  const auto mismatch =
      std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
  if (mismatch.first == expected.end() && mismatch.second == actual.end()) return;
  const auto line = std::count(expected.begin(), mismatch.first, '\n') + 1;
  FAIL() << committed << " differs from the generator's output from line " << line
         << "; run the generator (see data/fonts/README.md) and commit its table";
#endif
}

TEST(BuiltinFontTest, EveryTableCharacterHasItsOwnGlyphInsideItsCell) {
  for (int size : BuiltinFont::PixelSizes()) {
    const BuiltinFont& font = BuiltinFont::Nearest(size);
    // What a character missing from the table looks like. A table character that draws the same
    // picture has no glyph of its own.
    const std::vector<bool> box = Drawing(font, kUnknown);
    for (char32_t c : TableCharacters()) {
      SCOPED_TRACE(testing::Message() << size << " px, U+" << std::hex << unsigned(c));
      const std::string text = Utf8(c);
      EXPECT_NE(Drawing(font, text), box);
      // Draw leaves out a text whose cell misses the raster's rows, which is right only while
      // every glyph stays inside its cell.
      const InkBox ink = InkOf(font, text);
      // Spaces have no ink, and the inverted starting values of their box would fail the checks
      // below.
      if (ink.Empty()) continue;
      EXPECT_GE(ink.top, 0);
      EXPECT_LT(ink.bottom, font.CellHeight());
    }
  }
}

// Labels are kept inside the picture by their ink box, so it must be the drawn pixels' own.
TEST(BuiltinFontTest, InkBoundsAreTheDrawnPixelsBox) {
  const char* const texts[] = {"9",  "-9",   "x", "y", "1e9", "-1,23456789012346E17",
                               "Ťý", "\xFF", " "};
  for (int size : BuiltinFont::PixelSizes()) {
    const BuiltinFont& font = BuiltinFont::Nearest(size);
    for (const char* text : texts) {
      SCOPED_TRACE(testing::Message() << size << " px, \"" << text << "\"");
      const InkBox drawn = InkOf(font, text);
      const BuiltinFont::InkBox bounds = font.InkBounds(text);
      if (drawn.Empty()) {
        // Without ink the bounds have no fixed place; they need only be empty, which with an
        // exclusive right edge means right is not past left.
        EXPECT_LE(bounds.right, bounds.left);
        continue;
      }
      EXPECT_EQ(bounds.left, drawn.left);
      EXPECT_EQ(bounds.top, drawn.top);
      // The font's right and bottom are one past the ink, those of InkOf are on it: ink in columns
      // 1 to 5 has bounds from 1 to 6.
      EXPECT_EQ(bounds.right, drawn.right + 1);
      EXPECT_EQ(bounds.bottom, drawn.bottom + 1);
    }
  }
}

// Compares glyphs with each other instead of with stored pictures, so the same conditions hold at
// all sizes.
TEST(BuiltinFontTest, GlyphsKeepTheirShapes) {
  for (int size : BuiltinFont::PixelSizes()) {
    SCOPED_TRACE(testing::Message() << size << " px");
    const BuiltinFont& font = BuiltinFont::Nearest(size);
    EXPECT_LT(font.TextWidth("1"), font.TextWidth("W"));
    EXPECT_EQ(font.TextWidth("0"), font.TextWidth("8"));  // tabular figures
    const InkBox capital = InkOf(font, "H"), dot = InkOf(font, "."), minus = InkOf(font, "-");
    const InkBox descender = InkOf(font, "g"), plainR = InkOf(font, "R"), caronR = InkOf(font, "Ř");
    // The capitals and the dot sit on the baseline, and the dot is small.
    EXPECT_EQ(capital.bottom, font.Ascent() - 1);
    EXPECT_EQ(dot.bottom, capital.bottom);
    EXPECT_LT(dot.bottom - dot.top, (capital.bottom - capital.top) / 3);
    EXPECT_GT(minus.top, capital.top);
    EXPECT_LT(minus.bottom, capital.bottom);
    EXPECT_GT(descender.bottom, capital.bottom);
    EXPECT_EQ(caronR.bottom, plainR.bottom);
    // The caron has to rise at least two rows above the plain letter, or it would not be told
    // apart from it.
    EXPECT_LT(caronR.top, plainR.top - 1);
  }
}

TEST(BuiltinFontTest, OtherCharactersDrawAsAHollowBoxOfTheAverageAdvance) {
  const std::vector<char32_t> characters = TableCharacters();
  for (int size : BuiltinFont::PixelSizes()) {
    SCOPED_TRACE(testing::Message() << size << " px");
    const BuiltinFont& font = BuiltinFont::Nearest(size);
    long advances = 0;
    for (char32_t c : characters) advances += font.TextWidth(Utf8(c));
    const long count = static_cast<long>(characters.size());
    // Rounds to the nearest whole pixel in integers: advances of 7 over 2 characters give (14 + 2)
    // / 4 = 4, for 3.5.
    const int average = static_cast<int>((2 * advances + count) / (2 * count));
    EXPECT_EQ(font.TextWidth(kUnknown), average);

    // Sized as InkOf sizes its own raster, with a margin of 8 on each side. InkOf's box is
    // relative to the cell, so kMargin is added back below before pixels are read.
    GuardedRaster raster(average + 16, font.CellHeight() + 16);
    const InkBox box = InkOf(font, kUnknown, &raster);
    EXPECT_GE(box.left, 0);
    EXPECT_LT(box.right, average);
    EXPECT_EQ(box.bottom, InkOf(font, "H").bottom);
    constexpr int kMargin = 8;
    const int middleX = kMargin + (box.left + box.right) / 2;
    const int middleY = kMargin + (box.top + box.bottom) / 2;
    // Ink at the middle of all four sides and paper in the centre together mean a hollow box.
    EXPECT_TRUE(raster.Inked(kMargin + box.left, middleY));
    EXPECT_TRUE(raster.Inked(kMargin + box.right, middleY));
    EXPECT_TRUE(raster.Inked(middleX, kMargin + box.top));
    EXPECT_TRUE(raster.Inked(middleX, kMargin + box.bottom));
    EXPECT_FALSE(raster.Inked(middleX, middleY));
  }
}

// Each maximal subpart of an ill-formed sequence is one box, as Unicode recommends for
// replacement characters; U+FFFD is not in the table, so it draws the box too.
TEST(BuiltinFontTest, InvalidUtf8DrawsABoxForEachMaximalSubpart) {
  const std::string box = "\xEF\xBF\xBD";
  // In the first case F1 80 80 is cut short by E1, E1 80 by C2, and C2 by the letter b, which
  // makes three boxes before the b. C0 can begin no sequence, so the AF after it stands alone and
  // there are two. After E0 a byte of 80 is not allowed, so all three bytes of that case count
  // separately.
  const struct {
    const char* name;
    std::string_view bytes;
    std::string same;
  } cases[] = {
      {"Unicode's example", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
       "a" + box + box + box + "b" + box + "c" + box + box + "d"},
      {"overlong slash", "\xC0\xAF", box + box},
      {"overlong three bytes", "\xE0\x80\xAF", box + box + box},
      {"surrogate", "\xED\xA0\x80", box + box + box},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80x", box + box + box + box + "x"},
      {"never a lead byte",
       "\xF5\xFF"
       "1",
       box + box + "1"},
      {"truncated at the end", "1\xE0\xA1", "1" + box},
      {"truncated four bytes", "\xF0\x9F\x98x", box + "x"},
      {"lone continuation", "\x80", box},
      {"valid four bytes", "\xF0\x9F\x98\x80", box},
      {"valid Czech", "\xC5\x98", "Ř"},
      {"NUL is a character", std::string_view("a\0b", 3), "a" + box + "b"},
  };
  // The smallest and the largest size; decoding does not depend on the size, but both glyph tables
  // are exercised.
  for (int size : {13, 39}) {
    const BuiltinFont& font = BuiltinFont::Nearest(size);
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << size << " px, " << c.name);
      EXPECT_EQ(font.TextWidth(c.bytes), font.TextWidth(c.same));
      EXPECT_EQ(Drawing(font, c.bytes), Drawing(font, c.same));
    }
  }
}

TEST(BuiltinFontTest, TextWidthIsTheSumOfTheAdvances) {
  const BuiltinFont& font = BuiltinFont::Nearest(13);
  EXPECT_EQ(font.TextWidth(""), 0);
  std::string text;
  int sum = 0;
  for (int i = 0; i < 5000; ++i) {
    // Every third piece is a two-byte letter and the others run through printable ASCII, so the
    // sum would be wrong if bytes were counted instead of characters.
    const std::string piece = i % 3 ? std::string(1, static_cast<char>(' ' + i % 95)) : "Ž";
    text += piece;
    sum += font.TextWidth(piece);
  }
  // Holds only without kerning and without rounding that builds up along the text.
  EXPECT_EQ(font.TextWidth(text), sum);
}

// A clipped drawing has exactly the pixels of the unclipped one that fall inside, wherever
// the text is: across each edge, across corners and past the raster entirely.
TEST(BuiltinFontTest, DrawingIsClippedAtEveryEdge) {
  // "J" reaches left of its pen, and the box stands for the glyphs the table lacks.
  const std::string text = "JŘ-3,5E17 g\xFF";
  for (int size : {13, 26}) {
    SCOPED_TRACE(testing::Message() << size << " px");
    const BuiltinFont& font = BuiltinFont::Nearest(size);
    const int textWidth = font.TextWidth(text), cell = font.CellHeight();
    constexpr int kWidth = 40, kHeight = 20;
    // The whole text drawn once, with room for every offset below on all sides.
    const int pad = textWidth + 10;
    GuardedRaster whole(kWidth + 2 * pad, kHeight + 2 * (cell + 10));
    const int top = cell + 10;
    whole.Draw(font, pad, top, text);

    // Both loops start and end two pixels beyond the point where the text's cells leave the
    // raster, so drawings with nothing to show are covered as well.
    for (int y = -cell - 2; y <= kHeight + 2; ++y) {
      for (int x = -textWidth - 2; x <= kWidth + 2; ++x) {
        SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
        GuardedRaster clipped(kWidth, kHeight);
        clipped.Draw(font, x, y, text);
        ASSERT_TRUE(clipped.GuardsIntact());
        // A pixel is column - x away from the text's corner, and that corner is at pad in the
        // whole drawing. With x = -5, column 0 shows the text's column 5, which is at pad + 5.
        for (int row = 0; row < kHeight; ++row)
          for (int column = 0; column < kWidth; ++column)
            ASSERT_EQ(clipped.Inked(column, row), whole.Inked(pad + column - x, top + row - y))
                << "pixel " << column << ", " << row;
      }
    }
  }
}

TEST(BuiltinFontTest, DrawingFarOutsideTouchesNothing) {
  const std::string text(1000, 'W');
  const BuiltinFont& font = BuiltinFont::Nearest(39);
  // Adding the text's width to INT_MAX, or subtracting from INT_MIN, overflows an int. The value
  // -100000 must lie further left than the text is wide, which holds while a W takes fewer than
  // 100 pixels.
  const int far[] = {INT_MIN, INT_MIN / 2, -100000, 100000, INT_MAX / 2, INT_MAX};
  for (int x : far) {
    for (int y : {INT_MIN, -60, 0, 60, INT_MAX}) {
      GuardedRaster raster(30, 30);
      raster.Draw(font, x, y, text);
      // The same values swapped, so that the extremes are tried as rows too.
      raster.Draw(font, y, x, text);
      EXPECT_TRUE(raster.GuardsIntact()) << x << ", " << y;
      const std::vector<bool> ink = raster.InkMap();
      EXPECT_EQ(std::count(ink.begin(), ink.end(), true), 0) << x << ", " << y;
    }
  }
  // A row of thousands of glyphs that starts far to the left still reaches the raster.
  GuardedRaster raster(30, 60);
  // The text ends at column 20, so its last 20 columns fall inside the raster while nearly all its
  // glyphs are skipped on the left.
  raster.Draw(font, -font.TextWidth(text) + 20, 0, text);
  EXPECT_TRUE(raster.GuardsIntact());
  const std::vector<bool> ink = raster.InkMap();
  EXPECT_GT(std::count(ink.begin(), ink.end(), true), 0);
}

}  // namespace
}  // namespace grafolin
