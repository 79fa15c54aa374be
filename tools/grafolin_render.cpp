// SPDX-License-Identifier: MIT
// grafolin-render: draws graphs the way the window's Draw button does, into a PNG, PPM, SVG or
// PDF file or onto standard output, or writes their tables of values as CSV or their sound as
// WAV.

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/graph_sound.h"
#include "core/graph_values.h"
#include "platform/catalogue/catalogue.h"
#include "platform/catalogue/gettext_catalogue.h"
#include "platform/files/output_file.h"
#include "platform/files/system_reason.h"
#include "platform/number_text/decimal_separator.h"
#include "render_options.h"
#include "terminal_text.h"
#include "writers/graph_document.h"
#include "writers/picture_formats.h"
#include "writers/wav_writer.h"

namespace {

using namespace grafolin;

enum ExitCode { kWritten = 0, kUsageOrFileError = 1, kRejected = 2, kArithmeticFault = 3 };

std::ostream& Err() {
  return std::cerr << "grafolin-render: ";
}

std::string Reason() {
  const int error = errno;
  OpenGettextCatalogueIfNotOpen();
  return error != 0 ? SystemReason(error) : Tr("write error");
}

std::string Reason(const WriteFailure& failure) {
  OpenGettextCatalogueIfNotOpen();
  switch (failure.cause) {
    case WriteFailure::Cause::kSystem:
      return SystemReason(failure.error);
    case WriteFailure::Cause::kDanglingLink:
      return Tr("not writing through dangling symlink");
    case WriteFailure::Cause::kWriter:
      break;
  }
  return Tr("write error");
}

// What `write` writes goes to the output, by the one write rule, or is said why it could not.
bool WriteOutput(const RenderOptions& options, const std::function<bool(std::ostream&)>& write) {
  const std::string name = ShownOnTerminal(options.outputPath);
  const auto cannotWrite = [&](const std::string& reason) {
    if (options.ToStandardOutput())
      Err() << FillIn(Tr("cannot write to standard output: %1"), {reason}) << '\n';
    else
      Err() << FillIn(Tr("cannot write %1: %2"), {name, reason}) << '\n';
    return false;
  };
  if (options.format->writerMissing)
    if (const char* missing = options.format->writerMissing())
      return cannotWrite(FillIn(Tr("the PDF writer module cannot be loaded: %1"), {missing}));
  if (options.ToStandardOutput()) {
    errno = 0;
    return write(std::cout) || cannotWrite(Reason());
  }
  if (const auto failure = WriteOutputFile(options.outputPath, write))
    return cannotWrite(Reason(*failure));
  return true;
}

void ReportGroup(std::size_t group, std::string_view message) {
  Err() << FillIn(Tr("group %1: %2"), {std::to_string(group), message}) << '\n';
}

// Each group drawn in turn until one is rejected or faults, which is reported: none when every
// group was drawn whole, or the exit status the one that was not calls for.
std::optional<int> DrawGroups(const RenderOptions& options, GraphDocument& document) {
  std::size_t group = 0;
  for (const FieldTexts& texts : options.groups) {
    ++group;
    const DrawOutcome outcome = document.Draw(texts);
    if (const auto* rejection = std::get_if<InputRejection>(&outcome)) {
      ReportGroup(group, rejection->message);
      return kRejected;
    }
    if (const auto* stopped = std::get_if<DrawStopped>(&outcome)) {
      ReportGroup(group, stopped->fault.what());
      return kArithmeticFault;
    }
  }
  return std::nullopt;
}

// A fault leaves the picture written as it stood. Only a page has a caption, whose words are
// looked up when asked for: a picture without one needs no catalogue.
int DrawAndWrite(const RenderOptions& options, PictureWriter& writer,
                 GraphDocument& document) {
  const auto write = [&] {
    return WriteOutput(options, [&](std::ostream& out) {
      const std::span<const std::string> caption =
          options.format->pageDocument ? document.Caption() : std::span<const std::string>();
      return writer.Write(document.Raster(), caption, out);
    });
  };
  const std::optional<int> stopped = DrawGroups(options, document);
  if (stopped == kRejected) return kRejected;
  return write() ? stopped.value_or(kWritten) : kUsageOrFileError;
}

// A table with rows missing would pass for the whole one, so a fault writes none.
int DrawAndWriteTables(const RenderOptions& options, GraphDocument& document) {
  if (const std::optional<int> stopped = DrawGroups(options, document)) return *stopped;
  const ValueTablesOrFault tables = SessionValueTables(document.Session());
  if (const auto* stopped = std::get_if<ValueTablesStopped>(&tables)) {
    ReportGroup(stopped->number, stopped->fault.what());
    return kArithmeticFault;
  }
  const auto& written = std::get<std::vector<GraphValueTable>>(tables);
  const bool done = WriteOutput(
      options, [&](std::ostream& out) { return options.format->writeTables(written, out); });
  return done ? kWritten : kUsageOrFileError;
}

// The graph whose sound faulted, numbered from 1, for its report.
std::size_t FaultedGraph(std::span<const GraphInput> inputs, SoundSpeed speed) {
  for (std::size_t i = 0; i < inputs.size(); ++i)
    if (std::holds_alternative<SoundStopped>(GraphSound(inputs[i], speed))) return i + 1;
  return inputs.size();
}

// As with a table, a fault writes no sound: a sound with a graph missing would pass for whole.
int DrawAndWriteSound(const RenderOptions& options, GraphDocument& document) {
  if (const std::optional<int> stopped = DrawGroups(options, document)) return *stopped;
  const std::vector<GraphInput>& inputs = document.Session().Inputs();
  const std::uint64_t framesEach = WholeGraphFrames(options.speed) + kSoundRate / 2;
  if (2 * framesEach * inputs.size() > kLargestWavSamples) {
    Err() << FillIn(Tr("a WAV file holds the sound of at most %1 groups at this speed"),
                    {std::to_string(kLargestWavSamples / (2 * framesEach))})
          << '\n';
    return kUsageOrFileError;
  }
  const SoundOrFault sound = GraphsSound(inputs, options.speed);
  if (const auto* stopped = std::get_if<SoundStopped>(&sound)) {
    ReportGroup(FaultedGraph(inputs, options.speed), stopped->fault.what());
    return kArithmeticFault;
  }
  const SoundSamples& samples = std::get<SoundSamples>(sound);
  const bool done = WriteOutput(
      options, [&](std::ostream& out) { return options.format->writeSound(samples, out); });
  return done ? kWritten : kUsageOrFileError;
}

int Render(const RenderOptions& options) {
  if (options.separator) SetDecimalSeparator(*options.separator);
  try {
    if (options.format->writeTables || options.format->writeSound) {
      // The groups are drawn as for a picture, so that they are rejected and fault as they
      // would be drawn.
      GraphDocument document(options.width, options.height, options.scale, nullptr);
      return options.format->writeTables ? DrawAndWriteTables(options, document)
                                         : DrawAndWriteSound(options, document);
    }
    // The raster is made before anything is drawn, so that a picture too large for this
    // machine's memory is said so at once, whatever the groups hold.
    const std::unique_ptr<PictureWriter> writer =
        options.format->makeWriter(options.width, options.height, options.scale);
    GraphDocument document(options.width, options.height, options.scale, writer->Recorder());
    return DrawAndWrite(options, *writer, document);
  } catch (const std::bad_alloc&) {
    if (options.format->writeSound) {
      Err() << Tr("not enough memory for the sound") << '\n';
      return kUsageOrFileError;
    }
    Err() << FillIn(Tr("not enough memory for a %1x%2 picture"),
                    {std::to_string(options.width), std::to_string(options.height)})
          << '\n';
    return kUsageOrFileError;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Past a file size limit (ulimit -f) a write then fails and is reported like a full disk,
  // with the new file removed, instead of the signal ending the program with it left behind.
  std::signal(SIGXFSZ, SIG_IGN);
  OpenGettextCatalogueWhenFirstNeeded();
  const auto parsed = ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    // The whole usage would bury the line that says what was wrong.
    Err() << FillIn(Tr("%1\nTry 'grafolin-render --help' for more information."), {error->message})
          << '\n';
    return kUsageOrFileError;
  }
  const auto& options = std::get<RenderOptions>(parsed);
  if (options.help) {
    std::cout << RenderUsage();
    return kWritten;
  }
  return Render(options);
}
