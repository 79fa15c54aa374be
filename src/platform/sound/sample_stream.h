// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <cstddef>
#include <cstdint>

namespace grafolin {

// The samples of one play, which the audio sink pulls as its device asks for them: the event
// loop hands them over in the device's own portions, and nothing ever waits for the device.
class SampleStream : public QIODevice {
 public:
  // Opens the stream again on a copy of `count` samples, from their start.
  void Replace(const std::int16_t* samples, std::size_t count);
  // Silence after the samples, `bytes` of it: the sink lets the device go once the stream has
  // run dry, and what the device still held then is lost, so it holds silence by that time.
  void EndWithSilence(qint64 bytes);
  // The samples taken, silence not counted.
  std::size_t BytesTaken() const;

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 maxSize) override;

 private:
  QByteArray bytes_;
  qint64 samplesEnd_ = 0;
  qint64 taken_ = 0;
};

}  // namespace grafolin
