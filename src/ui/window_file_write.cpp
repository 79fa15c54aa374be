// SPDX-License-Identifier: MIT
#include "ui/window_file_write.h"

#include "platform/files/output_file.h"
#include "platform/widgets/qt_bridge.h"
#include "ui/write_failure_text.h"

namespace grafolin {

// Hands the bytes to WriteOutputFile through a callback that reports whether the stream took them,
// and turns a failure into the user's words; the bytes must stay valid throughout the call.
std::optional<QString> WriteWindowFile(const QString& path, std::string_view bytes) {
  const auto failure = WriteOutputFile(
      ToUtf8(path),
      [&](std::ostream& out) {
        return static_cast<bool>(
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
      },
      WithoutReader::kFail);
  if (failure) return WriteFailureText(*failure);
  return std::nullopt;
}

}  // namespace grafolin
