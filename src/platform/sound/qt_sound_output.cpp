// SPDX-License-Identifier: MIT
// The sound's module: the system's default output through Qt Multimedia's audio sink (on
// PulseAudio, or PipeWire's Pulse server), which the window loads the first time it plays.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include "platform/sound/sample_stream.h"
#include "platform/sound/sound_output.h"

namespace grafolin {

struct SoundOutput {
  SampleStream stream;
  QAudioSink* sink = nullptr;
};

namespace {

QAudioFormat SampleFormat() {
  QAudioFormat format;
  format.setSampleRate(44100);
  format.setChannelCount(2);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

SoundOutput* Open() {
  return new SoundOutput;
}

// Stopped at once, and deleted from the event loop: Qt 6.4's PulseAudio sink runs the event
// loop while it is deleted, which inside a play would take the window's next key before this
// one is done. Stopped first, as a sink deleted while it plays may then feed the stream it has
// just closed, and abort.
void Stop(SoundOutput* output) {
  if (output->sink == nullptr) return;
  output->sink->stop();
  output->sink->deleteLater();
  output->sink = nullptr;
}

// A sink of its own for every play, on the default device of the moment (another one plugged
// in or chosen on the desktop since): Qt 6.4's PulseAudio sink, started again after a stop,
// now and then stops reading its stream after the first portion. Once the stream has run dry
// the sink lets the device go, rather than keep a stream open that plays silence (and wakes
// the program to feed it).
SoundOutputStatus Play(SoundOutput* output, const std::int16_t* samples, std::size_t count) {
  Stop(output);
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return SoundOutputStatus::kNoDevice;
  output->stream.Replace(samples, count);
  auto* sink = new QAudioSink(device, SampleFormat());
  output->sink = sink;
  // Queued, as the sink reports its state from inside its own calls.
  QObject::connect(
      sink, &QAudioSink::stateChanged, sink,
      [sink](QAudio::State state) {
        if (state == QAudio::IdleState && sink->state() == QAudio::IdleState) sink->stop();
      },
      Qt::QueuedConnection);
  sink->start(&output->stream);
  if (sink->error() != QAudio::NoError) {
    Stop(output);
    return SoundOutputStatus::kDeviceRefused;
  }
  // The device holds at most the sink's buffer; twice that, for its own latency on top.
  output->stream.EndWithSilence(2 * sink->bufferSize());
  return SoundOutputStatus::kPlaying;
}

std::size_t FramesTaken(const SoundOutput* output) {
  return output->stream.BytesTaken() / (2 * sizeof(std::int16_t));
}

// At the program's end, when the event loop may not run again.
void Close(SoundOutput* output) {
  if (output->sink != nullptr) {
    output->sink->stop();
    delete output->sink;
  }
  delete output;
}

constexpr SoundOutputFunctions kFunctions{Open, Play, Stop, FramesTaken, Close};

}  // namespace

}  // namespace grafolin

extern "C" __attribute__((visibility("default"))) const grafolin::SoundOutputFunctions*
grafolin_sound_output() {
  return &grafolin::kFunctions;
}
