// SPDX-License-Identifier: MIT
#include "platform/sound/sample_stream.h"

#include <algorithm>
#include <cstring>

namespace grafolin {

void SampleStream::Replace(const std::int16_t* samples, std::size_t count) {
  if (isOpen()) close();
  bytes_ = QByteArray(reinterpret_cast<const char*>(samples),
                      static_cast<qsizetype>(count * sizeof(std::int16_t)));
  samplesEnd_ = bytes_.size();
  taken_ = 0;
  open(QIODevice::ReadOnly);
}

void SampleStream::EndWithSilence(qint64 bytes) {
  // Measured from the samples' end, so a second call resets the silence's length instead of adding
  // to it.
  bytes_.resize(samplesEnd_ + bytes, '\0');
}

std::size_t SampleStream::BytesTaken() const {
  // With 400 bytes of samples and taken_ at 450, in the silence, this gives 400.
  return static_cast<std::size_t>(std::min(taken_, samplesEnd_));
}

qint64 SampleStream::bytesAvailable() const {
  // Bytes QIODevice has read ahead into its own buffer are already in taken_, so its count adds
  // them back.
  return bytes_.size() - taken_ + QIODevice::bytesAvailable();
}

qint64 SampleStream::readData(char* data, qint64 maxSize) {
  // Comes to 0, not -1, once everything is taken.
  const qint64 size = std::min(maxSize, bytes_.size() - taken_);
  std::memcpy(data, bytes_.constData() + taken_, static_cast<std::size_t>(size));
  taken_ += size;
  return size;
}

// The stream is only ever read.
qint64 SampleStream::writeData(const char*, qint64) {
  return -1;
}

}  // namespace grafolin
