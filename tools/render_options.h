// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/graph_commands.h"
#include "core/graph_sound.h"
#include "platform/raster/picture_density.h"
#include "writers/picture_formats.h"

namespace grafolin {

// What the command line of grafolin-render asks for.
struct RenderOptions {
  // The picture's size in pixels, already times the scale.
  int width = kDesignedPictureWidth;
  int height = kDesignedPictureHeight;
  double scale = 1.0;
  std::optional<std::string> separator;    // one UTF-8 character; the locale's when not given
  std::string outputPath;                  // "-" for standard output
  const PictureFormat* format = nullptr;   // set unless help was asked for
  std::vector<FieldTexts> groups;          // each Draw in turn
  SoundSpeed speed = SoundSpeed::kNormal;  // a sound's
  bool help = false;

  bool ToStandardOutput() const { return outputPath == "-"; }
};

struct UsageError {
  std::string message;
};

// Only the named options are options; every other argument, "-3" among them, is a field text.
std::variant<RenderOptions, UsageError> ParseRenderOptions(
    const std::vector<std::string>& arguments);

std::string RenderUsage();

}  // namespace grafolin
