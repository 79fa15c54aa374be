// SPDX-License-Identifier: MIT
#include "ui/write_failure_text.h"

#include "platform/files/system_reason.h"
#include "platform/widgets/qt_bridge.h"

namespace grafolin {

namespace {

// The locale of the design's language, whose words the window shows in the C locale.
constexpr char kDesignLocale[] = "cs_CZ.UTF-8";

}  // namespace

QString WriteFailureText(const WriteFailure& failure) {
  switch (failure.cause) {
    case WriteFailure::Cause::kSystem:
      return ToQString(SystemReason(failure.error, kDesignLocale));
    case WriteFailure::Cause::kDanglingLink:
      return Translated("nezapisuji skrze slepý symbolický odkaz");
    case WriteFailure::Cause::kWriter:
      break;
  }
  return Translated("chyba zápisu");
}

QString MissingWriterText(const PictureFormat& format) {
  const char* missing = format.writerMissing ? format.writerMissing() : nullptr;
  if (!missing) return {};
  return Translated("modul pro zápis PDF nelze načíst: %1").arg(QString::fromUtf8(missing));
}

}  // namespace grafolin
