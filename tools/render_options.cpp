// SPDX-License-Identifier: MIT
#include "render_options.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/command_line_fields.h"
#include "platform/catalogue/catalogue.h"
#include "platform/utf8_decoder.h"

namespace grafolin {

namespace {

// Large enough for any screen, small enough that the raster (a byte a pixel, an index into its
// palette) stays within a quarter of a gigabyte.
constexpr int kMaxSide = 16384;
// The axes cross in the middle of a picture, which one pixel a side has none of.
constexpr int kMinSide = 2;
// Decimals of --scale beyond these could not change a side of kMaxSide pixels.
constexpr std::size_t kMaxScaleDecimals = 9;

// Empty text passes, so callers that need a digit check for emptiness themselves. The cast is
// needed because isdigit is undefined for negative values, which bytes above 127 can be as char.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Splits at the first x, so a second one lands in the height and fails the digit test: 640x480
// gives 640 and 480, 640x480x2 gives nothing.
std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const std::string_view width = text.substr(0, x), height = text.substr(x + 1);
  // Five digits are enough for kMaxSide and keep stoi from overflowing: 99999 passes here and is
  // refused by the range test below. Signs and spaces fail as non-digits.
  for (const std::string_view side : {width, height})
    if (side.empty() || side.size() > 5 || !AllDigits(side)) return std::nullopt;
  const int w = std::stoi(std::string(width));
  const int h = std::stoi(std::string(height));
  if (w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) return std::nullopt;
  return std::pair(w, h);
}

// A scale as the decimal fraction it was written as, so that a side times the scale rounds
// exactly as it would on paper.
struct Scale {
  // The fraction is not reduced: 1.5 is held as 15/10. The defaults make the scale 1 when --scale
  // is absent.
  std::int64_t numerator = 1;
  std::int64_t denominator = 1;

  double Value() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
  // side times the scale, rounded half up.
  std::int64_t Apply(int side) const {
    // Doubling both parts adds the half without leaving integers: side 3 at 15/10 is (90 + 10) /
    // 20 = 5, from 4.5. ParseScale keeps the numerator below 10^10, so for sides up to kMaxSide
    // the product fits easily in 64 bits.
    return (2 * side * numerator + denominator) / (2 * denominator);
  }
};

// Accepts digits with an optional point and decimals, and nothing else: no sign, exponent or
// comma. Both 2. and .5 are refused, as a part is empty.
std::optional<Scale> ParseScale(std::string_view text) {
  const std::size_t dot = text.find('.');
  std::string_view whole = text.substr(0, dot);
  std::string_view decimals = dot == std::string_view::npos ? "" : text.substr(dot + 1);
  if (whole.empty() || !AllDigits(whole) || !AllDigits(decimals)) return std::nullopt;
  if (dot != std::string_view::npos && decimals.empty()) return std::nullopt;
  // For a text of zeros the search finds nothing and returns the largest size_t, which min cuts
  // down to the length, leaving whole empty.
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  // When all decimals are zeros, or there are none, the failed search plus one wraps to 0 and
  // everything is removed. Zeros go before the length test, so 1.50000000000 counts as one
  // decimal.
  decimals.remove_suffix(decimals.size() - (decimals.find_last_not_of('0') + 1));
  if (whole.size() > 1 || decimals.size() > kMaxScaleDecimals) return std::nullopt;

  Scale scale{whole.empty() ? 0 : whole[0] - '0', 1};
  // For 1.25 the fraction goes from 1/1 through 12/10 to 125/100.
  for (const char digit : decimals) {
    scale.numerator = scale.numerator * 10 + (digit - '0');
    scale.denominator *= 10;
  }
  // Both limits are compared as integers, so they are exact and are themselves accepted;
  // 0.999999999 is refused rather than rounded up to 1.
  if (scale.numerator < scale.denominator || scale.numerator > kLargestDensity * scale.denominator)
    return std::nullopt;
  return scale;
}

// As a player's speed control reads: half, normal and double.
std::optional<SoundSpeed> ParseSpeed(std::string_view text) {
  // The spelling must match exactly: 1.0 or .5 is refused.
  if (text == "0.5") return SoundSpeed::kHalf;
  if (text == "1") return SoundSpeed::kNormal;
  if (text == "2") return SoundSpeed::kDouble;
  return std::nullopt;
}

// Counts code points, not bytes, so a two-byte character passes, while a letter followed by a
// combining mark counts as two and fails.
bool OneCharacter(std::string_view text) {
  if (text.empty()) return false;
  std::size_t at = 0;
  return NextCodePoint(text, at) != kNotUtf8 && at == text.size();
}

}  // namespace

// The size limits and format names are filled in from the code, but the range of --scale is
// written out in the text and must be changed by hand with kLargestDensity.
std::string RenderUsage() {
  const std::string maxSide = std::to_string(kMaxSide);
  const std::string designedSize =
      std::to_string(kDesignedPictureWidth) + "x" + std::to_string(kDesignedPictureHeight);
  // TRANSLATORS: %1 the file endings, %2 the format names, %3 the designed size (WxH), %4 the
  // largest side in pixels.
  return FillIn(
      Tr("Usage: grafolin-render [--size WxH] [--scale R] [--separator C] [--speed S]\n"
         "                       [--format F] -o FILE N A XMIN XMAX [N A XMIN XMAX ...]\n"
         "Draws y = A*x^N over XMIN..XMAX into a picture that starts white, each group of four\n"
         "over the ones before, and writes it to FILE (%1).\n"
         "  -o, --output FILE  the picture to write; - writes it to standard output\n"
         "  --format F         %2, whatever FILE's name (needed with -o -)\n"
         "  --size WxH         picture size in pixels before --scale (default %3)\n"
         "  --scale R          display density from 1 to 3 (default 1): the size times R and\n"
         "                     labels R times as large; lines stay 1 and 3 pixels wide\n"
         "  --separator C      decimal separator of the range labels (default: the locale's)\n"
         "  --speed S          a WAV's speed: 0.5, 1 or 2 (default 1), a graph in 6, 3 or 1.5 s\n"
         "  -h, --help         show this help\n"
         "A PDF is the picture at 96 pixels an inch (times R: the same size on paper), its\n"
         "labels as text in DejaVu Sans, with a line under it for each graph.\n"
         "The picture is at most %4 pixels a side after scaling.\n"
         "A CSV is the graphs' tables of values: a line a point (the graph's number, x and y),\n"
         "separated by ; where the decimal separator is , (else by ,), under a line naming them.\n"
         "A WAV is the graphs' sound one after another, half a second of silence between: x is\n"
         "time and pan, left to right; the height is pitch, 220 to 880 Hz; below zero the tone\n"
         "is rough; a click at every whole x.\n"
         "Exit status: 0 written, 1 usage or file error, 2 a group rejected (nothing written),\n"
         "3 an arithmetic fault (the picture written as it stood; a CSV or WAV not written).\n"),
      {FormatEndings(), FormatNames(), designedSize, maxSide});
}

// Works in two passes: the loop checks each argument by itself and collects the fields, then the
// rest checks what depends on several of them, namely the output, the groups, the format and the
// scaled size. The first error found is returned and the options gathered so far are dropped. A
// repeated option replaces its earlier value.
std::variant<RenderOptions, UsageError> ParseRenderOptions(
    const std::vector<std::string>& arguments) {
  RenderOptions options;
  Scale scale;
  const PictureFormat* format = nullptr;
  CommandLineFields fields;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // From here on even an argument spelled like an option, such as --size, is a field's text.
    if (fields.OptionsEnded()) {
      fields.Take(argument);
      continue;
    }
    // Takes the next argument whatever it looks like, so -o --size names a file --size. It
    // advances i, so a branch must call it just once.
    const auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= arguments.size()) return std::nullopt;
      return arguments[++i];
    };
    if (argument == "-h" || argument == "--help") {
      // Parsing goes on, so a faulty argument after --help is still reported; only the checks
      // after the loop are skipped.
      options.help = true;
    } else if (argument == "-o" || argument == "--output") {
      const std::optional<std::string> path = value();
      // Refusing an empty path here lets an empty outputPath mean, after the loop, that no -o was
      // given.
      if (!path || path->empty()) return UsageError{FillIn(Tr("%1 needs a file"), {argument})};
      options.outputPath = *path;
    } else if (argument == "--size") {
      const std::optional<std::string> text = value();
      const auto size = text ? ParseSize(*text) : std::nullopt;
      if (!size)
        return UsageError{FillIn(Tr("--size needs WxH with sides from %1 to %2 pixels"),
                                 {std::to_string(kMinSide), std::to_string(kMaxSide)})};
      std::tie(options.width, options.height) = *size;
    } else if (argument == "--scale") {
      const std::optional<std::string> text = value();
      const auto parsed = text ? ParseScale(*text) : std::nullopt;
      if (!parsed) return UsageError{Tr("--scale needs a decimal from 1 to 3, such as 1.5")};
      scale = *parsed;
    } else if (argument == "--separator") {
      const std::optional<std::string> text = value();
      if (!text || !OneCharacter(*text)) return UsageError{Tr("--separator needs one character")};
      options.separator = *text;
    } else if (argument == "--speed") {
      const std::optional<std::string> text = value();
      const auto speed = text ? ParseSpeed(*text) : std::nullopt;
      if (!speed) return UsageError{Tr("--speed needs 0.5, 1 or 2")};
      options.speed = *speed;
    } else if (argument == "--format") {
      const std::optional<std::string> text = value();
      format = text ? FormatNamed(*text) : nullptr;
      if (!format) return UsageError{FillIn(Tr("--format needs %1"), {FormatNames()})};
    } else if (std::optional<std::string> error = fields.Take(argument)) {
      return UsageError{*error};
    }
  }
  if (options.help) return options;
  if (options.outputPath.empty()) return UsageError{Tr("no output file given (-o FILE)")};
  auto groups = fields.Groups();
  if (auto* error = std::get_if<std::string>(&groups)) return UsageError{*error};
  options.groups = std::move(std::get<std::vector<FieldTexts>>(groups));
  if (options.groups.empty()) return UsageError{Tr(kFieldGroupsUsage)};

  // This comes before the lookup by file name because - stands for standard output and has no
  // ending to tell the format by. A format given with --format wins over the file's ending.
  if (!format && options.ToStandardOutput())
    return UsageError{FillIn(Tr("-o - needs --format %1"), {FormatNames()})};
  if (!format) format = FormatOfFileName(options.outputPath);
  if (!format)
    return UsageError{
        FillIn(Tr("the output file must end in %1, or give --format"), {FormatEndings()})};
  options.format = format;

  // Scaling waits until all arguments are read, so --size and --scale work in either order:
  // 640x480 at 1.5 becomes 960x720.
  const std::int64_t width = scale.Apply(options.width);
  const std::int64_t height = scale.Apply(options.height);
  // Only the upper limit needs testing again, since a scale of at least 1 cannot take a side below
  // kMinSide. It also ensures that the casts to int below lose nothing.
  if (width > kMaxSide || height > kMaxSide) {
    return UsageError{
        FillIn(Tr("--scale makes the picture %1x%2, more than %3 a side"),
               {std::to_string(width), std::to_string(height), std::to_string(kMaxSide)})};
  }
  options.width = static_cast<int>(width);
  options.height = static_cast<int>(height);
  options.scale = scale.Value();
  return options;
}

}  // namespace grafolin
