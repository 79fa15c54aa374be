// SPDX-License-Identifier: MIT
#include "writers/wav_writer.h"

#include <algorithm>
#include <string>

#include "core/graph_sound.h"

namespace grafolin {
namespace {

// Writes the 44-byte header and then the samples, gathering both in one string of bytes that
// PutLittleEndian fills a number at a time. The header states the sizes up front, so the count is
// checked before anything is written.
constexpr std::uint32_t kChannels = 2;
constexpr std::uint32_t kBytesPerSample = 2;

// RIFF's numbers are little-endian whatever the processor's order.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

bool WriteWav(std::span<const std::int16_t> samples, std::ostream& out) {
  // Beyond this, 36 + dataBytes would overflow its 32 bits.
  if (samples.size() > kLargestWavSamples) return false;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::string bytes = "RIFF";
  // This size counts what follows it: 36 more bytes of header, then the samples.
  PutLittleEndian(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);  // the format's chunk size
  PutLittleEndian(bytes, 1, 2);   // PCM
  PutLittleEndian(bytes, kChannels, 2);
  PutLittleEndian(bytes, kSoundRate, 4);
  // Bytes a second, followed by the bytes of one left and right pair and the bits of one sample.
  PutLittleEndian(bytes, kSoundRate * kChannels * kBytesPerSample, 4);
  PutLittleEndian(bytes, kChannels * kBytesPerSample, 2);
  PutLittleEndian(bytes, 8 * kBytesPerSample, 2);
  bytes += "data";
  PutLittleEndian(bytes, dataBytes, 4);
  // In pieces, so that a long sound is not held twice.
  constexpr std::size_t kPiece = 1 << 15;
  // The first piece goes out together with the header still in the string.
  for (std::size_t at = 0; at < samples.size(); at += kPiece) {
    for (const std::int16_t sample : samples.subspan(at, std::min(kPiece, samples.size() - at)))
      PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    bytes.clear();
  }
  // Without samples the loop never runs, and the header is written here.
  return static_cast<bool>(out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
}

}  // namespace grafolin
