// SPDX-License-Identifier: MIT
#include "writers/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <optional>
#include <vector>

namespace grafolin {
namespace {

// Measured on the default graph (657x441, three colours, 2 bits a pixel), writing the whole
// file: rows filtered against the row above (mostly zeros then) and deflated as runs give
// 2399 bytes in 0.20 ms, the time of storing them uncompressed (37183 bytes). Unfiltered rows
// at zlib's levels 3, 6 and 9 give 2420 bytes in 0.24 ms, 2070 in 0.46 ms and 1808 in 8 ms;
// of the other filters only libpng's choice row by row gives smaller runs, by 2 bytes, and it
// takes longer. With runs only, the level changes nothing.
constexpr int kFilter = PNG_FILTER_UP;
constexpr int kCompressionLevel = 1;
constexpr int kStrategy = Z_RLE;
// Runs repeat the byte before them, so every match zlib finds lies one byte back whatever its
// window: the stream is the same at any window, and its reader needs no more than zlib's
// smallest (512 bytes), which the file's zlib header names. zlib works in a 4 KB one, as at
// the smallest it moves its tables along every 512 bytes, which took 0.07 of its 0.19 ms on
// the default graph; the header it writes names the smallest again as it goes out
// (NameDeclaredWindow). At its fourth memory level its tables are 1/16 of the default's,
// which zlib otherwise clears and fills on every run (about 27 pages of memory a run, a tenth
// of the renderer's), and the blocks it cuts make the file 2376 bytes.
constexpr int kDeclaredWindowBits = 9;
constexpr int kWorkingWindowBits = 12;
constexpr int kMemoryLevel = 4;

// A graph is mostly long runs of white, so rows are looked at in blocks of pixels, and a block
// wholly of the colour before it is dealt with at once. A whole number of bytes at every bit
// depth, so a packed byte never spans two blocks.
constexpr int kBlock = 32;

// A raster as the writer reads it: its pixels (palette indices, or colours where the canvas
// holds them directly) and the colour each stands for.
template <typename Pixel>
struct Raster {
  const Pixel* pixels;
  std::ptrdiff_t stride;
  int width;
  int height;
  const Canvas& canvas;

  const Pixel* Row(int y) const { return pixels + y * stride; }
  Color ColorOf(Pixel pixel) const {
    if constexpr (sizeof(Pixel) == 1) {
      return canvas.Colors()[pixel];
    } else {
      return pixel;
    }
  }
};

// Whether the kBlock pixels from `from` are all value: a loop of known length without an
// early exit, which the compiler turns into vector code.
template <typename Pixel>
bool BlockIsOneValue(const Pixel* from, Pixel value) {
  Pixel differences = 0;
  for (int i = 0; i < kBlock; ++i) differences |= from[i] ^ value;
  return differences == 0;
}

// The raster's pixel values in order of first appearance, or nothing when there are more than
// 256: the PNG's palette, in the order the file had when the raster held colours. Indices
// can take no more values than the canvas's palette has colours, so the look stops once it
// has met them all, most often within the first rows.
template <typename Pixel>
std::optional<std::vector<Pixel>> FewValues(const Raster<Pixel>& raster) {
  std::size_t most = Palette::kLimit + 1;
  if constexpr (sizeof(Pixel) == 1) most = raster.canvas.Colors().Colors().size();
  std::vector<Pixel> values;
  Pixel last = raster.pixels[0];
  values.push_back(last);
  for (int y = 0; y < raster.height && values.size() < most; ++y) {
    const Pixel* row = raster.Row(y);
    const Pixel* end = row + raster.width;
    for (const Pixel* block = row; block < end; block += kBlock) {
      if (end - block >= kBlock && BlockIsOneValue(block, last)) continue;
      const Pixel* blockEnd = end - block > kBlock ? block + kBlock : end;
      for (const Pixel* pixel = block; pixel != blockEnd; ++pixel) {
        if (*pixel == last) continue;
        last = *pixel;
        if (std::find(values.begin(), values.end(), last) != values.end()) continue;
        if (values.size() == Palette::kLimit) return std::nullopt;
        values.push_back(last);
      }
    }
  }
  return values;
}

int BitDepthFor(std::size_t colorCount) {
  if (colorCount <= 2) return 1;
  if (colorCount <= 4) return 2;
  if (colorCount <= 16) return 4;
  return 8;
}

// One row of the picture as libpng takes it: palette indices packed at bitDepth, the leftmost
// pixel in the highest bits, or three bytes of red, green and blue a pixel.
template <typename Pixel>
class RowPacker {
 public:
  RowPacker(const Raster<Pixel>& raster, std::optional<std::vector<Pixel>> palette)
      : raster_(raster), palette_(std::move(palette)) {
    const std::size_t width = static_cast<std::size_t>(raster.width);
    bitDepth_ = palette_ ? BitDepthFor(palette_->size()) : 8;
    row_.resize(palette_ ? (width * static_cast<std::size_t>(bitDepth_) + 7) / 8 : width * 3);
  }

  // The PNG's palette: the colours of the values it indexes.
  std::vector<png_color> PngPalette() const {
    std::vector<png_color> colors;
    for (const Pixel value : palette_.value_or(std::vector<Pixel>{})) {
      const Color color = raster_.ColorOf(value);
      colors.push_back({static_cast<png_byte>(color >> 16), static_cast<png_byte>(color >> 8),
                        static_cast<png_byte>(color)});
    }
    return colors;
  }
  int BitDepth() const { return bitDepth_; }

  png_bytep Pack(int y) {
    const Pixel* pixel = raster_.Row(y);
    const Pixel* end = pixel + raster_.width;
    if (palette_) {
      PackIndices(pixel, end);
    } else {
      for (png_bytep out = row_.data(); pixel != end; ++pixel, out += 3) {
        const Color color = raster_.ColorOf(*pixel);
        out[0] = static_cast<png_byte>(color >> 16);
        out[1] = static_cast<png_byte>(color >> 8);
        out[2] = static_cast<png_byte>(color);
      }
    }
    return row_.data();
  }

 private:
  // Each byte takes 8 / bitDepth pixels, and the last one's unused low bits stay 0.
  void PackIndices(const Pixel* pixel, const Pixel* end) {
    const int perByte = 8 / bitDepth_;
    // The byte whose every pixel has index i is i times this.
    const unsigned allSame = 0xFFu / ((1u << bitDepth_) - 1);
    Pixel last = (*palette_)[0];
    unsigned index = 0;
    png_bytep out = row_.data();
    while (pixel != end) {
      if (end - pixel >= kBlock && BlockIsOneValue(pixel, last)) {
        out = std::fill_n(out, kBlock / perByte, static_cast<png_byte>(index * allSame));
        pixel += kBlock;
        continue;
      }
      unsigned byte = 0;
      int taken = 0;
      for (; taken < perByte && pixel != end; ++taken, ++pixel) {
        if (*pixel != last) {
          last = *pixel;
          index = static_cast<unsigned>(std::find(palette_->begin(), palette_->end(), last) -
                                        palette_->begin());
        }
        byte = byte << bitDepth_ | index;
      }
      *out++ = static_cast<png_byte>(byte << bitDepth_ * (perByte - taken));
    }
  }

  const Raster<Pixel>& raster_;
  std::optional<std::vector<Pixel>> palette_;
  int bitDepth_;
  std::vector<png_byte> row_;
};

// Where libpng's bytes go, and whether the data written next is the first IDAT chunk's,
// which opens with the zlib header.
struct PngOutput {
  std::ostream& out;
  bool idatSeen = false;
  bool zlibHeaderNext = false;
};

// The zlib header (RFC 1950) naming the declared window where it names a larger one (the
// working window, or the smaller one libpng picks for a small picture), its check bits made
// again. libpng runs a chunk's CRC over its data after its write function has had it, so that
// the function may change it, as libpng's own optimize_cmf does.
void NameDeclaredWindow(png_bytep header) {
  constexpr unsigned kDeflate = 8;
  constexpr unsigned kDeclared = kDeclaredWindowBits - 8;
  if ((header[0] & 0x0Fu) != kDeflate || header[0] >> 4 <= kDeclared) return;
  header[0] = static_cast<png_byte>(kDeflate | kDeclared << 4);
  const unsigned levelAndDictionary = header[1] & 0xE0u;
  header[1] =
      static_cast<png_byte>(levelAndDictionary + 31 - (header[0] * 256u + levelAndDictionary) % 31);
}

void WriteToStream(png_structp png, png_bytep data, png_size_t length) {
  auto& output = *static_cast<PngOutput*>(png_get_io_ptr(png));
  if (output.zlibHeaderNext && length >= 2) NameDeclaredWindow(data);
  // libpng writes a chunk's length and name in one piece and its data in the next.
  output.zlibHeaderNext = !output.idatSeen && length == 8 && std::memcmp(data + 4, "IDAT", 4) == 0;
  output.idatSeen = output.idatSeen || output.zlibHeaderNext;
  if (!output.out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length)))
    png_error(png, "write failed");
}

void FlushStream(png_structp png) {
  static_cast<PngOutput*>(png_get_io_ptr(png))->out.flush();
}

// libpng reports its errors by jumping back to the setjmp in WriteImage; they reach the caller
// as a false result, and its warnings are of no use to someone who only asked for a file.
[[noreturn]] void JumpBack(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

// Nothing in here may need destroying: an error leaves it by longjmp.
template <typename Pixel>
bool WriteImage(png_structp png, png_infop info, RowPacker<Pixel>& rows, int width, int height,
                const std::vector<png_color>& palette) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
               rows.BitDepth(), palette.empty() ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_set_filter(png, PNG_FILTER_TYPE_BASE, kFilter);
  png_set_compression_level(png, kCompressionLevel);
  png_set_compression_strategy(png, kStrategy);
  png_set_compression_window_bits(png, kWorkingWindowBits);
  png_set_compression_mem_level(png, kMemoryLevel);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) png_write_row(png, rows.Pack(y));
  png_write_end(png, nullptr);
  return true;
}

template <typename Pixel>
bool WriteRaster(const Raster<Pixel>& raster, std::ostream& out) {
  RowPacker<Pixel> rows(raster, FewValues(raster));
  const std::vector<png_color> palette = rows.PngPalette();
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, IgnoreWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  PngOutput output{out};
  bool written = false;
  if (info != nullptr) {
    png_set_write_fn(png, &output, WriteToStream, FlushStream);
    written = WriteImage(png, info, rows, raster.width, raster.height, palette);
  }
  png_destroy_write_struct(&png, &info);
  return written && out.flush();
}

}  // namespace

bool WritePng(const Canvas& canvas, std::ostream& out) {
  if (canvas.Width() < 1 || canvas.Height() < 1) return false;  // PNG has no empty pictures
  if (const std::uint8_t* indices = canvas.Indices()) {
    return WriteRaster(
        Raster<std::uint8_t>{indices, canvas.Stride(), canvas.Width(), canvas.Height(), canvas},
        out);
  }
  return WriteRaster(Raster<Color>{canvas.DirectColors(), canvas.Stride(), canvas.Width(),
                                   canvas.Height(), canvas},
                     out);
}

}  // namespace grafolin
