// SPDX-License-Identifier: MIT
#include "writers/svg_path_data.h"

#include <cmath>

namespace grafolin {
namespace {

// Turns points into the text of a path: each move or line rounds its point to hundredths, writes
// the difference from at_ and stores the rounded point there for the next offset. Command and
// Number share lastCommand_ and afterNumber_ to leave out letters and spaces, so a command must be
// written before its numbers.
std::int64_t InHundredths(double pixels) {
  return std::llround(pixels * 100);
}

}  // namespace

void SvgPathData::MoveTo(FinePoint point) {
  const Hundredths to{InHundredths(point.x), InHundredths(point.y)};
  if (!started_) {
    Command('M');
    Number(to.x);
    Number(to.y);
    started_ = true;
  } else {
    Command('m');
    Number(to.x - at_.x);
    Number(to.y - at_.y);
  }
  // After a move, a bare pair of numbers would be read as a line: the next command is named.
  lastCommand_ = 0;
  at_ = subpathStart_ = to;
}

void SvgPathData::LineTo(FinePoint point) {
  const Hundredths to{InHundredths(point.x), InHundredths(point.y)};
  // A point that rounds to the current place lands here too and writes "h0".
  if (to.y == at_.y) {
    Command('h');
    Number(to.x - at_.x);
  } else if (to.x == at_.x) {
    Command('v');
    Number(to.y - at_.y);
  } else {
    Command('l');
    Number(to.x - at_.x);
    Number(to.y - at_.y);
  }
  at_ = to;
}

void SvgPathData::Close() {
  Command('z');
  at_ = subpathStart_;
}

void SvgPathData::Command(char letter) {
  // afterNumber_ stays set here, so the next pair keeps its space: "l1 2" goes on as " 3 4".
  if (letter == lastCommand_) return;
  out_ += letter;
  lastCommand_ = letter;
  afterNumber_ = false;
}

void SvgPathData::Number(std::int64_t hundredths) {
  if (hundredths < 0) {
    out_ += '-';
  } else if (afterNumber_) {
    out_ += ' ';
  }
  // Negated as unsigned, since the lowest int64 has no positive counterpart.
  const std::uint64_t magnitude = hundredths < 0 ? 0 - static_cast<std::uint64_t>(hundredths)
                                                 : static_cast<std::uint64_t>(hundredths);
  out_ += std::to_string(magnitude / 100);
  if (const std::uint64_t fraction = magnitude % 100; fraction != 0) {
    out_ += '.';
    // The tens digit is written even when zero: -1205 gives "-12.05", while 1250 gives "12.5".
    out_ += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) out_ += static_cast<char>('0' + fraction % 10);
  }
  afterNumber_ = true;
}

}  // namespace grafolin
